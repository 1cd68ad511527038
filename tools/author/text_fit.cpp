#include "text_fit.h"

#include <pango/pango.h>

#include <backends/fonts.h>

namespace author {

namespace {

rt::FontRole roleOf(const std::string& font) {
    if (font == "urdu") return rt::FontRole::Urdu;
    if (font == "hindi") return rt::FontRole::Hindi;
    if (font == "emoji") return rt::FontRole::Emoji;
    return rt::FontRole::Latin;
}

// Whether the text's ink fits the box as the renderer lays it out (a multiline text wraps at the
// box's width; the renderer centres a text down the box by its ink).
bool fits(PangoContext* ctx, const std::string& text, rt::FontRole role, double size, double w, double h, bool bold,
          bool multiline) {
    PangoLayout* layout = backends::makeLayout(ctx, text, role, size, bold);
    if (multiline) {
        pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    PangoRectangle ink;
    pango_layout_get_pixel_extents(layout, &ink, nullptr);
    g_object_unref(layout);
    // Only the ink's extent counts across, and only on one line (a wrapped text is as wide as its
    // box at any size): a glyph standing a little past its advance at either end (the hook of a
    // "J", the stroke of a Nastaliq gaf ending a right-aligned word) stands past it at any size,
    // so a smaller size would not bring it in.
    const double slack = 1;  // anti-aliasing at the edge
    return ink.height <= h + slack && (multiline || ink.width <= w + slack);
}

}  // namespace

double fittedSize(const std::string& text, const std::string& font, double size, double width, double height, bool bold,
                  bool multiline) {
    auto& fonts = backends::Fonts::shared();
    if (!fonts.complete() || text.empty() || width <= 0 || height <= 0) return size;
    static PangoContext* ctx = fonts.newContext();
    const rt::FontRole role = roleOf(font);
    double s = size;
    while (s > size * 0.4 && !fits(ctx, text, role, s, width, height, bold, multiline)) s -= 1;
    return s;
}

}  // namespace author
