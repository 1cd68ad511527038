// The real book drawn as the window draws it, only what changed each frame, against a whole
// redraw: page turns by Next, a scroll drag, tracing on a writing page, and the about screen's
// fade in and out. The window is twice as dense as the stage, so the stage is letterboxed with
// a fractional offset and every object lands between pixels.
#include <gtest/gtest.h>

#include "app/register_classes.h"
#include "rt/rt.h"
#include "rt/testing/harness.h"
#include "two_ways.h"

namespace {

class BookDamageTest : public ::testing::Test {
protected:
    BookDamageTest() : both(1344, 2392) {
        auto lib = rt::Library::load(LIBRARY_FILE);
        app::registerClasses(lib->classes());
        rt::testing::HarnessOptions o;
        o.library = lib;
        o.registerClasses = &app::registerClasses;
        h = std::make_unique<rt::testing::Harness>(o);
        h->start("Tarvel");
    }

    // Time passes with the damaged picture drawn at 60 Hz; every `compareEvery` frames (and at
    // the end) the whole redraw is made too and the pictures compared.
    void frames(double ms, const std::string& what, int compareEvery = 8) {
        int n = 0;
        for (double t = 0; t < ms; t += 16) {
            h->advanceMs(16);
            if (++n % compareEvery == 0 || t + 16 >= ms)
                compare(what + " at " + std::to_string(static_cast<int>(t + 16)) + " ms");
            else
                both.frame(h->stage(), false);
        }
    }
    void compare(const std::string& what) {
        std::string d = both.frame(h->stage());
        EXPECT_EQ(d, "") << what;
        if (!d.empty()) ++failures;
        ASSERT_LT(failures, 5) << "stopping after five differing frames";
    }
    int page() { return h->findAs<rt::Clip>("mcCon")->currentFrame(); }

    std::unique_ptr<rt::testing::Harness> h;
    betest::TwoWays both;
    int failures = 0;
};

TEST_F(BookDamageTest, OnlyWhatChangedIsDrawnAndTheWindowShowsWhatAWholeRedrawShows) {
    compare("the title screen");
    frames(200, "the title screen");
    ASSERT_TRUE(h->tap("btnPlay"));
    frames(400, "the first choice");
    ASSERT_TRUE(h->tap("mcSelectionForChildren.mcSelection2"));
    frames(300, "the chapter list");
    // Page turns, the new page compared as soon as it shows and as its set-up runs.
    auto turn = [&](int to) {
        ASSERT_TRUE(h->tap("btnNext"));
        ASSERT_EQ(page(), to);
        compare("page " + std::to_string(to) + " as it shows");
        frames(600, "page " + std::to_string(to));
    };
    for (int p = 2; p <= 16; ++p) ASSERT_NO_FATAL_FAILURE(turn(p));

    // Tracing on page 13.
    h->findAs<rt::Clip>("mcCon")->gotoAndStop(12);
    frames(100, "page 12");
    ASSERT_NO_FATAL_FAILURE(turn(13));
    const rt::Rect canvas = h->get("mcCon.mcPage.mcContainer").boundsIn(nullptr);
    rt::Point at{canvas.x + canvas.w * 0.3, canvas.y + canvas.h * 0.3};
    h->press(at);
    for (int i = 1; i <= 40; ++i) {
        h->move({at.x + i * 5.0, at.y + (i % 7) * 9.0});
        if (i % 10 == 0)
            compare("tracing, move " + std::to_string(i));
        else
            both.frame(h->stage(), false);
    }
    h->release({at.x + 200, at.y});
    frames(100, "after tracing");

    // A scroll drag on page 46, held and then let go to glide and settle.
    h->findAs<rt::Clip>("mcCon")->gotoAndStop(45);
    frames(100, "page 45");
    ASSERT_NO_FATAL_FAILURE(turn(46));
    const rt::Point from{375, 900};
    h->press(from);
    for (int i = 1; i <= 24; ++i) {
        h->move({from.x, from.y - i * 15.0});
        h->advanceMs(16);
        if (i % 6 == 0)
            compare("scrolling, frame " + std::to_string(i));
        else
            both.frame(h->stage(), false);
    }
    h->release({from.x, from.y - 360});
    frames(1500, "the scroll gliding and settling", 6);

    // The about screen fades in over the page and out again.
    ASSERT_TRUE(h->tap("mcHelp.btnHelp"));
    frames(800, "the about screen fading in", 3);
    auto* doc = dynamic_cast<rt::Container*>(h->rt().document());
    ASSERT_NE(doc, nullptr);
    auto* screen = dynamic_cast<rt::Container*>(doc->getChildAt(doc->numChildren() - 1));
    ASSERT_NE(screen, nullptr);
    rt::DisplayObject* background = screen->getChildByName("mcBg");
    ASSERT_NE(background, nullptr) << "the about screen has no background";
    h->tap(h->centreOf(*background));
    frames(800, "the about screen fading out", 3);
}

}  // namespace
