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

}  // namespace content_test
