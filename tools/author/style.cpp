#include "style.h"

#include "sources.h"

namespace author {

Style Style::load(const std::string& path) {
    Json j = readJson(path);
    Style s;
    for (auto& [k, v] : j.at("colors").items()) s.colors_[k] = v.get<std::string>();
    for (auto& [k, v] : j.at("sizes").items()) s.sizes_[k] = v.get<double>();
    return s;
}

std::string Style::color(const std::string& name) const {
    auto it = colors_.find(name);
    if (it == colors_.end()) throw SourceError("palette has no colour \"" + name + "\"");
    return it->second;
}

double Style::size(const std::string& name) const {
    auto it = sizes_.find(name);
    if (it == sizes_.end()) throw SourceError("palette has no size \"" + name + "\"");
    return it->second;
}

void Style::resolve(Json& j, const std::string& where) const {
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s.size() > 1 && s[0] == '$') {
            auto it = colors_.find(s.substr(1));
            if (it == colors_.end()) throw SourceError(where + ": palette has no colour \"" + s.substr(1) + "\"");
            j = it->second;
        }
    } else if (j.is_array() || j.is_object()) {
        for (auto& v : j) resolve(v, where);
    }
}

}  // namespace author
