#include "pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art.h"
#include "emoji.h"
#include "speech.h"

namespace author {

namespace {

constexpr double kStageW = 750;
constexpr double kViewH = 1100;  // what the page container shows of a page

const char* kInk = "#4A2C0F";
const char* kInkSoft = "#8A6A4A";
const char* kCard = "#FFFFFF";
const char* kCardLine = "#F2C57C";
const char* kCardDown = "#FFE08A";
const char* kPaper = "#FFF6E5";
const char* kGuide = "#F0D9B5";
const char* kCardColours[] = {"#FFD8CC", "#CDEFEA", "#D9E5FF", "#FFF0C2", "#EBDDFB", "#DDF3CF"};

std::string pad3(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

std::pair<std::string, std::string> titleParts(const std::string& title) {
    const std::string dash = " — ";
    auto at = title.find(dash);
    if (at == std::string::npos) return {title, ""};
    return {title.substr(0, at), title.substr(at + dash.size())};
}

// The title card at the top of a page (the bookmark controls stand to its right).
void addHeader(Json& kids, const Page& p) {
    auto [ur, en] = titleParts(p.title);
    // Dark ink on the orange card: white on it is too faint to read, the small line above all.
    kids.push_back(place(cardShape(560, 104, 30, "#FFB547"), 16, 10));
    kids.push_back(place(textSymbol(ur, "urdu", 34, kInk, 530, 72), 31, 12));
    kids.push_back(place(textSymbol(en, "latin", 19, kInk, 530, 26, "center", true), 31, 84));
}

Json background(double height) {
    return place({{"kind", "shape"}, {"ops", Json::array({op("fill", kPaper, 1), op("rect", 0, 0, kStageW, height), op("end")})}});
}

// An item button: the item in large Nastaliq on a rounded card, with its picture where the
// word has one. `colour` tints the card so neighbouring cards are told apart.
std::string itemButton(LibraryModel& lib, const std::string& name, const Item& it, double w, double h,
                       const std::string& colour, bool caption) {
    const std::string emoji = pictureOf(it);
    const int len = spokenLength(it.ur);
    double size = len <= 2 ? std::min(h * 0.55, 110.0) : len <= 6 ? std::min(h * 0.42, 72.0) : len <= 14 ? 48 : 36;
    auto art = [&](const std::string& fill) {
        Json kids = Json::array();
        double textTop = 6, textH = h - (caption ? 44 : 12);
        if (!emoji.empty()) {
            // Above the word (narrow cards) the picture is smaller, leaving the word room for its
            // tall letters.
            const double e = w >= 400 ? std::min(h * 0.4, 76.0) : std::min(h * 0.3, 60.0);
            if (w >= 400) {
                kids.push_back(place(emojiPicture(emoji, e), 16, (h - e) / 2));
            } else {
                kids.push_back(place(emojiPicture(emoji, e), (w - e) / 2, 8));
                textTop = e + 6;
                textH = h - e - (caption ? 44 : 12);
                size = std::min(size, textH * 0.7);
            }
        }
        double textX = (!emoji.empty() && w >= 400) ? 110 : 8;
        kids.push_back(place(textSymbol(it.ur, "urdu", size, kInk, w - textX - 8, textH, "center", false, len > 24),
                             textX, textTop));
        if (caption)
            kids.push_back(place(textSymbol(it.translit, "latin", 20, kInkSoft, w - 16, 30), 8, h - 38));
        PadSpec p;
        p.w = w;
        p.h = h;
        p.r = 30;
        p.fill = fill;
        p.line = kCardLine;
        return padClip(p, kids);
    };
    return addButton(lib, name, art(colour), art(kCardDown), w, h);
}

struct Grid {
    int cols;
    double w, h;
};

Grid gridFor(const std::vector<Item>& items) {
    int longest = 0;
    for (const auto& it : items) longest = std::max(longest, spokenLength(it.ur));
    if (longest <= 3) return {3, 218, 200};
    if (longest <= 12) return {2, 333, 210};
    return {1, 690, longest > 30 ? 190.0 : 150.0};
}

// The button container of a tap-to-play page: btn1..btnN in rows read right to left.
// Returns the bottom of the last row.
double addButtonGrid(LibraryModel& lib, const std::string& owner, const std::vector<Item>& items, Json& kids,
                     double top, const std::string& instance = "mcBtnCon") {
    Grid g = gridFor(items);
    const double gap = (kStageW - 30 - g.cols * g.w) / std::max(1, g.cols - 1);
    Json buttons = Json::array();
    double bottom = top;
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) / g.cols, col = static_cast<int>(i) % g.cols;
        const double x = g.cols == 1 ? 30 : kStageW - 15 - g.w - col * (g.w + gap);
        const double y = row * (g.h + 18);
        const std::string name = "btn" + std::to_string(items[i].n);
        std::string sym = itemButton(lib, owner + "." + name, items[i], g.w, g.h,
                                     kCardColours[(row + col) % 6], true);
        buttons.push_back(place(sym, x, y, name));
        bottom = std::max(bottom, top + y + g.h);
    }
    Json con = place({{"kind", "clip"}, {"children", buttons}}, 0, top, instance);
    kids.push_back(con);
    return bottom;
}

// ---- tap-to-play pages ----------------------------------------------------------------

void addTapPage(LibraryModel& lib, const Page& p, const std::map<std::string, TimelinePlan>& plans) {
    const std::string sym = contentSymbol(p);
    Json kids = Json::array();
    const double top = p.hasOwnTimeline() ? 250 : 132;
    Json grid = Json::array();
    double bottom = addButtonGrid(lib, sym, p.items, grid, top);
    const double height = std::max(kViewH, bottom + 200);  // room to scroll the last row above the narration card
    kids.push_back(background(height));
    addHeader(kids, p);
    for (auto& g : grid) kids.push_back(g);
    for (const auto& t : p.timelines)
        if (!t.onContainer() && t.languageFrame().empty() && plans.count(t.name)) kids.push_back(place(t.name, 0, 0, "mcSound1"));
    Json s = {{"name", sym}, {"kind", "clip"}, {"class", p.symbol.rfind("(", 0) == 0 ? "TapToPlayPage" : sym},
              {"children", kids}};
    lib.add(s);
}

// The joining page: language frames "ur", "hi", "en", one button container on all three, and on
// "hi" and "en" the caption track of that language as the page's own timeline.
void addLanguageFramePage(LibraryModel& lib, const Page& p) {
    const std::string sym = contentSymbol(p);
    Json kids = Json::array();
    Json grid = Json::array();
    double bottom = addButtonGrid(lib, sym, p.items, grid, 250);
    kids.push_back(background(std::max(kViewH, bottom + 200)));
    addHeader(kids, p);
    const std::map<std::string, int> frames = {{"ur", 1}, {"hi", 2}, {"en", 3}};
    const std::map<std::string, std::string> hint = {
        {"ur", "حرف کو چھو کر سنیں"}, {"hi", "अक्षर छूकर सुनें"}, {"en", "Touch a syllable to hear it"}};
    for (const auto& [lang, frame] : frames) {
        Json t = place(textSymbol(hint.at(lang), lang == "ur" ? "urdu" : lang == "hi" ? "hindi" : "latin", 34, kInkSoft, 690, 90), 30, 140);
        t["frames"] = frame;
        kids.push_back(t);
    }
    for (auto& g : grid) {
        g["frames"] = op(1, 3);
        kids.push_back(g);
    }
    for (const auto& t : p.timelines) {
        const std::string lang = t.languageFrame();
        if (lang.empty()) continue;
        Json tl = place(t.name, 0, 0, "mcSound1");
        tl["frames"] = frames.at(lang);
        kids.push_back(tl);
    }
    lib.add({{"name", sym}, {"kind", "clip"}, {"class", sym}, {"frames", 3}, {"labels", {{"ur", 1}, {"hi", 2}, {"en", 3}}},
             {"autoplay", false}, {"children", kids}});
}

// ---- alphabet stepper and random tiles -------------------------------------------------

std::string stepButton(LibraryModel& lib, const std::string& name, const std::string& icon, const std::string& fill,
                       const std::string& down, double w = 150, double h = 120) {
    PadSpec p;
    p.w = w;
    p.h = h;
    p.r = h / 2;
    p.fill = fill;
    p.icon = icon;
    PadSpec d = p;
    d.fill = down;
    return addButton(lib, name, padClip(p), padClip(d), w, h);
}

Json letterCard(const Book& book, const Item& it, double w, double h, double letterSize) {
    Json kids = Json::array();
    PadSpec p;
    p.w = w;
    p.h = h;
    p.r = 48;
    p.fill = kCard;
    p.line = kCardLine;
    const Letter* l = book.letterOf(it.ur);
    kids.push_back(place(textSymbol(it.ur, "urdu", letterSize, kInk, w - 40, h * 0.62), 20, 10));
    kids.push_back(place(textSymbol(l ? l->nameUr : it.translit, "urdu", 52, "#D9573A", w - 40, 100), 20, h * 0.62));
    kids.push_back(place(textSymbol(it.translit + (it.devanagari.empty() ? "" : "   " + it.devanagari), "hindi", 30,
                                    kInkSoft, w - 40, 50),
                         20, h * 0.62 + 100));
    return padClip(p, kids);
}

void addAlphabetPage(LibraryModel& lib, const Book& book, const Page& p) {
    const std::string sym = p.symbol;
    const int T = static_cast<int>(p.items.size());
    Json kids = Json::array();
    kids.push_back(background(kViewH));
    addHeader(kids, p);
    for (const auto& it : p.items) {
        Json card = place(letterCard(book, it, 560, 620, 230), 95, 140);
        card["frames"] = it.n;
        kids.push_back(card);
        Json num = place(textSymbol(std::to_string(it.n) + " / " + std::to_string(T), "latin", 26, kInkSoft, 200, 40), 275, 770);
        num["frames"] = it.n;
        kids.push_back(num);
    }
    kids.push_back(place(stepButton(lib, sym + ".btnPrev", "icon_prev", "#4DB6AC", "#2E8C83"), 60, 810, "btnPrev"));
    kids.push_back(place(stepButton(lib, sym + ".btnPlay", "icon_play", "#FF7A59", "#D9573A", 180, 120), 285, 810, "btnPlay"));
    kids.push_back(place(stepButton(lib, sym + ".btnNext", "icon_next", "#4DB6AC", "#2E8C83"), 540, 810, "btnNext"));
    lib.add({{"name", sym}, {"kind", "clip"}, {"class", sym}, {"frames", T}, {"autoplay", false}, {"children", kids}});
}

// The random tiles page scatters one tile per letter of the alphabet (the signs that follow
// the letters in the book's alphabet are the page's further items).
constexpr int kTiles = 37;

// A tile: one frame per letter, frame k shows letter k.
std::string addLetterTile(LibraryModel& lib, const Book& book) {
    const std::string name = "LetterTile";
    if (book.alphabet.size() < kTiles)
        throw SourceError("the alphabet has " + std::to_string(book.alphabet.size()) + " entries; the letter tiles need " +
                          std::to_string(kTiles));
    Json kids = Json::array();
    kids.push_back(place(cardShape(120, 120, 28, "#FFFFFF", "#FFB547", 5)));
    for (int k = 1; k <= kTiles; ++k) {
        Json t = place(textSymbol(book.alphabet[static_cast<size_t>(k - 1)].letter, "urdu", 64,
                                  kCardColours[k % 6] == std::string("#FFF0C2") ? "#D9573A" : "#3B6BC9", 110, 110), 5, 5);
        t["frames"] = k;
        kids.push_back(t);
    }
    lib.add({{"name", name}, {"kind", "clip"}, {"frames", kTiles}, {"autoplay", false}, {"children", kids}});
    return name;
}

void addRandomTilesPage(LibraryModel& lib, const Book& book, const Page& p) {
    const std::string sym = p.symbol;
    if (p.items.size() < kTiles)
        throw SourceError("page " + std::to_string(p.number) + ": random tiles need " + std::to_string(kTiles) +
                          " items, one per tile, and the page has " + std::to_string(p.items.size()));
    const std::string tile = addLetterTile(lib, book);
    Json kids = Json::array();
    Json tiles = Json::array();
    // Scattered on a loose 5 x 8 grid, each a little turned, the same every build.
    unsigned seed = 12345;
    auto rnd = [&seed](int range) { seed = seed * 1103515245u + 12345u; return static_cast<int>((seed >> 16) % static_cast<unsigned>(range)); };
    for (int i = 0; i < kTiles; ++i) {
        const int row = i / 5, col = i % 5;
        Json t = place(tile, 24 + col * 144 + rnd(16), row * 142 + rnd(14), "tile" + std::to_string(i + 1));
        t["rotation"] = rnd(17) - 8;
        tiles.push_back(t);
    }
    const double tilesTop = 130;
    const double tilesBottom = tilesTop + 8 * 142;
    std::vector<Item> extras(p.items.begin() + kTiles, p.items.end());
    Json grid = Json::array();
    double bottom = addButtonGrid(lib, sym, extras, grid, tilesBottom + 20);
    kids.push_back(background(std::max(kViewH, bottom + 200)));
    addHeader(kids, p);
    kids.push_back(place({{"kind", "clip"}, {"children", tiles}}, 0, tilesTop, "mcRandomAlim"));
    for (auto& g : grid) kids.push_back(g);
    lib.add({{"name", sym}, {"kind", "clip"}, {"class", sym}, {"children", kids}});
}

// ---- writing pages ------------------------------------------------------------------------

struct Canvas {
    double x = 25, y = 280, w = 700, h = 580;
};

void addCanvasParts(LibraryModel& lib, const std::string& sym, Json& kids, const Canvas& c, double toolsY, double coloursY) {
    Json hide = {{"kind", "clip"}, {"children", Json::array({place(cardShape(c.w, c.h, 36, "#FFE9C2")),
                                                              place(emojiPicture("🙈", 120), c.w / 2 - 60, c.h / 2 - 60)})}};
    Json hidePlace = place(hide, c.x, c.y, "mcHide");
    hidePlace["visible"] = false;
    kids.push_back(hidePlace);
    Json frame = {{"kind", "clip"}, {"children", Json::array({place({{"kind", "shape"}, {"ops", Json::array({
        op("line", 8, "#FFB547", 1), op("rrect", 0, 0, c.w, c.h, 36), op("line", 0, "#FFB547", 0)})}})})}};
    kids.push_back(place(frame, c.x, c.y, "mcMask"));
    Json click = {{"kind", "clip"}, {"children", Json::array({place({{"kind", "shape"}, {"ops", Json::array({
        op("fill", "#FFFFFF", 0.01), op("rect", 0, 0, c.w, c.h), op("end")})}})})}};
    Json container = {{"kind", "clip"}, {"children", Json::array({place({{"kind", "clip"}}, 0, 0, "mcBlankCon"),
                                                                   place(click, 0, 0, "mcClick")})}};
    kids.push_back(place(container, c.x, c.y, "mcContainer"));
    kids.push_back(place(stepButton(lib, sym + ".btnClear", "icon_eraser", "#FF7A59", "#D9573A", 150, 96), 25, toolsY, "btnClear"));
    kids.push_back(place(stepButton(lib, sym + ".btnHide", "icon_eye", "#5B8DEF", "#3B6BC9", 150, 96), 190, toolsY, "btnHide"));
    kids.push_back(place("mcLinesCon_408", 425, toolsY, "mcLinesCon"));
    kids.push_back(place("mcColors_412", 19, coloursY, "mcColors"));
}

// The guide of item k on frame k: the item drawn faintly in the canvas, to trace over.
void addGuides(Json& kids, const std::vector<Item>& items, const Canvas& c) {
    for (const auto& it : items) {
        const int len = spokenLength(it.ur);
        const double size = len <= 2 ? 300 : len <= 4 ? 190 : len <= 7 ? 130 : 90;
        Json g = place(textSymbol(it.ur, "urdu", size, kGuide, c.w - 40, c.h - 80), c.x + 20, c.y + 10);
        g["frames"] = it.n;
        kids.push_back(g);
        Json cap = place(textSymbol(it.translit + "  ·  " + it.en, "latin", 24, kInkSoft, c.w - 40, 40), c.x + 20, c.y + c.h - 60);
        cap["frames"] = it.n;
        kids.push_back(cap);
    }
}

std::string stripSymbolName(const Page& p, const std::string& tableStrip) {
    return tableStrip.empty() ? p.symbol + "_strip" : tableStrip;
}

void addWritingPage(LibraryModel& lib, const Page& p, const std::string& tableStrip) {
    const std::string sym = p.symbol;
    const bool scrolling = p.kind == PageKind::WritingScrolling;
    const int n = static_cast<int>(p.items.size());
    Canvas c;
    Json kids = Json::array();
    kids.push_back(background(kViewH));
    addHeader(kids, p);
    kids.push_back(place(cardShape(c.w, c.h, 36, "#FFFFFF"), c.x, c.y));
    addGuides(kids, p.items, c);
    addCanvasParts(lib, sym, kids, c, 880, 995);

    // The strip: btn1..btnN in a row; on the scrolling variant it slides behind a window.
    const std::string strip = stripSymbolName(p, tableStrip);
    const double bh = 112;
    const double bw = scrolling ? 160 : std::min(160.0, (710.0 - (n - 1) * 6) / n);
    Json buttons = Json::array();
    for (int k = 1; k <= n; ++k) {
        const Item& it = p.items[static_cast<size_t>(k - 1)];
        std::string b = itemButton(lib, strip + ".btn" + std::to_string(k), it, bw, bh, kCardColours[k % 6], false);
        buttons.push_back(place(b, (k - 1) * (bw + 6), 0, "btn" + std::to_string(k)));
    }
    lib.add({{"name", strip}, {"kind", "clip"}, {"class", tableStrip.empty() ? "WritingStrip" : strip}, {"children", buttons}});
    if (scrolling) {
        const double mx = 105, mw = 540;
        kids.push_back(place(strip, mx, 150, "topScroller"));
        kids.push_back(place({{"kind", "clip"}, {"children", Json::array({place({{"kind", "shape"}, {"ops", Json::array({
                                  op("fill", "#FFFFFF", 1), op("rect", 0, 0, mw, bh + 8), op("end")})}})})}},
                             mx, 146, "mcMaskTop"));
        PadSpec pp;
        pp.w = 80;
        pp.h = 112;
        pp.r = 30;
        pp.fill = "#4DB6AC";
        pp.icon = "icon_prev";
        kids.push_back(place(padClip(pp), 16, 150, "btnPrev"));
        pp.icon = "icon_next";
        kids.push_back(place(padClip(pp), 654, 150, "btnNext"));
    } else {
        kids.push_back(place(strip, 20, 150, "topScroller"));
    }
    lib.add({{"name", sym}, {"kind", "clip"}, {"class", sym}, {"frames", n}, {"autoplay", false}, {"children", kids}});
}

void addAllLettersWritingPage(LibraryModel& lib, const Page& p) {
    const std::string sym = p.symbol;
    Canvas c{25, 250, 700, 470};
    Json kids = Json::array();
    kids.push_back(background(kViewH));
    addHeader(kids, p);
    kids.push_back(place(cardShape(c.w, c.h, 36, "#FFFFFF"), c.x, c.y));
    addGuides(kids, p.items, c);
    addCanvasParts(lib, sym, kids, c, 735, 842);
    kids.push_back(place(stepButton(lib, sym + ".btnPrev", "icon_prev", "#4DB6AC", "#2E8C83", 140, 100), 40, 135, "btnPrev"));
    kids.push_back(place(stepButton(lib, sym + ".btnPlayDummy", "icon_play", "#B8B0A6", "#B8B0A6", 100, 100), 215, 135, "btnPlayDummy"));
    kids.push_back(place(stepButton(lib, sym + ".btnPlay", "icon_play", "#FF7A59", "#D9573A", 160, 100), 335, 135, "btnPlay"));
    kids.push_back(place(stepButton(lib, sym + ".btnNext", "icon_next", "#4DB6AC", "#2E8C83", 140, 100), 570, 135, "btnNext"));
    lib.add({{"name", sym}, {"kind", "clip"}, {"class", sym}, {"frames", static_cast<int>(p.items.size())},
             {"autoplay", false}, {"children", kids}});
}

// ---- chapter list and last page ---------------------------------------------------------------

void addChapterList(LibraryModel& lib, const Book& book) {
    const std::map<std::string, int> frames = {{"ur", 1}, {"en", 2}, {"hi", 3}};
    Json kids = Json::array();
    const double rowH = 120, top = 150;
    const double height = std::max(kViewH, top + book.chapters.size() * rowH + 200);
    kids.push_back(background(height));
    std::string heading[3];
    for (const auto& u : book.uiLabels)
        if (u.at("clip").get<std::string>().rfind("choice 2", 0) == 0)
            heading[0] = u.value("ur", ""), heading[1] = u.value("en", ""), heading[2] = u.value("hi", "");
    for (const auto& [lang, frame] : frames) {
        Json head = place(cardShape(560, 104, 30, "#FFB547"), 16, 10);
        head["frames"] = frame;
        kids.push_back(head);
        Json ht = place(textSymbol(heading[frame - 1], fontFor(lang), 44, kInk, 530, 90, "center", lang != "ur"), 31, 16);
        ht["frames"] = frame;
        kids.push_back(ht);
        Json buttons = Json::array();
        int i = 0;
        for (const auto& ch : book.chapters) {
            const std::string text = lang == "ur" ? ch.ur : lang == "en" ? ch.en : ch.hi;
            auto art = [&](const std::string& fill) {
                Json k = Json::array();
                const bool rtl = lang == "ur";
                k.push_back(place(cardShape(70, 70, 35, "#FF7A59"), rtl ? 590 : 20, 20));
                k.push_back(place(textSymbol(std::to_string(i + 1), "latin", 32, "#FFFFFF", 70, 70, "center", true), rtl ? 590 : 20, 20));
                k.push_back(place(textSymbol(text, fontFor(lang), lang == "ur" ? 34 : 30, kInk, 540, 96, rtl ? "right" : "left", lang != "ur"),
                                  rtl ? 30 : 110, 7));
                PadSpec pp;
                pp.w = 680;
                pp.h = 110;
                pp.r = 32;
                pp.fill = fill;
                pp.line = kCardLine;
                return padClip(pp, k);
            };
            const std::string name = "mcChapterList." + lang + "." + ch.button;
            addButton(lib, name, art(kCardColours[i % 6]), art(kCardDown), 680, 110);
            buttons.push_back(place(name, 35, i * rowH, "btn_" + ch.label));
            ++i;
        }
        Json con = place({{"kind", "clip"}, {"children", buttons}}, 0, top, "mcBtnCon");
        con["frames"] = frame;
        kids.push_back(con);
    }
    lib.add({{"name", "mcChapterList"}, {"kind", "clip"}, {"class", "mcChapterList"}, {"frames", 3},
             {"labels", {{"ur", 1}, {"en", 2}, {"hi", 3}}}, {"autoplay", false}, {"children", kids}});
}

void addFinalPage(LibraryModel& lib, const Book& book, const Page& p) {
    Json texts = book.finale;
    Json label = {{"name", "KHADAJ_TXT"}, {"kind", "clip"}, {"class", "KHADAJ_TXT"}, {"frames", 3},
                  {"labels", {{"ur", 1}, {"en", 2}, {"hi", 3}}}, {"autoplay", false}, {"languageLabel", true}};
    Json lk = Json::array();
    int f = 0;
    for (const char* l : {"ur", "en", "hi"}) {
        ++f;
        if (!texts.contains(l)) continue;
        Json t = place(textSymbol(texts[l].get<std::string>(), fontFor(l), std::string(l) == "ur" ? 46 : 38, kInk, 600, 180,
                                  "center", std::string(l) != "ur", true));
        t["frames"] = f;
        lk.push_back(t);
    }
    label["children"] = lk;
    lib.add(label);
    lib.add({{"name", "aaaam_txt"}, {"kind", "clip"}, {"class", "aaaam_txt"}, {"children", Json::array({
        place(textSymbol("Shabaash! You did it.", "latin", 30, kInkSoft, 600, 50, "center", true))})}});
    Json kids = Json::array();
    kids.push_back(background(kViewH));
    addHeader(kids, p);
    Json cert = {{"kind", "shape"}, {"ops", Json::array({
        op("fill", "#FFFFFF", 1), op("line", 10, "#FFB547", 1), op("rrect", 0, 0, 650, 640, 50), op("end"),
        op("line", 4, "#F2C57C", 1), op("rrect", 24, 24, 602, 592, 36), op("line", 0, "#FFFFFF", 0),
        op("fill", "#FFE08A", 1), op("circle", 325, 170, 120), op("end")})}};
    kids.push_back(place(cert, 50, 140));
    kids.push_back(place(emojiPicture("🏆", 170), 290, 225));
    for (int i = 0; i < 5; ++i) kids.push_back(place(emojiPicture("⭐", 56), 140 + i * 96, 430));
    kids.push_back(place("KHADAJ_TXT", 75, 500, "KHADAJ_TXT"));
    kids.push_back(place("aaaam_txt", 75, 690, "aaaam_txt"));
    kids.push_back(place("all_apps_982", 225, 850, "mcMoreApps"));
    lib.add({{"name", contentSymbol(p)}, {"kind", "clip"}, {"children", kids}});
}

}  // namespace

std::string contentSymbol(const Page& p) {
    if (p.kind == PageKind::Final) return "finale_page";
    if (p.symbol.empty() || p.symbol[0] == '(') return "tap_p" + pad3(p.number);
    return p.symbol;
}

std::string contentInstance(const Page& p) {
    return (!p.fixed || p.hasOwnTimeline()) ? "clip" : "mcPage";
}

void addPages(LibraryModel& lib, const Book& book, const std::map<std::string, TimelinePlan>& plans,
              const std::map<int, std::string>& stripOfPage) {
    addChapterList(lib, book);
    Json children = Json::array();
    Json labels = Json::object();
    for (const auto& p : book.pages) {
        switch (p.kind) {
            case PageKind::ChapterList: break;
            case PageKind::Alphabet: addAlphabetPage(lib, book, p); break;
            case PageKind::AllLettersWriting: addAllLettersWritingPage(lib, p); break;
            case PageKind::TapToPlay:
            case PageKind::OwnTimeline: addTapPage(lib, p, plans); break;
            case PageKind::LanguageFrames: addLanguageFramePage(lib, p); break;
            case PageKind::RandomTiles: addRandomTilesPage(lib, book, p); break;
            case PageKind::WritingFixed:
            case PageKind::WritingScrolling: {
                auto it = stripOfPage.find(p.number);
                addWritingPage(lib, p, it == stripOfPage.end() ? "" : it->second);
                break;
            }
            case PageKind::Final: addFinalPage(lib, book, p); break;
        }
        Json content = place(contentSymbol(p), 0, 0, contentInstance(p));
        content["frames"] = p.number;
        children.push_back(content);
        for (const auto& t : p.timelines) {
            if (!t.onContainer() || !plans.count(t.name)) continue;
            Json tl = place(t.name, 0, 0, "mcSound1");
            tl["frames"] = p.number;
            children.push_back(tl);
        }
        if (!p.frameLabel.empty()) {
            if (labels.contains(p.frameLabel))
                throw SourceError("page " + std::to_string(p.number) + ": frame label \"" + p.frameLabel + "\" is used twice");
            labels[p.frameLabel] = p.number;
        }
    }
    Json bookMe = place("mcBookMe", 0, 0, "mcBookMe");
    bookMe["frames"] = op(1, static_cast<int>(book.pages.size()));
    children.push_back(bookMe);
    lib.add({{"name", "mcCon"}, {"kind", "clip"}, {"class", "mcCon"}, {"frames", static_cast<int>(book.pages.size())},
             {"labels", labels}, {"children", children}});
}

}  // namespace author
