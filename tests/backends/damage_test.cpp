// Drawing only what changed gives the picture a whole redraw gives: each kind of change to the
// tree, one after another on one stage, drawn both ways and compared.
#include <functional>

#include "render_fixture.h"
#include "two_ways.h"

using namespace betest;

namespace {

// Every label gets the same 200 by 50 box whatever its text, so an empty one still has a size and
// a new text leaves the set width and height alone.
std::shared_ptr<rt::TextField> label(const std::string& text, double x, double y) {
    auto t = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.size = 30;
    f.width = 200;
    f.height = 50;
    t->setFormat(f);
    t->setText(text);
    t->setPosition(x, y);
    return t;
}

}  // namespace

// The steps are cumulative: each starts from the tree and the picture the step before left. The
// tree is not rebuilt for the second window size either, which begins with the square `a` already
// turned and the confetti already shifted.
TEST_F(RenderTest, DrawingOnlyTheChangesMatchesAWholeRedraw) {
    auto card = std::make_shared<rt::Container>();
    auto face = filledRect(0, 0, 220, 140, 0xFFE8A3);
    card->addChild(face);
    auto caption = label("card", 10, 40);
    card->addChild(caption);
    // The shadow paints outside the card's own 220 by 140 rectangle, so a change to the card or to
    // a child inside it can alter pixels beyond the child's bounds.
    rt::DropShadow shadow;
    shadow.distance = 6;
    shadow.blurX = shadow.blurY = 10;
    card->setFilters({shadow});
    card->setPosition(100, 200);
    stage().addChild(card);
    auto a = filledRect(0, 0, 80, 80, 0xCC0000);
    a->setPosition(400, 300);
    stage().addChild(a);
    // Covers 440 to 520 across and 340 to 420 down, over the corner of `a`, which ends at 480,
    // 380. Moving `a` therefore means drawing part of `b` again on top of it.
    auto b = filledRect(0, 0, 80, 80, 0x0000CC);
    b->setPosition(440, 340);
    stage().addChild(b);
    auto masked = filledRect(0, 0, 300, 300, 0x00AA00);
    masked->setPosition(100, 700);
    auto window = filledRect(0, 0, 100, 100, 0);
    window->setPosition(120, 720);
    stage().addChild(masked);
    stage().addChild(window);
    // Only the overlap shows: 120 to 220 across and 720 to 820 down at first. Moving the mask to
    // 220, 820 must clear that area and uncover another one, though the masked object itself stays
    // where it is.
    masked->setMask(window);
    auto canvas = std::make_shared<rt::Shape>();
    canvas->graphics().lineStyle(18, 0x222222);
    canvas->graphics().moveTo(450, 700);
    stage().addChild(canvas);
    // Empty at first, so that taking the focus adds a caret and no text.
    auto field = label("", 400, 1100);
    rt::TextData input = field->format();
    input.input = true;
    field->setFormat(input);
    stage().addChild(field);

    std::vector<std::shared_ptr<rt::Shape>> confetti;
    // Ten to a row, 71 apart, in six rows 203 apart: the last piece lands at 659, 1055, so the
    // pieces are spread over nearly the whole stage.
    for (int i = 0; i < 60; ++i) {
        confetti.push_back(filledRect(0, 0, 6, 6, 0x00AA00 + i * 3));
        confetti.back()->setPosition(20 + (i % 10) * 71, 40 + (i / 10) * 203);
        stage().addChild(confetti.back());
    }
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // The order matters, as `b` must be removed before it is added again and the strokes must grow
    // before they are cleared. The changes capture the objects above by reference.
    const Step steps[] = {
        {"nothing", [] {}},
        {"a move", [&] { a->setPosition(420, 330); }},
        {"a move under another object", [&] { b->setX(460); }},
        {"a change of drawing order", [&] { stage().setChildIndex(a.get(), stage().numChildren() - 1); }},
        {"a removal", [&] { stage().removeChild(b.get()); }},
        {"an addition", [&] { stage().addChild(b); }},
        {"a fade, half way", [&] { card->setAlpha(0.5); }},
        {"a fade, further", [&] { card->setAlpha(0.2); }},
        {"a fade back", [&] { card->setAlpha(1); }},
        {"a text inside a shadowed card", [&] { caption->setText("a new caption"); }},
        {"a child inside a shadowed card moves", [&] { caption->setY(60); }},
        {"the shadowed card moves", [&] { card->setPosition(140, 260); }},
        {"hidden", [&] { a->setVisible(false); }},
        {"shown", [&] { a->setVisible(true); }},
        {"the mask moves", [&] { window->setPosition(220, 820); }},
        {"the masked object moves", [&] { masked->setX(60); }},
        {"a stroke grows", [&] { canvas->graphics().lineTo(520, 760); }},
        {"a stroke grows again", [&] { canvas->graphics().lineTo(600, 720); }},
        {"a stroke grows past the size drawn through a cache",
         [&] {
             // Thirty more segments in a zigzag, x from 450 to 595 and y between 700 and 754.
             for (int i = 0; i < 30; ++i) canvas->graphics().lineTo(450 + i * 5, 700 + (i % 7) * 9);
         }},
        {"a long stroke grows", [&] { canvas->graphics().lineTo(610, 690); }},
        {"a long stroke grows again", [&] { canvas->graphics().lineTo(630, 700); }},
        {"a stroke is cleared", [&] { canvas->graphics().clear(); }},
        {"the field takes the focus (its caret)", [&] { stage().setFocus(field.get()); }},
        {"typing", [&] { field->setText("12"); }},
        {"the field loses the focus", [&] { stage().setFocus(nullptr); }},
        {"rotated and scaled",
         [&] {
             // The 80-pixel square becomes 120 a side and, turned by 30 degrees, needs upright
             // bounds about 164 wide.
             a->setRotation(30);
             a->setScale(1.5);
         }},
        {"many small objects move at once, all over",
         [&] {
             // The shift is relative and larger than a 6-pixel piece, so old and new places never
             // overlap and both need drawing.
             for (auto& c : confetti) c->setPosition(c->x() + 13, c->y() + 7);
         }},
    };
    // The second size scales the 750 by 1334 stage by 1.792, which leaves about 1.47 rows over, or
    // 0.74 of a pixel above the picture.
    for (auto size : {std::pair{750, 1334}, {1344, 2392}}) {
        SCOPED_TRACE(std::to_string(size.first) + " x " + std::to_string(size.second));
        TwoWays both(size.first, size.second);
        EXPECT_EQ(both.frame(stage()), "") << "the first frame";
        for (const Step& s : steps) {
            s.change();
            EXPECT_EQ(both.frame(stage()), "") << s.what;
        }
    }
}

// A frame with no change draws nothing; a small change redraws little of the window.
TEST_F(RenderTest, OnlyTheChangedAreaIsRedrawn) {
    auto still = filledRect(0, 0, 600, 600, 0x336699);
    stage().addChild(still);
    auto dot = filledRect(0, 0, 10, 10, 0xCC0000);
    dot->setPosition(700, 1200);
    stage().addChild(dot);
    auto stroke = std::make_shared<rt::Shape>();
    stroke->graphics().lineStyle(10, 0);
    stroke->graphics().moveTo(100, 800);
    // The remainders scatter the points over 100 to 599 across and 800 to 1199 down, so the whole
    // stroke's extent is far larger than one segment.
    for (int i = 0; i < 200; ++i) stroke->graphics().lineTo(100 + (i * 37) % 500, 800 + (i * 53) % 400);
    stage().addChild(stroke);
    TwoWays both(750, 1334);
    ASSERT_EQ(both.frame(stage()), "");
    EXPECT_EQ(both.frame(stage()), "");
    EXPECT_FALSE(both.drewLast());
    dot->setX(690);
    ASSERT_EQ(both.frame(stage()), "");
    backends::PixelRect d = both.lastDamage();
    // The dot's old and new places together span 20 by 10 pixels; the limit allows five more on
    // each side.
    EXPECT_LE(d.w * d.h, 30 * 20) << d.x << "," << d.y << " " << d.w << "x" << d.h;
    // A new segment of a long stroke: only the segment, not the stroke's whole extent.
    const rt::GraphicsCommand pen = stroke->graphics().commands().back();
    // Goes on from the last point, 463, 947, to 493, 977. With a width of 10 that is about 40 by
    // 40 pixels, well under the limit of 70 by 70.
    stroke->graphics().lineTo(pen.a + 30, pen.b + 30);
    ASSERT_EQ(both.frame(stage()), "");
    d = both.lastDamage();
    EXPECT_LE(d.w * d.h, 70 * 70) << d.x << "," << d.y << " " << d.w << "x" << d.h;
}

// A stroke drawn one segment a frame, as under a finger, through the size from which a shape is
// drawn through its own cache, compared only now and then (the whole redraw meets the cache
// with many segments at once).
TEST_F(RenderTest, AStrokeGrownSegmentBySegmentMatchesAWholeRedraw) {
    auto holder = std::make_shared<rt::Container>();
    // Fractional, so the stroke's whole-number points do not fall on whole stage pixels.
    holder->setPosition(33.3, 280.7);
    stage().addChild(holder);
    auto stroke = std::make_shared<rt::Shape>();
    holder->addChild(stroke);
    stroke->graphics().moveTo(200, 200);
    stroke->graphics().lineStyle(20, 0x6633CC, 1);
    TwoWays both(1344, 2392);
    ASSERT_EQ(both.frame(stage()), "");
    for (int i = 1; i <= 60; ++i) {
        stroke->graphics().lineTo(200 + i * 5.0, 200 + (i % 7) * 9.0);
        if (i % 10) {
            // Still draws the changes, so an error left by any of the nine uncompared frames can
            // show at the next tenth.
            both.frame(stage(), false);
            continue;
        }
        EXPECT_EQ(both.frame(stage()), "") << "after " << i << " segments";
    }
}
