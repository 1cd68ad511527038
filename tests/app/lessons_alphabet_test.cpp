// The alphabet page: a letter stepper on page 2 with its own Play, Previous and Next, which
// narrates the letter it shows when the page is shown and after every step.
#include "lessons_fixture.h"

namespace app::testing {
namespace {

using Kind = rt::RecordingAudio::Entry::Kind;

// Each test begins on page 2 with letter 1 already started and no time passed since. One number k
// ties the parts together: letter k is the stepper's frame k, the narration's segment k, the label
// "_k" in Tarvel::FRAME_STR and the sound named after the table plus "_k".
class AlphabetTest : public LessonsTest {
protected:
    // Opens the book with the first-choice dialog's alphabet choice, as a child does.
    void SetUp() override {
        launch();
        openBook();
        // Cleared before the tap, not after it as showPage does, so the log keeps the page
        // change's silence and the first letter's start.
        h->audio().clearLog();
        ASSERT_TRUE(h->tap("mcSelectionForChildren.mcSelection1"));
        ASSERT_EQ(page(), 2);
    }
    rt::Clip& stepper() { return dynamic_cast<rt::Clip&>(h->get("mcCon.mcPage")); }
    lessons::NarrationTimeline& narration() { return timeline("mcCon.mcSound1"); }
    std::string letter(int k) { return sound(narration(), k); }
    bool buttonShown(const char* name) { return shown(std::string("mcCon.mcPage.") + name); }
    void step(const char* button) { ASSERT_TRUE(h->tap(std::string("mcCon.mcPage.") + button)); }
    // The letter sounds heard now.
    std::vector<std::string> heard() { return h->audio().playing(); }
};

TEST_F(AlphabetTest, TheFirstLetterIsHeardAfterThePageChangeSilenced) {
    const auto& log = h->audio().log();
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(log.back().kind, Kind::Start);
    EXPECT_EQ(log.back().asset, letter(1)) << "the page change's silence comes before the letter";
    EXPECT_EQ(heard(), std::vector<std::string>{letter(1)});
    EXPECT_EQ(Tarvel::FRAME_STR, "_1");
    EXPECT_EQ(stepper().currentFrame(), 1);

    // Previous and Next take taps only 50 ms after the set-up; then Previous hides.
    step("btnNext");
    // No time has passed since the page was shown, so this tap changes nothing.
    EXPECT_EQ(stepper().currentFrame(), 1);
    // 60 ms gets past the 50 ms delay; the other tests wait first for the same reason.
    h->advanceMs(60);
    EXPECT_FALSE(buttonShown("btnPrev"));
    EXPECT_TRUE(buttonShown("btnNext"));
    EXPECT_EQ(heard(), std::vector<std::string>{letter(1)});
}

TEST_F(AlphabetTest, NextAndPreviousWalkTheLettersNarratingEach) {
    h->advanceMs(60);
    const int T = stepper().totalFrames();
    // Each stepper frame needs a segment of its own; spare segments do no harm.
    ASSERT_GE(narration().table()->segmentEnds.size(), static_cast<size_t>(T));
    for (int k = 2; k <= T; ++k) {
        SCOPED_TRACE(k);
        step("btnNext");
        ASSERT_EQ(stepper().currentFrame(), k);
        EXPECT_EQ(heard(), std::vector<std::string>{letter(k)}) << "the step silenced the letter before";
        EXPECT_EQ(Tarvel::FRAME_STR, "_" + std::to_string(k));
        // No frame has run since the tap, so the narration still stands exactly on the label.
        EXPECT_EQ(narration().currentFrame(), labelOf(narration(), k));
        EXPECT_TRUE(buttonShown("btnPrev"));
        EXPECT_EQ(buttonShown("btnNext"), k < T);
    }
    // Starts below T, where the first loop ended, and stops at 2, as the step back to letter 1 has
    // its own test.
    for (int k = T - 1; k >= 2; --k) {
        step("btnPrev");
        ASSERT_EQ(stepper().currentFrame(), k);
        EXPECT_EQ(heard(), std::vector<std::string>{letter(k)});
    }
}

TEST_F(AlphabetTest, PreviousBackToTheFirstLetterPlaysItOnceAndBindsNothingTwice) {
    h->advanceMs(60);
    step("btnNext");
    h->advanceFrames(10);
    step("btnPrev");
    EXPECT_EQ(stepper().currentFrame(), 1);
    EXPECT_FALSE(buttonShown("btnPrev"));
    EXPECT_TRUE(buttonShown("btnNext"));
    EXPECT_EQ(heard(), std::vector<std::string>{letter(1)});
    EXPECT_EQ(narration().currentFrame(), labelOf(narration(), 1)) << "from its start";
    // Waits out the 50 ms again, so that any late second binding would show in the counts below.
    h->advanceMs(60);
    EXPECT_FALSE(buttonShown("btnPrev"));
    for (const char* b : {"btnPlay", "btnPrev", "btnNext"})
        EXPECT_EQ(h->get(std::string("mcCon.mcPage.") + b).listenerCount(rt::events::TOUCH_TAP), 1u) << b;

    // One tap on Next still steps once.
    step("btnNext");
    // Two listeners on Next would have gone from 1 to 3.
    EXPECT_EQ(stepper().currentFrame(), 2);
}

TEST_F(AlphabetTest, PlayRestartsTheLetterAndItRepeatsWhileLooping) {
    h->advanceMs(60);
    step("btnNext");
    step("btnNext");
    // Moves the narration off its label, so that standing on it again proves a restart.
    h->advanceFrames(20);
    step("btnPlay");
    EXPECT_EQ(narration().currentFrame(), labelOf(narration(), 3));
    // One start came from stepping onto letter 3, the second from Play.
    EXPECT_EQ(starts(letter(3)), 2u);
    runTo(narration(), endOf(narration(), 3));
    EXPECT_EQ(narration().currentFrame(), labelOf(narration(), 3));
    EXPECT_EQ(starts(letter(3)), 3u);
    EXPECT_EQ(stepper().currentFrame(), 3) << "the stepper stays on its letter";
}

TEST_F(AlphabetTest, ComingBackToThePageStartsAgainOnTheFirstLetter) {
    h->advanceMs(60);
    step("btnNext");
    // Read while page 2 is still shown, because letter() looks the timeline up by its path.
    const std::string third = letter(3);
    step("btnNext");
    h->tap("btnBack");  // to page 1 and the first-choice dialog
    h->advanceMs(200);
    ASSERT_EQ(page(), 1);
    EXPECT_FALSE(playing(third));
    h->audio().clearLog();
    ASSERT_TRUE(h->tap("mcSelectionForChildren.mcSelection1"));
    ASSERT_EQ(page(), 2);
    EXPECT_EQ(stepper().currentFrame(), 1);
    EXPECT_EQ(heard(), std::vector<std::string>{letter(1)});
    // The label was "_3" after the last step, so the page has set it anew.
    EXPECT_EQ(Tarvel::FRAME_STR, "_1");
}

}  // namespace
}  // namespace app::testing
