#pragma once
// The library being authored: symbols in output order, sounds, and the errors and warnings
// that the checks collect. Everything is JSON in the shape of docs/library-format.md.
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace author {

using Json = nlohmann::ordered_json;

// A fault in the sources: the build stops and prints it.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class LibraryModel {
public:
    // Adds a symbol; a second symbol of the same name is a source error.
    Json& add(Json symbol);
    bool has(const std::string& name) const { return index_.count(name) > 0; }
    Json& symbol(const std::string& name);
    const Json& symbol(const std::string& name) const;
    const std::vector<Json>& symbols() const { return symbols_; }

    void addSound(const std::string& name, const std::string& script, const std::string& lang = "ur");
    std::vector<Json>& sounds() { return sounds_; }
    const std::vector<Json>& sounds() const { return sounds_; }

    // A fresh name for a generated helper symbol ("<base>~<n>").
    std::string freshName(const std::string& base);

    Json toJson() const;

private:
    std::vector<Json> symbols_;
    std::map<std::string, size_t> index_;
    std::vector<Json> sounds_;
    std::map<std::string, size_t> soundIndex_;
    std::map<std::string, int> counters_;
};

// Collected problems; the tool fails when there is any error.
struct Report {
    std::vector<std::string> errors;
    std::vector<std::string> notes;
    void error(std::string s) { errors.push_back(std::move(s)); }
    void note(std::string s) { notes.push_back(std::move(s)); }
};

}  // namespace author
