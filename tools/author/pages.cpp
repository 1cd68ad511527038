/*
 * Turns the pages of the book into symbols, sized and placed by the numbers of the page layout.
 * addPages makes the chapter list, then hands each page to the builder for its kind and places the
 * result on that page's frame of mcCon. A builder collects children from back to front, adds the
 * button symbols it needs on the way, and adds the page symbol last. Builder and placement meet
 * only through the symbol's name, so the name a builder adds must be the one contentSymbol gives.
 * Broken layout rules throw and end the build.
 */
#include "pages.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art.h"
#include "emoji.h"
#include "speech.h"

namespace author {

namespace {

// What every page builder reads: the library being built, the book, the page layouts and the
// stage facts.
struct Pages {
    // Constness does not reach through this reference, so builders that take a const Pages can
    // still add symbols. The references also mean that a Pages must not outlive the arguments of
    // addPages.
    LibraryModel& lib;
    const Book& book;
    LayoutNode L;
    double stageW, viewH;
    int letters;
};

// Pads to at least three digits: 7 gives "007", while 1234 keeps its four.
std::string pad3(int n) {
    char b[8];
    std::snprintf(b, sizeof b, "%03d", n);
    return b;
}

// Splits at the first spaced dash into the Urdu and the English title. Without a dash the whole
// title is the first part and the second is empty.
std::pair<std::string, std::string> titleParts(const std::string& title) {
    const std::string dash = " — ";
    auto at = title.find(dash);
    if (at == std::string::npos) return {title, ""};
    return {title.substr(0, at), title.substr(at + dash.size())};
}

// A text of a layout box (x, y, w, h, size, color) placed at its x, y.
Json placedText(const LayoutNode& box, const std::string& text, const std::string& font, double size,
                const std::string& align = "center", bool bold = false, bool multiline = false) {
    return place(textSymbol(text, font, size, box.str("color"), box.num("w"), box.num("h"), align, bold, multiline),
                 box.num("x"), box.num("y"));
}

// Wraps round the list, so any index will do: with 5 tints, index 7 takes tint 2. The list must
// not be empty, as its size is the divisor.
std::string tint(const Pages& P, size_t i) {
    const LayoutNode t = P.L["tints"];
    return t[i % t.size()].str();
}

Json headerCard(const Pages& P) {
    const LayoutNode c = P.L["header"]["card"];
    return place(cardShape(c.num("w"), c.num("h"), c.num("r"), c.str("fill")), c.num("x"), c.num("y"));
}

// The title card at the top of a page (the bookmark controls stand to its right).
void addHeader(const Pages& P, Json& kids, const Page& p) {
    auto [ur, en] = titleParts(p.title);
    const LayoutNode h = P.L["header"];
    kids.push_back(headerCard(P));
    kids.push_back(placedText(h["title"], ur, "urdu", h["title"].num("size")));
    kids.push_back(placedText(h["subtitle"], en, "latin", h["subtitle"].num("size"), "center", true));
}

// Builders push this before their other children, so that the paper lies under everything else on
// the page.
Json background(const Pages& P, double height) {
    return place({{"kind", "shape"},
                  {"ops", Json::array({op("fill", P.L["page"].str("paper"), 1), op("rect", 0, 0, P.stageW, height),
                                       op("end")})}});
}

// A scrolling page's height: the page view, or the last row plus room to scroll it above the
// narration card.
double pageHeight(const Pages& P, double bottom) { return std::max(P.viewH, bottom + P.L["page"].num("roomBelow")); }

// An item button: the item in large Nastaliq on a rounded card, with its picture where the
// word has one. `colour` tints the card so neighbouring cards are told apart.
std::string itemButton(const Pages& P, const std::string& name, const Item& it, double w, double h,
                       const std::string& colour, bool caption) {
    const LayoutNode B = P.L["itemButton"];
    const LayoutNode tx = B["text"];
    const std::string emoji = pictureOf(it);
    const int len = spokenLength(it.ur);
    const LayoutNode rule = B["textSizes"].ruleFor(len);
    // A rule gives either a fixed size or a share of the card's height with a ceiling: h = 200,
    // ofHeight 0.4 and max 70 give min(80, 70) = 70.
    double size = rule.has("size") ? rule.num("size") : std::min(h * rule.num("ofHeight"), rule.num("max"));
    const double bottom = caption ? tx.num("bottomAboveCaption") : tx.num("bottom");
    const bool wide = w >= B.num("wideFrom");
    // Draws one complete face of the button for a given card colour. It is called once for the
    // normal and once for the pressed face, so text and picture stand in the same place on both
    // and nothing jumps when the card is pressed.
    auto art = [&](const std::string& fill) {
        Json kids = Json::array();
        double textTop = tx.num("top"), textH = h - bottom;
        if (!emoji.empty()) {
            const LayoutNode pic = wide ? B["pictureBeside"] : B["pictureAbove"];
            const double e = std::min(h * pic.num("ofHeight"), pic.num("max"));
            if (wide) {
                // On a wide card the picture stands beside the text, centred in the height: h =
                // 120 and a picture of 80 leave 20 above and below.
                kids.push_back(place(emojiPicture(emoji, e), pic.num("x"), (h - e) / 2));
            } else {
                // On a narrow card the picture sits on top, so the text box starts below it and
                // loses its height, and the letters shrink to fit what is left. `size` is captured
                // by reference: the first face lowers it for the second too, where the same
                // minimum leaves it unchanged.
                kids.push_back(place(emojiPicture(emoji, e), (w - e) / 2, pic.num("y")));
                textTop = e + tx.num("top");
                textH = h - e - bottom;
                size = std::min(size, textH * pic.num("textRatio"));
            }
        }
        // The text starts further in only when there is a picture beside it; a wide card without
        // one uses its full width.
        const double textX = (!emoji.empty() && wide) ? tx.num("xBesidePicture") : tx.num("x");
        kids.push_back(place(textSymbol(it.ur, "urdu", size, tx.str("color"), w - textX - tx.num("right"), textH,
                                        "center", false, len > B.num("multilineOver")),
                             textX, textTop));
        if (caption) {
            const LayoutNode c = B["caption"];
            kids.push_back(place(
                textSymbol(it.translit, "latin", c.num("size"), c.str("color"), w - 2 * c.num("inset"), c.num("h")),
                c.num("inset"), h - c.num("fromBottom")));
        }
        PadSpec p;
        p.w = w, p.h = h, p.r = B["card"].num("r");
        p.fill = fill;
        p.line = B["card"].str("line");
        return padClip(p, kids);
    };
    return addButton(P.lib, name, art(colour), art(B["card"].str("down")), w, h);
}

// The button container of a tap-to-play page: btn1..btnN in rows read right to left.
// Returns the bottom of the last row.
double addButtonGrid(const Pages& P, const std::string& owner, const std::vector<Item>& items, Json& kids, double top) {
    // The longest item chooses the card for the whole grid, so all cards of a page have one size
    // and one column count.
    const LayoutNode G = P.L["grid"];
    int longest = 0;
    for (const auto& it : items) longest = std::max(longest, spokenLength(it.ur));
    const LayoutNode card = G["cards"].ruleFor(longest);
    const int cols = card.whole("cols");
    const double w = card.num("w");
    const double h = card.has("tallOver") && longest > card.num("tallOver") ? card.num("tallH") : card.num("h");
    const double margin = G.num("margin");
    // Spreads the columns over the width between the margins: stage 1000, margin 50 and 3 cards of
    // 280 leave 60 for 2 gaps, so 30 each. The max keeps a single column from dividing by zero;
    // its gap is not used, since col is then 0 and x comes from singleX.
    const double gap = (P.stageW - 2 * margin - cols * w) / std::max(1, cols - 1);
    Json buttons = Json::array();
    double bottom = top;
    for (size_t i = 0; i < items.size(); ++i) {
        const int row = static_cast<int>(i) / cols, col = static_cast<int>(i) % cols;
        // Column 0 is the rightmost, because the rows read from right to left: with stage 1000,
        // margin 50, cards of 280 and gaps of 30, x runs 670, 360, 50.
        const double x = cols == 1 ? G.num("singleX") : P.stageW - margin - w - col * (w + gap);
        const double y = row * (h + G.num("rowGap"));
        // The name comes from the item and not from its place in this list, so the further items
        // of the random tiles page keep their own numbers although they are passed as a shorter
        // list.
        const std::string name = "btn" + std::to_string(items[i].n);
        std::string sym =
            itemButton(P, owner + "." + name, items[i], w, h, tint(P, static_cast<size_t>(row + col)), true);
        buttons.push_back(place(sym, x, y, name));
        // y counts from the container, which is placed at `top`; the returned bottom counts from
        // the page, ready for pageHeight. With no items it stays at `top`.
        bottom = std::max(bottom, top + y + h);
    }
    kids.push_back(place({{"kind", "clip"}, {"children", buttons}}, 0, top, "mcBtnCon"));
    return bottom;
}

// A pill-shaped button of a layout entry (x, y, w, h, fill, down; an icon and "shadow": false
// where given), placed as `name`.
Json stepButton(const Pages& P, const std::string& owner, const LayoutNode& buttons, const std::string& name,
                double y) {
    const LayoutNode b = buttons[name];
    PadSpec p;
    p.w = b.num("w");
    p.h = b.num("h");
    // A radius of half the height makes the two ends full half circles.
    p.r = p.h / 2;
    p.fill = b.str("fill");
    if (b.has("icon")) p.icon = b.str("icon");
    if (b.has("shadow")) p.shadow = b.json()["shadow"].get<bool>();
    // Copied once icon and shadow are set, so the pressed face differs in its fill alone.
    PadSpec d = p;
    d.fill = b.str("down");
    // The owner in front keeps the symbols apart, since several pages have a btnPrev of their own;
    // the placement below still carries the short name.
    addButton(P.lib, owner + "." + name, padClip(p), padClip(d), p.w, p.h);
    return place(owner + "." + name, b.num("x"), y, name);
}

Json stepButton(const Pages& P, const std::string& owner, const LayoutNode& buttons, const std::string& name) {
    return stepButton(P, owner, buttons, name, buttons[name].num("y"));
}

// ---- tap-to-play pages ----------------------------------------------------------------

void addTapPage(const Pages& P, const Page& p, const std::map<std::string, TimelinePlan>& plans) {
    const std::string sym = contentSymbol(p);
    const LayoutNode T = P.L["tapPage"];
    Json kids = Json::array();
    const double top = p.hasOwnTimeline() ? T.num("gridTopWithTimeline") : T.num("gridTop");
    // The grid is built into a list of its own first, because the paper's height depends on where
    // the last row ends, yet the paper has to come first among the children.
    Json grid = Json::array();
    const double bottom = addButtonGrid(P, sym, p.items, grid, top);
    kids.push_back(background(P, pageHeight(P, bottom)));
    addHeader(P, kids, p);
    for (auto& g : grid) kids.push_back(g);
    // Timelines that belong on the container are placed by addPages, and those of a language frame
    // by addLanguageFramePage. One without a plan is left out here.
    for (const auto& t : p.timelines)
        if (!t.onContainer() && t.languageFrame().empty() && plans.count(t.name))
            kids.push_back(place(t.name, 0, 0, "mcSound1"));
    // A page whose symbol starts with "(" has no class of its own and takes the shared
    // TapToPlayPage; rfind with position 0 tests just the start of the text.
    Json s = {{"name", sym},
              {"kind", "clip"},
              {"class", p.symbol.rfind("(", 0) == 0 ? "TapToPlayPage" : sym},
              {"children", kids}};
    P.lib.add(s);
}

// The joining page: language frames "ur", "hi", "en", one button container on all three, and on
// "hi" and "en" the caption track of that language as the page's own timeline.
void addLanguageFramePage(const Pages& P, const Page& p) {
    const std::string sym = contentSymbol(p);
    const LayoutNode F = P.L["languageFramesPage"];
    Json kids = Json::array();
    Json grid = Json::array();
    const double bottom = addButtonGrid(P, sym, p.items, grid, F.num("gridTop"));
    kids.push_back(background(P, pageHeight(P, bottom)));
    addHeader(P, kids, p);
    // The order here is Urdu, Hindi, English, whereas the chapter list and the last page have
    // English on 2 and Hindi on 3. The map must agree with the "labels" written below.
    const std::map<std::string, int> frames = {{"ur", 1}, {"hi", 2}, {"en", 3}};
    const LayoutNode hint = F["hint"];
    for (const auto& [lang, frame] : frames) {
        Json t = placedText(hint, hint["texts"].str(lang), fontFor(lang), hint.num("size"));
        t["frames"] = frame;
        kids.push_back(t);
    }
    for (auto& g : grid) {
        // The pair is the first and last frame, so one set of buttons serves all three languages
        // instead of being built three times.
        g["frames"] = op(1, 3);
        kids.push_back(g);
    }
    for (const auto& t : p.timelines) {
        const std::string lang = t.languageFrame();
        if (lang.empty()) continue;
        Json tl = place(t.name, 0, 0, "mcSound1");
        // at() throws for a language that has no frame on this page.
        tl["frames"] = frames.at(lang);
        kids.push_back(tl);
    }
    P.lib.add({{"name", sym},
               {"kind", "clip"},
               {"class", sym},
               {"frames", 3},
               {"labels", {{"ur", 1}, {"hi", 2}, {"en", 3}}},
               {"autoplay", false},
               {"children", kids}});
}

// ---- alphabet stepper and random tiles -------------------------------------------------

Json letterCard(const Pages& P, const Item& it) {
    // The card is divided from the top: the letter has the part above `split`, the name starts at
    // `split`, and the sounds follow below the name. With h = 500, textRatio 0.6 and a name 80
    // high, these start at 300 and 380.
    const LayoutNode C = P.L["alphabetPage"]["card"];
    const double w = C.num("w"), h = C.num("h"), inset = C.num("inset"), split = h * C.num("textRatio");
    const LayoutNode letter = C["letter"], name = C["name"], sounds = C["sounds"];
    Json kids = Json::array();
    const Letter* l = P.book.letterOf(it.ur);
    kids.push_back(place(textSymbol(it.ur, "urdu", letter.num("size"), letter.str("color"), w - 2 * inset, split),
                         inset, letter.num("y")));
    // letterOf may give null for an item that is not in the alphabet; the transliteration then
    // stands in for the Urdu name.
    kids.push_back(place(textSymbol(l ? l->nameUr : it.translit, "urdu", name.num("size"), name.str("color"),
                                    w - 2 * inset, name.num("h")),
                         inset, split));
    // The separator is added only together with the Devanagari, so an item without it does not end
    // in a dangling sign.
    const std::string spoken = it.translit + (it.devanagari.empty() ? "" : sounds.str("separator") + it.devanagari);
    kids.push_back(
        place(textSymbol(spoken, "hindi", sounds.num("size"), sounds.str("color"), w - 2 * inset, sounds.num("h")),
              inset, split + name.num("h")));
    return padClip(C.pad(), kids);
}

void addAlphabetPage(const Pages& P, const Page& p) {
    const std::string sym = p.symbol;
    const LayoutNode A = P.L["alphabetPage"];
    const int T = static_cast<int>(p.items.size());
    Json kids = Json::array();
    kids.push_back(background(P, P.viewH));
    addHeader(P, kids, p);
    const LayoutNode count = A["count"];
    for (const auto& it : p.items) {
        Json card = place(letterCard(P, it), A["card"].num("x"), A["card"].num("y"));
        // Card and counter of an item share the frame it.n, out of the T frames of the page. The
        // items must therefore be numbered 1 to T without gaps or repeats, or a frame would be
        // empty or show two cards.
        card["frames"] = it.n;
        kids.push_back(card);
        Json num = placedText(count, std::to_string(it.n) + " / " + std::to_string(T), "latin", count.num("size"));
        num["frames"] = it.n;
        kids.push_back(num);
    }
    for (const char* b : {"btnPrev", "btnPlay", "btnNext"}) kids.push_back(stepButton(P, sym, A["buttons"], b));
    P.lib.add(
        {{"name", sym}, {"kind", "clip"}, {"class", sym}, {"frames", T}, {"autoplay", false}, {"children", kids}});
}

// A tile: one frame per letter, frame k shows letter k.
std::string addLetterTile(const Pages& P) {
    // The name is fixed and a second symbol of the same name is refused, so a book can hold one
    // random tiles page.
    const std::string name = "LetterTile";
    // Checked before the loop below, which reads the alphabet up to entry P.letters - 1.
    if (P.book.alphabet.size() < static_cast<size_t>(P.letters))
        throw SourceError("the alphabet has " + std::to_string(P.book.alphabet.size()) +
                          " entries; the letter tiles need " + std::to_string(P.letters));
    const LayoutNode tile = P.L["randomTilesPage"]["tile"];
    const LayoutNode letter = tile["letter"];
    const double inset = letter.num("inset");
    Json kids = Json::array();
    kids.push_back(place(cardShape(tile.num("w"), tile.num("h"), tile.num("r"), tile.str("fill"), tile.str("line"),
                                   tile.num("lineWidth"))));
    // k counts frames from 1 and the alphabet counts from 0, hence k - 1. The colours go round
    // with k itself: of 4 colours, letter 1 takes colour 1 and letter 4 takes colour 0.
    for (int k = 1; k <= P.letters; ++k) {
        const LayoutNode colours = letter["colors"];
        Json t = place(textSymbol(P.book.alphabet[static_cast<size_t>(k - 1)].letter, "urdu", letter.num("size"),
                                  colours[static_cast<size_t>(k) % colours.size()].str(), tile.num("w") - 2 * inset,
                                  tile.num("h") - 2 * inset),
                       inset, inset);
        t["frames"] = k;
        kids.push_back(t);
    }
    P.lib.add({{"name", name}, {"kind", "clip"}, {"frames", P.letters}, {"autoplay", false}, {"children", kids}});
    return name;
}

// A tile's extent as turned, in the tiles' clip.
struct Box {
    double left, top, right, bottom;
};

// Every tile wholly inside the page's width and the tiles' band, and no two tiles on each other
// (their turned extents apart, so the tiles are too).
void checkTileScatter(const Page& p, const std::vector<Box>& boxes, double width, double band) {
    // Stops at the first tile that breaks a rule. Messages count tiles from 1, matching the
    // instance names tile1, tile2 and so on, and round the numbers for reading; the tests use the
    // exact values.
    const std::string where = "page " + std::to_string(p.number) + ": letter tile ";
    auto n = [](double v) { return std::to_string(static_cast<int>(std::round(v))); };
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (b.left < 0 || b.right > width || b.top < 0 || b.bottom > band)
            throw SourceError(where + std::to_string(i + 1) + " reaches out of its band of the page (" + n(b.left) +
                              ".." + n(b.right) + " across of 0.." + n(width) + ", " + n(b.top) + ".." + n(b.bottom) +
                              " down of 0.." + n(band) +
                              "); move the scatter in or turn the tiles less (assets/layout/pages.json)");
        // Comparing with earlier tiles alone meets each pair once.
        for (size_t j = 0; j < i; ++j) {
            const Box& o = boxes[j];
            // Two boxes overlap when they do so both across and down. The comparisons are strict,
            // so boxes from 0 to 100 and from 100 to 200 may touch. Turned tiles whose boxes
            // overlap are refused even where the tiles themselves would just miss each other.
            if (b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
                throw SourceError(where + std::to_string(j + 1) + " and " + std::to_string(i + 1) +
                                  " cover each other; space the scatter wider or jitter and turn the tiles less "
                                  "(assets/layout/pages.json)");
        }
    }
}

// The random tiles page scatters one tile per letter of the alphabet (the signs that follow
// the letters in the book's alphabet are the page's further items).
void addRandomTilesPage(const Pages& P, const Page& p) {
    const std::string sym = p.symbol;
    // Without this the iterator for the further items below would start past the end of the list.
    if (p.items.size() < static_cast<size_t>(P.letters))
        throw SourceError("page " + std::to_string(p.number) + ": random tiles need " + std::to_string(P.letters) +
                          " items, one per tile, and the page has " + std::to_string(p.items.size()));
    const std::string tile = addLetterTile(P);
    const LayoutNode R = P.L["randomTilesPage"];
    const LayoutNode S = R["scatter"];
    const double tilesTop = R.num("top");
    // The band is as high as its rows: 4 rows at a pitch of 150 make 600. Jitter and turn have to
    // stay within it, and the grid of further items starts below it.
    const double band = S.num("rows") * S.num("pitchY");
    const double tilesBottom = tilesTop + band;
    Json kids = Json::array();
    Json tiles = Json::array();
    std::vector<Box> boxes;
    // A fixed linear congruential sequence: the same scatter every build.
    unsigned seed = static_cast<unsigned>(S.num("seed"));
    // Gives 0 to range - 1; range must be above 0. Unsigned arithmetic wraps by definition, which
    // the sequence relies on. The upper bits are used because the low bits of such a generator
    // repeat after a few draws.
    auto rnd = [&seed](int range) {
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(range));
    };
    // Gives a whole number from -most to most: 5 draws from 11 values and subtracts 5, so -5 to 5,
    // while 0 always gives 0.
    auto offset = [&rnd](int most) { return rnd(2 * most + 1) - most; };
    const LayoutNode T = R["tile"];
    const double w = T.num("w"), h = T.num("h");
    const int cols = S.whole("cols");
    for (int i = 0; i < P.letters; ++i) {
        const int row = i / cols, col = i % cols;
        // Each tile draws three times, in the order jitterX, jitterY, turn. Another draw, or
        // another order, would shift every later tile and change the whole scatter, even with the
        // same seed.
        const double cx = S.num("centreX") + col * S.num("pitchX") + offset(S.whole("jitterX"));
        const double cy = S.num("centreY") + row * S.num("pitchY") + offset(S.whole("jitterY"));
        const int turn = offset(S.whole("turn"));
        // A placement turns about its origin, the tile's top left corner: place that corner so
        // that the tile's centre lands on (cx, cy).
        const double a = turn * M_PI / 180, c = std::cos(a), s = std::sin(a);
        Json t =
            place(tile, cx - (w / 2 * c - h / 2 * s), cy - (w / 2 * s + h / 2 * c), "tile" + std::to_string(i + 1));
        t["rotation"] = turn;
        tiles.push_back(t);
        // Half the width and height of the upright box round the turned tile. The absolute values
        // are needed because turns go both ways. A 100 by 100 tile at 45 degrees reaches about 71
        // from its centre instead of 50.
        const double hx = (w * std::abs(c) + h * std::abs(s)) / 2, hy = (w * std::abs(s) + h * std::abs(c)) / 2;
        boxes.push_back({cx - hx, cy - hy, cx + hx, cy + hy});
    }
    // The boxes are measured in the tiles' clip, which is placed at tilesTop, so they are held
    // against the band's height and not against a position on the page.
    checkTileScatter(p, boxes, P.stageW, band);
    // With 40 letters and 43 items, the last three become ordinary buttons under the tiles. With
    // none over, the grid is an empty container.
    std::vector<Item> extras(p.items.begin() + P.letters, p.items.end());
    Json grid = Json::array();
    const double bottom = addButtonGrid(P, sym, extras, grid, tilesBottom + R.num("gridGap"));
    kids.push_back(background(P, pageHeight(P, bottom)));
    addHeader(P, kids, p);
    kids.push_back(place({{"kind", "clip"}, {"children", tiles}}, 0, tilesTop, "mcRandomAlim"));
    for (auto& g : grid) kids.push_back(g);
    P.lib.add({{"name", sym}, {"kind", "clip"}, {"class", sym}, {"children", kids}});
}

// ---- writing pages ------------------------------------------------------------------------

struct Canvas {
    double x, y, w, h;
};

Canvas canvasOf(const LayoutNode& n) { return {n.num("x"), n.num("y"), n.num("w"), n.num("h")}; }

// The rectangle is wrapped in a clip of its own, which is then placed under an instance name as a
// click area or a mask.
Json filledRect(const std::string& fill, double alpha, double w, double h) {
    return {
        {"kind", "clip"},
        {"children",
         Json::array({place({{"kind", "shape"},
                             {"ops", Json::array({op("fill", fill, alpha), op("rect", 0, 0, w, h), op("end")})}})})}};
}

// Adds the parts that lie over the guides, from back to front: the hiding card, the frame, the
// container with the click area, then the tools. The canvas and the two heights differ between the
// writing pages; the tools' x and all styling come from the shared "writing" layout.
void addCanvasParts(const Pages& P, const std::string& sym, Json& kids, const Canvas& c, double toolsY,
                    double coloursY) {
    const LayoutNode W = P.L["writing"];
    const LayoutNode hideL = W["hide"], frameL = W["frame"], clickL = W["click"], tools = W["tools"];
    const double e = hideL.num("emojiSize");
    Json hide = {
        {"kind", "clip"},
        {"children", Json::array({place(cardShape(c.w, c.h, hideL.num("r"), hideL.str("fill"))),
                                  place(emojiPicture(hideL.str("emoji"), e), c.w / 2 - e / 2, c.h / 2 - e / 2)})}};
    Json hidePlace = place(hide, c.x, c.y, "mcHide");
    // The card covers the whole canvas, so it starts out invisible; otherwise the page would open
    // with its guide hidden.
    hidePlace["visible"] = false;
    kids.push_back(hidePlace);
    Json frame = {{"kind", "clip"},
                  {"children",
                   Json::array({place({{"kind", "shape"},
                                       {"ops", Json::array({op("line", frameL.num("lineWidth"), frameL.str("line"), 1),
                                                            op("rrect", 0, 0, c.w, c.h, frameL.num("r")),
                                                            op("line", 0, frameL.str("line"), 0)})}})})}};
    kids.push_back(place(frame, c.x, c.y, "mcMask"));
    Json click = filledRect(clickL.str("fill"), clickL.num("alpha"), c.w, c.h);
    // mcBlankCon starts empty and lies under mcClick, which covers the whole canvas.
    Json container = {
        {"kind", "clip"},
        {"children", Json::array({place({{"kind", "clip"}}, 0, 0, "mcBlankCon"), place(click, 0, 0, "mcClick")})}};
    kids.push_back(place(container, c.x, c.y, "mcContainer"));
    kids.push_back(stepButton(P, sym, tools, "btnClear", toolsY));
    kids.push_back(stepButton(P, sym, tools, "btnHide", toolsY));
    // These two symbols are placed by name only; no builder here makes them, so the library has to
    // get them from elsewhere.
    kids.push_back(place("mcLinesCon_408", tools["mcLinesCon"].num("x"), toolsY, "mcLinesCon"));
    kids.push_back(place("mcColors_412", tools["mcColors"].num("x"), coloursY, "mcColors"));
}

// The canvas card, then the guide of item k on frame k: the item drawn faintly in the canvas,
// to trace over.
void addCanvasAndGuides(const Pages& P, Json& kids, const std::vector<Item>& items, const Canvas& c) {
    const LayoutNode W = P.L["writing"];
    const LayoutNode card = W["canvasCard"], guide = W["guide"], cap = W["caption"];
    kids.push_back(place(cardShape(c.w, c.h, card.num("r"), card.str("fill")), c.x, c.y));
    const double inset = guide.num("inset");
    for (const auto& it : items) {
        // Longer items take a smaller size from the rules, by their spoken length rather than
        // their number of bytes.
        const double size = guide["sizes"].ruleFor(spokenLength(it.ur)).num("size");
        Json g = place(textSymbol(it.ur, "urdu", size, guide.str("color"), c.w - 2 * inset,
                                  c.h - guide.num("top") - guide.num("bottom")),
                       c.x + inset, c.y + guide.num("top"));
        g["frames"] = it.n;
        kids.push_back(g);
        // The caption is measured up from the canvas's lower edge, so it stays at the foot when
        // pages use canvases of different heights.
        Json capt = place(textSymbol(it.translit + cap.str("separator") + it.en, "latin", cap.num("size"),
                                     cap.str("color"), c.w - 2 * inset, cap.num("h")),
                          c.x + inset, c.y + c.h - cap.num("fromBottom"));
        capt["frames"] = it.n;
        kids.push_back(capt);
    }
}

// What every writing page shows under its own controls: paper, title, the canvas with its
// guides, its hide and clear tools and the pen pickers, where `W` (canvas, toolsY, coloursY) puts them.
Json writingPageBase(const Pages& P, const Page& p, const LayoutNode& W) {
    const Canvas c = canvasOf(W["canvas"]);
    Json kids = Json::array();
    kids.push_back(background(P, P.viewH));
    addHeader(P, kids, p);
    // The guides go in before the canvas parts, because the hiding card has to lie above the guide
    // it hides.
    addCanvasAndGuides(P, kids, p.items, c);
    addCanvasParts(P, p.symbol, kids, c, W.num("toolsY"), W.num("coloursY"));
    return kids;
}

// A page without a strip of its own in the table gets one named after the page.
std::string stripSymbolName(const Page& p, const std::string& tableStrip) {
    return tableStrip.empty() ? p.symbol + "_strip" : tableStrip;
}

void addWritingPage(const Pages& P, const Page& p, const std::string& tableStrip) {
    const std::string sym = p.symbol;
    const LayoutNode W = P.L["writingPage"];
    const bool scrolling = p.kind == PageKind::WritingScrolling;
    const int n = static_cast<int>(p.items.size());
    Json kids = writingPageBase(P, p, W);

    // The strip: btn1..btnN in a row; on the scrolling variant it slides behind a window.
    const LayoutNode S = W["strip"];
    const std::string strip = stripSymbolName(p, tableStrip);
    const double bh = S.num("buttonH"), gap = S.num("gap");
    // On the fixed page the buttons shrink until the row fits: width 1000, gap 10 and 9 buttons
    // give (1000 - 80) / 9, about 102, while 5 buttons could have 192 and stop at a buttonW of
    // 120. The scrolling strip keeps the full width, since it may run on beyond its window.
    const double bw = scrolling ? S.num("buttonW") : std::min(S.num("buttonW"), (S.num("width") - (n - 1) * gap) / n);
    Json buttons = Json::array();
    // Buttons are named by position, while the guides stand on the frame it.n. Button k and guide
    // k belong together only when the items are numbered 1 to N in order.
    for (int k = 1; k <= n; ++k) {
        const Item& it = p.items[static_cast<size_t>(k - 1)];
        std::string b =
            itemButton(P, strip + ".btn" + std::to_string(k), it, bw, bh, tint(P, static_cast<size_t>(k)), false);
        buttons.push_back(place(b, (k - 1) * (bw + gap), 0, "btn" + std::to_string(k)));
    }
    // The page below places the strip by this name. A strip named by the table is its own class;
    // the generated ones share WritingStrip.
    P.lib.add({{"name", strip},
               {"kind", "clip"},
               {"class", tableStrip.empty() ? "WritingStrip" : strip},
               {"children", buttons}});
    if (scrolling) {
        const LayoutNode sc = W["scrolling"];
        const LayoutNode mask = sc["mask"], arrows = sc["arrows"];
        kids.push_back(place(strip, sc.num("stripX"), S.num("y"), "topScroller"));
        // The window is taller than the buttons by extraH. Its position comes from the layout
        // separately, so it must be kept in step with the strip's y.
        kids.push_back(place(filledRect(mask.str("fill"), 1, mask.num("w"), bh + mask.num("extraH")), mask.num("x"),
                             mask.num("y"), "mcMaskTop"));
        // One pad serves both arrows, with just the icon changed in between. They are plain clips
        // without a pressed face, unlike the buttons made by stepButton.
        PadSpec pp = arrows.pad();
        pp.icon = arrows.str("prevIcon");
        kids.push_back(place(padClip(pp), arrows.num("prevX"), arrows.num("y"), "btnPrev"));
        pp.icon = arrows.str("nextIcon");
        kids.push_back(place(padClip(pp), arrows.num("nextX"), arrows.num("y"), "btnNext"));
    } else {
        kids.push_back(place(strip, S.num("x"), S.num("y"), "topScroller"));
    }
    P.lib.add(
        {{"name", sym}, {"kind", "clip"}, {"class", sym}, {"frames", n}, {"autoplay", false}, {"children", kids}});
}

void addAllLettersWritingPage(const Pages& P, const Page& p) {
    const std::string sym = p.symbol;
    const LayoutNode A = P.L["allLettersWritingPage"];
    // This page has no strip: its items are reached with the step buttons, and the frames again
    // follow the items' numbers.
    Json kids = writingPageBase(P, p, A);
    for (const char* b : {"btnPrev", "btnPlayDummy", "btnPlay", "btnNext"})
        kids.push_back(stepButton(P, sym, A["buttons"], b));
    P.lib.add({{"name", sym},
               {"kind", "clip"},
               {"class", sym},
               {"frames", static_cast<int>(p.items.size())},
               {"autoplay", false},
               {"children", kids}});
}

// ---- chapter list and last page ---------------------------------------------------------------

// A chapter's row: its number on a badge and its title, read from the right in Urdu.
Json chapterRowArt(const Pages& P, const std::string& lang, int number, const std::string& text,
                   const std::string& fill) {
    const LayoutNode row = P.L["chapterList"]["row"];
    const LayoutNode badge = row["badge"], title = row["title"];
    const bool rtl = lang == "ur";
    // Urdu mirrors the row: badge and title take their right-to-left positions and the title is
    // aligned right. Hindi and English share the other arrangement and are set in bold.
    const double bx = badge.num(rtl ? "xRightToLeft" : "x");
    Json k = Json::array();
    k.push_back(
        place(cardShape(badge.num("w"), badge.num("h"), badge.num("r"), badge.str("fill")), bx, badge.num("y")));
    k.push_back(place(textSymbol(std::to_string(number), "latin", badge.num("size"), badge.str("color"), badge.num("w"),
                                 badge.num("h"), "center", true),
                      bx, badge.num("y")));
    k.push_back(place(textSymbol(text, fontFor(lang), title.num(rtl ? "sizeUrdu" : "size"), title.str("color"),
                                 title.num("w"), title.num("h"), rtl ? "right" : "left", !rtl),
                      title.num(rtl ? "xRightToLeft" : "x"), title.num("y")));
    // The given fill takes the place of the row's own, so the same art serves the tinted and the
    // pressed face.
    return padClip(row.pad(fill), k);
}

void addChapterList(const Pages& P) {
    const LayoutNode C = P.L["chapterList"];
    const LayoutNode row = C["row"], heading = C["heading"];
    // These numbers must agree with the "labels" below, and headingText is filled in the same
    // order, so that frame - 1 finds its language.
    const std::map<std::string, int> frames = {{"ur", 1}, {"en", 2}, {"hi", 3}};
    Json kids = Json::array();
    const double rowH = C.num("rowH"), top = C.num("top");
    kids.push_back(background(P, pageHeight(P, top + P.book.chapters.size() * rowH)));
    std::string headingText[3];
    // Looks for the label whose clip starts with "choice 2". If several do, the last one wins; if
    // none does, or a language is missing, that heading is empty.
    for (const auto& u : P.book.uiLabels)
        if (u.at("clip").get<std::string>().rfind("choice 2", 0) == 0)
            headingText[0] = u.value("ur", ""), headingText[1] = u.value("en", ""), headingText[2] = u.value("hi", "");
    // The map runs in the order of its keys, en, hi, ur. That does no harm, since each child
    // carries its frame.
    for (const auto& [lang, frame] : frames) {
        Json head = headerCard(P);
        head["frames"] = frame;
        kids.push_back(head);
        Json ht =
            placedText(heading, headingText[frame - 1], fontFor(lang), heading.num("size"), "center", lang != "ur");
        ht["frames"] = frame;
        kids.push_back(ht);
        Json buttons = Json::array();
        int i = 0;
        for (const auto& ch : P.book.chapters) {
            const std::string text = lang == "ur" ? ch.ur : lang == "en" ? ch.en : ch.hi;
            // The language is part of the symbol's name because each chapter has three buttons.
            // The instance name below is the same in all three, so a chapter's button is found
            // alike in whatever language is showing.
            const std::string name = "mcChapterList." + lang + "." + ch.button;
            addButton(P.lib, name, chapterRowArt(P, lang, i + 1, text, tint(P, static_cast<size_t>(i))),
                      chapterRowArt(P, lang, i + 1, text, row.str("down")), row.num("w"), row.num("h"));
            buttons.push_back(place(name, row.num("x"), i * rowH, "btn_" + ch.label));
            ++i;
        }
        Json con = place({{"kind", "clip"}, {"children", buttons}}, 0, top, "mcBtnCon");
        con["frames"] = frame;
        kids.push_back(con);
    }
    P.lib.add({{"name", "mcChapterList"},
               {"kind", "clip"},
               {"class", "mcChapterList"},
               {"frames", 3},
               {"labels", {{"ur", 1}, {"en", 2}, {"hi", 3}}},
               {"autoplay", false},
               {"children", kids}});
}

void addFinalPage(const Pages& P, const Page& p) {
    const LayoutNode F = P.L["finalPage"];
    const LayoutNode msg = F["message"], cheer = F["cheer"];
    const Json& texts = P.book.finale;
    // "languageLabel" is a marker for the checks; stripMarkers takes it out before the library is
    // written.
    Json label = {{"name", "KHADAJ_TXT"},
                  {"kind", "clip"},
                  {"class", "KHADAJ_TXT"},
                  {"frames", 3},
                  {"labels", {{"ur", 1}, {"en", 2}, {"hi", 3}}},
                  {"autoplay", false},
                  {"languageLabel", true}};
    Json lk = Json::array();
    int f = 0;
    for (const char* l : {"ur", "en", "hi"}) {
        // Counted before the test, so a missing text leaves its own frame empty and does not move
        // the later languages: without "en", Hindi still stands on frame 3.
        ++f;
        if (!texts.contains(l)) continue;
        const bool ur = std::string(l) == "ur";
        Json t = place(textSymbol(texts[l].get<std::string>(), fontFor(l), msg.num(ur ? "sizeUrdu" : "size"),
                                  msg.str("color"), msg.num("w"), msg.num("h"), "center", !ur, true));
        t["frames"] = f;
        lk.push_back(t);
    }
    label["children"] = lk;
    P.lib.add(label);
    P.lib.add(
        {{"name", "aaaam_txt"},
         {"kind", "clip"},
         {"class", "aaaam_txt"},
         {"children", Json::array({place(textSymbol(cheer.str("text"), "latin", cheer.num("size"), cheer.str("color"),
                                                    cheer.num("w"), cheer.num("h"), "center", true))})}});
    Json kids = Json::array();
    kids.push_back(background(P, P.viewH));
    addHeader(P, kids, p);
    const LayoutNode cert = F["certificate"], trophy = F["trophy"], stars = F["stars"], more = F["moreApps"];
    // The drawing comes straight from the layout file, with its colour names already resolved when
    // the layout was loaded.
    kids.push_back(place({{"kind", "shape"}, {"ops", cert["ops"].json()}}, cert.num("x"), cert.num("y")));
    kids.push_back(place(emojiPicture(trophy.str("emoji"), trophy.num("size")), trophy.num("x"), trophy.num("y")));
    // Stars stand in a row one pitch apart: from x = 100 with a pitch of 60 they are at 100, 160,
    // 220 and so on.
    for (int i = 0; i < stars.whole("count"); ++i)
        kids.push_back(place(emojiPicture(stars.str("emoji"), stars.num("size")),
                             stars.num("x") + i * stars.num("pitch"), stars.num("y")));
    kids.push_back(place("KHADAJ_TXT", msg.num("x"), msg.num("y"), "KHADAJ_TXT"));
    kids.push_back(place("aaaam_txt", cheer.num("x"), cheer.num("y"), "aaaam_txt"));
    kids.push_back(place("all_apps_982", more.num("x"), more.num("y"), "mcMoreApps"));
    P.lib.add({{"name", contentSymbol(p)}, {"kind", "clip"}, {"children", kids}});
}

}  // namespace

// The last page has a fixed name whatever the book calls it. An empty symbol, or one starting with
// "(", gives way to a name made from the page number, so page 12 becomes "tap_p012". The test for
// empty must come first, before the first character is read.
std::string contentSymbol(const Page& p) {
    if (p.kind == PageKind::Final) return "finale_page";
    if (p.symbol.empty() || p.symbol[0] == '(') return "tap_p" + pad3(p.number);
    return p.symbol;
}

std::string contentInstance(const Page& p) { return (!p.fixed || p.hasOwnTimeline()) ? "clip" : "mcPage"; }

void addPages(LibraryModel& lib, const Book& book, const LayoutNode& layout, const Style& style,
              const std::map<std::string, TimelinePlan>& plans, const std::map<int, std::string>& stripOfPage) {
    // Filled by position, so the values must stay in the order of the struct's fields.
    const Pages P{lib,
                  book,
                  layout,
                  style.fact("stageWidth"),
                  style.fact("pageViewHeight"),
                  static_cast<int>(style.fact("letters"))};
    addChapterList(P);
    Json children = Json::array();
    Json labels = Json::object();
    for (const auto& p : book.pages) {
        switch (p.kind) {
            case PageKind::ChapterList:
                // The list was added above, so nothing is built here. The placement below still
                // goes by contentSymbol, so the book must give this page the symbol mcChapterList.
                break;
            case PageKind::Alphabet:
                addAlphabetPage(P, p);
                break;
            case PageKind::AllLettersWriting:
                addAllLettersWritingPage(P, p);
                break;
            case PageKind::TapToPlay:
            case PageKind::OwnTimeline:
                addTapPage(P, p, plans);
                break;
            case PageKind::LanguageFrames:
                addLanguageFramePage(P, p);
                break;
            case PageKind::RandomTiles:
                addRandomTilesPage(P, p);
                break;
            case PageKind::WritingFixed:
            case PageKind::WritingScrolling: {
                // A page missing from the table passes an empty name, which makes addWritingPage
                // generate its strip.
                auto it = stripOfPage.find(p.number);
                addWritingPage(P, p, it == stripOfPage.end() ? "" : it->second);
                break;
            }
            case PageKind::Final:
                addFinalPage(P, p);
                break;
        }
        Json content = place(contentSymbol(p), 0, 0, contentInstance(p));
        // Each page takes the frame of its number, and mcCon has as many frames as there are
        // pages, so the numbers must run from 1 to that count.
        content["frames"] = p.number;
        children.push_back(content);
        for (const auto& t : p.timelines) {
            // The counterpart of the test in addTapPage: a timeline on the container is placed
            // beside the page, on the same frame, and not inside it.
            if (!t.onContainer() || !plans.count(t.name)) continue;
            Json tl = place(t.name, 0, 0, "mcSound1");
            tl["frames"] = p.number;
            children.push_back(tl);
        }
        if (!p.frameLabel.empty()) {
            // Labels are keys of one object, so a repeat would silently replace the earlier page's
            // frame.
            if (labels.contains(p.frameLabel))
                throw SourceError("page " + std::to_string(p.number) + ": frame label \"" + p.frameLabel +
                                  "\" is used twice");
            labels[p.frameLabel] = p.number;
        }
    }
    // One placement spans all the pages, and it is pushed last so that it lies above them.
    Json bookMe = place("mcBookMe", 0, 0, "mcBookMe");
    bookMe["frames"] = op(1, static_cast<int>(book.pages.size()));
    children.push_back(bookMe);
    lib.add({{"name", "mcCon"},
             {"kind", "clip"},
             {"class", "mcCon"},
             {"frames", static_cast<int>(book.pages.size())},
             {"labels", labels},
             {"children", children}});
}

}  // namespace author
