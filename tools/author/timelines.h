#pragma once
// The narration timelines: rest frame 1, segment k from the frame labelled "_k" to its end,
// the narration sound of segment k on its label's frame, and art showing the item narrated.
#include <map>
#include <string>
#include <vector>

#include "book.h"
#include "layout.h"
#include "model.h"

namespace author {

struct TimelinePlan {
    std::string name;
    bool companion = false;  // a silent caption track beside its partner
    bool onContainer = true;
    std::string captionLang;  // companions: "hi" shows Devanagari, "en" the transliteration
    int firstPage = 0;
    std::vector<Item> items;
    std::vector<std::string> scripts;
    std::vector<int> ends;
    int labelFrame(int k) const { return k == 1 ? 2 : ends[static_cast<size_t>(k - 2)] + 1; }
    std::string soundName(int k) const { return name + "_" + std::to_string(k); }
};

// Plans every timeline that the book's pages name (one plan per name, from its first page).
// A timeline that cannot be built is left out, and reported: here, or by checkLibrary when the
// page's item count differs from the timeline's segments.
std::map<std::string, TimelinePlan> planTimelines(const Book& book, Report& report);
// Adds the timeline symbols and their segment sounds; `layout` (assets/layout/pages.json) gives
// the narration card.
void addTimelines(LibraryModel& lib, const std::map<std::string, TimelinePlan>& plans, const LayoutNode& layout);

}  // namespace author
