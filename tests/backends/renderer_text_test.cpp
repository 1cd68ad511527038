// Text in the three scripts and emoji pictures: each must come out as real ink in its font,
// and text sits in the middle of its box by its ink.
#include "backends/fonts.h"
#include "backends/renderer.h"
#include "render_fixture.h"

using namespace betest;

namespace {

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

struct ScriptCase {
    const char* name;
    const char* text;
    rt::FontRole role;
};
// CTest shows the case by name, not as a dump of its pointers.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptText : public RenderTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ScriptText, DrawsInkCentredInItsBox) {
    auto t = textField(GetParam().text, GetParam().role, 72);
    t->setPosition(25, 500);
    stage().addChild(t);
    Box box;
    int ink = inkCount(*snap(), &box);
    EXPECT_GT(ink, 800) << GetParam().name;
    ASSERT_FALSE(box.empty());
    // Centred both ways in the 700 × 300 box at (25, 500), by ink (within a few pixels).
    EXPECT_NEAR((box.y0 + box.y1) / 2.0, 650, 6) << GetParam().name;
    EXPECT_NEAR((box.x0 + box.x1) / 2.0, 375, 12) << GetParam().name;
    EXPECT_GE(box.y0, 500);
    EXPECT_LE(box.y1, 800);
}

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
    int reddish = 0;
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 300; ++x)
            if (red(bmp->at(x, y)) > 150 && green(bmp->at(x, y)) < 100) ++reddish;
    EXPECT_GT(reddish, 2000);  // a red apple, not a grey outline
}

TEST_F(RenderTest, SvgPictureIsDrawnAtItsSize) {
    std::string dir = ::testing::TempDir();
    std::string file = dir + "/square.svg";
    FILE* f = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(f);
    std::fputs("<svg xmlns='http://www.w3.org/2000/svg' width='20' height='10' viewBox='0 0 20 10'>"
               "<rect x='0' y='0' width='20' height='10' fill='#0000ff'/></svg>", f);
    std::fclose(f);
    rt::PictureData d;
    d.svg = "square.svg";
    d.width = 80;
    d.height = 40;
    auto p = std::make_shared<rt::Picture>(d, dir);
    p->setPosition(10, 10);
    stage().addChild(p);
    auto bmp = snap();
    EXPECT_EQ(bmp->at(50, 30), 0xFF0000FFu);
    EXPECT_EQ(inkCount(*bmp), 80 * 40);
}

TEST_F(RenderTest, LayoutIsBuiltOncePerTextRevision) {
    auto t = textField("الف", rt::FontRole::Urdu, 40);
    stage().addChild(t);
    backends::Renderer renderer;
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surf);
    renderer.draw(cr, stage());
    renderer.draw(cr, stage());
    EXPECT_EQ(renderer.stats().layoutsBuilt, 1u);
    t->setText("ب");
    renderer.draw(cr, stage());
    EXPECT_EQ(renderer.stats().layoutsBuilt, 2u);
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
}

TEST_F(RenderTest, BackgroundAndBorderFillTheBox) {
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
    EXPECT_EQ(bmp->at(60, 30), 0xFFFFEE00u);
    EXPECT_EQ(bmp->at(10, 30) & 0xFFFFFF, 0u);  // the border's left edge
    EXPECT_EQ(inkCount(*bmp), 100 * 40);
}

TEST_F(RenderTest, AlignmentIsAbsoluteForBothDirections) {
    struct Case { const char* text; rt::FontRole role; rt::TextAlign align; bool multiline; bool atLeft; };
    const Case cases[] = {
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Left, true, true},
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Right, true, false},
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Left, false, true},
        {"الف سے انار", rt::FontRole::Urdu, rt::TextAlign::Right, false, false},
        {"Alif", rt::FontRole::Latin, rt::TextAlign::Left, true, true},
        {"Alif", rt::FontRole::Latin, rt::TextAlign::Right, true, false},
    };
    for (const auto& c : cases) {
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
            EXPECT_LT(box.x0, 30) << c.text << " multiline " << c.multiline;
        } else {
            EXPECT_GT(box.x1, 670) << c.text << " multiline " << c.multiline;
        }
    }
}
