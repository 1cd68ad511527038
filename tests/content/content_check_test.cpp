// What a teacher reads the book for, held for every page: glosses a child may see, Devanagari
// captions, the words of the letter pages, what the voice says for each item and the pictures
// beside the words. Read from the sources under assets/ and from the library the tool builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "book_source.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;
using content_test::book;
using content_test::decode;

namespace {

const Json& library() { return content_test::libraryJson(); }

const Json& pictureTable() {
    static const Json t = [] {
        std::ifstream in(fs::path(SOURCE_DIR) / "assets" / "book" / "pictures.json");
        return Json::parse(in);
    }();
    return t;
}

std::string str(const Json& j, const char* key) {
    return j.contains(key) && j[key].is_string() ? j[key].get<std::string>() : "";
}

std::string where(const Json& page, const Json& item) {
    return "page " + std::to_string(page["page"].get<int>()) + " item " + std::to_string(item["n"].get<int>());
}

// Collects faults and reports the first few, so that one broken rule does not bury the others.
struct Faults {
    std::vector<std::string> list;
    void add(std::string s) { list.push_back(std::move(s)); }
    void expectNone(const char* what) const {
        for (size_t i = 0; i < list.size() && i < 25; ++i) ADD_FAILURE() << what << ": " << list[i];
        EXPECT_TRUE(list.empty()) << list.size() << " x " << what;
    }
};

// Every text of the library drawn in `font`.
void libraryTexts(const std::string& font, const std::function<void(const std::string&)>& f) {
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            if (str(j, "kind") == "text" && str(j, "font") == font) f(j["text"].get<std::string>());
            for (const auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    walk(library()["symbols"]);
}

// ---- glosses ------------------------------------------------------------------------------

// A remark in parentheses meant for the book's authors: where a word comes from or how it is said.
std::string authoringNote(const std::string& gloss) {
    static const std::regex paren(R"(\(([^)]*)\))");
    static const std::regex note(R"(\b(word|literary|dialect|pronunciation|hindi|persian|arabic|classic|primer)\b)",
                                 std::regex::icase);
    for (std::sregex_iterator m(gloss.begin(), gloss.end(), paren), end; m != end; ++m)
        if (std::regex_search((*m)[1].str(), note)) return (*m)[0].str();
    return "";
}

TEST(ContentCheck, AuthoringNoteIsFoundInParenthesesOnly) {
    const std::pair<const char*, bool> cases[] = {
        {"fruit (literary; classic primer word)", true},
        {"sin (Hindi word)", true},
        {"ship ('jahaj' is the Hindi pronunciation)", true},
        {"daughter (dialect)", true},
        {"hundred (Persian)", true},
        {"kite (the bird)", false},
        {"aunt (father's sister)", false},
        {"a word of praise", false},
        {"Bharat (India)", false},
    };
    for (const auto& [gloss, isNote] : cases) EXPECT_EQ(!authoringNote(gloss).empty(), isNote) << gloss;
}

TEST(ContentCheck, NoGlossCarriesAnAuthoringNote) {
    Faults f;
    for (const auto& p : book()["pages"])
        for (const auto& it : p["items"])
            if (auto n = authoringNote(str(it, "en")); !n.empty()) f.add(where(p, it) + ": " + str(it, "en"));
    for (const auto& row : pictureTable()["pictures"])
        if (auto n = authoringNote(str(row, "en")); !n.empty()) f.add("pictures.json: " + str(row, "en"));
    libraryTexts("latin", [&](const std::string& t) {
        if (!authoringNote(t).empty()) f.add("library text: " + t);
    });
    f.expectNone("an authoring note shown as a gloss");
}

// ---- Devanagari ---------------------------------------------------------------------------

bool devanagari(char32_t c) { return c >= 0x0900 && c <= 0x097F; }

// What a Devanagari caption may hold besides Devanagari: spaces, ASCII digits and signs, the dotted
// circle a vowel sign stands on, dashes, the ellipsis and the joiners.
bool captionSign(char32_t c) {
    if (c < 0x80) return !((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'));
    return c == 0x25CC || c == 0x2014 || c == 0x2013 || c == 0x2026 || c == 0x200C || c == 0x200D || c == 0x00B7;
}

// The letters of a text without nuktas, signs or spaces: "स़" and "स" are one letter.
std::u32string baseLetters(const std::u32string& s) {
    std::u32string out;
    for (char32_t c : s)
        if (devanagari(c) && c != 0x093C) out.push_back(c);
    return out;
}

// `withLatin`: the text may also carry a transliteration in Latin letters ("be   ब" on a card).
std::string devanagariFault(const std::string& text, bool withLatin = false) {
    const std::u32string cps = decode(text);
    for (char32_t c : cps)
        if (!devanagari(c) && !captionSign(c) && !(withLatin && c < 0x80)) {
            char hex[16];
            std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
            return std::string("holds ") + hex + ", which is not Devanagari";
        }
    // "ज़ (ज़)": a part in parentheses that only repeats letters shown before it.
    const auto open = cps.find(U'('), close = cps.find(U')');
    if (open != std::u32string::npos && close != std::u32string::npos && close > open) {
        const std::u32string before = baseLetters(cps.substr(0, open)),
                             inside = baseLetters(cps.substr(open + 1, close - open - 1));
        if (!inside.empty() && std::all_of(inside.begin(), inside.end(),
                                           [&](char32_t c) { return before.find(c) != std::u32string::npos; }))
            return "repeats in parentheses a letter it shows already";
    }
    return "";
}

TEST(ContentCheck, DevanagariFaultsAreFound) {
    const std::pair<const char*, bool> cases[] = {
        {"ज़ (ज़)", true},    {"स (स़)", true}, {"झ़ (zh)", true},     {"अ (ʿ)", true},       {"ـद", true},
        {"(ʼ)", true},      {"ज़", false},    {"ए / ऐ (◌े)", false}, {"ह् (भ फ थ…)", false}, {"उर्दू क़ायदा — भाग 1", false},
        {"5 / 173", false},
    };
    for (const auto& [text, fault] : cases) EXPECT_EQ(!devanagariFault(text).empty(), fault) << text;
    EXPECT_EQ(devanagariFault("he (baRii he)   ह", true), "") << "a card shows a transliteration beside the caption";
    EXPECT_NE(devanagariFault("he (baRii he)   ह"), "") << "a caption alone holds no Latin letter";
}

TEST(ContentCheck, DevanagariCaptionsHoldDevanagariOnceEach) {
    Faults f;
    auto check = [&](const std::string& at, const std::string& text) {
        if (auto why = devanagariFault(text); !why.empty()) f.add(at + ": \"" + text + "\" " + why);
    };
    for (const auto& a : book()["alphabet"]) check("alphabet " + str(a, "letter"), str(a, "devanagari"));
    for (const auto& p : book()["pages"])
        for (const auto& it : p["items"])
            if (it.contains("devanagari")) check(where(p, it), str(it, "devanagari"));
    for (const auto& c : book()["chapters"]) check("chapter " + str(c, "label"), str(c, "hi"));
    for (const auto& l : book()["ui_labels"]) check("label " + str(l, "clip"), str(l, "hi"));
    libraryTexts("hindi", [&](const std::string& t) {
        if (auto why = devanagariFault(t, true); !why.empty()) f.add("library text: \"" + t + "\" " + why);
    });
    f.expectNone("a Devanagari caption fault");
}

// ---- the words of the letter pages --------------------------------------------------------

// The forms a letter takes inside a word: hamza sits on a seat, alif carries madda, and so on.
std::vector<std::string> formsOf(const std::string& letter) {
    static const std::map<std::string, std::vector<std::string>> forms = {
        {"ء", {"ء", "ئ", "ؤ", "ۓ", "أ"}}, {"ا", {"ا", "آ"}}, {"ے", {"ے", "ۓ"}}, {"ہ", {"ہ", "ۂ"}}, {"و", {"و", "ؤ"}},
    };
    auto it = forms.find(letter);
    return it == forms.end() ? std::vector<std::string>{letter} : it->second;
}

bool holdsOneOf(const std::string& word, const std::vector<std::string>& letters) {
    for (const auto& l : letters)
        for (const auto& form : formsOf(l))
            if (word.find(form) != std::string::npos) return true;
    return false;
}

std::vector<std::string> splitOnSpaces(const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s + " ") {
        if (c == ' ') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    return out;
}

TEST(ContentCheck, EveryWordOfALetterPageHoldsItsLetter) {
    Faults f;
    int letterPages = 0;
    for (const auto& p : book()["pages"]) {
        const std::string chapter = str(p, "chapter");
        const bool letterChapter = chapter == "letters_alif_zhe" || chapter == "letters_siin_ye";
        if (!p.contains("letters")) {
            if (letterChapter) f.add("page " + std::to_string(p["page"].get<int>()) + " names no letters it teaches");
            continue;
        }
        ++letterPages;
        const auto letters = splitOnSpaces(str(p, "letters"));
        for (const auto& it : p["items"]) {
            if (holdsOneOf(str(it, "ur"), letters)) continue;
            if (!str(it, "letter_absent").empty()) continue;  // a word kept on purpose, with its reason
            f.add(where(p, it) + ": «" + str(it, "ur") + "» holds none of " + str(p, "letters"));
        }
    }
    // The letters-with-pictures page: each picture word holds the letter it stands beside.
    for (const auto& it : content_test::page(4)["items"]) {
        const std::string ur = str(it, "ur");
        const auto dash = ur.find(" — ");
        if (dash == std::string::npos || !holdsOneOf(ur.substr(dash), {ur.substr(0, dash)}))
            f.add(where(content_test::page(4), it) + ": «" + ur + "»");
    }
    EXPECT_GT(letterPages, 50);
    f.expectNone("a word without the letter its page teaches");
}

// ---- narration ----------------------------------------------------------------------------

std::map<std::string, std::string> soundScripts() {
    std::map<std::string, std::string> out;
    for (const auto& s : library()["sounds"])
        if (s.contains("script")) out[s["name"].get<std::string>()] = s["script"].get<std::string>();
    return out;
}

const Json* letterEntry(const std::string& glyph) {
    for (const auto& a : book()["alphabet"])
        if (str(a, "letter") == glyph) return &a;
    return nullptr;
}

// The words of an item as the voice must say them: the signs that only show dropped ("+", "=",
// the arrow of a short form, the dotted circle, tatweel), a mark shown on its own left out.
std::vector<std::string> spokenWords(const std::string& item) {
    std::vector<std::string> out;
    for (std::string w : splitOnSpaces(item)) {
        for (const char* shown :
             {"\u25CC", "\u0640", "\u2192", "+", "=", "\u060C", "\u06D4", "!", "?", "\u061F", "«", "»", ":"})
            for (size_t at; (at = w.find(shown)) != std::string::npos;) w.erase(at, std::string(shown).size());
        bool letter = false;
        for (char32_t c : decode(w))
            letter = letter || (c >= 0x0621 && c <= 0x06FF && !(c >= 0x064B && c <= 0x065F) && c != 0x0670);
        if (letter) out.push_back(w);
    }
    return out;
}

// "" when `script` narrates item `it` of page `p`.
std::string narrationFault(const Json& p, const Json& it, const std::string& script) {
    const std::string ur = str(it, "ur");
    const std::string kind = str(p, "kind");
    const Json* letter = letterEntry(ur);
    if (p["page"].get<int>() == 5) {
        // The sounds page says the letter's sound: the letter with its vowel, never its name.
        if (!letter) return "";
        const std::string name = str(*letter, "name_ur");
        if (script.find(name) != std::string::npos) return "says the letter's name, not its sound";
        if (!holdsOneOf(script, {ur})) return "does not say the letter";
        return "";
    }
    const bool letterPage = kind == "alphabet" || kind == "writing (all letters)" || kind == "random tiles";
    if (letterPage && letter && script == str(*letter, "name_ur")) return "";
    for (const auto& w : spokenWords(ur)) {
        if (script.find(w) != std::string::npos) continue;
        // A letter shown beside its word ("ب — بکری") may be said by its name.
        const Json* named = letterEntry(w);
        if (named && script.find(str(*named, "name_ur")) != std::string::npos) continue;
        return "does not say «" + w + "»";
    }
    return "";
}

TEST(ContentCheck, NarrationFaultsAreFound) {
    const Json sounds = {{"page", 5}, {"kind", "tap-to-play (own timeline)"}};
    const Json words = {{"page", 41}, {"kind", "tap-to-play"}};
    const Json be = {{"n", 2}, {"ur", "ب"}};
    const Json anger = {{"n", 8}, {"ur", "غصّہ"}};
    const Json shortForm = {{"n", 1}, {"ur", "ب → بـ"}};
    EXPECT_NE(narrationFault(sounds, be, "بے"), "");
    EXPECT_EQ(narrationFault(sounds, be, "بَ"), "");
    EXPECT_NE(narrationFault(words, anger, "جائے گا"), "");
    EXPECT_EQ(narrationFault(words, anger, "غصّہ"), "");
    EXPECT_EQ(narrationFault(words, shortForm, "ب، بے کی چھوٹی شکل"), "");
}

TEST(ContentCheck, EveryNarrationSaysItsItem) {
    const auto scripts = soundScripts();
    Faults f;
    int narrated = 0;
    for (const auto& p : book()["pages"]) {
        std::vector<std::string> speaking;
        for (const auto& t : p["timelines"])
            if (str(t, "end_action") == "replay after silence") speaking.push_back(str(t, "name"));
        for (const auto& it : p["items"]) {
            std::vector<std::string> names;
            for (const auto& t : speaking) names.push_back(t + "_" + std::to_string(it["n"].get<int>()));
            if (!str(it, "sound").empty()) names.push_back(str(it, "sound"));
            for (const auto& name : names) {
                auto s = scripts.find(name);
                if (s == scripts.end()) {
                    f.add(where(p, it) + ": no script for " + name);
                    continue;
                }
                ++narrated;
                if (auto why = narrationFault(p, it, s->second); !why.empty())
                    f.add(where(p, it) + " (" + name + " \"" + s->second + "\"): " + why);
            }
        }
    }
    EXPECT_GT(narrated, 2000);
    f.expectNone("a narration that does not say its item");
}

// ---- pictures -----------------------------------------------------------------------------

TEST(ContentCheck, NoTwoWordsOfAPageShareAPicture) {
    std::map<std::string, std::string> pictureOf;
    for (const auto& row : pictureTable()["pictures"]) pictureOf[str(row, "ur")] = str(row, "picture");
    Faults f;
    for (const auto& p : book()["pages"]) {
        std::map<std::string, std::set<std::string>> wordsOf;
        for (const auto& it : p["items"]) {
            std::string word = str(it, "ur");
            if (auto dash = word.find(" — "); dash != std::string::npos)
                word = word.substr(dash + std::string(" — ").size());
            if (auto pic = pictureOf.find(word); pic != pictureOf.end()) wordsOf[pic->second].insert(word);
        }
        for (const auto& [pic, words] : wordsOf)
            if (words.size() > 1) {
                std::string list;
                for (const auto& w : words) list += " «" + w + "»";
                f.add("page " + std::to_string(p["page"].get<int>()) + ": " + pic + " shows" + list);
            }
    }
    f.expectNone("two words of a page with one picture");
}

// Every drawing the table names is in the library as a picture, and beside the library as a file.
TEST(ContentCheck, EveryDrawingOfTheTableReachesTheLibrary) {
    std::set<std::string> shown;
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            if (str(j, "kind") == "picture" && j.contains("svg")) shown.insert(str(j, "svg"));
            for (const auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    walk(library()["symbols"]);
    const fs::path beside = fs::path(LIBRARY_FILE).parent_path();
    int drawings = 0;
    for (const auto& row : pictureTable()["pictures"]) {
        const std::string pic = str(row, "picture");
        if (pic.size() < 4 || pic.compare(pic.size() - 4, 4, ".svg") != 0) continue;
        ++drawings;
        EXPECT_TRUE(shown.count(pic)) << "«" << str(row, "ur") << "»: " << pic << " is drawn on no card";
        EXPECT_TRUE(fs::is_regular_file(beside / pic)) << pic << " was not copied beside the library";
    }
    for (const auto& pic : shown) EXPECT_TRUE(fs::is_regular_file(beside / pic)) << pic;
    EXPECT_GT(drawings, 15);
}

}  // namespace
