/*
 * Holds the symbols and sounds in the order they were added, with a map from name to position
 * beside each list. Nothing is removed or reordered here, which keeps the stored positions valid.
 */
#include "model.h"

namespace author {

// The returned reference points into a vector, so the next add may invalidate it; finish with it
// first. A symbol without a "name" throws.
Json& LibraryModel::add(Json symbol) {
    const std::string name = symbol.at("name").get<std::string>();
    if (index_.count(name)) throw SourceError("symbol \"" + name + "\" is defined twice");
    index_[name] = symbols_.size();
    symbols_.push_back(std::move(symbol));
    return symbols_.back();
}

Json& LibraryModel::symbol(const std::string& name) {
    auto it = index_.find(name);
    if (it == index_.end()) throw SourceError("unknown symbol \"" + name + "\"");
    return symbols_[it->second];
}

const Json& LibraryModel::symbol(const std::string& name) const {
    auto it = index_.find(name);
    if (it == index_.end()) throw SourceError("unknown symbol \"" + name + "\"");
    return symbols_[it->second];
}

// A repeat with the same script changes nothing, and the language given first stays.
void LibraryModel::addSound(const std::string& name, const std::string& script, const std::string& lang) {
    if (soundIndex_.count(name)) {
        // The same sound named twice must say the same thing.
        if (sounds_[soundIndex_[name]]["script"] != script)
            throw SourceError("sound \"" + name + "\" has two different scripts");
        return;
    }
    soundIndex_[name] = sounds_.size();
    Json s = {{"name", name}, {"script", script}, {"lang", lang}};
    sounds_.push_back(std::move(s));
}

// The counter moves on with every call, so two calls for "box" give "box~1" and "box~2" even if
// neither is added; names already taken are skipped.
std::string LibraryModel::freshName(const std::string& base) {
    for (;;) {
        std::string n = base + "~" + std::to_string(++counters_[base]);
        if (!has(n)) return n;
    }
}

Json LibraryModel::toJson() const {
    Json out;
    out["format"] = "tovrika-library";
    out["version"] = 1;
    out["symbols"] = Json::array();
    for (const auto& s : symbols_) out["symbols"].push_back(s);
    out["sounds"] = Json::array();
    for (const auto& s : sounds_) out["sounds"].push_back(s);
    return out;
}

}  // namespace author
