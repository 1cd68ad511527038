#include "backends/fonts.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <unistd.h>

#include <cstdio>

namespace backends {

namespace {
struct FontFile {
    const char* name;
    const char* package;  // the Debian package that installs it
};
const FontFile kFontFiles[] = {
    {"NotoNastaliqUrdu-Regular.ttf", "fonts-noto-core"},
    {"NotoSans-Regular.ttf", "fonts-noto-core"},
    {"NotoSans-Bold.ttf", "fonts-noto-core"},
    {"NotoSansDevanagari-Regular.ttf", "fonts-noto-core"},
    {"NotoColorEmoji.ttf", "fonts-noto-color-emoji"},
};

// The desktop's debug trace is standard error.
void traceToStderr(const std::string& line) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
}
}  // namespace

Fonts& Fonts::shared() {
    // Never destroyed: layouts made from it may live until the process ends.
    static Fonts* fonts = new Fonts(TOVRIKA_FONT_DIR, traceToStderr);
    return *fonts;
}

Fonts::Fonts(const std::string& directory, const std::function<void(const std::string&)>& trace) {
    FcConfig* config = FcConfigCreate();
    for (const FontFile& font : kFontFiles) {
        const std::string file = directory + "/" + font.name;
        if (::access(file.c_str(), R_OK) != 0 ||
            !FcConfigAppFontAddFile(config, reinterpret_cast<const FcChar8*>(file.c_str()))) {
            complete_ = false;
            missing_ += (missing_.empty() ? "" : ", ") + file;
            // The child sees no message; whoever looks at the trace learns why texts show boxes.
            if (trace)
                trace("fonts: cannot read " + file + "; texts in it fall back to other fonts (install " + font.package +
                      ")");
        }
    }
    map_ = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
    pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_), config);
    FcConfigDestroy(config);  // the font map keeps its own reference
}

Fonts::~Fonts() { g_object_unref(map_); }

PangoContext* Fonts::newContext() const {
    PangoContext* ctx = pango_font_map_create_context(map_);
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    pango_cairo_context_set_font_options(ctx, opts);
    cairo_font_options_destroy(opts);
    pango_context_set_round_glyph_positions(ctx, FALSE);
    return ctx;
}

const char* Fonts::family(rt::FontRole role) {
    switch (role) {
        case rt::FontRole::Urdu:
            return "Noto Nastaliq Urdu";
        case rt::FontRole::Hindi:
            return "Noto Sans Devanagari";
        case rt::FontRole::Emoji:
            return "Noto Color Emoji";
        case rt::FontRole::Latin:
            break;
    }
    return "Noto Sans";
}

PangoLayout* makeLayout(PangoContext* ctx, const std::string& text, rt::FontRole role, double pixelSize, bool bold) {
    PangoLayout* layout = pango_layout_new(ctx);
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, Fonts::family(role));
    pango_font_description_set_absolute_size(desc, pixelSize * PANGO_SCALE);
    // Only Noto Sans has a bold file in the font set; the others stay regular.
    pango_font_description_set_weight(desc,
                                      bold && role == rt::FontRole::Latin ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    // Each paragraph takes its direction from its first strong letter, so Urdu with digits
    // reads right to left.
    pango_layout_set_auto_dir(layout, TRUE);
    pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace backends
