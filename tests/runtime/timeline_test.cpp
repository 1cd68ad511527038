// Timelines: frame scripts, jumps, labels, frame-placed children, first frames and sounds.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// Box has no frame span and stays throughout, while kid lives on frames 2 to 3, both included. Kid
// has two frames and Grand one, so a tick can advance the first but not the second. Still has
// three frames but does not play by itself.
const char* kSymbols = R"([
  {"name":"Doc","kind":"clip","class":"Doc","frames":4,"labels":{"one":1,"two":2,"three":3,"four":4},
   "children":[{"symbol":"Box","name":"box"},{"symbol":"Kid","name":"kid","frames":[2,3]}],
   "sounds":[{"frame":3,"sound":"ding"}]},
  {"name":"Kid","kind":"clip","class":"Kid","frames":2,"children":[{"symbol":"Grand","name":"grand"}]},
  {"name":"Grand","kind":"clip","class":"Grand"},
  {"name":"Still","kind":"clip","class":"Still","frames":3,"autoplay":false},
  {"name":"Box","kind":"shape","ops":[["fill","#FF0000"],["rect",0,0,10,10],["end"]]}
])";

class Timeline : public ::testing::Test {
protected:
    Timeline()
        : h({.library = test::library(kSymbols), .registerClasses = [this](ClassRegistry& c) {
                 test::registerLogging(c, log, {"Doc", "Kid", "Grand", "Still"});
             }}) {}

    // Starts the document stopped on frame 1, with the log emptied.
    Clip& startStopped() {
        // The cast relies on Doc being a clip symbol. Starting already runs the script of frame 1,
        // so the log is cleared after that, and stop() keeps later ticks from moving the document.
        auto* doc = static_cast<Clip*>(h.start("Doc"));
        doc->stop();
        log.clear();
        return *doc;
    }

    // Declared before h because h is built with a callback that uses the log. It also outlives h,
    // whose clips write to it.
    Log log;
    rt::testing::Harness h;
};

TEST_F(Timeline, ScriptRunsOnArrivalButNotOnJumpToTheFrameShown) {
    auto* doc = static_cast<Clip*>(h.start("Doc"));
    EXPECT_EQ(log, Log{"Doc:1"});
    doc->stop();
    log.clear();
    EXPECT_TRUE(doc->gotoAndStop(1));
    EXPECT_TRUE(log.empty());
    // Three jumps leave one set of entries: the first arrives on frame 3, while the label "three"
    // and the last call both name the frame already shown.
    doc->gotoAndStop(3);
    doc->gotoAndStop("three");
    doc->gotoAndPlay(3);
    EXPECT_EQ(log, (Log{"Doc:3", "Kid:1", "Grand:1"}));
    log.clear();
    // Going to frame 1 leaves the span of kid and drops it, so the return to frame 3 makes a new
    // one, whose first frame runs again.
    doc->gotoAndStop(1);
    doc->gotoAndStop(3);  // back to a frame shown before: its script runs again
    EXPECT_EQ(log, (Log{"Doc:1", "Doc:3", "Kid:1", "Grand:1"}));
}

TEST_F(Timeline, JumpRunsParentScriptThenNewChildrenFirstFramesBeforeReturning) {
    Clip& doc = startStopped();
    bool kidFoundByScript = false;
    // Checks from inside the parent's script that kid is already placed. Together with the log
    // this fixes the order: place the children, run the parent's script, then run the children's
    // first frames. The added script does not replace the logging one.
    doc.addFrameScript(2, [&] { kidFoundByScript = doc.getChildByName("kid") != nullptr; });
    doc.gotoAndStop("two");
    EXPECT_EQ(log, (Log{"Doc:2", "Kid:1", "Grand:1"}));
    EXPECT_TRUE(kidFoundByScript);
}

TEST_F(Timeline, FramePlacedChildLivesForItsSpanAndIsNewWhenReentered) {
    Clip& doc = startStopped();
    EXPECT_EQ(doc.getChildByName("kid"), nullptr);
    auto byCode = std::make_shared<Shape>();
    byCode->setName("byCode");
    doc.addChild(byCode);
    doc.gotoAndStop(2);
    // A weak pointer, so that the test does not keep kid alive itself and the expiry check at
    // frame 4 means something.
    std::weak_ptr<DisplayObject> first = doc.getChildByName("kid")->self();
    doc.gotoAndStop(3);
    EXPECT_EQ(doc.getChildByName("kid"), first.lock().get()) << "same object across frames 2..3";
    // box is at 0 and kid at 1, although byCode was added before kid was placed: placed children
    // go below those added by code.
    EXPECT_EQ(doc.getChildIndex(doc.getChildByName("kid")), 1) << "depth order of the placements";
    doc.gotoAndStop(4);
    EXPECT_EQ(doc.getChildByName("kid"), nullptr);
    EXPECT_TRUE(first.expired()) << "nothing else holds a removed timeline child";
    log.clear();
    doc.gotoAndStop(2);
    ASSERT_NE(doc.getChildByName("kid"), nullptr);
    EXPECT_EQ(log, (Log{"Doc:2", "Kid:1", "Grand:1"})) << "a new child with its own first frame";
    EXPECT_EQ(doc.getChildByName("byCode"), byCode.get()) << "a child added by code stays through every frame";
    EXPECT_EQ(doc.getChildIndex(byCode.get()), doc.numChildren() - 1) << "and on top of the placed ones";
}

TEST_F(Timeline, PlayAdvancesOneFramePerTickAndWraps) {
    auto* doc = static_cast<Clip*>(h.start("Doc"));
    std::vector<int> frames;
    // Starting on frame 1 of 4, the fourth tick wraps to frame 1 and the fifth enters frame 2
    // again, which makes a second kid.
    for (int i = 0; i < 5; ++i) {
        h.advanceFrames(1);
        frames.push_back(doc->currentFrame());
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 4, 1, 2}));
    // The child created on frame 2 did not advance in the tick that made it; the one-frame
    // grandchild never arrives again.
    EXPECT_EQ(log, (Log{"Doc:1", "Doc:2", "Kid:1", "Grand:1", "Doc:3", "Kid:2", "Doc:4", "Doc:1", "Doc:2", "Kid:1",
                        "Grand:1"}));
}

TEST_F(Timeline, MissingLabelDoesNothingAndReportsIt) {
    Clip& doc = startStopped();
    // Frame 2 is neither the first nor the last, so a failed jump that fell back to either end
    // would show.
    doc.gotoAndStop(2);
    log.clear();
    EXPECT_FALSE(doc.gotoAndPlay("nope"));
    EXPECT_FALSE(doc.gotoAndStop("nope"));
    EXPECT_EQ(doc.currentFrame(), 2);
    EXPECT_FALSE(doc.isPlaying()) << "a failed gotoAndPlay leaves the clip stopped";
    // Repeats the failure from the playing state, since a stopped clip could not show whether
    // gotoAndStop had stopped it.
    doc.play();
    EXPECT_FALSE(doc.gotoAndStop("nope"));
    EXPECT_TRUE(doc.isPlaying()) << "a failed gotoAndStop leaves the clip playing";
    EXPECT_TRUE(log.empty());
}

TEST_F(Timeline, FrameNumbersAreClamped) {
    Clip& doc = startStopped();
    // 99 becomes 4 and -3 becomes 1. Each is a real arrival, so its script runs, while frames 2
    // and 3 in between are skipped without running theirs.
    doc.gotoAndStop(99);
    EXPECT_EQ(doc.currentFrame(), 4);
    doc.gotoAndStop(-3);
    EXPECT_EQ(doc.currentFrame(), 1);
    EXPECT_EQ(log, (Log{"Doc:4", "Doc:1"}));
}

TEST_F(Timeline, LabelsOfTheCurrentFrame) {
    Clip& doc = startStopped();
    doc.gotoAndStop(3);
    EXPECT_EQ(doc.currentLabel(), "three");
    EXPECT_EQ(doc.currentFrameLabel(), "three");
    EXPECT_EQ(doc.frameOfLabel("four"), 4);
    // Frames count from 1, so 0 can stand for "no such label".
    EXPECT_EQ(doc.frameOfLabel("nope"), 0);
}

TEST_F(Timeline, CodeAddedClipRunsFrameOneAtTheNextTick) {
    Clip& doc = startStopped();
    auto kid = h.rt().library().create("Kid");
    EXPECT_NE(static_cast<Container*>(kid.get())->getChildByName("grand"), nullptr)
        << "frame 1's children exist once the clip is made";
    // Unlike a jump, which runs the first frames of new children before it returns, adding by code
    // leaves them to the next tick. That tick runs frame 1 and the one after it advances kid to
    // frame 2.
    doc.addChild(kid);
    EXPECT_TRUE(log.empty()) << "nothing runs inside addChild";
    h.advanceFrames(1);
    EXPECT_EQ(log, (Log{"Kid:1", "Grand:1"}));
    EXPECT_EQ(static_cast<Clip*>(kid.get())->currentFrame(), 1) << "no advance in the tick of its first frame";
    h.advanceFrames(1);
    EXPECT_EQ(static_cast<Clip*>(kid.get())->currentFrame(), 2);
}

TEST_F(Timeline, ClipMovedByCodeBeforeItsFirstFrameSkipsFrameOne) {
    Clip& doc = startStopped();
    auto still = std::static_pointer_cast<Clip>(h.rt().library().create("Still"));
    doc.addChild(still);
    // The jump comes before any tick, so frame 1 never gets its turn. Three ticks then check that
    // its script does not run late and that the clip stays where it was put.
    still->gotoAndStop(2);
    h.advanceFrames(3);
    EXPECT_EQ(log, Log{"Still:2"});
    EXPECT_EQ(still->currentFrame(), 2);
}

TEST_F(Timeline, SymbolWithoutAutoplayStaysOnFrameOne) {
    Clip& doc = startStopped();
    auto still = std::static_pointer_cast<Clip>(h.rt().library().create("Still"));
    doc.addChild(still);
    // Frame 1 runs once, not once per tick: standing still is not a new arrival.
    h.advanceFrames(5);
    EXPECT_EQ(still->currentFrame(), 1);
    EXPECT_EQ(log, Log{"Still:1"});
}

TEST_F(Timeline, FrameSoundStartsOnEntryAndStopsAtRestFrameOrRemoval) {
    Clip& doc = startStopped();
    doc.gotoAndStop(3);
    EXPECT_EQ(h.audio().playing(), std::vector<std::string>{"ding"});
    doc.gotoAndStop(4);
    EXPECT_EQ(h.audio().playing(), std::vector<std::string>{"ding"}) << "plays on past its frame";
    // Arriving on frame 1 silences the sound, where arriving on frame 4 did not.
    doc.gotoAndStop(1);
    EXPECT_TRUE(h.audio().playing().empty());
    // Starts the sound a second time so that the removal has something to stop; hence two entries
    // in started().
    doc.gotoAndStop(3);
    h.stage().removeChild(&doc);
    EXPECT_TRUE(h.audio().playing().empty());
    EXPECT_EQ(h.audio().started(), (std::vector<std::string>{"ding", "ding"}));
}

TEST_F(Timeline, AClipComingOnStageReadiesItsFrameSoundsBeforeAnyPlays) {
    Clip& doc = startStopped();
    EXPECT_EQ(h.audio().prepared(), std::vector<std::string>{"ding"}) << "the document's sounds, when it came on stage";
    EXPECT_TRUE(h.audio().started().empty());
    // Holding the returned pointer keeps the clip alive while it is off the stage.
    auto again = h.stage().removeChild(&doc);
    h.stage().addChild(again);
    EXPECT_EQ(h.audio().prepared(), (std::vector<std::string>{"ding", "ding"})) << "each time it comes on stage";
}

TEST_F(Timeline, ScriptThatRemovesItsClipEndsTheEntrySafely) {
    Clip& doc = startStopped();
    doc.gotoAndStop(2);
    auto* kid = doc.findAs<Clip>("kid");
    // The jump to frame 4 leaves the span of kid, so the clip is destroyed while its own script is
    // still running. The script captures doc and not kid, and the kid pointer must not be used
    // after the tick.
    kid->addFrameScript(2, [&] { doc.gotoAndStop(4); });  // removes and destroys the kid
    // The document is stopped on frame 2, so this tick moves only the clips below it: kid goes
    // from 1 to 2 and its script fires.
    h.advanceFrames(1);
    EXPECT_EQ(doc.getChildByName("kid"), nullptr);
    EXPECT_EQ(doc.currentFrame(), 4);
}

TEST(TimelineKeys, TweenedKeysInterpolateAndPlainKeysJump) {
    rt::testing::Harness h({.library = test::library(R"([
      {"name":"Doc","kind":"clip","class":"Doc","frames":9,"autoplay":false,"children":[
        {"symbol":"Dot","name":"dot","x":0,"y":5,
         "keys":[{"frame":5,"x":100,"tween":true},{"frame":7,"alpha":0.5}]},
        {"symbol":"Dot","name":"masked","mask":"dot"}]},
      {"name":"Dot","kind":"shape","ops":[["fill","#000000"],["circle",0,0,4],["end"]]}])")});
    auto* doc = static_cast<Clip*>(h.start("Doc"));
    // The reference stays good across the jumps because dot has no frame span and so is placed on
    // all nine frames.
    DisplayObject& dot = h.get("dot");
    std::vector<double> xs;
    // The tween runs from x 0 on frame 1 to 100 on frame 5, so frame 3 gives 100 * (3 - 1) / (5 -
    // 1) = 50. The key on frame 7 names no x, which therefore stays at 100.
    for (int f : {1, 3, 5, 6, 7}) {
        doc->gotoAndStop(f);
        xs.push_back(dot.x());
    }
    EXPECT_EQ(xs, (std::vector<double>{0, 50, 100, 100, 100}));
    EXPECT_DOUBLE_EQ(dot.y(), 5) << "a key keeps the fields it leaves out";
    EXPECT_DOUBLE_EQ(dot.alpha(), 0.5);
    // Going backwards must undo the alpha key: values follow from the frame shown, not from the
    // frames visited before. As that key has no tween, frame 6 holds the full 1 and no value in
    // between.
    doc->gotoAndStop(6);
    EXPECT_DOUBLE_EQ(dot.alpha(), 1) << "the alpha key only applies from its frame";
    // The mask is given by instance name, and the link must show from both ends.
    EXPECT_EQ(h.get("masked").mask().get(), &dot);
    EXPECT_TRUE(dot.isMaskOfSomething());
}

}  // namespace
