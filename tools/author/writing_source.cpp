/*
 * Works out the strip symbol and item count of each writing page, starting from the book and the
 * strips file and letting the page's item table override them. Disagreements are reported as
 * errors but the page is still planned, so one run can show several.
 */
#include "writing_source.h"

#include "tables/writing_pages.h"

namespace author {

WritingPlan planWriting(const Book& book, const Json& stripsFile, Report& report) {
    WritingPlan plan;
    const Json strips = stripsFile.value("strips", Json::object());
    for (const auto& p : book.pages) {
        if (p.kind != PageKind::WritingFixed && p.kind != PageKind::WritingScrolling) continue;
        const std::string where = "page " + std::to_string(p.number) + " (" + p.symbol + ")";
        std::string named = strips.value(p.symbol, std::string());
        int items = static_cast<int>(p.items.size());
        if (const auto* t = tables::writingPageOn(p.number)) {
            if (t->className != p.symbol)
                report.error(where + ": the item tables put " + std::string(t->className) + " here");
            if (t->scrollingStrip != (p.kind == PageKind::WritingScrolling))
                report.error(where + ": the item tables and the book disagree on whether the strip scrolls");
            // An empty table name leaves the strips file's name in force.
            if (!t->stripClass.empty()) named = std::string(t->stripClass);
            items = static_cast<int>(t->itemSounds.size());
            // Only positions present in both lists are compared, since the two counts may differ.
            for (size_t k = 0; k < p.items.size() && k < t->itemSounds.size(); ++k)
                if (p.items[k].sound != t->itemSounds[k])
                    report.error(where + ": item " + std::to_string(k + 1) + " plays " + p.items[k].sound +
                                 " in the book but " + std::string(t->itemSounds[k]) + " in the item tables");
        } else {
            report.error(where + ": no writing item table for this page");
        }
        if (!named.empty()) plan.namedStrip[p.number] = named;
        // With no name from either source, a page symbol "Page7" gets the strip "Page7_strip" and
        // no entry in namedStrip.
        plan.byPage[p.number] = {named.empty() ? p.symbol + "_strip" : named, items};
    }
    return plan;
}

}  // namespace author
