/*
 * Builds the JSON objects that describe texts, rounded cards, pictures, clips and buttons. Most
 * functions just return a value for the caller to nest or store; addButton alone writes into the
 * LibraryModel. padClip stacks a card, an icon and further children, wrapping the first two with
 * place, and its result can serve as a button state for addButton.
 */
#include "art.h"

#include <algorithm>

#include "emoji.h"
#include "text_fit.h"

namespace author {

std::string fontFor(const std::string& lang) {
    if (lang == "ur") return "urdu";
    if (lang == "hi") return "hindi";
    return "latin";
}

namespace {

// The search resumes behind the inserted text, so a `to` that contains `from` is not replaced
// again. `from` must not be empty, as an empty string matches everywhere and the loop would not
// end.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
        s.replace(at, from.size(), to);
    return s;
}

}  // namespace

Json textSymbol(const std::string& text0, const std::string& font, double size, const std::string& color, double width,
                double height, const std::string& align, bool bold, bool multiline) {
    // No font of the app has the arrow of a letter's short form ("ب → بـ"), so it would show as a
    // box. A ">" stands in: right to left it is drawn mirrored, pointing from the letter to its
    // short form.
    const std::string text = font == "urdu" ? replaceAll(text0, "\u2192", ">") : text0;
    // Fitting comes after the arrow is replaced, so that the text measured is the text shown.
    size = fittedSize(text, font, size, width, height, bold, multiline);
    Json t = {{"kind", "text"}, {"text", text},   {"font", font},   {"size", size},
              {"color", color}, {"align", align}, {"width", width}, {"height", height}};
    if (bold) t["bold"] = true;
    if (multiline) t["multiline"] = true;
    return t;
}

Json cardShape(double w, double h, double r, const std::string& fill, const std::string& line, double lineWidth) {
    Json ops = Json::array();
    ops.push_back(op("fill", fill, 1));
    // The line style must come before the rrect that it outlines. With an empty `line` neither
    // this op nor the closing one is written.
    if (!line.empty()) ops.push_back(op("line", lineWidth, line, 1));
    ops.push_back(op("rrect", 0, 0, w, h, r));
    ops.push_back(op("end"));
    if (!line.empty()) ops.push_back(op("line", 0, line, 0));
    return {{"kind", "shape"}, {"ops", ops}};
}

Json place(Json symbolOrName, double x, double y, const std::string& name) {
    Json p = {{"symbol", std::move(symbolOrName)}};
    if (!name.empty()) p["name"] = name;
    // Zero offsets and empty names are left out, so readers need to treat a missing key as 0 or
    // unnamed.
    if (x != 0) p["x"] = x;
    if (y != 0) p["y"] = y;
    return p;
}

Json emojiPicture(const std::string& picture, double size) {
    return {{"kind", "picture"}, {isDrawing(picture) ? "svg" : "emoji", picture}, {"width", size}, {"height", size}};
}

Json padClip(const PadSpec& p, Json children) {
    Json kids = Json::array();
    Json bg = place(cardShape(p.w, p.h, p.r, p.fill, p.line));
    // The filter sits on the background alone, not on the clip, so it is not applied to the icon
    // or the children.
    if (p.shadow) {
        Json shadow = {{"type", "dropShadow"}, {"distance", 4}, {"alpha", 0.25}};
        bg["filters"] = Json::array();
        bg["filters"].push_back(shadow);
    }
    kids.push_back(bg);
    if (!p.icon.empty()) {
        // A 100 x 80 pad with the defaults gets an icon of 80 * 0.6 = 48, placed at (26, 16) and
        // scaled by 48 / 64 = 0.75. Negative iconX or iconY means centred, while 0 is a real
        // position at the edge.
        double size = p.iconSize > 0 ? p.iconSize : std::min(p.w, p.h) * 0.6;
        double x = p.iconX >= 0 ? p.iconX : (p.w - size) / 2;
        double y = p.iconY >= 0 ? p.iconY : (p.h - size) / 2;
        Json ic = place(p.icon, x, y);
        ic["scaleX"] = size / 64.0;
        ic["scaleY"] = size / 64.0;
        kids.push_back(ic);
    }
    for (auto& c : children) kids.push_back(c);
    return {{"kind", "clip"}, {"children", kids}};
}

std::string addButton(LibraryModel& lib, const std::string& name, Json up, Json down, double w, double h,
                      const std::string& linkage) {
    const std::string upName = name + ".up", downName = name + ".down", hitName = name + ".hit";
    // Any name the caller gave the states is overwritten, because the button below finds them by
    // these derived names.
    up["name"] = upName;
    down["name"] = downName;
    lib.add(up);
    lib.add(down);
    lib.add({{"name", hitName},
             {"kind", "shape"},
             {"ops", Json::array({op("fill", "#FFFFFF", 1), op("rect", 0, 0, w, h), op("end")})}});
    // The over state reuses the up symbol, so hovering changes nothing and only pressing does.
    Json b = {{"name", name},   {"kind", "button"}, {"up", upName},
              {"over", upName}, {"down", downName}, {"hit", hitName}};
    if (!linkage.empty()) b["class"] = linkage;
    lib.add(b);
    return name;
}

}  // namespace author
