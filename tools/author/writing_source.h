#pragma once
// Which strip each writing page carries and how many items it has: the writing item tables
// the app's writing pages share (app/writing), checked against the book source.
#include <map>
#include <string>

#include "book.h"
#include "checks.h"

namespace author {

struct WritingPlan {
    std::map<int, WritingItems> byPage;     // page -> strip symbol and the table's item count
    std::map<int, std::string> namedStrip;  // page -> strip name the table gives, where it gives one
};

// `stripsFile` (assets/book/writing_strips.json) names strips for pages the tables lack.
WritingPlan planWriting(const Book& book, const Json& stripsFile, Report& report);

}  // namespace author
