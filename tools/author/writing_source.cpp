#include "writing_source.h"

namespace author {

WritingPlan planWriting(const Book& book, const Json& stripsFile) {
    WritingPlan plan;
    const Json strips = stripsFile.value("strips", Json::object());
    for (const auto& p : book.pages) {
        if (p.kind != PageKind::WritingFixed && p.kind != PageKind::WritingScrolling) continue;
        const std::string named = strips.value(p.symbol, std::string());
        if (!named.empty()) plan.namedStrip[p.number] = named;
        plan.byPage[p.number] = {named.empty() ? p.symbol + "_strip" : named, static_cast<int>(p.items.size())};
    }
    return plan;
}

}  // namespace author
