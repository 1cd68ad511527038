#pragma once
// Which strip each writing page carries and how many items its table has. The one place that
// decides it: until the writing item tables are linked in, the book source and
// assets/book/writing_strips.json give both.
#include <map>
#include <string>

#include "book.h"
#include "checks.h"

namespace author {

struct WritingPlan {
    std::map<int, WritingItems> byPage;     // page -> strip symbol and item count
    std::map<int, std::string> namedStrip;  // page -> strip name the book gives, where it gives one
};

WritingPlan planWriting(const Book& book, const Json& stripsFile);

}  // namespace author
