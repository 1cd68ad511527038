#pragma once
// The names sources may use in place of a value, written "$name": the colours of
// assets/style/palette.json and the stage facts of assets/layout/stage.json (stage size, page
// view height, letter count), which the library also states for the runtime and the app.
#include <map>
#include <string>

#include "model.h"

namespace author {

class Style {
public:
    static Style load(const std::string& palettePath, const std::string& stagePath);
    // Replaces every "$name" string inside `j` by its colour or number; an unknown name is a
    // source error.
    void resolve(Json& j, const std::string& where) const;
    // A palette colour by name.
    std::string color(const std::string& name) const;
    // A stage fact by name ("stageWidth", "pageViewHeight", "letters", ...).
    double fact(const std::string& name) const;
    // The stage facts, as the library states them.
    Json facts() const;
    // The smallest size a shown text in `font` may have, after fitting (0: no floor).
    double smallestText(const std::string& font) const;

private:
    std::map<std::string, std::string> colors_;
    std::map<std::string, Json> facts_;
    std::map<std::string, double> smallest_;  // as written, so whole numbers stay whole
};

}  // namespace author
