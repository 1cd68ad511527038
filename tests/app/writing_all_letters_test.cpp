// The all-letters writing page (page 3): the letter stepper, the play button that narrates the
// letter shown through the page's narration timeline, and the canvas it shares with the
// writing pages.
#include "writing_fixture.h"

namespace app::testing {
namespace {

constexpr int PAGE = 3;

class AllLettersWritingTest : public WritingTest {
protected:
    rt::Clip& narration() { return dynamic_cast<rt::Clip&>(h->get("mcCon.mcSound1")); }
    bool shownOnPage(const std::string& name) { return h->get(pagePath(name)).visible(); }
    void step(const char* button) { ASSERT_TRUE(h->tap(pagePath(button))); }
};

TEST_F(AllLettersWritingTest, TheStepperWalksEveryLetterShowingOnlyTheWaysOnward) {
    openPage(PAGE, 20);
    // In the first 50 ms the stepper takes no taps; the play button already narrates letter 1.
    step("btnNext");
    EXPECT_EQ(writingPage().currentFrame(), 1);
    ASSERT_TRUE(h->tap(pagePath("btnPlay")));
    EXPECT_EQ(narration().currentFrameLabel(), "_1");
    EXPECT_TRUE(narration().isPlaying());
    h->advanceMs(40);
    EXPECT_FALSE(shownOnPage("btnPrev"));
    EXPECT_TRUE(shownOnPage("btnNext"));

    const int last = writingPage().totalFrames();
    ASSERT_GT(last, 3);
    for (int k = 2; k <= last; ++k) {
        SCOPED_TRACE(k);
        step("btnNext");
        ASSERT_EQ(writingPage().currentFrame(), k);
        EXPECT_TRUE(shownOnPage("btnPrev"));
        EXPECT_EQ(shownOnPage("btnNext"), k < last);
    }
    EXPECT_FALSE(reachable(pagePath("btnNext"))) << "a hidden button takes no tap";
    for (int k = last - 1; k >= 1; --k) {
        SCOPED_TRACE(k);
        step("btnPrev");
        ASSERT_EQ(writingPage().currentFrame(), k);
        EXPECT_EQ(shownOnPage("btnPrev"), k > 1);
        EXPECT_TRUE(shownOnPage("btnNext"));
    }
}

TEST_F(AllLettersWritingTest, PlayNarratesTheLetterShownAndAStepSilencesItAndClears) {
    openPage(PAGE);
    ASSERT_TRUE(startsOf("musk").size() == 1 && playing("musk"));
    for (int k = 2; k <= 5; ++k) step("btnNext");
    h->tap(pagePath("mcColors.mc_color2"));
    const uint32_t pen = Tarvel::iColor;

    ASSERT_TRUE(h->tap(pagePath("btnPlay")));
    EXPECT_FALSE(playing("musk")) << "a tap on Play cuts the prompt off";
    EXPECT_EQ(narration().currentFrameLabel(), "_5");
    EXPECT_TRUE(narration().isPlaying());
    EXPECT_EQ(Tarvel::FRAME_STR, "_5");
    h->advanceFrames(3);
    ASSERT_TRUE(h->tap(pagePath("btnPlay")));  // a second tap restarts the segment
    EXPECT_EQ(narration().currentFrameLabel(), "_5");

    stroke({{100, 100}, {200, 200}});
    ASSERT_FALSE(ink().empty());
    step("btnNext");
    EXPECT_EQ(writingPage().currentFrame(), 6);
    EXPECT_EQ(narration().currentFrame(), 1) << "the timeline is back at rest";
    EXPECT_FALSE(narration().isPlaying());
    EXPECT_TRUE(ink().empty());
    EXPECT_EQ(Tarvel::iColor, pen);
    EXPECT_EQ(Tarvel::FRAME_STR, "_5") << "a step sends no label";
}

TEST_F(AllLettersWritingTest, SteppingBackToTheFirstLetterPlaysThePromptAgain) {
    openPage(PAGE);
    step("btnNext");
    stroke({{100, 100}, {200, 200}});
    step("btnPrev");
    EXPECT_TRUE(ink().empty());
    const double back = h->rt().now();
    h->advanceMs(600);
    const auto starts = startsOf("musk");
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[1], back + 500);
    // Wired again, not twice: one stroke still gives one line style.
    stroke({{1, 1}, {2, 2}});
    EXPECT_EQ(ink(), (std::vector<std::string>{"M 1,1", "S 35 #6633CC 1", "L 2,2"}));
}

TEST_F(AllLettersWritingTest, WithoutANarrationTimelinePlayStillSetsTheLabel) {
    openPage(PAGE);
    step("btnNext");
    con().removeChild(&narration());
    const size_t stops = stopAlls();
    ASSERT_TRUE(h->tap(pagePath("btnPlay")));
    EXPECT_GT(stopAlls(), stops);
    EXPECT_EQ(Tarvel::FRAME_STR, "_2");
}

// Letter k's segment repeats from its label while looping is on and plays once when it is off.
TEST_F(AllLettersWritingTest, TheLoopSwitchDecidesWhetherTheLetterRepeats) {
    for (bool looping : {true, false}) {
        SCOPED_TRACE(looping);
        h.reset();
        launch();
        openBookAtChapterList();
        if (!looping) {
            ASSERT_TRUE(h->tap("mcLoop"));
        }
        h->advanceFrames(2);  // the switch plays on to its other frame
        ASSERT_EQ(Tarvel::LOOPING, looping);
        openPage(PAGE);
        for (int k = 2; k <= 5; ++k) step("btnNext");
        ASSERT_TRUE(h->tap(pagePath("btnPlay")));
        const int start = narration().frameOfLabel("_5");
        const int end = narration().frameOfLabel("_6") - 1;  // segment 5's end
        ASSERT_GT(end, start);
        h->advanceFrames(end - start - 1);
        ASSERT_EQ(narration().currentFrame(), end - 1);
        h->advanceFrames(1);  // the segment's end
        if (looping) {
            EXPECT_EQ(narration().currentFrame(), start) << "played again from its label";
            EXPECT_TRUE(narration().isPlaying());
        } else {
            EXPECT_EQ(narration().currentFrame(), end);
            EXPECT_FALSE(narration().isPlaying());
            h->advanceMs(2000);
            EXPECT_EQ(narration().currentFrame(), end) << "stays on its end";
        }
    }
}

}  // namespace
}  // namespace app::testing
