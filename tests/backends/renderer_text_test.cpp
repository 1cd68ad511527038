// Text in the three scripts and emoji pictures: each must come out as real ink in its font,
// and text sits in the middle of its box by its ink.
#include "backends/fonts.h"
#include "backends/renderer.h"
#include "render_fixture.h"
#include "scratch_dir.h"

using namespace betest;

namespace {

// Builds black, centred text in a 700 × 300 box and leaves the position to the caller. A test that
// needs another alignment reads format() back, changes the copy and sets it again, as the
// alignment test does.
std::shared_ptr<rt::TextField> textField(const std::string& text, rt::FontRole role, double size) {
    auto t = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.font = role;
    f.size = size;
    f.width = 700;
    f.height = 300;
    f.align = rt::TextAlign::Center;
    f.color = 0x000000;
    t->setFormat(f);
    t->setText(text);
    return t;
}

}  // namespace

TEST(Fonts, EveryFileOfTheFontSetIsPresent) {
    EXPECT_TRUE(backends::Fonts::shared().complete()) << backends::Fonts::shared().missing();
}

// The pointers refer to string literals, which live as long as the program, so copying a case is
// cheap and cannot leave them dangling. The name also becomes part of the test's name, so it must
// be unique and made of ASCII letters, digits or underscores.
struct ScriptCase {
    const char* name;
    const char* text;
    rt::FontRole role;
};
// CTest shows the case by name, not as a dump of its pointers.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

// The fixture brings the runtime and snap(), and the interface adds GetParam(); together they let
// each script run as a test of its own, with a fresh stage.
class ScriptText : public RenderTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptText, DrawsInkCentredInItsBox) {
    auto t = textField(GetParam().text, GetParam().role, 72);
    t->setPosition(25, 500);
    stage().addChild(t);
    Box box;
    // The bitmap that snap() returns lives until the end of this statement, long enough for
    // inkCount to read it; the counts and bounds kept afterwards are plain values.
    int ink = inkCount(*snap(), &box);
    EXPECT_GT(ink, 800) << GetParam().name;
    // With no ink the bounds keep their start values, x0 at 1 << 30 and x1 at -1. Their mean says
    // nothing, so the test stops here.
    ASSERT_FALSE(box.empty());
    // Centred both ways in the 700 × 300 box at (25, 500), by ink (within a few pixels).
    EXPECT_NEAR((box.y0 + box.y1) / 2.0, 650, 6) << GetParam().name;
    // The middle is 25 + 700 / 2 = 375 across, just as 500 + 300 / 2 gives 650 down. The
    // horizontal tolerance is twice the vertical one.
    EXPECT_NEAR((box.x0 + box.x1) / 2.0, 375, 12) << GetParam().name;
    EXPECT_GE(box.y0, 500);
    // The bounds are inclusive, so the last row of the box is 799; allowing 800 leaves one row of
    // slack.
    EXPECT_LE(box.y1, 800);
}

// The last argument names each instance after its case, giving names that end in /Urdu or /Emoji
// instead of an index, so a single script can be picked with a test filter.
INSTANTIATE_TEST_SUITE_P(Scripts, ScriptText,
                         ::testing::Values(ScriptCase{"Urdu", "الف سے انار", rt::FontRole::Urdu},
                                           ScriptCase{"Hindi", "नमस्ते दुनिया", rt::FontRole::Hindi},
                                           ScriptCase{"English", "Alif Bay", rt::FontRole::Latin},
                                           ScriptCase{"Emoji", "🍎", rt::FontRole::Emoji}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RenderTest, UrduUsesTheNastaliqFile) {
    // Nastaliq words slope and stack far taller than the same word in a plain Naskh face;
    // the only Urdu-capable file in the set is the Nastaliq one, so the word must be tall.
    auto t = textField("مشکل", rt::FontRole::Urdu, 60);
    stage().addChild(t);
    Box box;
    inkCount(*snap(), &box);
    ASSERT_FALSE(box.empty());
    // Both ends are inclusive, so a difference above 60 means at least 62 inked rows, more than
    // the font size itself.
    EXPECT_GT(box.y1 - box.y0, 60);
}

TEST_F(RenderTest, EmojiPictureIsInColourAndFitsItsBox) {
    rt::PictureData d;
    d.emoji = "🍎";
    d.width = 200;
    d.height = 200;
    auto p = std::make_shared<rt::Picture>(d, "");
    p->setPosition(100, 100);
    stage().addChild(p);
    auto bmp = snap();
    Box box;
    EXPECT_GT(inkCount(*bmp, &box), 5000);
    EXPECT_GE(box.x0, 100);
    EXPECT_LE(box.x1, 300);
    EXPECT_GE(box.y0, 100);
    EXPECT_LE(box.y1, 300);
    // White has a green of 255 and a grey has equal channels, so neither can pass both limits.
    // Only strongly red pixels are counted, which a glyph drawn in one grey tone could never
    // supply.
    int reddish = 0;
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x)
            if (red(bmp->at(x, y)) > 150 && green(bmp->at(x, y)) < 100) ++reddish;
    EXPECT_GT(reddish, 2000);  // a red apple, not a grey outline
}

TEST_F(RenderTest, SvgPictureIsDrawnAtItsSize) {
    // Declared before the picture, so the folder is destroyed after it and the file is there for
    // the snapshot.
    ScratchDir scratch("svg-picture");  // another test run may be writing its own copy meanwhile
    std::string dir = scratch.path().string();
    std::string file = dir + "/square.svg";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs(
        "<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
        "<rect x='0' y='0' width='20' height='10' fill='#0000ff'/></svg>",
        f);
    // Closing flushes the buffered text to disk. Before that the file could still be empty or cut
    // short when the picture is read.
    std::fclose(f);
    rt::PictureData d;
    d.svg = "square.svg";
    d.width = 80;
    d.height = 40;
    auto p = std::make_shared<rt::Picture>(d, dir);
    p->setPosition(10, 10);
    stage().addChild(p);
    auto bmp = snap();
    // The drawing is 20 × 10 units in an 80 × 40 picture, a scale of 4 both ways. Placed at (10,
    // 10) it covers x 10..89 and y 10..49, so (50, 30) is in its middle.
    EXPECT_EQ(bmp->at(50, 30), 0xFF0000FFu);
    // An exact count works because all four edges fall on whole pixels. A wrong scale, or an edge
    // smeared over a neighbouring pixel, would change the 3200.
    EXPECT_EQ(inkCount(*bmp), 80 * 40);
}

TEST_F(RenderTest, PicturesAreRasterisedOncePerContentAndPixelSize) {
    rt::PictureData d;
    d.emoji = "🍎";
    d.width = 120;
    d.height = 120;
    auto a = std::make_shared<rt::Picture>(d, "");
    auto b = std::make_shared<rt::Picture>(d, "");
    b->setPosition(300, 0);
    stage().addChild(a);
    stage().addChild(b);
    // One renderer serves all the frames, because the counts read below add up over its lifetime.
    // A new renderer for each frame would start again from zero and hide a picture drawn twice.
    backends::Renderer renderer;
    drawWith(renderer, stage());
    drawWith(renderer, stage());
    EXPECT_EQ(renderer.stats().picturesRasterised, 1u);  // two frames, two copies of one picture
    b->setPosition(320, 40);
    drawWith(renderer, stage());
    EXPECT_EQ(renderer.stats().picturesRasterised, 1u);  // moving is no reason to redraw it
    // At scale 2 this copy covers 240 × 240 pixels, while the other stays at 120 × 120. Only the
    // larger size is new, so the count rises by one and not by two.
    b->setScale(2);
    drawWith(renderer, stage());
    EXPECT_EQ(renderer.stats().picturesRasterised, 2u);  // more pixels: a sharper copy
}

// Counts layouts over three draws into one surface. What lands on the surface doesn't matter here:
// the second draw must reuse the layout of the first, and only new text may cause another build.
TEST_F(RenderTest, LayoutIsBuiltOncePerTextRevision) {
    auto t = textField("الف", rt::FontRole::Urdu, 40);
    stage().addChild(t);
    backends::Renderer renderer;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surf);
    renderer.draw(cr, stage());
    renderer.draw(cr, stage());
    EXPECT_EQ(renderer.stats().layoutsBuilt, 1u);
    // This is the only change between the second draw and the third, so the extra layout can come
    // from nothing else.
    t->setText("ب");
    renderer.draw(cr, stage());
    EXPECT_EQ(renderer.stats().layoutsBuilt, 2u);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

TEST_F(RenderTest, BackgroundAndBorderFillTheBox) {
    // No text is set, so the ink counted below comes from the background and the border alone.
    auto t = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.width = 100;
    f.height = 40;
    f.hasBackground = true;
    f.background = 0xFFEE00;
    f.border = true;
    t->setFormat(f);
    t->setPosition(10, 10);
    stage().addChild(t);
    auto bmp = snap();
    // The box covers x 10..109 and y 10..49, so this point is inside it, well away from the
    // border.
    EXPECT_EQ(bmp->at(60, 30), 0xFFFFEE00u);
    EXPECT_EQ(bmp->at(10, 30) & 0xFFFFFF, 0u);  // the border's left edge
    // The background and border together colour exactly 4000 pixels: no gap between them, and no
    // border line falling outside the box.
    EXPECT_EQ(inkCount(*bmp), 100 * 40);
}

// Left must mean the left edge for right-to-left text too, and Right the right edge. The Urdu rows
// check this with and without multiline, as the result must not depend on that setting.
TEST_F(RenderTest, AlignmentIsAbsoluteForBothDirections) {
    struct Case {
        const char* text;
        rt::FontRole role;
        rt::TextAlign align;
        bool multiline;
        bool atLeft;
    };
    const Case cases[] = {
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Left, true, true},
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Right, true, false},
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Left, false, true},
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Right, false, false},
        {"Alif", rt::FontRole::Latin, rt::TextAlign::Left, true, true},
        {"Alif", rt::FontRole::Latin, rt::TextAlign::Right, true, false},
    };
    for (const auto& c : cases) {
        // Takes out the field of the previous case, whose ink would otherwise widen the bounds
        // measured here.
        stage().removeChildren();
        auto t = textField(c.text, c.role, 40);
        rt::TextData f = t->format();
        f.align = c.align;
        f.multiline = c.multiline;
        t->setFormat(f);
        stage().addChild(t);
        Box box;
        inkCount(*snap(), &box);
        ASSERT_FALSE(box.empty()) << c.text;
        if (c.atLeft) {
            // The field is 700 wide and is not moved from the stage's left edge, so 30 and 670
            // each leave 30 px between the ink and the edge it should lean on.
            EXPECT_LT(box.x0, 30) << c.text << " multiline " << c.multiline;
        } else {
            EXPECT_GT(box.x1, 670) << c.text << " multiline " << c.multiline;
        }
    }
}

namespace {

// An input field covering x 100..399 and y 100..159, with no background or border set. An empty
// one therefore shows no ink until the caret appears, and the blue lets a test compare the caret
// with the text colour.
std::shared_ptr<rt::TextField> inputField(const std::string& text, rt::TextAlign align) {
    auto t = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.input = true;
    f.size = 40;
    f.width = 300;
    f.height = 60;
    f.align = align;
    f.color = 0x0000FF;
    t->setFormat(f);
    t->setText(text);
    t->setPosition(100, 100);
    return t;
}

}  // namespace

TEST_F(RenderTest, FocusedInputFieldShowsAThinCaretAfterItsText) {
    struct Case {
        const char* text;
        rt::TextAlign align;
    };
    const Case cases[] = {{"", rt::TextAlign::Left},
                          {"", rt::TextAlign::Center},
                          {"", rt::TextAlign::Right},
                          {"42", rt::TextAlign::Left},
                          {"42", rt::TextAlign::Center}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" align " + std::to_string(static_cast<int>(c.align)));
        stage().removeChildren();
        auto t = inputField(c.text, c.align);
        stage().addChild(t);
        // Each case starts without focus, so the first snapshot measures the text alone as the
        // baseline for the caret.
        stage().setFocus(nullptr);
        Box textOnly;
        int unfocused = inkCount(*snap(), 100, 100, 300, 60, &textOnly);
        if (!*c.text) {
            EXPECT_EQ(unfocused, 0) << "no caret without the focus";
        }

        stage().setFocus(t.get());
        auto bmp = snap();
        Box all;
        int focused = inkCount(*bmp, &all);
        EXPECT_GT(focused, unfocused + 40) << "a caret of at least 2 × 20 px";
        // The whole stage and the box alone must hold the same amount of ink; a caret sticking out
        // of the box would make the first count larger.
        EXPECT_EQ(inkCount(*bmp, 100, 100, 300, 60), focused) << "the caret stays in the box";
        // The caret is the rightmost ink (the digits are left to right) and is in the text colour.
        int caretX = all.x1;
        if (!textOnly.empty()) {
            EXPECT_GT(caretX, textOnly.x1);
        }
        // For an empty field this bounds the caret's own width: a difference of 3 between
        // inclusive ends is at most four columns. With text it bounds the distance from the last
        // text column to the caret's right edge, so the gap and the caret share 12 px.
        EXPECT_LE(all.x1 - (textOnly.empty() ? all.x0 : textOnly.x1), textOnly.empty() ? 3 : 12);
        // One column in from the right edge still lies on a caret two or more pixels wide, and row
        // 130 is halfway down the box. The mask drops the alpha byte.
        EXPECT_EQ(bmp->at(caretX - 1, 130) & 0xFFFFFF, 0x0000FFu);
        // Left gives the first column, 100; right the last, 100 + 300 - 1 = 399; centre 100 + 300
        // / 2 = 250. These hold only for an empty field, since text pushes the caret along.
        int expectX = c.align == rt::TextAlign::Left ? 100 : c.align == rt::TextAlign::Right ? 399 : 250;
        if (!*c.text) {
            EXPECT_NEAR(caretX, expectX, 3);
        }
    }
}

TEST_F(RenderTest, FocusChangeRedrawsThroughTheDirtyMark) {
    auto t = inputField("", rt::TextAlign::Left);
    stage().addChild(t);
    backends::Renderer renderer;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surf);
    EXPECT_TRUE(renderer.drawIfDirty(cr, stage()));
    // Shows that drawing used up the dirty mark. Without this step the two draws after the focus
    // changes would prove nothing, as the stage might simply have stayed dirty.
    EXPECT_FALSE(renderer.drawIfDirty(cr, stage()));
    stage().setFocus(t.get());
    EXPECT_TRUE(renderer.drawIfDirty(cr, stage())) << "the caret appears";
    stage().setFocus(nullptr);
    EXPECT_TRUE(renderer.drawIfDirty(cr, stage())) << "the caret goes";
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

TEST_F(RenderTest, StrokesALittlePastTheBoxAreDrawnWhole) {
    // A centred Urdu word in a box 12 px narrower than its ink (as a Nastaliq gaf reaches past
    // its advance): the pixels outside the box are drawn, none is cut.
    auto t = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.font = rt::FontRole::Urdu;
    f.size = 80;
    f.align = rt::TextAlign::Center;
    f.width = 700;
    f.height = 200;
    t->setFormat(f);
    t->setText("گنتی");
    t->setPosition(25, 300);
    stage().addChild(t);
    Box wide;
    // The 700 px box gives the word ample room, so this count and these bounds serve as the uncut
    // reference for the narrow box.
    const int whole = inkCount(*snap(), &wide);
    ASSERT_GT(whole, 500);
    const int inkWidth = wide.x1 - wide.x0 + 1;
    // Centred ink then overhangs the box by about 6 px on each side.
    f.width = inkWidth - 12;
    // A precondition of the test: the overhang has to be smaller than the clip margin at this font
    // size, or cutting the word would be correct behaviour.
    ASSERT_LT(12, backends::Renderer::kTextClipMargin * f.size);
    t->setFormat(f);
    t->setPosition(200, 300);
    Box narrow;
    // The integer division allows a difference of about 2 percent, for instance 100 pixels in
    // 5000.
    EXPECT_NEAR(inkCount(*snap(), &narrow), whole, whole / 50) << "only anti-aliasing differs";
    EXPECT_TRUE(narrow.x0 < 200 || narrow.x1 >= 200 + f.width) << "the ink stands past the box";
    EXPECT_GE(narrow.x1 - narrow.x0 + 1, inkWidth - 2) << "and is as wide as ever";
}

TEST_F(RenderTest, TextIsClippedToItsBox) {
    // Overlong labels in small boxes, between neighbours that must stay clean.
    struct Case {
        const char* text;
        rt::FontRole role;
        rt::TextAlign align;
        bool multiline;
    };
    const Case cases[] = {
        {"An overlong label that runs on and on", rt::FontRole::Latin, rt::TextAlign::Left, false},
        {"An overlong label that runs on and on", rt::FontRole::Latin, rt::TextAlign::Center, false},
        {"الف سے انار اور بکری کا بچہ", rt::FontRole::Urdu, rt::TextAlign::Right, false},
        {"Many words wrapping onto more lines than the box holds", rt::FontRole::Latin, rt::TextAlign::Left, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        stage().removeChildren();
        auto t = std::make_shared<rt::TextField>();
        rt::TextData f;
        f.font = c.role;
        f.size = 48;
        f.width = 200;
        f.height = 40;  // shorter than the letters: Nastaliq and wrapped lines overflow downwards too
        f.align = c.align;
        f.multiline = c.multiline;
        t->setFormat(f);
        t->setText(c.text);
        t->setPosition(200, 300);
        stage().addChild(t);
        auto bmp = snap();
        // The margin grows with the font size and is cut down to whole pixels. The area checked
        // next extends by it on all four sides, hence the 2 * m in its width and height.
        const int m = static_cast<int>(backends::Renderer::kTextClipMargin * f.size);
        int inside = inkCount(*bmp, 200 - m, 300 - m, 200 + 2 * m, 40 + 2 * m);
        EXPECT_GT(inkCount(*bmp, 200, 300, 200, 40), 200) << "the part inside the box is drawn";
        EXPECT_EQ(inkCount(*bmp), inside) << "nothing beyond the box's margin";
        // Looks at the strips right of x = 400 + m and left of 200 - m, where neighbours would
        // stand. inkCount stops at the bitmap's edge, so the width of 750 may run past it; a sum
        // below 1 means both strips are empty.
        EXPECT_LT(inkCount(*bmp, 200 + 200 + m, 0, 750, 1334) + inkCount(*bmp, 0, 0, 200 - m, 1334), 1);
    }
}
