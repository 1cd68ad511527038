// A page with a narration timeline of its own drives two timelines with one tap: the partner
// on the page container and its companion inside the page. The partner's end decides what
// repeats; a companion never silences anything.
#include "lessons_fixture.h"

namespace app::testing {
namespace {

class CompanionTest : public LessonsTest {
protected:
    lessons::NarrationTimeline& partner() { return timeline("mcCon.mcSound1"); }
    lessons::NarrationTimeline& companion() { return timeline("mcCon.clip.mcSound1"); }
};

// Pairs whose ends fall on the same frames: a replay companion (pages 59 and 11) and a
// stop-only one (page 9). With looping on, only the partner plays the segment again.
struct SameFramePair {
    int page;
    const char* partner;
    const char* companion;
    lessons::EndAction companionAction;
};
const SameFramePair kPairs[] = {
    {59, "sndDalDaalZaal", "sndDalDaalZaalIndi", lessons::EndAction::Replay},
    {11, "snd9_464", "snd9indi_462", lessons::EndAction::Replay},
    {9, "sndMatramask1", "sndMatramask1indi2", lessons::EndAction::StopOnly},
    {12, "snd10Combinedwo", "snd10CombinedwoIndi", lessons::EndAction::StopOnly},
};

TEST_F(CompanionTest, BothStartTogetherAndThePartnerRepeatsAloneAtTheSharedEnd) {
    for (const auto& pair : kPairs) {
        SCOPED_TRACE(pair.partner);
        showPage(pair.page);
        auto& p = partner();
        auto& c = companion();
        ASSERT_EQ(tableOf(p).name, pair.partner);
        ASSERT_EQ(tableOf(c).name, pair.companion);
        ASSERT_EQ(tableOf(c).endAction, pair.companionAction);

        tapItem(3);
        EXPECT_EQ(p.currentFrame(), labelOf(p, 3));
        EXPECT_EQ(c.currentFrame(), labelOf(c, 3));
        EXPECT_TRUE(p.isPlaying() && c.isPlaying());
        ASSERT_EQ(endOf(p, 3), endOf(c, 3));

        runTo(p, endOf(p, 3) - 1);
        EXPECT_EQ(c.currentFrame(), p.currentFrame()) << "they advance in step";
        h->advanceFrames(1);
        EXPECT_EQ(p.currentFrame(), labelOf(p, 3));
        EXPECT_TRUE(p.isPlaying());
        EXPECT_TRUE(resting(c)) << "the companion's own end action is skipped once the partner rewound it";
        EXPECT_EQ(starts(sound(p, 3)), 2u);

        // It stays at rest through the partner's next passes, until the next tap.
        runTo(p, endOf(p, 3));
        EXPECT_TRUE(resting(c));
        tapItem(3);
        EXPECT_EQ(c.currentFrame(), labelOf(c, 3));
        EXPECT_TRUE(c.isPlaying());
    }
}

TEST_F(CompanionTest, WithLoopingOffBothHoldTheirEnds) {
    showPage(59);
    setLooping(false);
    auto& p = partner();
    auto& c = companion();
    tapItem(4);
    runTo(p, endOf(p, 4));
    h->advanceFrames(50);
    EXPECT_EQ(p.currentFrame(), endOf(p, 4));
    EXPECT_EQ(c.currentFrame(), endOf(c, 4));
    EXPECT_FALSE(p.isPlaying() || c.isPlaying());
    EXPECT_EQ(starts(sound(p, 4)), 1u);
}

TEST_F(CompanionTest, PauseRewindsBothAndTheNextTapStartsBoth) {
    showPage(11);
    tapItem(2);
    h->advanceFrames(40);
    h->tap("btnPause");
    EXPECT_TRUE(resting(partner()));
    EXPECT_TRUE(resting(companion()));
    h->advanceFrames(600);
    EXPECT_TRUE(resting(partner()) && resting(companion()));
    EXPECT_EQ(Tarvel::FRAME_STR, "_2");
    tapItem(5);
    EXPECT_EQ(partner().currentFrame(), labelOf(partner(), 5));
    EXPECT_EQ(companion().currentFrame(), labelOf(companion(), 5));
}

// The joining page in English shows its English caption track as its own timeline, whose ends
// lie near, not on, the partner's.
class NearCompanionTest : public CompanionTest {
protected:
    void showJoiningPageIn(const std::string& lang) {
        Tarvel::lang = lang;
        showPage(10);
    }
};

TEST_F(NearCompanionTest, TheJoiningPageShowsTheFrameOfTheLabelLanguage) {
    for (const std::string lang : {"en", "hi", "ur"}) {
        SCOPED_TRACE(lang);
        showJoiningPageIn(lang);
        EXPECT_EQ(frameLabel("mcCon.clip"), lang);
        tapItem(2);
        EXPECT_EQ(partner().currentFrame(), labelOf(partner(), 2));
        EXPECT_EQ(Tarvel::FRAME_STR, "_2");
        auto* own = h->findAs<lessons::NarrationTimeline>("mcCon.clip.mcSound1");
        if (lang == "ur") {
            EXPECT_EQ(own, nullptr) << "the Urdu frame carries no caption track";
        } else {
            ASSERT_NE(own, nullptr);
            EXPECT_EQ(tableOf(*own).name, lang == "en" ? "sndMatramask2indi2" : "sndMatramask2indi");
            EXPECT_EQ(own->currentFrame(), labelOf(*own, 2));
        }
        h->tap("btnPrev");  // leave, so the page is built afresh in the next language
    }
}

TEST_F(NearCompanionTest, ACompanionEndingLaterIsSentBackBeforeItGetsThereWhileLooping) {
    showJoiningPageIn("en");
    auto& p = partner();
    auto& c = companion();
    ASSERT_GT(endOf(c, 1), endOf(p, 1));
    tapItem(1);
    runTo(p, endOf(p, 1));
    EXPECT_TRUE(resting(c));
    h->advanceFrames(endOf(c, 1) - endOf(p, 1) + 5);
    EXPECT_TRUE(resting(c)) << "never reached its own end";
    EXPECT_TRUE(p.isPlaying());
}

TEST_F(NearCompanionTest, ACompanionEndingLaterPlaysOnToItsEndWithLoopingOff) {
    showJoiningPageIn("en");
    setLooping(false);
    auto& p = partner();
    auto& c = companion();
    tapItem(1);
    runTo(p, endOf(p, 1));
    EXPECT_TRUE(c.isPlaying());
    runTo(c, endOf(c, 1));
    h->advanceFrames(10);
    EXPECT_EQ(c.currentFrame(), endOf(c, 1));
    EXPECT_EQ(p.currentFrame(), endOf(p, 1));
}

TEST_F(NearCompanionTest, ACompanionEndingFirstHoldsItsEndUntilThePartnersEnd) {
    showJoiningPageIn("en");
    auto& p = partner();
    auto& c = companion();
    const int k = 8;
    const int companionTicks = endOf(c, k) - labelOf(c, k);
    const int partnerTicks = endOf(p, k) - labelOf(p, k);
    ASSERT_LT(companionTicks, partnerTicks);
    tapItem(k);
    h->advanceFrames(companionTicks + 3);
    EXPECT_EQ(c.currentFrame(), endOf(c, k));
    EXPECT_FALSE(c.isPlaying());
    h->advanceFrames(partnerTicks - companionTicks - 3);
    EXPECT_EQ(p.currentFrame(), labelOf(p, k)) << "the partner repeats";
    EXPECT_TRUE(resting(c));
}

TEST_F(CompanionTest, WithOnlyTheCompanionPlacedItNarratesAndRepeatsWithoutSilencing) {
    showPage(11);
    con().removeChild(&partner());
    ASSERT_EQ(h->find("mcCon.mcSound1"), nullptr);
    auto& c = companion();
    tapItem(2);
    EXPECT_EQ(Tarvel::FRAME_STR, "_2");
    EXPECT_EQ(c.currentFrame(), labelOf(c, 2));
    const size_t silences = stopAlls();
    runTo(c, endOf(c, 2));
    EXPECT_EQ(c.currentFrame(), labelOf(c, 2)) << "replays at once";
    EXPECT_TRUE(c.isPlaying());
    EXPECT_EQ(stopAlls(), silences) << "a companion silences nothing";

    // A repetition of a label the timeline lacks leaves it at rest rather than on its end.
    Tarvel::FRAME_STR = "_99";
    runTo(c, endOf(c, 2));
    EXPECT_TRUE(resting(c));
}

TEST_F(CompanionTest, AStopOnlyTimelineHoldsItsEndWhileLooping) {
    showPage(12);
    con().removeChild(&partner());
    auto& c = companion();
    ASSERT_TRUE(Tarvel::LOOPING);
    tapItem(6);
    runTo(c, endOf(c, 6));
    h->advanceFrames(30);
    EXPECT_EQ(c.currentFrame(), endOf(c, 6));
    EXPECT_FALSE(c.isPlaying());
}

TEST_F(CompanionTest, APartnerReplayingALabelItLacksRestsAndSoDoesItsCompanion) {
    showPage(59);
    tapItem(2);
    Tarvel::FRAME_STR = "_99";  // as left by a sender on a timeline with more segments
    runTo(partner(), endOf(partner(), 2));
    EXPECT_TRUE(resting(partner()));
    EXPECT_TRUE(resting(companion()));
    EXPECT_TRUE(h->audio().playing().empty());
    tapItem(2);
    EXPECT_TRUE(partner().isPlaying());
}

}  // namespace
}  // namespace app::testing
