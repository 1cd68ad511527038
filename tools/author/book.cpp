/*
 * Reads the book's JSON into plain structs and answers small questions about them. Book::load
 * takes the sections in turn; keys read with at() are required and throw when missing, while str
 * turns a missing or null text into "". An unknown page kind or a page out of order throws
 * SourceError, so a caller gets a complete Book or none.
 */
#include "book.h"

#include <algorithm>

#include "sources.h"

namespace author {

std::string TimelineRef::languageFrame() const {
    // The quotes are part of the search, so "clip frame 'hi' (own mcSound1)" gives "hi" and
    // "container" gives "". If several matched, the first in this list would win.
    for (const char* l : {"hi", "en", "ur"})
        if (place.find(std::string("frame '") + l + "'") != std::string::npos) return l;
    return "";
}

bool Page::hasOwnTimeline() const {
    // A page without timelines gives false.
    return std::any_of(timelines.begin(), timelines.end(), [](const TimelineRef& t) { return !t.onContainer(); });
}

namespace {

PageKind kindOf(const std::string& k, const std::string& where) {
    if (k == "chapter list") return PageKind::ChapterList;
    if (k == "alphabet") return PageKind::Alphabet;
    if (k == "writing (all letters)") return PageKind::AllLettersWriting;
    if (k == "tap-to-play") return PageKind::TapToPlay;
    if (k == "tap-to-play (own timeline)") return PageKind::OwnTimeline;
    if (k == "tap-to-play (own timeline, language frames)") return PageKind::LanguageFrames;
    if (k == "random tiles") return PageKind::RandomTiles;
    if (k == "writing (fixed strip)") return PageKind::WritingFixed;
    if (k == "writing (scrolling strip)") return PageKind::WritingScrolling;
    if (k == "final (fixed)") return PageKind::Final;
    // There is no default kind: a misspelt kind stops the load, with the page named in the
    // message.
    throw SourceError(where + ": unknown page kind \"" + k + "\"");
}

std::string str(const Json& j, const char* key) {
    // The presence test must come first, since operator[] on a const object requires the key to
    // exist. A value that is neither null nor a string throws in get.
    if (!j.contains(key) || j[key].is_null()) return "";
    return j[key].get<std::string>();
}

}  // namespace

Book Book::load(const std::string& path) {
    Json j = readJson(path);
    Book b;
    for (const auto& a : j.at("alphabet"))
        b.alphabet.push_back(
            {a.at("n").get<int>(), str(a, "letter"), str(a, "name_ur"), str(a, "name"), str(a, "devanagari")});
    for (const auto& c : j.at("chapters"))
        b.chapters.push_back({c.at("first_page").get<int>(), str(c, "label"), str(c, "button"), str(c, "ur"),
                              str(c, "en"), str(c, "hi")});
    b.uiLabels = j.at("ui_labels");
    b.prompts = j.at("prompts");
    b.finale = j.value("finale", Json::object());
    int expected = 1;
    for (const auto& p : j.at("pages")) {
        Page page;
        page.number = p.at("page").get<int>();
        const std::string where = path + ": page " + std::to_string(page.number);
        // Pages 1, 2, 4 fail at 4, where 3 was expected. Once loaded, page n therefore stands at
        // index n - 1 of `pages`.
        if (page.number != expected++) throw SourceError(where + ": pages must be listed in order from 1");
        page.kind = kindOf(p.at("kind").get<std::string>(), where);
        page.fixed = p.value("fixed", false);
        page.symbol = str(p, "symbol");
        page.title = str(p, "title");
        page.frameLabel = str(p, "frame_label");
        // The braces fill TimelineRef, and Item below, by position. Reordering their string fields
        // in the header would still compile but mix up the values.
        for (const auto& t : p.at("timelines"))
            page.timelines.push_back({t.at("name").get<std::string>(), t.at("segments").get<int>(),
                                      t.at("end_action").get<std::string>(), t.at("place").get<std::string>()});
        for (const auto& it : p.at("items"))
            page.items.push_back({it.at("n").get<int>(), str(it, "ur"), str(it, "translit"), str(it, "en"),
                                  str(it, "devanagari"), str(it, "sound"), str(it, "says")});
        b.pages.push_back(std::move(page));
    }
    return b;
}

const Letter* Book::letterOf(const std::string& s) const {
    // The result points into `alphabet`, so it is valid only while this Book lives and the vector
    // is unchanged. With duplicates the first letter wins.
    for (const auto& l : alphabet)
        if (l.letter == s) return &l;
    return nullptr;
}

}  // namespace author
