/*
 * Tells http and https addresses from other strings, and builds mailto addresses from a subject, a
 * body and recipients. Text put into a mailto address goes through percentEncode, so its own '&',
 * '?' or line breaks cannot be taken for separators.
 */
#include <cctype>
#include <cstdio>

#include "backends/desktop_services.h"

namespace backends {

bool isWebAddress(const std::string& url) {
    for (unsigned char c : url)
        if (c < 0x20 || c == 0x7F) return false;
    auto startsWith = [&](const char* scheme) {
        size_t n = std::char_traits<char>::length(scheme);
        if (url.size() <= n) return false;  // a scheme with nothing after it goes nowhere
        for (size_t i = 0; i < n; ++i)
            if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
        return true;
    };
    return startsWith("http://") || startsWith("https://");
}

// Works byte by byte: a space becomes %20, and a two-byte UTF-8 letter becomes two escapes.
std::string percentEncode(const std::string& s, const std::string& keep) {
    std::string out;
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' ||
            keep.find(static_cast<char>(c)) != std::string::npos) {
            out += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        }
    }
    return out;
}

std::string mailtoAddress(const std::string& subject, const std::string& body, const std::vector<std::string>& to) {
    std::string out = "mailto:";
    for (size_t i = 0; i < to.size(); ++i) out += (i ? "," : "") + percentEncode(to[i], "@");
    // The first field present follows '?', and a body after a subject follows '&'.
    std::string sep = "?";
    if (!subject.empty()) {
        out += sep + "subject=" + percentEncode(subject);
        sep = "&";
    }
    if (!body.empty()) out += sep + "body=" + percentEncode(body);
    return out;
}

}  // namespace backends
