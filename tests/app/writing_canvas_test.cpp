// The writing canvas: strokes in the pen read at their press, Clear and Hide, and the half
// second after entry in which the canvas does not work yet.
#include "writing_fixture.h"

namespace app::testing {
namespace {

using Ink = std::vector<std::string>;
constexpr int FIXED_PAGE = 13;  // the first writing page, a fixed strip

class WritingCanvasTest : public WritingTest {};

TEST_F(WritingCanvasTest, AStrokeGainsOneSegmentPerMoveOverTheHitAreaAndEndsAtTheRelease) {
    openPage(FIXED_PAGE);
    // Out of the hit area and back in while the finger is down: one straight segment from
    // the last point inside to the point of return.
    h->press(onCanvas(100, 100));
    h->move(onCanvas(150, 120));
    h->move(onCanvas(200, 140));
    h->move(onCanvas(350, 640));  // below the canvas, over the buttons
    h->move(onCanvas(300, 500));
    h->release(onCanvas(300, 500));
    const Ink first = {"M 100,100", "S 35 #6633CC 1", "L 150,120", "L 200,140", "L 300,500"};
    EXPECT_EQ(ink(), first);

    // After the release, moving over the canvas without pressing draws nothing; nor does a
    // press and release without a move.
    h->move(onCanvas(400, 300));
    h->press(onCanvas(500, 200));
    h->release(onCanvas(500, 200));
    Ink marks = ink();
    EXPECT_EQ(std::count_if(marks.begin(), marks.end(), [](auto& c) { return c[0] == 'L'; }), 3);

    // A release off the canvas ends a stroke too.
    h->press(onCanvas(10, 10));
    h->move(onCanvas(20, 20));
    h->release(onCanvas(350, 640));
    h->move(onCanvas(30, 30));
    marks = ink();
    EXPECT_EQ(marks.back(), "L 20,20");
}

TEST_F(WritingCanvasTest, EachStrokeTakesThePenAsItWasAtItsPress) {
    struct Pick {
        const char* swatch;
        const char* width;
        Ink second;
    };
    const Pick picks[] = {
        {"mc_color2", nullptr, {"M 60,60", "S 35 #FF0000 1", "L 90,90"}},
        {nullptr, "mcLine1", {"M 60,60", "S 15 #6633CC 1", "L 90,90"}},
        {"mc_color8", "mcLine2", {"M 60,60", "S 25 #974B00 1", "L 90,90"}},
    };
    for (const Pick& pick : picks) {
        SCOPED_TRACE(std::string(pick.swatch ? pick.swatch : "-") + " " + (pick.width ? pick.width : "-"));
        h.reset();  // a fresh launch: the pen at its start values
        launch();
        openBookAtChapterList();
        openPage(FIXED_PAGE);
        stroke({{10, 10}, {40, 40}});
        if (pick.swatch) {
            ASSERT_TRUE(h->tap(pagePath("mcColors.") + pick.swatch));
        }
        if (pick.width) {
            ASSERT_TRUE(h->tap(pagePath("mcLinesCon.") + pick.width));
        }
        stroke({{60, 60}, {90, 90}});
        Ink expected = {"M 10,10", "S 35 #6633CC 1", "L 40,40"};
        expected.insert(expected.end(), pick.second.begin(), pick.second.end());
        EXPECT_EQ(ink(), expected);
    }
}

TEST_F(WritingCanvasTest, NothingDrawsInTheFirstHalfSecondNorLater) {
    openPage(FIXED_PAGE, 0);
    h->advanceMs(300);
    h->press(onCanvas(100, 100));
    h->move(onCanvas(120, 120));
    h->advanceMs(300);  // the tools are wired now, the finger still down
    h->move(onCanvas(140, 140));
    h->release(onCanvas(140, 140));
    EXPECT_EQ(ink(), Ink{});
    // The next press does draw.
    stroke({{1, 2}, {3, 4}});
    EXPECT_EQ(ink(), (Ink{"M 1,2", "S 35 #6633CC 1", "L 3,4"}));
}

TEST_F(WritingCanvasTest, ClearEmptiesTheCanvasAndHideTogglesTheOverlayAlone) {
    openPage(FIXED_PAGE);
    ASSERT_TRUE(h->tap(pagePath("mcColors.mc_color4")));
    const uint32_t color = Tarvel::iColor;
    stroke({{100, 100}, {200, 200}});

    // Hide twice: the overlay comes back to its authored visibility and the strokes stay.
    rt::DisplayObject& overlay = h->get(pagePath("mcHide"));
    const bool authored = overlay.visible();
    ASSERT_TRUE(h->tap(pagePath("btnHide")));
    EXPECT_NE(overlay.visible(), authored);
    ASSERT_TRUE(h->tap(pagePath("btnHide")));
    EXPECT_EQ(overlay.visible(), authored);
    EXPECT_EQ(ink().size(), 3u);

    // Clear: the canvas is empty, on the same item, the pen and its mark as they were; Clear
    // on an empty canvas changes nothing.
    for (int clear = 0; clear < 2; ++clear) {
        ASSERT_TRUE(h->tap(pagePath("btnClear")));
        EXPECT_EQ(ink(), Ink{});
        EXPECT_EQ(writingPage().currentFrame(), 1);
        EXPECT_EQ(Tarvel::iColor, color);
        EXPECT_EQ(h->get(pagePath("mcColors.mc_color4")).filters().size(), 1u);
    }
    // The line style went with the clear; the next press sets it again.
    stroke({{5, 5}, {6, 6}});
    EXPECT_EQ(ink(), (Ink{"M 5,5", "S 35 #0000FF 1", "L 6,6"}));
}

}  // namespace
}  // namespace app::testing
