// Joins the groups of narration tables into the book's one list and looks timelines up in it.
#include <cstddef>

#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& narrationTables() {
    // Joined once, on the first call; the list never changes afterwards, so pointers into it from
    // findNarrationTable stay valid.
    static const std::vector<NarrationTable> all = [] {
        std::vector<NarrationTable> joined;
        for (const auto* group :
             {&letterTimelines(), &alphabetTimelines(), &topicTimelines(), &firstNumberedTimelines(),
              &secondNumberedTimelines(), &pagedTimelines(), &page11Timelines()})
            joined.insert(joined.end(), group->begin(), group->end());
        return joined;
    }();
    return all;
}

const NarrationTable* findNarrationTable(std::string_view name) {
    for (const auto& table : narrationTables())
        if (table.name == name) return &table;
    return nullptr;
}

int segmentLabelFrame(const NarrationTable& table, int k) {
    // 0 means no such segment, since frames count from 1.
    if (k < 1 || static_cast<std::size_t>(k) > table.segmentEnds.size()) return 0;
    // Segment 1 starts after the rest frame, each later one just past the previous end: ends {136,
    // 288, 424, 584} give 2, 137, 289, 425.
    return k == 1 ? 2 : table.segmentEnds[static_cast<std::size_t>(k) - 2] + 1;
}

}  // namespace app::lessons
