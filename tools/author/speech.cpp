#include "speech.h"

#include <utility>

namespace author {

namespace {

// Decodes UTF-8 into code points (the sources are valid UTF-8: they are parsed JSON).
std::u32string decode(const std::string& s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back(cp);
        i += static_cast<size_t>(n);
    }
    return out;
}

bool isMark(char32_t c) {
    return (c >= 0x064B && c <= 0x065F) || c == 0x0670 || (c >= 0x0900 && c <= 0x0903) || (c >= 0x093A && c <= 0x094F);
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size()) s.replace(at, from.size(), to);
    return s;
}

// A vowel mark shown on its own (on a dotted circle) is spoken by its name: the bare mark has no sound.
const std::pair<const char*, const char*> kMarkNames[] = {
    {"\u25CC\u064E", "زبر"},      {"\u25CC\u0650", "زیر"},      {"\u25CC\u064F", "پیش"},
    {"\u25CC\u0652", "جزم"},      {"\u25CC\u0651", "تشدید"},    {"\u25CC\u0653", "مد"},
    {"\u25CC\u0670", "کھڑا زبر"}, {"\u25CC\u0656", "کھڑی زیر"}, {"\u25CC\u0657", "الٹا پیش"},
    {"\u25CC\u064B", "دو زبر"},   {"\u25CC\u0654", "ہمزہ"}};

// Drops the display-only helpers (dotted circle, tatweel), names the marks shown on their own, reads
// "+" and "=" aloud and pauses at the arrow of a letter's short form.
std::string speakable(std::string s) {
    for (const auto& [shown, name] : kMarkNames) s = replaceAll(s, shown, name);
    s = replaceAll(s, "\u25CC", "");
    s = replaceAll(s, "\u0640", "");
    s = replaceAll(s, " + ", " اور ");
    s = replaceAll(s, " = ", "، ");
    s = replaceAll(s, " \u2192 ", "، ");
    return s;
}

}  // namespace

std::string narrationScript(const Book& book, const Page& p, const Item& it) {
    if (!it.says.empty()) return it.says;  // a letter's sound, a mark's name before its sample, ...
    const std::string dash = " — ";
    auto at = it.ur.find(dash);
    if (at != std::string::npos) {
        // "ب — بکری": the letter's name, then the word it begins.
        std::string letter = it.ur.substr(0, at), word = it.ur.substr(at + dash.size());
        const Letter* l = book.letterOf(letter);
        return (l ? l->nameUr : letter) + " سے " + speakable(word);
    }
    bool letterPage =
        p.kind == PageKind::Alphabet || p.kind == PageKind::AllLettersWriting || p.kind == PageKind::RandomTiles;
    if (letterPage)
        if (const Letter* l = book.letterOf(it.ur)) return l->nameUr;
    return speakable(it.ur);
}

std::string itemSoundScript(const Item& it) { return speakable(it.ur); }

int spokenLength(const std::string& text) {
    int spoken = 0;
    for (char32_t c : decode(text))
        if (!isMark(c)) ++spoken;
    return spoken;
}

double speechSeconds(const std::string& script) { return spokenLength(script) / 12.0 + 0.3; }

}  // namespace author
