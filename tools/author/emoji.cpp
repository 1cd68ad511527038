/*
 * Reads the table that gives a word its picture, checks it against the book, and answers lookups
 * by item. PictureTable::load builds and checks a table, usePictureTable installs it as the one
 * table of the process, and pictureOf cuts an item's text down to its word and looks that up.
 * Until a table is installed the lookups run on an empty one and find no picture, so it has to be
 * in place before any button art is built.
 */
#include "emoji.h"

#include <filesystem>
#include <set>

#include "sources.h"

namespace author {

namespace {

PictureTable& current() {
    static PictureTable t;
    return t;
}

// Cuts at the first spaced dash: "ب — بکری" gives "بکری", and a text without one is its own word.
// load and pictureOf both go through here, so the spelling checked is the spelling looked up.
std::string wordOf(const std::string& itemText) {
    const std::string dash = " — ";
    const auto at = itemText.find(dash);
    return at == std::string::npos ? itemText : itemText.substr(at + dash.size());
}

}  // namespace

// A bare ".svg" with no name before it does not count as a drawing.
bool isDrawing(const std::string& picture) {
    return picture.size() > 4 && picture.compare(picture.size() - 4, 4, ".svg") == 0;
}

PictureTable PictureTable::load(const std::string& assetsDir, const Book& book, Report& report) {
    namespace fs = std::filesystem;
    const std::string path = (fs::path(assetsDir) / "book" / "pictures.json").string();
    PictureTable t;
    const Json j = readJson(path);
    for (const auto& row : j.at("pictures")) {
        const std::string word = row.at("ur").get<std::string>(), picture = row.at("picture").get<std::string>();
        if (picture.empty()) {
            report.error(path + ": «" + word + "» has an empty picture; drop the row for a word that shows none");
            continue;
        }
        if (isDrawing(picture) && !fs::is_regular_file(fs::path(assetsDir) / picture))
            report.error(path + ": «" + word + "» shows " + picture + ", which " + assetsDir +
                         " lacks; add the drawing or name another picture");
        // emplace keeps the row that came first; the later one is reported and dropped, and the
        // loop goes on.
        if (!t.byWord_.emplace(word, picture).second)
            report.error(path + ": «" + word + "» has two rows; keep one picture per word");
    }
    std::set<std::string> used;
    for (const auto& p : book.pages)
        for (const auto& it : p.items) used.insert(wordOf(it.ur));
    for (const auto& [word, picture] : t.byWord_)
        if (!used.count(word))
            report.error(path + ": «" + word + "» (" + picture +
                         ") is the word of no page item; spell it as the book does, or drop the row");
    // Pictures come from the table alone, so that one word shows one picture everywhere.
    const Json bookJson = readJson((fs::path(assetsDir) / "book" / "book.json").string());
    for (const auto& p : bookJson.at("pages"))
        for (const auto& it : p.at("items"))
            for (const char* key : {"picture", "emoji", "svg"})
                if (it.contains(key))
                    report.error("page " + std::to_string(p.at("page").get<int>()) + " item " +
                                 std::to_string(it.at("n").get<int>()) + ": gives its own " + key +
                                 "; pictures come from " + path + " by the word");
    return t;
}

std::string PictureTable::of(const std::string& word) const {
    const auto it = byWord_.find(word);
    return it == byWord_.end() ? "" : it->second;
}

void usePictureTable(PictureTable table) { current() = std::move(table); }

std::string pictureOf(const Item& it) { return current().of(wordOf(it.ur)); }

}  // namespace author
