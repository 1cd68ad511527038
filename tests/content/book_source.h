#pragma once
// The book source as the tests read it, to know what every page must show.
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

namespace content_test {

inline const nlohmann::json& book() {
    static const nlohmann::json b = [] {
        std::ifstream in(std::string(SOURCE_DIR) + "/assets/book/book.json");
        return nlohmann::json::parse(in);
    }();
    return b;
}

inline const nlohmann::json& page(int n) { return book()["pages"][static_cast<size_t>(n - 1)]; }

// The code points of a UTF-8 text (the sources are valid UTF-8: they parse as JSON).
inline std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

// The library the normal build writes, as JSON.
inline const nlohmann::json& libraryJson() {
    static const nlohmann::json lib = [] {
        std::ifstream in(LIBRARY_FILE);
        return nlohmann::json::parse(in);
    }();
    return lib;
}

}  // namespace content_test
