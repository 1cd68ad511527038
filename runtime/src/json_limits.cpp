// One pass over the text, outside strings: brackets count the depth, number tokens are read
// as doubles.
#include "json_limits.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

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
            // A string ends at the next quote not escaped (after an even run of backslashes);
            // it cannot hold a raw newline.
            const size_t open = i;
            for (size_t from = i + 1;;) {
                const void* quote = std::memchr(text.data() + from, '"', text.size() - from);
                if (!quote) return std::nullopt;  // unterminated: the parser reports it
                const size_t at = static_cast<size_t>(static_cast<const char*>(quote) - text.data());
                size_t slashes = 0;
                while (at - slashes - 1 > open && text[at - slashes - 1] == '\\') ++slashes;
                i = at;
                if (slashes % 2 == 0) break;
                from = at + 1;
            }
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return faultAt(i, "nested deeper than " + std::to_string(maxDepth) + " levels");
        } else if (c == ']' || c == '}') {
            if (depth > 0) --depth;
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            size_t end = i;
            bool exponent = false;
            for (; end < text.size() && numberChar(text[end]); ++end)
                exponent = exponent || text[end] == 'e' || text[end] == 'E';
            // Without an exponent only a number of over 300 digits can exceed a double.
            if (exponent || end - i > 300) {
                const std::string token(text.substr(i, end - i));
                if (std::isinf(std::strtod(token.c_str(), nullptr)))
                    return faultAt(i, "the number " + token + " is beyond the range of a double");
            }
            i = end - 1;
        }
    }
    return std::nullopt;
}

}  // namespace rt::detail
