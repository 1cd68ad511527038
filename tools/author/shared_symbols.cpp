#include "shared_symbols.h"

#include <cmath>
#include <set>
#include <unordered_map>

namespace author {

namespace {

// Whole numbers as integers: "690" rather than "690.0", the same value to the loader.
void wholeNumbers(Json& j) {
    if (j.is_number_float()) {
        double d = j.get<double>();
        if (std::isfinite(d) && d == std::trunc(d) && std::fabs(d) < 1e15) j = static_cast<long long>(d);
    } else if (j.is_structured()) {
        for (auto& v : j) wholeNumbers(v);
    }
}

bool isInlineSymbol(const Json& placement) {
    return placement.is_object() && placement.contains("symbol") && placement["symbol"].is_object();
}

// The inline symbols of a symbol's children, deepest first, so a shared symbol's own content
// is already shared when its text is taken.
void inlineSymbolsDeepestFirst(Json& symbol, std::vector<Json*>& out) {
    if (!symbol.contains("children") || !symbol["children"].is_array()) return;
    for (auto& p : symbol["children"])
        if (isInlineSymbol(p)) {
            inlineSymbolsDeepestFirst(p["symbol"], out);
            out.push_back(&p["symbol"]);
        }
}

}  // namespace

size_t shareRepeatedSymbols(Json& library) {
    Json& symbols = library["symbols"];
    wholeNumbers(symbols);
    std::set<std::string> names;
    for (const auto& s : symbols) names.insert(s.value("name", std::string()));

    // How often each inline symbol occurs, by its text as authored.
    std::vector<std::vector<Json*>> inlines(symbols.size());
    std::vector<std::vector<std::string>> texts(symbols.size());
    std::unordered_map<std::string, size_t> count;
    for (size_t i = 0; i < symbols.size(); ++i) {
        inlineSymbolsDeepestFirst(symbols[i], inlines[i]);
        for (Json* s : inlines[i]) ++count[texts[i].emplace_back(s->dump())];
    }

    // Deepest first, so a shared symbol's own repeated parts already name theirs; a shared
    // symbol comes just before the first symbol that uses it.
    Json out = Json::array();
    std::unordered_map<std::string, std::string> sharedName;  // authored text -> name
    size_t next = 0, shared = 0;
    for (size_t i = 0; i < symbols.size(); ++i) {
        for (size_t k = 0; k < inlines[i].size(); ++k) {
            Json* s = inlines[i][k];
            const std::string& text = texts[i][k];
            if (count[text] < 2) continue;
            auto [it, fresh] = sharedName.try_emplace(text);
            if (fresh) {
                std::string name;
                do name = "~" + s->value("kind", std::string("symbol")) + std::to_string(++next);
                while (names.count(name));
                names.insert(name);
                it->second = name;
                Json def = Json::object();
                def["name"] = name;
                for (auto& [key, value] : s->items()) def[key] = value;
                out.push_back(std::move(def));
            }
            *s = it->second;
            ++shared;
        }
        out.push_back(std::move(symbols[i]));
    }
    symbols = std::move(out);
    return shared;
}

}  // namespace author
