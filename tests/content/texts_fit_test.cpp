// Every text the child or a parent can see stands whole in its box. The renderer cuts a text to
// its box, and Nastaliq's stacked letters, marks and tails stand far taller than the type size,
// so a box sized by eye cuts the tops off kaf and gaf and the tails off ye, mim and lam. The
// pages are walked the way the app shows them and each shown text is laid out as the renderer
// lays it out (backends/src/text_layouts.cpp), with the app's own fonts.
#include <gtest/gtest.h>

#include <string>

#include <pango/pango.h>

#include <backends/fonts.h>
#include <rt/rt.h>
#include <rt/testing/harness.h>

#include "app/register_classes.h"

namespace {

bool shown(const rt::DisplayObject* o) {
    for (; o; o = o->parent())
        if (!o->visible() || o->alpha() <= 0) return false;
    return true;
}

std::string pathOf(const rt::DisplayObject* o) {
    std::string p;
    for (; o && o->parent(); o = o->parent()) p = (o->name().empty() ? "?" : o->name()) + (p.empty() ? "" : "." + p);
    return p;
}

class TextsFit {
public:
    TextsFit() : ctx_(backends::Fonts::shared().newContext()) {}
    ~TextsFit() { g_object_unref(ctx_); }

    // Fails the test for each shown text under `o` whose ink is taller than its box, or, on one
    // line, wider (a glyph's ink standing a little past its advance is the font's, not the box's).
    void check(rt::DisplayObject* o, const std::string& where) {
        if (auto* t = dynamic_cast<rt::TextField*>(o)) {
            if (t->text().empty() || !shown(t)) return;
            ++checked;
            const rt::TextData& f = t->format();
            PangoRectangle ink = inkOf(t->text(), f);
            EXPECT_TRUE(ink.height <= f.height + 1 && (f.multiline || ink.width <= f.width + 1))
                << where << ": " << pathOf(t) << " \"" << t->text() << "\" at " << f.size << " px: ink " << ink.width
                << " x " << ink.height << " in a box of " << f.width << " x " << f.height;
            return;
        }
        if (auto* c = dynamic_cast<rt::Container*>(o))
            for (int i = 0; i < c->numChildren(); ++i) check(c->getChildAt(i), where);
    }

    int checked = 0;

private:
    PangoRectangle inkOf(const std::string& text, const rt::TextData& f) {
        PangoLayout* layout = pango_layout_new(ctx_);
        PangoFontDescription* desc = pango_font_description_new();
        pango_font_description_set_family(desc, backends::Fonts::family(f.font));
        pango_font_description_set_absolute_size(desc, f.size * PANGO_SCALE);
        pango_font_description_set_weight(
            desc, f.bold && f.font == rt::FontRole::Latin ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_layout_set_font_description(layout, desc);
        pango_font_description_free(desc);
        pango_layout_set_auto_dir(layout, TRUE);
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
        if (f.multiline) {
            pango_layout_set_width(layout, static_cast<int>(f.width * PANGO_SCALE));
            pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        }
        PangoRectangle ink;
        pango_layout_get_pixel_extents(layout, &ink, nullptr);
        g_object_unref(layout);
        return ink;
    }

    PangoContext* ctx_;
};

}  // namespace

// All 173 pages in Urdu, and in each language the title screen, the first choice and the
// chapter list, whose labels change with it.
TEST(TextsFit, EveryShownTextStandsWholeInItsBox) {
    if (!backends::Fonts::shared().complete()) GTEST_SKIP() << "fonts missing: " << backends::Fonts::shared().missing();
    auto lib = rt::Library::load(LIBRARY_FILE);
    app::registerClasses(lib->classes());
    TextsFit fit;
    for (const char* lang : {"btnEnglish", "btnHindi", "btnUrdu"}) {
        SCOPED_TRACE(lang);
        rt::testing::Harness h{{.library = lib}};
        ASSERT_NE(h.start("Tarvel"), nullptr);
        h.advanceMs(200);
        ASSERT_TRUE(h.tap(std::string("mcLang.") + lang));
        h.advanceMs(100);
        fit.check(&h.stage(), "title screen");
        ASSERT_TRUE(h.tap("btnPlay"));
        h.advanceMs(400);
        fit.check(&h.stage(), "first choice");
        ASSERT_TRUE(h.tap("mcSelectionForChildren.mcSelection2"));
        h.advanceMs(300);
        fit.check(&h.stage(), "chapter list");
        if (std::string(lang) != "btnUrdu") continue;
        auto* con = h.findAs<rt::Clip>("mcCon");
        ASSERT_NE(con, nullptr);
        for (int page = 2; page <= con->totalFrames(); ++page) {
            con->gotoAndStop(page);
            h.advanceMs(600);  // delayed tools and the scroller's attachment
            fit.check(&h.stage(), "page " + std::to_string(page));
        }
    }
    EXPECT_GT(fit.checked, 3000);
}
