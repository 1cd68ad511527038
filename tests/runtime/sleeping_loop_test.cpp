// A real loop sleeps between passes until nextWake(): while nothing moves it must sleep through,
// and it must never sleep past a due delay, a tick of a playing timeline, a tween or input.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "runtime_fixture.h"

using namespace rt;

namespace {

const char* kSymbols = R"([
  {"name":"Doc","kind":"clip","class":"Doc"},
  {"name":"Spin","kind":"clip","class":"Spin","frames":4},
  {"name":"Box","kind":"shape","ops":[["fill","#FF0000"],["rect",0,0,10,10],["end"]]}
])";

constexpr double kNever = std::numeric_limits<double>::infinity();

struct Hearer : Object {
    void heard() {}
};

rt::testing::Harness harness() { return rt::testing::Harness({.library = test::library(kSymbols)}); }

TEST(SleepingLoop, WakesForTheNextTickOnlyWhileSomethingMoves) {
    struct Case {
        const char* what;
        std::function<void(rt::testing::Harness&, Clip& doc)> setUp;
        bool ticking;
    };
    auto spin = [](rt::testing::Harness& h, Clip& doc) {
        auto clip = std::static_pointer_cast<Clip>(h.rt().library().create("Spin"));
        doc.addChild(clip);
        return clip;
    };
    auto keep = std::make_shared<Hearer>();
    const Case cases[] = {
        {"nothing at all", [](auto&, Clip&) {}, false},
        {"a one-frame timeline playing", [](auto& h, Clip& doc) { doc.play(); }, false},
        {"a timeline playing",
         [&](auto& h, Clip& doc) {
             spin(h, doc);
             h.advanceFrames(1);
         },
         true},
        {"a timeline stopped",
         [&](auto& h, Clip& doc) {
             spin(h, doc)->stop();
             h.advanceFrames(1);
         },
         false},
        {"a clip's first frame to run", [&](auto& h, Clip& doc) { spin(h, doc)->stop(); }, true},
        {"an enter-frame listener", [&](auto&, Clip& doc) { doc.on(events::ENTER_FRAME, keep.get(), &Hearer::heard); },
         true},
        {"an end-of-tick call", [](auto& h, Clip& doc) { h.rt().atEndOfTick(doc, [] {}); }, true},
        {"a tween", [](auto& h, Clip& doc) { h.rt().tweens().fadeTo(doc, 0, 1, ease::linear); }, true},
        {"a stepper that moves", [](auto& h, Clip&) { h.rt().addStepper([](double) {}, [] { return true; }); }, true},
        {"a stepper at rest", [](auto& h, Clip&) { h.rt().addStepper([](double) {}, [] { return false; }); }, false},
        {"a stepper that does not say", [](auto& h, Clip&) { h.rt().addStepper([](double) {}); }, true},
    };
    for (const Case& c : cases) {
        auto h = harness();
        auto& doc = *static_cast<Clip*>(h.start("Doc"));
        h.advanceMs(100);
        c.setUp(h, doc);
        double tick = h.rt().nextDue();
        EXPECT_EQ(h.rt().nextWake(), c.ticking ? tick : kNever) << c.what;
        // A delay is woken for either way, at its exact time.
        h.rt().delay(10, {}, [] {});
        EXPECT_EQ(h.rt().nextWake(), c.ticking ? std::min(tick, h.rt().now() + 10) : h.rt().now() + 10) << c.what;
    }
}

// The same story driven twice: by the virtual clock, which passes at every tick and delay, and
// by a loop that passes only when nextWake() says. Timelines, delays, tweens and input must
// happen at the same times in both.
TEST(SleepingLoop, PassesOnlyWhenWokenYetRunsEverythingWhenTheVirtualClockWould) {
    using Log = std::vector<std::string>;
    auto story = [](bool sleeping) {
        auto h = harness();
        Log log;
        auto note = [&](const std::string& what) {
            char at[32];
            std::snprintf(at, sizeof at, "@%.2f", h.rt().now());
            log.push_back(what + at);
        };
        auto& doc = *static_cast<Clip*>(h.start("Doc"));
        auto clip = std::static_pointer_cast<Clip>(h.rt().library().create("Spin"));
        for (int f = 1; f <= 4; ++f) clip->addFrameScript(f, [&, f] { note("spin:" + std::to_string(f)); });
        clip->addFrameScript(4, [&] { clip->stop(); });
        doc.addChild(clip);
        auto box = h.rt().library().create("Box");
        doc.addChild(box);
        h.rt().delay(700, {}, [&] { clip->gotoAndPlay(1); });
        // Input that arrives while the loop sleeps, and what it starts.
        struct Input {
            double at;
            std::function<void()> fn;
        };
        std::vector<Input> inputs = {
            {1510, [&] { clip->gotoAndPlay(2); }},
            {2010, [&] { h.rt().tweens().fadeTo(*box, 0, 0.1, ease::linear, {}, [&] { note("faded"); }); }},
            {2600, [&] { h.rt().delay(30, {}, [&] { note("late delay"); }); }},
        };
        const double end = 3000;
        size_t next = 0;
        if (!sleeping) {
            for (auto& in : inputs) {
                h.rt().advance(in.at - h.rt().now());
                in.fn();
            }
            h.rt().advance(end - h.rt().now());
            return log;
        }
        int passes = 0;
        while (h.rt().now() < end) {
            double wake = std::min(h.rt().nextWake(), end);
            bool input = next < inputs.size() && inputs[next].at <= wake;
            h.rt().pass(input ? inputs[next].at : wake);
            ++passes;
            if (input) inputs[next++].fn();
        }
        // About 3 s of mostly still time: far fewer passes than the 72 ticks of the virtual clock.
        EXPECT_LT(passes, 40);
        return log;
    };
    Log virtualClock = story(false);
    Log sleepingLoop = story(true);
    EXPECT_EQ(sleepingLoop, virtualClock);
    EXPECT_GE(virtualClock.size(), 12u);  // the spin three times, the fade and the late delay
}

}  // namespace
