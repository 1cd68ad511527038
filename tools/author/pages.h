#pragma once
// The pages of the book, generated from the book source: the content clip of every page and
// the page container mcCon that places them, their narration timelines and the bookmark clip.
#include <map>
#include <string>

#include "book.h"
#include "layout.h"
#include "model.h"
#include "style.h"
#include "timelines.h"

namespace author {

// Instance name of a page's content on the page container: "clip" where the page scrolls or
// carries a timeline of its own, "mcPage" on the other fixed pages.
std::string contentInstance(const Page& p);
// Symbol name of a page's content.
std::string contentSymbol(const Page& p);

// `layout`: assets/layout/pages.json; `style` gives the stage facts.
// `stripOfPage`: page number -> the strip symbol that page names ("" or absent: a generated one).
void addPages(LibraryModel& lib, const Book& book, const LayoutNode& layout, const Style& style,
              const std::map<std::string, TimelinePlan>& plans, const std::map<int, std::string>& stripOfPage);

}  // namespace author
