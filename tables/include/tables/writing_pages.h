#pragma once
// Item tables of the writing pages: the page each stands on and the sound of each item. Written
// in assets/tables/writing_pages.json and compiled in at build time.
#include <string_view>
#include <vector>

namespace tables {

struct WritingPageTable {
    std::string_view className;                // e.g. "ch1_write_474"
    int page;                                  // frame of the page container
    std::vector<std::string_view> itemSounds;  // sound asset of item k at index k-1
    bool scrollingStrip;                       // the strip scrolls (Previous/Next over it)
    std::string_view stripClass;               // the strip's class where the table names one, or ""
};

const std::vector<WritingPageTable>& writingPageTables();
const WritingPageTable* findWritingPage(std::string_view className);
const WritingPageTable* writingPageOn(int page);

}  // namespace tables
