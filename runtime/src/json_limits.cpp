// One pass over the text, outside strings: brackets count the depth, number tokens are read
// as doubles.
#include "json_limits.h"

#include <cmath>
#include <cstdlib>

namespace rt::detail {

std::string JsonLimitFault::where() const {
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

namespace {

bool numberChar(char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.' || c == 'e' || c == 'E'; }

}  // namespace

std::optional<JsonLimitFault> findJsonLimitFault(std::string_view text, int maxDepth) {
    int depth = 0;
    size_t line = 1, lineStart = 0;
    auto faultAt = [&](size_t pos, std::string what) {
        return JsonLimitFault{line, pos - lineStart + 1, std::move(what)};
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n') {
            ++line;
            lineStart = i + 1;
        } else if (c == '"') {
            // A string ends at the next quote not escaped; it cannot hold a raw newline.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth)
                return faultAt(i, "nested deeper than " + std::to_string(maxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            while (end < text.size() && numberChar(text[end])) ++end;
            const std::string token(text.substr(i, end - i));
            const double value = std::strtod(token.c_str(), nullptr);
            if (std::isinf(value)) return faultAt(i, "the number " + token + " is beyond the range of a double");
            i = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace rt::detail
