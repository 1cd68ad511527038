#pragma once
// A scan of JSON text, before it is parsed, for what the parser or the code after it cannot
// take safely: nesting deeper than a bound (copying, printing and reading a parsed tree
// recurse once per level) and numbers beyond the range of a double (the parser throws on
// them without saying where they are).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace rt::detail {

struct JsonLimitFault {
    size_t line = 1, column = 1;  // where the fault starts, both from 1
    std::string what;
    // "line 3, column 14"
    std::string where() const;
};

// The first fault in `text`, or none. Text that is not JSON at all passes; the parser
// reports that.
std::optional<JsonLimitFault> findJsonLimitFault(std::string_view text, int maxDepth);

}  // namespace rt::detail
