// Lookups over the generated tables.
#include <cstddef>

#include "tables/narration.h"
#include "tables/writing_pages.h"

namespace tables {

// Finds rows by a linear scan of the generated static tables and returns a pointer to the first
// match in table order, or null. Label frames are worked out from the segment ends rather than
// stored.
const NarrationTable* findNarrationTable(std::string_view name) {
    for (const auto& table : narrationTables())
        if (table.name == name) return &table;
    return nullptr;
}

int segmentLabelFrame(const NarrationTable& table, int k) {
    if (k < 1 || static_cast<std::size_t>(k) > table.segmentEnds.size()) return 0;
    // With ends 10 and 14, k = 2 reads index 0 and gives frame 11.
    return k == 1 ? 2 : table.segmentEnds[static_cast<std::size_t>(k) - 2] + 1;
}

const WritingPageTable* findWritingPage(std::string_view className) {
    for (const auto& t : writingPageTables())
        if (t.className == className) return &t;
    return nullptr;
}

const WritingPageTable* writingPageOn(int page) {
    for (const auto& t : writingPageTables())
        if (t.page == page) return &t;
    return nullptr;
}

}  // namespace tables
