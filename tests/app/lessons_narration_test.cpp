// Tap-to-play pages and their narration timelines: a tap plays the item's segment, which
// repeats after silence while looping is on, until Pause, another tap, looping off or a page
// change.
#include "lessons_fixture.h"

namespace app::testing {
namespace {

using Kind = rt::RecordingAudio::Entry::Kind;

class NarrationTest : public LessonsTest {};

struct PageCase {
    int page;
    std::string timelinePath;  // the timeline that speaks
    int item;
};

// Base form (page 4, the container's timeline), own-timeline form with no container timeline
// (page 29), a numbered timeline whose first segment spans four frames (page 64) and one whose
// segments are long (page 25).
const PageCase kPages[] = {
    {4, "mcCon.mcSound1", 3},
    {29, "mcCon.clip.mcSound1", 2},
    {64, "mcCon.mcSound1", 1},
    {25, "mcCon.mcSound1", 7},
};

TEST_F(NarrationTest, ATapPlaysItsSegmentAndRepeatsItAfterSilenceWhileLooping) {
    for (const auto& c : kPages) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        showPage(c.page);
        auto& t = timeline(c.timelinePath);
        ASSERT_TRUE(resting(t)) << "a shown timeline rests until a label comes";
        const std::string snd = sound(t, c.item);
        const std::string label = "_" + std::to_string(c.item);

        tapItem(c.item);
        EXPECT_EQ(Tarvel::FRAME_STR, label);
        EXPECT_EQ(t.currentFrame(), labelOf(t, c.item));
        EXPECT_TRUE(t.isPlaying());
        ASSERT_EQ(starts(snd), 1u);
        ASSERT_EQ(h->audio().log().front().kind, Kind::StopAll) << "the tap silences first";

        // The segment plays to its end and not a frame further: there it starts again after silence.
        runTo(t, endOf(t, c.item) - 1);
        EXPECT_EQ(starts(snd), 1u);
        size_t silences = stopAlls();
        h->advanceFrames(1);
        EXPECT_EQ(stopAlls(), silences + 1);
        EXPECT_EQ(starts(snd), 2u);
        EXPECT_EQ(t.currentFrame(), labelOf(t, c.item));
        EXPECT_TRUE(playing(snd));

        // And again at the next end.
        runTo(t, endOf(t, c.item));
        EXPECT_EQ(starts(snd), 3u);
        EXPECT_EQ(h->audio().started().size(), 3u) << "nothing but the segment is heard";
    }
}

TEST_F(NarrationTest, PauseStopsTheRepetitionForGoodAndTheNextTapPlaysAgain) {
    showPage(4);
    auto& t = timeline("mcCon.mcSound1");
    tapItem(5);
    h->advanceFrames(30);
    h->tap("btnPause");
    EXPECT_TRUE(resting(t));
    EXPECT_TRUE(h->audio().playing().empty());
    h->advanceFrames(endOf(t, 5) + 50);
    EXPECT_TRUE(resting(t)) << "no segment end is ever reached from rest";
    EXPECT_EQ(starts(sound(t, 5)), 1u);
    EXPECT_EQ(Tarvel::FRAME_STR, "_5") << "Pause keeps the label";

    tapItem(5);
    EXPECT_EQ(t.currentFrame(), labelOf(t, 5));
    EXPECT_EQ(starts(sound(t, 5)), 2u);
}

TEST_F(NarrationTest, LoopingOffLetsThePassFinishAndHoldItsEnd) {
    showPage(4);
    auto& t = timeline("mcCon.mcSound1");
    tapItem(3);
    runTo(t, endOf(t, 3));  // first repetition under way
    ASSERT_EQ(starts(sound(t, 3)), 2u);
    setLooping(false);
    runTo(t, endOf(t, 3));
    EXPECT_EQ(t.currentFrame(), endOf(t, 3));
    EXPECT_FALSE(t.isPlaying());
    h->advanceFrames(100);
    EXPECT_EQ(t.currentFrame(), endOf(t, 3)) << "the segment never runs on into the next";
    EXPECT_EQ(starts(sound(t, 3)), 2u);

    setLooping(true);
    h->advanceFrames(100);
    EXPECT_EQ(t.currentFrame(), endOf(t, 3)) << "looping on restarts nothing until the next tap";
    EXPECT_EQ(starts(sound(t, 3)), 2u);
}

TEST_F(NarrationTest, AnotherTapSilencesAndBecomesTheSegmentRepeated) {
    showPage(4);
    auto& t = timeline("mcCon.mcSound1");
    tapItem(7);
    runTo(t, endOf(t, 7) + 20);  // segment 7 repeats
    size_t silences = stopAlls();
    tapItem(2);
    EXPECT_EQ(stopAlls(), silences + 1);
    EXPECT_FALSE(playing(sound(t, 7)));
    EXPECT_EQ(t.currentFrame(), labelOf(t, 2));
    EXPECT_EQ(Tarvel::FRAME_STR, "_2");
    runTo(t, endOf(t, 2));
    EXPECT_EQ(t.currentFrame(), labelOf(t, 2));
    EXPECT_EQ(starts(sound(t, 2)), 2u);
    EXPECT_EQ(starts(sound(t, 7)), 2u) << "segment 7 is not heard again";

    // A second tap on the item that plays restarts it from its first frame.
    h->advanceFrames(40);
    tapItem(2);
    EXPECT_EQ(t.currentFrame(), labelOf(t, 2));
    EXPECT_EQ(starts(sound(t, 2)), 3u);
}

TEST_F(NarrationTest, APageChangeSilencesAndTheNewPageRestsUntilTapped) {
    showPage(4);
    tapItem(1);
    h->advanceFrames(20);
    h->tap("btnNext");
    EXPECT_EQ(page(), 5);
    EXPECT_TRUE(h->audio().playing().empty());
    h->advanceFrames(400);
    EXPECT_TRUE(resting(timeline("mcCon.mcSound1")));
    EXPECT_TRUE(resting(timeline("mcCon.clip.mcSound1")));
    EXPECT_TRUE(h->audio().playing().empty());

    // Shown again, the page binds its buttons afresh: one tap still plays once.
    h->tap("btnPrev");
    h->audio().clearLog();
    tapItem(1);
    EXPECT_EQ(starts(sound(timeline("mcCon.mcSound1"), 1)), 1u);
    EXPECT_EQ(stopAlls(), 1u);
}

TEST_F(NarrationTest, ALabelNoTimelineCarriesPlaysNothingAndKeepsTheLastLabel) {
    showPage(4);
    auto& t = timeline("mcCon.mcSound1");
    tapItem(2);
    ASSERT_EQ(Tarvel::FRAME_STR, "_2");
    // An item button whose number the timeline has no segment for.
    auto& odd = h->get("mcCon.clip.mcBtnCon.btn3");
    odd.setName("btn99");
    ASSERT_TRUE(h->tap("mcCon.clip.mcBtnCon.btn99"));
    EXPECT_TRUE(resting(t)) << "the tap silenced and rewound, and nothing started";
    EXPECT_TRUE(h->audio().playing().empty());
    EXPECT_EQ(Tarvel::FRAME_STR, "_2");

    // The page stays usable: the next tap with a real label plays normally.
    tapItem(4);
    EXPECT_EQ(t.currentFrame(), labelOf(t, 4));
    EXPECT_EQ(Tarvel::FRAME_STR, "_4");
}

// A child of mcBtnCon that is no button takes no tap, even one named like an item button.
TEST_F(NarrationTest, AChildOfTheButtonHolderThatIsNoButtonNeverPlays) {
    showPage(4);
    auto* shown = dynamic_cast<rt::Clip*>(con().getChildByName("clip"));
    ASSERT_TRUE(shown && shown->symbol());
    auto page = library()->create(shown->symbol()->name);
    auto& holder = *dynamic_cast<rt::Container*>(page.get())->child<rt::Container>("mcBtnCon");
    rt::DisplayObject* button = holder.getChildByName("btn3");
    ASSERT_NE(button, nullptr);
    auto tile = library()->create("LetterTile");
    tile->setName("btn3");
    tile->setPosition(button->x(), button->y());
    const int at = holder.getChildIndex(button);
    holder.removeChild(button);
    holder.addChildAt(tile, at);
    con().removeChild(shown);
    page->setName("clip");
    con().addChild(page);
    h->advanceFrames(1);  // its set-up runs at the next tick

    auto& t = timeline("mcCon.mcSound1");
    tapItem(2);
    ASSERT_EQ(Tarvel::FRAME_STR, "_2");
    EXPECT_EQ(tile->listenerCount(rt::events::TOUCH_TAP), 0u);
    const size_t silences = stopAlls();
    ASSERT_TRUE(h->tap("mcCon.clip.mcBtnCon.btn3"));
    EXPECT_EQ(stopAlls(), silences) << "not even silence";
    EXPECT_EQ(t.currentFrame(), labelOf(t, 2)) << "segment 2 plays on";
    EXPECT_EQ(Tarvel::FRAME_STR, "_2");
}

}  // namespace
}  // namespace app::testing

namespace app::testing {
namespace {

// Every timeline of the tables is made as a narration timeline wherever the library places it.
TEST_F(NarrationTest, EveryTableTimelineInTheLibraryIsMadeWithItsTable) {
    auto lib = library();
    size_t made = 0;
    for (const auto& table : lessons::narrationTables()) {
        const std::string name(table.name);
        if (!lib->symbol(name)) continue;
        auto obj = lib->create(name);
        auto* t = dynamic_cast<lessons::NarrationTimeline*>(obj.get());
        ASSERT_NE(t, nullptr) << name;
        EXPECT_EQ(t->table(), &table) << name;
        ++made;
    }
    EXPECT_EQ(made, lessons::narrationTables().size());
}

TEST_F(NarrationTest, TheNarratedItemsArtLetsTapsThroughToThePage) {
    // Page 4's card shows at the foot of the view, over the items there: they still take taps.
    showPage(4);
    auto& t = timeline("mcCon.mcSound1");
    tapItem(1);
    h->advanceFrames(10);
    ASSERT_TRUE(t.isPlaying());
    const rt::Rect art = t.boundsIn(nullptr);
    ASSERT_FALSE(art.empty());
    auto& buttons = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon"));
    for (auto& b : buttons.children()) {
        const rt::Rect r = b->boundsIn(nullptr);
        const double x0 = std::max(r.x, art.x), x1 = std::min(r.x + r.w, art.x + art.w);
        const double y0 = std::max(r.y, art.y), y1 = std::min(r.y + r.h, art.y + art.h);
        if (x1 - x0 < 20 || y1 - y0 < 20) continue;
        const rt::Point p{(x0 + x1) / 2, (y0 + y1) / 2};
        h->tap(p);
        EXPECT_EQ(Tarvel::FRAME_STR, "_" + b->name().substr(3)) << "the item under the card plays";
        return;
    }
    ADD_FAILURE() << "no item lies under the card";
}

}  // namespace
}  // namespace app::testing
