// The writing strip of every writing page: a press on item k speaks item k's sound into the
// event-sound channel, shows frame k and clears the canvas; the practice prompt half a second
// after each entry to frame 1; the scrolling strip's Previous and Next.
#include "writing_fixture.h"

#include "app/writing/item_tables.h"

namespace app::testing {
namespace {

using writing::WritingPageTable;

class WritingStripTest : public WritingTest {
protected:
    std::string button(int k) { return pagePath("topScroller.btn" + std::to_string(k)); }
    // Scrolls the strip on (scrolling pages) until item k's button takes a press.
    void bringIntoView(int k) {
        for (int step = 0; step < 10 && !reachable(button(k)); ++step) {
            rt::Rect window = h->get(pagePath("mcMaskTop")).boundsIn(nullptr);
            const bool beyondRight = h->get(button(k)).boundsIn(nullptr).x > window.x;
            ASSERT_TRUE(h->tap(pagePath(beyondRight ? "btnPrev" : "btnNext")));
        }
        ASSERT_TRUE(reachable(button(k))) << "item " << k << " never comes into view";
    }
    rt::DisplayObject& strip() { return h->get(pagePath("topScroller")); }
};

// Every page of the table, every item: the item acts on the press, before any release.
TEST_F(WritingStripTest, PressingItemKSpeaksItsSoundShowsFrameKAndClearsTheCanvas) {
    for (const WritingPageTable& t : writing::writingPageTables()) {
        SCOPED_TRACE(std::string(t.className));
        openPage(t.page);
        ASSERT_EQ(writingPage().symbol()->name, t.className);
        const int items = static_cast<int>(t.itemSounds.size());
        ASSERT_EQ(writingPage().totalFrames(), items);
        for (int k = items; k >= 1; --k) {  // the last first, so that item 1 is entered again
            SCOPED_TRACE(k);
            stroke({{100, 100}, {150, 150}});
            ASSERT_FALSE(ink().empty());
            const double stripX = strip().x();
            if (t.scrollingStrip) bringIntoView(k);
            h->press(h->centreOf(h->get(button(k))));
            EXPECT_EQ(h->audio().started().back(), t.itemSounds[k - 1]);
            EXPECT_TRUE(h->audio().isPlaying(Tarvel::SndChannel));
            EXPECT_EQ(writingPage().currentFrame(), k);
            EXPECT_TRUE(ink().empty());
            h->release(h->centreOf(h->get(button(k))));
            if (!t.scrollingStrip) {
                EXPECT_EQ(strip().x(), stripX) << "a fixed strip never moves";
            }
        }
        h->advanceMs(600);  // item 1's frame wires the page again
    }
}

TEST_F(WritingStripTest, ThePracticePromptPlaysHalfASecondAfterEachEntryToItemOne) {
    const WritingPageTable& t = *writing::writingPageOn(35);  // eight items, eight sounds
    openPage(t.page, 0);
    const double entry = h->rt().now();
    // Strip presses do nothing before the page is wired.
    h->tap(button(3));
    EXPECT_EQ(writingPage().currentFrame(), 1);
    h->advanceMs(499);
    EXPECT_TRUE(startsOf("musk").empty());
    h->advanceMs(1);
    ASSERT_EQ(startsOf("musk"), std::vector<double>{entry + 500});
    EXPECT_NE(h->audio().log().back().channel, Tarvel::SndChannel) << "the prompt's channel is kept nowhere";

    // Two items pressed in quick succession play together and over the prompt.
    h->tap(button(3));
    h->advanceMs(50);
    h->tap(button(5));
    EXPECT_TRUE(playing(std::string(t.itemSounds[2])));
    EXPECT_TRUE(playing(std::string(t.itemSounds[4])));
    EXPECT_TRUE(playing("musk"));

    // Back to item 1: its sound, and half a second later the prompt again (only once).
    h->tap(button(1));
    EXPECT_EQ(writingPage().currentFrame(), 1);
    const double back = h->rt().now();
    h->advanceMs(600);
    EXPECT_EQ(startsOf("musk"), (std::vector<double>{entry + 500, back + 500}));
    const size_t before = h->audio().started().size();
    h->tap(button(2));
    EXPECT_EQ(h->audio().started().size(), before + 1) << "the strip was wired once more, not twice";
    EXPECT_EQ(h->audio().started().back(), t.itemSounds[1]);

    // Leaving the page silences everything.
    openPage(t.page + 1, 0);
    EXPECT_TRUE(h->audio().playing().empty());
}

// Delays of a page that is gone are dropped with it, so a page left before its half second
// never sounds its prompt over the next page.
TEST_F(WritingStripTest, APageLeftEarlyNeverPlaysItsPromptOverTheNextPage) {
    openPage(13, 200);
    openPage(14, 0);
    h->advanceMs(1000);
    EXPECT_TRUE(startsOf("musk").empty());
}

// Page 113's strip: 16 words of 166 px steps behind a 540 px window at x 105.
TEST_F(WritingStripTest, PreviousAndNextMoveTheStripOneWindowAtATimeWithinItsBounds) {
    openPage(113, 100);  // they work from entry, before the tools
    rt::DisplayObject& window = h->get(pagePath("mcMaskTop"));
    ASSERT_EQ(strip().mask().get(), &window);
    ASSERT_EQ(window.x(), 105);
    ASSERT_EQ(window.width(), 540);
    const double w = strip().width();
    ASSERT_GT(w, 4 * 540);
    ASSERT_LT(w, 5 * 540);
    EXPECT_FALSE(reachable(button(5))) << "the window hides the words beyond it";

    struct Click {
        const char* button;
        double x;
    };
    const Click clicks[] = {
        {"btnNext", 105},  // at the start, Next changes nothing
        {"btnPrev", -435},  {"btnPrev", -975},  {"btnPrev", -1515},
        {"btnPrev", -2055}, {"btnPrev", -2055},  // the strip no longer reaches beyond the window's right edge
        {"btnNext", -1515}, {"btnNext", -975},  {"btnNext", -435},
        {"btnNext", 105},   {"btnNext", 105},  // never right of the window's left edge
    };
    for (const Click& c : clicks) {
        ASSERT_TRUE(h->tap(pagePath(c.button)));
        EXPECT_EQ(strip().x(), c.x) << c.button;
    }
}

}  // namespace
}  // namespace app::testing
