#pragma once
// The palette and type sizes of assets/style/palette.json. Sources name a colour "$name".
#include <map>
#include <string>

#include "model.h"

namespace author {

class Style {
public:
    static Style load(const std::string& path);
    // Replaces every "$name" string inside `j` by its colour; an unknown name is a source error.
    void resolve(Json& j, const std::string& where) const;
    std::string color(const std::string& name) const;
    double size(const std::string& name) const;

private:
    std::map<std::string, std::string> colors_;
    std::map<std::string, double> sizes_;
};

}  // namespace author
