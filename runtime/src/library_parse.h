#pragma once
// Reading the library file's JSON into symbols and sounds (the checks of the format).
#include <map>
#include <string>
#include <vector>

#include "rt/library.h"

namespace rt::detail {

struct ParsedLibrary {
    std::map<std::string, Symbol> symbols;
    std::map<std::string, std::string> byClass;  // linkage -> symbol name (first symbol wins)
    std::map<std::string, SoundAsset> sounds;
    std::map<std::string, double> facts;
};

// Throws LibraryError "<origin>: <place>: <fault>".
ParsedLibrary parseLibrary(const std::string& jsonText, const std::string& origin);

}  // namespace rt::detail
