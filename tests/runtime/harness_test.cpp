// The test harness itself: start, paths, taps by path and the report of a missing step.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// The positions are chosen for the tests below. The ring has bars at its top and bottom, so its
// centre (150, 150) is a hole. The hit area of btn8 spans (200, 700) to (240, 740), exactly where
// the lid lies, and the lid comes later in the list and so on top. The caption covers the hit area
// of btn7 in the same way, but as a label.
const char* kSymbols = R"([
  {"name":"Doc","kind":"clip","class":"Doc","children":[{"symbol":"Con","name":"mcCon"}]},
  {"name":"Con","kind":"clip","children":[
    {"symbol":"Ring","name":"ring","x":100,"y":100},
    {"symbol":"Btn","name":"btn7","x":400,"y":400},
    {"symbol":"Caption","name":"caption","x":500,"y":500},
    {"symbol":"Btn","name":"btn8","x":100,"y":600},
    {"symbol":"Lid","name":"lid","x":200,"y":700}]},
  {"name":"Caption","kind":"text","text":"7","width":40,"height":40},
  {"name":"Lid","kind":"clip","children":[{"symbol":"LidShape"}]},
  {"name":"LidShape","kind":"shape","ops":[["fill","#000000"],["rect",0,0,40,40],["end"]]},
  {"name":"Ring","kind":"clip","children":[{"symbol":"RingShape"}]},
  {"name":"RingShape","kind":"shape","ops":[["fill","#000000"],["rect",0,0,100,10],["rect",0,90,100,10],["end"]]},
  {"name":"Btn","kind":"button","up":"Small","hit":"Big"},
  {"name":"Small","kind":"shape","ops":[["fill","#000000"],["rect",0,0,10,10],["end"]]},
  {"name":"Big","kind":"shape","ops":[["fill","#000000"],["rect",100,100,40,40],["end"]]}])";

// Records the name of the event's target, not of the object listened on, so one listener on the
// stage can tell where each tap landed. The stage has no name and shows up as "".
struct Taps : Object {
    Log* log;
    void heard(Event& e) { log->push_back(e.target()->name()); }
};

class HarnessUse : public ::testing::Test {
protected:
    // The callback writes to `log` through `this`, so `log` must be declared before `h`: it is
    // then built earlier and destroyed later.
    HarnessUse()
        : h({.library = test::library(kSymbols),
             .registerClasses = [this](ClassRegistry& c) { test::registerLogging(c, log, {"Doc"}); }}) {
        // Touch events are sent in this mode; without it the tests that listen for TOUCH_TAP would
        // hear nothing.
        h.rt().setInputMode(InputMode::TouchPoint);
    }
    Log log;
    rt::testing::Harness h;
};

TEST_F(HarnessUse, StartRunsTheFirstFrame) {
    h.start("Doc");
    EXPECT_EQ(log, Log{"Doc:1"});
    EXPECT_EQ(h.find("mcCon"), static_cast<Container*>(h.rt().document())->getChildByName("mcCon"))
        << "paths start at the document";
    // "stage" is a name of its own in a path and reaches the object above the document. A path
    // that leads nowhere gives nullptr from find, whereas get throws.
    EXPECT_EQ(h.find("stage"), &h.stage());
    EXPECT_NE(h.findAs<Button>("mcCon.btn7"), nullptr);
    EXPECT_EQ(h.find("mcCon.nothing"), nullptr);
}

TEST_F(HarnessUse, TapByPathAimsAtTheCentreOfWhatTheObjectShows) {
    h.start("Doc");
    auto taps = std::make_shared<Taps>();
    Log tapped;
    taps->log = &tapped;
    h.stage().on(events::TOUCH_TAP, taps.get(), &Taps::heard);
    // The button stands at (400, 400) and its hit shape runs from 100 to 140 on both axes, so the
    // centre is 400 + 120 = 520. The up state would give 405.
    Point c = h.centreOf(h.get("mcCon.btn7"));
    EXPECT_DOUBLE_EQ(c.x, 520) << "the button's hit state, not its up state";
    EXPECT_DOUBLE_EQ(c.y, 520);
    // The caption lies over the button's centre, but a label takes no taps.
    EXPECT_TRUE(h.tap("mcCon.btn7"));
    // A path that names nothing returns false and raises no test failure by itself, unlike a
    // covered object, so callers have to check the result.
    EXPECT_FALSE(h.tap("mcCon.none"));
    EXPECT_EQ(tapped, (Log{"btn7"}));
    // A hidden child is not part of what its container shows.
    h.get("mcCon.lid").setVisible(false);
    h.get("mcCon.btn8").setVisible(false);
    Rect shown = h.get("mcCon").boundsIn(nullptr);
    // The left edge, 100, is the ring's. The right edge, 540, is the caption's 500 plus its width
    // of 40, where the hit area of btn7 ends too. The centre is therefore 320.
    EXPECT_DOUBLE_EQ(h.centreOf(h.get("mcCon")).x, 100 + (540 - 100) / 2.0) << shown.x;
}

TEST_F(HarnessUse, AStepByPathFailsNamingWhatCoversTheCentre) {
    h.start("Doc");
    auto taps = std::make_shared<Taps>();
    Log tapped;
    taps->log = &tapped;
    h.stage().on(events::TOUCH_TAP, taps.get(), &Taps::heard);
    struct Case {
        const char* path;
        const char* message;
    };
    for (Case c :
         {Case{"mcCon.btn8",
               "\"mcCon.btn8\" does not take a finger at its centre (220, 720): it is covered by \"mcCon.lid\""},
          Case{"mcCon.ring", "(150, 150): nothing there takes input"}}) {
        SCOPED_TRACE(c.path);
        bool landed = true;
        // The macro catches the failure that tap reports and passes only if there is exactly one
        // and it contains the message. The false result is checked apart, because a caller may
        // rely on either signal.
        EXPECT_NONFATAL_FAILURE(landed = h.tap(c.path), c.message);
        EXPECT_FALSE(landed);
        EXPECT_NONFATAL_FAILURE(h.pressOn(c.path), c.message);
        EXPECT_NONFATAL_FAILURE(h.moveOnto(c.path), c.message);
        EXPECT_NONFATAL_FAILURE(h.releaseOn(c.path), c.message);
    }
    EXPECT_EQ(h.coverOf(h.get("mcCon.btn8")), &h.get("mcCon.lid"));
    // The caption lies over this button's centre, yet it is no cover, since a label lets the point
    // through.
    EXPECT_EQ(h.coverOf(h.get("mcCon.btn7")), nullptr);
    // The finger still lands where it aimed: on the lid, and in the ring's hole on the stage.
    EXPECT_EQ(tapped, (Log{"lid", "lid", "", ""}));
    // A test that means the ring's edge says so with a point.
    h.tap(Point{150, 105});
    EXPECT_EQ(tapped.back(), "ring");
    h.get("mcCon.btn7").setVisible(false);
    EXPECT_NONFATAL_FAILURE(h.tap("mcCon.btn7"),
                            "\"mcCon.btn7\" does not take a finger at its centre (520, 520): it is hidden");
}

TEST_F(HarnessUse, PressMoveAndReleaseOnObjectsByPath) {
    h.start("Doc");
    auto taps = std::make_shared<Taps>();
    Log heard;
    taps->log = &heard;
    for (const char* type : {events::MOUSE_DOWN, events::MOUSE_MOVE, events::MOUSE_UP, events::TOUCH_TAP})
        h.stage().on(type, taps.get(), &Taps::heard);
    EXPECT_TRUE(h.pressOn("mcCon.btn7"));
    EXPECT_EQ(h.findAs<Button>("mcCon.btn7")->state(), Button::State::Down);
    EXPECT_TRUE(h.moveOnto("mcCon.lid"));
    EXPECT_TRUE(h.releaseOn("mcCon.lid"));
    // The three missing paths must send no input at all: the log below holds just the four events
    // from the steps above.
    EXPECT_FALSE(h.pressOn("mcCon.none"));
    EXPECT_FALSE(h.moveOnto("mcCon.none"));
    EXPECT_FALSE(h.releaseOn("mcCon.none"));
    // Down on the button, move and up on the lid, and the tap on the container holding both.
    EXPECT_EQ(heard, (Log{"btn7", "lid", "lid", "mcCon"}));
}

TEST_F(HarnessUse, PathsNameUnnamedStepsByIndexAndObjectsOutsideTheDocument) {
    h.start("Doc");
    EXPECT_EQ(h.pathOf(h.get("mcCon.btn7")), "mcCon.btn7");
    EXPECT_EQ(h.pathOf(*static_cast<Container&>(h.get("mcCon.ring")).getChildAt(0)), "mcCon.ring.#0");
    // Paths leave out the document's own name, so it needs a word of its own here. Objects outside
    // it start from "stage" instead.
    EXPECT_EQ(h.pathOf(*h.rt().document()), "document");
    EXPECT_EQ(h.pathOf(h.stage()), "stage");
    auto extra = std::make_shared<Container>();
    extra->setName("overlay");
    h.stage().addChild(extra);
    EXPECT_EQ(h.pathOf(*extra), "stage.overlay");
}

TEST_F(HarnessUse, GetNamesTheMissingStep) {
    h.start("Doc");
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                // get both reports a failure and throws. The catch keeps the exception inside the
                // macro's statement, so that the macro can go on to compare the message.
                h.get("mcCon.ring.deeper");
            } catch (const std::runtime_error&) {
            }
        },
        "\"document.mcCon.ring\" has no child \"deeper\"");
}

TEST_F(HarnessUse, DumpTreeShowsClassesNamesAndFrames) {
    h.start("Doc");
    std::string dump = h.dumpTree();
    EXPECT_NE(dump.find("rt::Stage"), std::string::npos);
    // Matches fragments instead of the whole dump, so its indentation and order stay free to
    // change. Clips carry their current and total frame.
    EXPECT_NE(dump.find("rt::Clip \"mcCon\" frame 1/1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("rt::Button \"btn7\""), std::string::npos) << dump;
}

}  // namespace
