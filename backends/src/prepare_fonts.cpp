/*
 * Lays out and measures a sample line for each listed font role, then discards it, so that font
 * loading and shaping happen here first. Nothing is drawn or returned.
 */
#include "backends/prepare_fonts.h"

#include <pango/pangocairo.h>

#include "backends/fonts.h"

namespace backends {

void prepareFonts() {
    Fonts& fonts = Fonts::shared();
    PangoContext* ctx = fonts.newContext();
    const struct {
        rt::FontRole role;
        const char* text;
    } lines[] = {{rt::FontRole::Urdu, "اردو قاعدہ"},
                 {rt::FontRole::Latin, "English"},
                 {rt::FontRole::Hindi, "हिन्दी"},
                 {rt::FontRole::Emoji, "📖"}};
    for (const auto& line : lines) {
        // Pango lays out lazily: without the extents call below, the shaping might never run.
        PangoLayout* layout = makeLayout(ctx, line.text, line.role, 40, false);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);  // shapes the line
        g_object_unref(layout);
    }
    g_object_unref(ctx);
}

}  // namespace backends
