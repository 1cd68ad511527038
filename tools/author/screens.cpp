/*
 * Turns the shorthand JSON symbols of a screens source into symbols of the library model. A symbol
 * has its style references resolved first, then goes through expand, which branches on its kind
 * and comes back through expandChildren and inlineSymbol for symbols nested inside it. The result
 * takes one of two forms: a JSON object, which the caller still has to add or embed, or a plain
 * string, the name of a button that expand has already put in the library.
 */
#include "screens.h"

#include "art.h"
#include "sources.h"

namespace author {

namespace {

// Without "r" the corner radius is a quarter of the shorter side, so a 280 by 180 pad gets 45.
// fillKey names the property the fill is read from, which lets one source symbol describe both the
// up and the down pad of a button.
PadSpec padFrom(const Json& s, const std::string& defaultFill, const std::string& fillKey = "fill") {
    PadSpec p;
    p.w = s.value("w", 100.0);
    p.h = s.value("h", 100.0);
    p.r = s.value("r", std::min(p.w, p.h) / 4);
    p.fill = s.value(fillKey, defaultFill);
    p.line = s.value("line", std::string());
    p.icon = s.value("icon", std::string());
    p.iconSize = s.value("iconSize", 0.0);
    p.iconX = s.value("iconX", -1.0);
    p.iconY = s.value("iconY", -1.0);
    return p;
}

// These kinds are built by addButton under a name. The plain "button" kind is left out because
// expand assembles it from states of its own.
bool isButtonKind(const std::string& k) { return k == "iconButton" || k == "textButton" || k == "cardButton"; }

}  // namespace

// The art of a card button: emoji above a caption. A caption named by "ui" is an interface
// label that shows itself in the label language; one given as "text" stays as written.
Json ScreenExpander::cardArt(const Json& s, const std::string& fill, const std::string& where) {
    // At the default 280 by 180 the emoji is 81 high and sits at x 99.5, y 18, centred above the
    // caption.
    Json kids = Json::array();
    double w = s.value("w", 280.0), h = s.value("h", 180.0);
    kids.push_back(place(emojiPicture(s.at("emoji").get<std::string>(), h * 0.45), (w - h * 0.45) / 2, h * 0.1));
    // "ui" wins if both are given. Its size is divided by 0.85 because labelClip multiplies
    // English and Hindi by that factor: at height 180 they end at 30.6, the size of a "text"
    // caption, and Urdu at 36.
    if (s.contains("ui")) {
        // A little taller than the caption's type: Nastaliq stands higher than Latin.
        Json label = {{"ui", s["ui"]},   {"size", h * 0.17 / 0.85}, {"color", style_.color("white")},
                      {"width", w - 20}, {"height", h * 0.36},      {"class", kSelfSettingCaption}};
        kids.push_back(place(labelClip(label, where), 10, h * 0.6));
    } else {
        kids.push_back(place(textSymbol(s.at("text").get<std::string>(), s.value("font", std::string("latin")),
                                        h * 0.17, style_.color("white"), w - 20, h * 0.3, "center", true),
                             10, h * 0.62));
    }
    PadSpec p = padFrom(s, fill);
    // padFrom has read the symbol's own "fill", so the argument must replace it, or the down state
    // would keep the up colour.
    p.fill = fill;
    p.r = s.value("r", 36.0);
    return padClip(p, kids);
}

void ScreenExpander::addFile(const std::string& path) {
    Json file = readJson(path);
    for (auto& s : file.at("symbols")) {
        if (!s.contains("name")) throw SourceError(path + ": a symbol has no name");
        addSymbol(s, path + ": symbol \"" + s["name"].get<std::string>() + "\"");
    }
}

void ScreenExpander::addSymbol(Json s, const std::string& where) {
    style_.resolve(s, where);
    const std::string name = s.at("name").get<std::string>();
    Json out = expand(s, name, where);
    // A string here means a button that is already in the library, so only objects are added.
    if (out.is_object()) lib_.add(out);
}

// A button needs a library name even when written inline, so it gets a fresh one and the caller
// receives that name. Other kinds are expanded with an empty name and come back as nameless
// objects.
Json ScreenExpander::inlineSymbol(Json s, const std::string& where) {
    style_.resolve(s, where);
    const std::string kind = s.value("kind", std::string());
    if (isButtonKind(kind) || kind == "button") return expand(s, lib_.freshName("button"), where);
    return expand(s, "", where);
}

Json ScreenExpander::labelClip(const Json& s, const std::string& where) {
    Json texts = Json::object();
    if (s.contains("ui")) {
        const std::string key = s["ui"].get<std::string>();
        // The key is matched as a prefix and the first entry that fits wins, so a key "play" would
        // also take an entry "playAgain" if that came earlier in the list.
        for (const auto& u : ui_)
            if (u.at("clip").get<std::string>().rfind(key, 0) == 0) {
                for (const char* l : {"ur", "en", "hi"})
                    if (u.contains(l)) texts[l] = u[l];
                break;
            }
        if (texts.empty()) throw SourceError(where + ": no interface label \"" + key + "\" in the book");
    }
    // Texts written in the symbol replace the book's, language by language. They can't stand in
    // for an unknown "ui" key, which has thrown by now.
    if (s.contains("texts"))
        for (auto& [k, v] : s["texts"].items()) texts[k] = v;
    Json clip = {{"kind", "clip"}};
    if (s.contains("class")) clip["class"] = s["class"];
    Json labels = Json::object();
    Json kids = Json::array();
    int frame = 0;
    // This order sets the frame numbers, and a missing language leaves no gap: without "en", "hi"
    // becomes frame 2. Look frames up by label, not by number.
    for (const char* l : {"ur", "en", "hi"}) {
        if (!texts.contains(l)) continue;  // the checks report the missing frame
        ++frame;
        labels[l] = frame;
        const std::string lang = l;
        double size = s.value("size", 32.0) * (lang == "ur" ? 1.0 : 0.85);
        Json t = textSymbol(texts[l].get<std::string>(), fontFor(lang), size, s.value("color", style_.color("ink")),
                            s.value("width", 200.0), s.value("height", 60.0), s.value("align", std::string("center")),
                            lang != "ur", s.value("multiline", false));
        Json p = place(t);
        p["frames"] = frame;
        kids.push_back(p);
    }
    // A label without texts still gets one frame.
    clip["frames"] = std::max(frame, 1);
    clip["labels"] = labels;
    clip["autoplay"] = false;
    clip["children"] = kids;
    clip["languageLabel"] = true;  // read by the checks, dropped from the output
    return clip;
}

Json ScreenExpander::expandChildren(Json children, const std::string& where) {
    Json out = Json::array();
    int i = 0;
    for (auto& c : children) {
        const std::string at = where + ": children[" + std::to_string(i++) + "]";
        if (c.contains("comment")) c.erase("comment");
        // A symbol given as a string is a reference by name and passes through unchanged.
        if (c.at("symbol").is_object()) c["symbol"] = inlineSymbol(c["symbol"], at);
        out.push_back(c);
    }
    return out;
}

Json ScreenExpander::expand(Json s, const std::string& name, const std::string& where) {
    if (s.contains("comment")) s.erase("comment");
    const std::string kind = s.value("kind", std::string("clip"));
    Json out;
    if (kind == "label") {
        out = labelClip(s, where);
    } else if (kind == "pad") {
        Json kids = expandChildren(s.value("children", Json::array()), where);
        out = padClip(padFrom(s, style_.color("white")), kids);
        // The pad is built anew, so properties of the source that should survive must be copied
        // over.
        if (s.contains("frames")) out["frames"] = s["frames"];
    } else if (kind == "cardButtonArt") {
        out = cardArt(s, s.value("fill", style_.color("sky")), where);
    } else if (kind == "swatch") {
        // A white disc of radius 40 under a coloured one of radius 32 leaves a white ring 8 wide.
        const std::string c = s.at("color").get<std::string>();
        out = {{"kind", "clip"},
               {"children",
                Json::array({place(
                    {{"kind", "shape"},
                     {"ops", Json::array({op("fill", style_.color("white"), 1), op("circle", 40, 40, 40), op("end"),
                                          op("fill", c, 1), op("circle", 40, 40, 32), op("end")})}})})}};
    } else if (kind == "widthEntry") {
        // The width is the dot's diameter: 12 draws a circle of radius 6.
        const double w = s.at("width").get<double>();
        out = {{"kind", "clip"},
               {"children",
                Json::array({place({{"kind", "shape"},
                                    {"ops", Json::array({op("fill", style_.color("paper"), 1), op("circle", 40, 40, 40),
                                                         op("end"), op("fill", style_.color("ink"), 1),
                                                         op("circle", 40, 40, w / 2), op("end")})}})})}};
    } else if (isButtonKind(kind)) {
        Json up, down;
        if (kind == "iconButton") {
            up = padClip(padFrom(s, style_.color("white")));
            // Without "down" the key falls back to "fill", so both states look alike. Asking for a
            // missing "down" would give white instead.
            down = padClip(padFrom(s, style_.color("white"), s.contains("down") ? "down" : "fill"));
        } else if (kind == "textButton") {
            const Json text =
                Json::array({place(textSymbol(s.at("text").get<std::string>(), s.value("font", std::string("latin")),
                                              s.value("size", 40.0), s.value("color", style_.color("white")),
                                              s.value("w", 100.0) - 16, s.value("h", 100.0) - 16, "center", true),
                                   8, 8)});
            up = padClip(padFrom(s, style_.color("white")), text);
            down = padClip(padFrom(s, style_.color("white"), s.contains("down") ? "down" : "fill"), text);
        } else {
            up = cardArt(s, s.value("fill", style_.color("sky")), where);
            down = cardArt(s, s.value("down", s.value("fill", style_.color("sky"))), where);
        }
        addButton(lib_, name, up, down, s.value("w", 100.0), s.value("h", 100.0), s.value("class", std::string()));
        return name;
    } else if (kind == "clip") {
        out = s;
        if (out.contains("children")) out["children"] = expandChildren(out["children"], where);
    } else if (kind == "button") {
        // Each state may be a symbol name or an inline symbol; only the inline ones need
        // expanding.
        for (const char* st : {"up", "over", "down", "hit"})
            if (s.contains(st) && s[st].is_object()) s[st] = inlineSymbol(s[st], where + ": " + st);
        out = s;
        if (!name.empty()) out["name"] = name;
        lib_.add(out);
        return name;
    } else {
        out = s;  // shape, text, picture
    }
    // Kinds that build a new object lose the source's class, so it is restored here unless already
    // set.
    if (s.contains("class") && !out.contains("class")) out["class"] = s["class"];
    if (!name.empty()) {
        // The name passed in replaces any name the expanded object carries.
        Json named = {{"name", name}};
        for (auto& [k, v] : out.items())
            if (k != "name") named[k] = v;
        return named;
    }
    out.erase("name");
    return out;
}

}  // namespace author
