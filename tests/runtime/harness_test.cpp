// The test harness itself: start, paths, taps by path and the report of a missing step.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

const char* kSymbols = R"([
  {"name":"Doc","kind":"clip","class":"Doc","children":[{"symbol":"Con","name":"mcCon"}]},
  {"name":"Con","kind":"clip","children":[
    {"symbol":"Ring","name":"ring","x":100,"y":100},
    {"symbol":"Btn","name":"btn7","x":400,"y":400}]},
  {"name":"Ring","kind":"clip","children":[{"symbol":"RingShape"}]},
  {"name":"RingShape","kind":"shape","ops":[["fill","#000000"],["rect",0,0,100,10],["rect",0,90,100,10],["end"]]},
  {"name":"Btn","kind":"button","up":"Small","hit":"Big"},
  {"name":"Small","kind":"shape","ops":[["fill","#000000"],["rect",0,0,10,10],["end"]]},
  {"name":"Big","kind":"shape","ops":[["fill","#000000"],["rect",100,100,40,40],["end"]]}])";

struct Taps : Object {
    Log* log;
    void heard(Event& e) { log->push_back(e.target()->name()); }
};

class HarnessUse : public ::testing::Test {
protected:
    HarnessUse() : h({.library = test::library(kSymbols), .registerClasses = [this](ClassRegistry& c) {
                          test::registerLogging(c, log, {"Doc"});
                      }}) {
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
    EXPECT_EQ(h.find("stage"), &h.stage());
    EXPECT_NE(h.findAs<Button>("mcCon.btn7"), nullptr);
    EXPECT_EQ(h.find("mcCon.nothing"), nullptr);
}

TEST_F(HarnessUse, TapByPathLandsOnTheHitAreaEvenWhenTheCentreIsAHole) {
    h.start("Doc");
    auto taps = std::make_shared<Taps>();
    Log tapped;
    taps->log = &tapped;
    h.stage().on(events::TOUCH_TAP, taps.get(), &Taps::heard);
    EXPECT_TRUE(h.tap("mcCon.ring"));
    EXPECT_TRUE(h.tap("mcCon.btn7"));
    EXPECT_FALSE(h.tap("mcCon.none"));
    EXPECT_EQ(tapped, (Log{"ring", "btn7"}));
    Point c = h.centreOf(h.get("mcCon.btn7"));
    EXPECT_DOUBLE_EQ(c.x, 520) << "the button's hit state, not its up state";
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
    EXPECT_TRUE(h.moveOnto("mcCon.ring"));
    EXPECT_TRUE(h.releaseOn("mcCon.ring"));
    EXPECT_FALSE(h.pressOn("mcCon.none"));
    EXPECT_FALSE(h.moveOnto("mcCon.none"));
    EXPECT_FALSE(h.releaseOn("mcCon.none"));
    // Down on the button, move and up on the ring, and the tap on the container holding both.
    EXPECT_EQ(heard, (Log{"btn7", "ring", "ring", "mcCon"}));
}

TEST_F(HarnessUse, GetNamesTheMissingStep) {
    h.start("Doc");
    EXPECT_NONFATAL_FAILURE(
        {
            try {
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
    EXPECT_NE(dump.find("rt::Clip \"mcCon\" frame 1/1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("rt::Button \"btn7\""), std::string::npos) << dump;
}

}  // namespace
