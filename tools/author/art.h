#pragma once
// Building blocks of the book's look: rounded cards, texts in the right script, icon pads and
// buttons with pressed states. All colours are resolved "#RRGGBB" strings.
#include <string>

#include "model.h"

namespace author {

// One shape operation or any short JSON array: op("rrect", 0, 0, w, h, r).
template <class... A>
Json op(A&&... a) {
    Json j = Json::array();
    (j.push_back(Json(std::forward<A>(a))), ...);
    return j;
}

// Font role of a language code: "ur" -> "urdu", "hi" -> "hindi", anything else -> "latin".
std::string fontFor(const std::string& lang);

// A text symbol; `size` is made smaller where the text would not fit its box (text_fit.h).
Json textSymbol(const std::string& text, const std::string& font, double size, const std::string& color, double width,
                double height, const std::string& align = "center", bool bold = false, bool multiline = false);
Json cardShape(double w, double h, double r, const std::string& fill, const std::string& line = "",
               double lineWidth = 4);
Json place(Json symbolOrName, double x = 0, double y = 0, const std::string& name = "");
// A square picture: an emoji, or a drawing named by its path beside the library ("art/top.svg").
Json emojiPicture(const std::string& picture, double size);

// A clip showing a rounded pad, an optional icon symbol and more children on top.
struct PadSpec {
    double w = 100, h = 100, r = 24;
    std::string fill, line;
    std::string icon;                             // shape symbol drawn in a 64 x 64 box
    double iconSize = 0, iconX = -1, iconY = -1;  // defaults: 60 % of the short side, centred
    bool shadow = true;
};
Json padClip(const PadSpec& p, Json children = Json::array());

// Adds a button symbol `name` with up and down states (clips, usually padClip's) and a hit
// rectangle w x h; returns the name.
std::string addButton(LibraryModel& lib, const std::string& name, Json up, Json down, double w, double h,
                      const std::string& linkage = "");

}  // namespace author
