/*
 * Reads a JSON file whole and parses it, turning both an unreadable file and a parse failure into
 * a SourceError that begins with the path, and lists a folder's .json files without entering its
 * subfolders.
 */
#include "sources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace author {

Json readJson(const std::string& path) {
    std::ifstream in(path);
    if (!in) throw SourceError(path + ": cannot be read");
    std::stringstream ss;
    ss << in.rdbuf();
    try {
        return Json::parse(ss.str());
    } catch (const std::exception& e) {
        throw SourceError(path + ": " + e.what());
    }
}

std::vector<std::string> jsonFilesIn(const std::string& dir) {
    std::vector<std::string> out;
    if (!std::filesystem::is_directory(dir)) throw SourceError(dir + ": no such folder");
    for (const auto& e : std::filesystem::directory_iterator(dir))
        if (e.is_regular_file() && e.path().extension() == ".json") out.push_back(e.path().string());
    // Directory iteration promises no order, so the sort is what keeps results repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace author
