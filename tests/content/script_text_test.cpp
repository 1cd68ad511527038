// The book's text in its scripts: Urdu in the Urdu letters and digits (not their Arabic
// look-alikes), Devanagari without doubled nuktas, no vowel mark left standing on nothing, and a
// voice script for every sound that says something. Held for every text of the sources under
// assets/ and of the library the tool writes from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "book_source.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

using content_test::decode;

bool arabicScript(char32_t c) { return c >= 0x0600 && c <= 0x06FF; }
bool arabicMark(char32_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }
bool latinLetter(char32_t c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

struct Text {
    std::string where;  // file and JSON path
    std::string utf8;
    std::u32string cps;
};

void collect(const Json& j, const std::string& where, std::vector<Text>& out) {
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        out.push_back({where, s, decode(s)});
    } else if (j.is_object()) {
        for (const auto& [k, v] : j.items()) collect(v, where + "." + k, out);
    } else if (j.is_array()) {
        for (size_t i = 0; i < j.size(); ++i) collect(j[i], where + "[" + std::to_string(i) + "]", out);
    }
}

Json readJson(const fs::path& p) {
    std::ifstream in(p);
    return Json::parse(in);
}

const std::vector<Text>& sourceTexts() {
    static const std::vector<Text> all = [] {
        std::vector<Text> out;
        for (const auto& e : fs::recursive_directory_iterator(fs::path(SOURCE_DIR) / "assets"))
            if (e.is_regular_file() && e.path().extension() == ".json")
                collect(readJson(e.path()), fs::relative(e.path(), SOURCE_DIR).string(), out);
        return out;
    }();
    return all;
}

const Json& library() {
    static const Json lib = readJson(LIBRARY_FILE);
    return lib;
}

const std::vector<Text>& libraryTexts() {
    static const std::vector<Text> all = [] {
        std::vector<Text> out;
        collect(library(), "library.json", out);
        return out;
    }();
    return all;
}

using TextCheck = std::function<std::string(const Text&)>;  // "" when the text is sound

void expectEvery(const std::vector<Text>& texts, const TextCheck& check) {
    int faults = 0;
    for (const auto& t : texts) {
        const std::string why = check(t);
        if (why.empty()) continue;
        if (++faults <= 20) ADD_FAILURE() << t.where << ": " << why << "\n  " << t.utf8;
    }
    EXPECT_EQ(faults, 0);
}

// The Arabic letters that look like Urdu ones, and the Arabic-Indic digits.
std::string arabicLookAlikes(const Text& t) {
    for (char32_t c : t.cps) {
        switch (c) {
            case 0x0643:
                return "Arabic kaf U+0643 (Urdu keheh is U+06A9)";
            case 0x064A:
                return "Arabic yeh U+064A (Urdu farsi yeh is U+06CC)";
            case 0x0649:
                return "Arabic alef maksura U+0649 (Urdu farsi yeh is U+06CC)";
            case 0x0647:
                return "Arabic heh U+0647 (Urdu heh goal is U+06C1, do-chashmi he U+06BE)";
            case 0x0629:
                return "Arabic teh marbuta U+0629";
            case 0x06C0:
                return "heh with yeh above U+06C0 (Urdu writes U+06C2)";
            default:
                if (c >= 0x0660 && c <= 0x0669) return "Arabic-Indic digit (Urdu digits are U+06F0 to U+06F9)";
        }
    }
    return "";
}

// A text written wholly in Urdu writes its numbers in Urdu digits.
std::string asciiDigitsInUrdu(const Text& t) {
    bool urdu = false, latin = false, digit = false;
    for (char32_t c : t.cps) {
        urdu = urdu || arabicScript(c);
        latin = latin || latinLetter(c);
        digit = digit || (c >= '0' && c <= '9');
    }
    return urdu && !latin && digit ? "ASCII digits in Urdu text" : "";
}

std::string doubledNukta(const Text& t) {
    for (size_t i = 1; i < t.cps.size(); ++i)
        if (t.cps[i] == 0x093C && t.cps[i - 1] == 0x093C) return "a Devanagari nukta twice on one letter";
    return "";
}

// A vowel mark needs a letter (or the dotted circle that stands in for one) before it, or it floats.
std::string bareMark(const Text& t) {
    for (size_t i = 0; i < t.cps.size(); ++i) {
        if (!arabicMark(t.cps[i])) continue;
        const char32_t before = i == 0 ? 0 : t.cps[i - 1];
        if (!arabicScript(before) && before != 0x25CC) return "a vowel mark with no letter under it";
    }
    return "";
}

TEST(ScriptText, UrduUsesUrduLettersAndDigits) {
    expectEvery(sourceTexts(), arabicLookAlikes);
    expectEvery(libraryTexts(), arabicLookAlikes);
    expectEvery(sourceTexts(), asciiDigitsInUrdu);
}

TEST(ScriptText, DevanagariHasNoDoubledNukta) {
    expectEvery(sourceTexts(), doubledNukta);
    expectEvery(libraryTexts(), doubledNukta);
}

TEST(ScriptText, NoVowelMarkStandsOnNothing) {
    expectEvery(sourceTexts(), bareMark);
    expectEvery(libraryTexts(), bareMark);
}

// A mark shown by itself is narrated by its name; no voice script is only marks and signs, or
// carries a sign that is only there to be seen.
TEST(ScriptText, EverySoundScriptSaysSomething) {
    ASSERT_TRUE(library().contains("sounds"));
    int scripts = 0;
    for (const auto& s : library()["sounds"]) {
        if (!s.contains("script")) continue;
        ++scripts;
        const std::string script = s["script"].get<std::string>();
        bool letter = false;
        for (char32_t c : decode(script))
            letter = letter || (arabicScript(c) && !arabicMark(c) && c != 0x060C && c != 0x06D4) ||
                     (c >= 0x0905 && c <= 0x0939);
        EXPECT_TRUE(letter) << s["name"].get<std::string>() << " says nothing: \"" << script << "\"";
        // Signs that only show: the voice would read them out or stumble on them.
        for (const char* shown : {"\u25CC", "\u0640", "\u2192", " + ", " = "})
            EXPECT_EQ(script.find(shown), std::string::npos)
                << s["name"].get<std::string>() << ": \"" << script << "\"";
    }
    EXPECT_GT(scripts, 0);
}

// A text is cut to its box, and a colour emoji set as text comes out larger than its font size:
// every emoji is a picture, which is scaled to its box.
TEST(ScriptText, EmojiAreDrawnAsPictures) {
    int emojiTexts = 0;
    std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object()) {
            if (j.value("kind", std::string()) == "text" && j.value("font", std::string()) == "emoji") ++emojiTexts;
            for (const auto& [k, v] : j.items()) walk(v);
        } else if (j.is_array()) {
            for (const auto& v : j) walk(v);
        }
    };
    walk(library());
    EXPECT_EQ(emojiTexts, 0);
}

// Forms that an independent review of the outline found wrong, where they stood: none may return.
TEST(ScriptText, ReviewedFaultsStayMended) {
    struct Fault {
        int page, item;  // item 0: the page's title
        const char* field;
        const char* wrong;
    };
    const Fault faults[] = {
        {33, 7, "ur", "شَہَر"},
        {32, 4, "ur", "سِر"},
        {152, 2, "ur", "بلا"},
        {51, 14, "ur", "ٹوٹی"},
        {74, 3, "ur", "طر"},
        {4, 22, "translit", "to'e: toTaa"},
        {72, 5, "translit", "toTaa"},
        {122, 2, "translit", "toTaa"},
        {132, 10, "translit", "ghoNghaa"},
        {124, 15, "translit", "kaddu"},
        {9, 11, "en", "an (nasal)"},
        {125, 10, "en", "his wife"},
        {125, 12, "en", "his wife"},
        {125, 14, "en", "her husband"},
        {125, 16, "en", "her husband"},
        {44, 2, "ur", "ا + ٓ = آ"},
        {24, 3, "ur", "گا"},
        {101, 1, "ur", "ٹھی"},
        {101, 5, "ur", "ٹھس"},
        {101, 6, "ur", "ٹھو"},
        {101, 7, "ur", "ٹھیلا"},
        {74, 5, "ur", "طاق"},
        {71, 9, "ur", "ضم"},
        {77, 3, "ur", "عَر"},
        {77, 6, "ur", "عَز"},
        {77, 7, "ur", "عَد"},
        {33, 5, "ur", "کَمَل"},
        {87, 15, "ur", "کمل"},
        {162, 4, "ur", "سب کچھ اس میں، کوئی نہ کمی"},
        {162, 5, "ur", "روز مرے ساتھ اسکول جائے"},
    };
    for (const Fault& f : faults) {
        const auto& p = content_test::page(f.page);
        const auto& items = p["items"];
        ASSERT_LE(static_cast<size_t>(f.item), items.size()) << "page " << f.page;
        const auto& it = items[static_cast<size_t>(f.item - 1)];
        EXPECT_NE(it.value(f.field, std::string()), f.wrong) << "page " << f.page << " item " << f.item;
    }
    EXPECT_EQ(content_test::page(39)["title"].get<std::string>().rfind("آ پر", 0), std::string::npos)
        << "a word-final aa is written with alif";
    for (const auto& c : content_test::book()["chapters"])
        EXPECT_EQ(c["hi"].get<std::string>().find("से झे"), std::string::npos) << "zhe needs its nukta";
}

}  // namespace
