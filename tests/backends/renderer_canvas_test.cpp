// Shapes: strokes and fills, and the growing-canvas cache that draws only what was appended.
#include "backends/renderer.h"
#include "render_fixture.h"

using namespace betest;

namespace {

int differingPixels(const rt::Bitmap& a, const rt::Bitmap& b) {
    int n = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        uint32_t x = a.pixels[i], y = b.pixels[i];
        for (int s = 0; s < 32; s += 8)
            if (std::abs(static_cast<int>((x >> s) & 0xFF) - static_cast<int>((y >> s) & 0xFF)) > 8) {
                ++n;
                break;
            }
    }
    return n;
}

}  // namespace

TEST_F(RenderTest, StrokesHaveRoundCapsAndFillsSitUnderTheirOutline) {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics();
    g.lineStyle(20, 0x0000FF);
    g.moveTo(100, 100);
    g.lineTo(300, 100);
    g.beginFill(0xFF0000);
    g.lineStyle(4, 0x000000);
    g.drawCircle(400, 400, 50);
    g.endFill();
    stage().addChild(s);
    auto bmp = snap();
    EXPECT_EQ(bmp->at(200, 100), 0xFF0000FFu);
    EXPECT_EQ(blue(bmp->at(92, 100)), 0xFF);      // the round cap reaches past the end point
    EXPECT_TRUE(isWhite(bmp->at(92, 91)));        // but a square cap's corner would be here
    EXPECT_EQ(bmp->at(400, 400), 0xFFFF0000u);    // fill inside
    EXPECT_EQ(bmp->at(450, 400) & 0xFFFFFF, 0u);  // outline on top of the fill's edge
}

TEST_F(RenderTest, CurvesRoundRectsAndEllipsesFill) {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics();
    g.beginFill(0x00FF00);
    g.drawRoundRect(0, 0, 100, 100, 40);
    g.drawEllipse(200, 0, 100, 50);
    g.moveTo(400, 0);
    g.curveTo(500, 100, 600, 0);
    g.lineTo(400, 0);
    g.endFill();
    stage().addChild(s);
    auto bmp = snap();
    EXPECT_TRUE(isWhite(bmp->at(1, 1)));  // a rounded corner is cut off
    EXPECT_EQ(bmp->at(50, 50), 0xFF00FF00u);
    EXPECT_EQ(bmp->at(250, 25), 0xFF00FF00u);
    EXPECT_TRUE(isWhite(bmp->at(202, 2)));     // outside the ellipse
    EXPECT_EQ(bmp->at(500, 20), 0xFF00FF00u);  // inside the curve's bowl
    EXPECT_TRUE(isWhite(bmp->at(500, 70)));    // the curve peaks at y = 50
}

TEST_F(RenderTest, GrowingCanvasDrawsOnlyAppendedSegments) {
    auto s = std::make_shared<rt::Shape>();
    auto& g = s->graphics();
    g.lineStyle(12, 0x333333);
    g.moveTo(100, 300);
    for (int i = 1; i <= 100; ++i) g.lineTo(100 + i * 4, 300 + (i % 10) * 8);
    stage().addChild(s);
    backends::Renderer cached;
    drawWith(cached, stage());
    const auto first = cached.stats();
    EXPECT_EQ(first.shapeCommands, g.commands().size());

    // One finger move: one segment drawn, into the same surface.
    g.lineTo(510, 330);
    rt::Bitmap afterMove = drawWith(cached, stage());
    EXPECT_EQ(cached.stats().shapeCommands - first.shapeCommands, 1u);
    EXPECT_EQ(cached.stats().shapeCacheRebuilds, first.shapeCacheRebuilds);

    // Nothing new: nothing drawn into the cache.
    drawWith(cached, stage());
    EXPECT_EQ(cached.stats().shapeCommands - first.shapeCommands, 1u);

    // And the picture is the one a renderer drawing everything anew makes.
    backends::Renderer fresh;
    EXPECT_LT(differingPixels(afterMove, drawWith(fresh, stage())), 50);
    EXPECT_GT(inkCount(afterMove, 505, 325, 10, 10), 50);

    // clear() starts over: the old strokes are gone.
    g.clear();
    g.lineStyle(12, 0x333333);
    g.moveTo(100, 1000);
    for (int i = 1; i <= 30; ++i) g.lineTo(100 + i * 5, 1000);
    rt::Bitmap cleared = drawWith(cached, stage());
    EXPECT_EQ(inkCount(cleared, 0, 250, 750, 300), 0);
    EXPECT_GT(inkCount(cleared, 100, 990, 150, 20), 1000);
}
