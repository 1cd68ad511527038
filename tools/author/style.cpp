/*
 * Loads named colours, smallest text sizes and stage numbers from two JSON files, then substitutes
 * colours and numbers for "$name" strings anywhere in a JSON tree. Loading fills the three maps
 * and the other methods only read them. An unknown colour or stage fact throws SourceError, while
 * a font without a smallest size simply yields 0.
 */
#include "style.h"

#include "sources.h"

namespace author {

Style Style::load(const std::string& palettePath, const std::string& stagePath) {
    Style s;
    const Json palette = readJson(palettePath), stage = readJson(stagePath);
    for (auto& [k, v] : palette.at("colors").items()) s.colors_[k] = v.get<std::string>();
    for (auto& [k, v] : palette.at("smallestText").items()) s.smallest_[k] = v.get<double>();
    for (auto& [k, v] : stage.items()) {
        if (k == "comment") continue;
        if (!v.is_number()) throw SourceError(stagePath + ": \"" + k + "\" must be a number");
        // resolve tries colours before stage facts, so a name present in both would hide the
        // number.
        if (s.colors_.count(k)) throw SourceError(stagePath + ": \"" + k + "\" is also a colour of " + palettePath);
        s.facts_[k] = v;
    }
    return s;
}

std::string Style::color(const std::string& name) const {
    auto it = colors_.find(name);
    if (it == colors_.end()) throw SourceError("palette has no colour \"" + name + "\"");
    return it->second;
}

double Style::fact(const std::string& name) const {
    auto it = facts_.find(name);
    if (it == facts_.end()) throw SourceError("assets/layout/stage.json has no \"" + name + "\"");
    return it->second.get<double>();
}

double Style::smallestText(const std::string& font) const {
    auto it = smallest_.find(font);
    return it == smallest_.end() ? 0 : it->second;
}

Json Style::facts() const {
    Json out = Json::object();
    for (const auto& [k, v] : facts_) out[k] = v;
    return out;
}

void Style::resolve(Json& j, const std::string& where) const {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        // A lone "$" stays as plain text, while "$ink" looks up "ink".
        if (s.size() > 1 && s[0] == '$') {
            const std::string name = s.substr(1);
            if (auto c = colors_.find(name); c != colors_.end())
                j = c->second;
            else if (auto f = facts_.find(name); f != facts_.end())
                j = f->second;
            else
                throw SourceError(where + ": palette has no colour \"" + name + "\" (nor is it a stage fact)");
        }
    } else if (j.is_array() || j.is_object()) {
        // Iterating an object visits its values, so keys are never substituted, even with a
        // leading "$".
        for (auto& v : j) resolve(v, where);
    }
}

}  // namespace author
