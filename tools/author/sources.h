#pragma once
// Reading the source files under assets/.
#include <string>
#include <vector>

#include "model.h"

namespace author {

// Parses a JSON file; a missing or malformed file is a source error naming it.
Json readJson(const std::string& path);
// The *.json files of a folder, sorted by name.
std::vector<std::string> jsonFilesIn(const std::string& dir);

}  // namespace author
