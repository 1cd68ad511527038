#pragma once
// The book's source (assets/book/book.json): alphabet, chapters, interface labels, prompts
// and every page with its kind, timelines and items.
#include <string>
#include <vector>

#include "model.h"

namespace author {

struct Item {
    int n = 0;
    std::string ur, translit, en, devanagari, sound;
    std::string says;  // what the narration says, where it is more than the item's text
};

struct TimelineRef {
    std::string name;
    int segments = 0;
    std::string endAction;  // "replay after silence", "replay", "stop only"
    std::string place;      // "container", "clip (own mcSound1)", "clip frame 'hi' (own mcSound1)", ...
    bool onContainer() const { return place == "container"; }
    bool companion() const { return endAction != "replay after silence"; }
    // The language frame of the content clip it stands on ("hi", "en"), or "".
    std::string languageFrame() const;
};

enum class PageKind {
    ChapterList,
    Alphabet,
    AllLettersWriting,
    TapToPlay,
    OwnTimeline,
    LanguageFrames,
    RandomTiles,
    WritingFixed,
    WritingScrolling,
    Final
};

struct Page {
    int number = 0;
    PageKind kind = PageKind::TapToPlay;
    bool fixed = false;
    std::string symbol;  // as the book gives it; generated names start with "("
    std::string title, frameLabel;
    std::vector<TimelineRef> timelines;
    std::vector<Item> items;
    // A timeline stands inside the page's content rather than on the page container.
    bool hasOwnTimeline() const;
};

struct Letter {
    int n = 0;
    std::string letter, nameUr, name, devanagari;
};

struct Chapter {
    int firstPage = 0;
    std::string label, button, ur, en, hi;
};

struct Book {
    std::vector<Letter> alphabet;
    std::vector<Chapter> chapters;
    Json uiLabels, prompts, finale;
    std::vector<Page> pages;

    static Book load(const std::string& path);
    // The letter whose glyph is `s`, or null.
    const Letter* letterOf(const std::string& s) const;
};

}  // namespace author
