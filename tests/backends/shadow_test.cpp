// Drop shadows: one blurred mask serves every object that looks the same, on this page and on
// the next visit, and the blur falls off evenly on every side.
#include "render_fixture.h"

using namespace betest;

namespace {

std::shared_ptr<rt::Container> card(const std::string& caption, double x, double y) {
    auto c = std::make_shared<rt::Container>();
    c->addChild(filledRect(0, 0, 120, 80, 0xFFFFFF));
    auto t = std::make_shared<rt::TextField>();
    rt::TextData f;
    f.size = 24;
    f.width = 120;
    f.height = 80;
    f.align = rt::TextAlign::Center;
    t->setFormat(f);
    t->setText(caption);
    c->addChild(t);
    rt::DropShadow s;
    s.distance = 8;
    s.blurX = s.blurY = 12;
    c->setFilters({s});
    c->setPosition(x, y);
    return c;
}

}  // namespace

TEST_F(RenderTest, ObjectsThatLookAlikeShareOneShadowOnEveryVisit) {
    backends::Renderer renderer;
    auto a = card("one", 100, 100), b = card("one", 400, 600);
    stage().addChild(a);
    stage().addChild(b);
    rt::Bitmap first = drawWith(renderer, stage());
    EXPECT_EQ(renderer.stats().shadowsRendered, 1u);
    // Each casts it beside itself, down and to the right.
    EXPECT_GT(inkCount(first, 222, 110, 12, 80), 200);
    EXPECT_GT(inkCount(first, 522, 610, 12, 80), 200);
    EXPECT_EQ(inkCount(first, 80, 80, 15, 15), 0);
    // Leaving the page and coming back builds new objects that look the same.
    stage().removeChildren();
    stage().addChild(card("one", 100, 100));
    stage().addChild(card("one", 400, 600));
    rt::Bitmap again = drawWith(renderer, stage());
    EXPECT_EQ(renderer.stats().shadowsRendered, 1u);
    EXPECT_EQ(again.pixels, first.pixels);
    // Another caption is another look.
    stage().addChild(card("two", 100, 1000));
    drawWith(renderer, stage());
    EXPECT_EQ(renderer.stats().shadowsRendered, 2u);
}

TEST_F(RenderTest, AShadowFallsOffEvenlyOnEverySide) {
    auto s = filledRect(0, 0, 100, 100, 0xFFFFFF);
    s->setPosition(300, 300);
    rt::DropShadow f;
    f.distance = 0;
    f.blurX = f.blurY = 16;
    s->setFilters({f});
    stage().addChild(s);
    backends::Renderer renderer;
    rt::Bitmap b = drawWith(renderer, stage());
    // Outward from each edge of the square the shadow lightens step by step, the same on all
    // four sides, and is gone within the blur.
    int previous = -1;
    for (int k = 0; k <= 18; ++k) {
        SCOPED_TRACE(k);
        const int left = red(b.at(299 - k, 350)), right = red(b.at(400 + k, 350));
        const int top = red(b.at(350, 299 - k)), bottom = red(b.at(350, 400 + k));
        EXPECT_NEAR(left, right, 1);
        EXPECT_NEAR(top, bottom, 1);
        EXPECT_NEAR(left, top, 1);
        EXPECT_GE(left, previous);
        previous = left;
    }
    EXPECT_LT(red(b.at(299, 350)), 200);  // dark at the edge
    EXPECT_EQ(red(b.at(299 - 18, 350)), 255);
}
