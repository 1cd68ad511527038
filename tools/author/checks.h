#pragma once
// The rules a built library must keep; each broken rule is an error naming its page or symbol.
#include <map>
#include <string>

#include "book.h"
#include "model.h"
#include "style.h"
#include "timelines.h"

namespace author {

struct WritingItems {
    std::string strip;  // symbol of the page's strip
    int items = 0;      // items of the page's table
};

// `shortSpans` (assets/book/narration_exceptions.json) lists the segments allowed a span too
// short for their narration: {"timeline": {"k": "reason"}}.
// `letters`: how many letter tiles a random-tiles page deals.
void checkLibrary(const LibraryModel& lib, const Book& book, const std::map<std::string, TimelinePlan>& plans,
                  const std::map<int, WritingItems>& writing, const Json& shortSpans, int letters, Report& report);
// Every text of the library, as fitted to its box, at least as large as the palette's smallest
// size for its font.
void checkTextSizes(const LibraryModel& lib, const Style& style, Report& report);

}  // namespace author
