#pragma once
// Which store names are usable: each names a file in the store directory, so nothing that
// could reach outside it (a slash, "..", a NUL) and not the empty name.
#include <string>

namespace rt::detail {

inline bool usableStoreName(const std::string& name) {
    return !name.empty() && name.find('/') == std::string::npos && name.find("..") == std::string::npos &&
           name.find('\0') == std::string::npos;
}

}  // namespace rt::detail
