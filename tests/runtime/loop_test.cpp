// The frame loop: the order of work in one pass, tick times, delays and their weak owners.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// Has no behaviour; the delay tests use it only as an owner that is alive or gone.
struct Owner : Object {};

// Lets a lambda listen to events, because on() is given an object and a member function. fn must
// be set before the first event arrives, since calling an empty std::function throws.
struct Hearer : Object {
    std::function<void()> fn;
    void heard() { fn(); }
};

// One thing is set up for each stage of a pass, all falling due in the same frame, so the log
// shows the order of the stages and not of the calls that set them up.
TEST(Loop, OnePassRunsDelaysTweensSteppersTimelinesFirstFramesThenEnterFrame) {
    Log log;
    rt::testing::Harness h({.library = test::library(R"([
        {"name":"Doc","kind":"clip","class":"Doc","frames":3},
        {"name":"Kid","kind":"clip","class":"Kid","frames":2}])"),
                            .registerClasses = [&](ClassRegistry& c) {
                                test::registerLogging(c, log, {"Doc", "Kid"});
                            }});
    auto* doc = static_cast<Clip*>(h.start("Doc"));
    Runtime& rt = h.rt();
    // Drops whatever starting Doc logged, leaving just the pass under test.
    log.clear();

    rt.delay(FRAME_MS, std::weak_ptr<Object>{}, [&] { log.push_back("delay"); });
    auto faded = std::make_shared<Shape>();
    doc->addChild(faded);
    rt.tweens().fadeTo(*faded, 0, 0.01, ease::linear, {}, [&] { log.push_back("tween"); });
    bool stepped = false;
    rt.addStepper([&](double now) {
        // A stepper runs on every pass. The time check skips earlier ones and the flag keeps it to
        // one entry, however many steps follow.
        if (now >= FRAME_MS && !stepped) {
            stepped = true;
            log.push_back("stepper");
        }
    });
    // Kid joins after Doc has started, so in this pass Doc moves on to frame 2 while Kid runs its
    // first frame, after Doc's script.
    doc->addChild(rt.library().create("Kid"));
    auto hearer = std::make_shared<Hearer>();
    hearer->fn = [&] { log.push_back("enterFrame"); };
    doc->on(events::ENTER_FRAME, hearer.get(), &Hearer::heard);

    h.advanceFrames(1);
    EXPECT_EQ(log, (Log{"delay", "tween", "stepper", "Doc:2", "Kid:1", "enterFrame"}));
}

TEST(Loop, TicksFallAtExactMultiplesOfTheFrameTime) {
    Runtime rt{RuntimeConfig{}};
    auto clip = std::make_shared<Clip>();
    rt.stage().addChild(clip);
    std::vector<double> at;
    auto hearer = std::make_shared<Hearer>();
    hearer->fn = [&] { at.push_back(rt.now()); };
    clip->on(events::ENTER_FRAME, hearer.get(), &Hearer::heard);
    // Ticks fall at 0, 41.67, 83.33 and 125 ms; the fifth, at 166.67, lies beyond 130. The times
    // are compared exactly, so a clock that added up rounded steps could drift and fail.
    rt.advance(130);
    EXPECT_EQ(at, (std::vector<double>{0, 1000.0 / 24, 2000.0 / 24, 3000.0 / 24}));
    EXPECT_EQ(rt.ticks(), 4u);
    EXPECT_DOUBLE_EQ(rt.now(), 130);
    EXPECT_DOUBLE_EQ(rt.nextDue(), 4000.0 / 24);
    // Counts ticks and not elapsed time: from 130 the next two fall at 4000/24 and 5000/24, and
    // the clock stops on the second.
    rt.advanceFrames(2);
    EXPECT_DOUBLE_EQ(rt.now(), 5000.0 / 24);
}

TEST(Loop, DelaysRunAtTheirExactTimeInDueThenCreationOrder) {
    Runtime rt{RuntimeConfig{}};
    std::vector<std::pair<std::string, double>> ran;
    // The name is captured by value because the parameter is gone by the time the delay runs.
    auto note = [&](std::string name) { return [&, name] { ran.push_back({name, rt.now()}); }; };
    rt.delay(30, {}, note("b"));
    rt.delay(10, {}, note("a"));
    rt.delay(30, {}, note("c"));
    rt.delay(-5, {}, note("now"));  // a negative delay runs at the next pass
    // By 29 ms the delays due at once and at 10 have run; the two due at 30 remain, and b goes
    // before c because it was created first.
    rt.advance(29);
    EXPECT_EQ(ran.size(), 2u);
    rt.advance(100);
    EXPECT_EQ(ran, (std::vector<std::pair<std::string, double>>{{"now", 0}, {"a", 10}, {"b", 30}, {"c", 30}}));
    EXPECT_EQ(rt.pendingDelays(), 0u);
}

TEST(Loop, DelayMadeDuringAPassWaitsForTheNextPass) {
    Runtime rt{RuntimeConfig{}};
    int inner = 0;
    // The inner delay is due the moment it is made. If the pass picked it up straight away, a
    // callback that keeps queuing zero delays could hold the pass forever.
    rt.delay(10, {}, [&] { rt.delay(0, {}, [&] { ++inner; }); });
    rt.pass(10);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(rt.pendingDelays(), 1u);
    // Passing the same time again is enough: the inner delay needs another pass, not a later
    // clock.
    rt.pass(10);
    EXPECT_EQ(inner, 1);
}

// An expired weak_ptr and one that was never set both lock to null, yet they mean different
// things: the first cancels the delay, the second says that it has no owner and must run.
TEST(Loop, DelayWithAGoneOwnerDoesNothing) {
    Runtime rt{RuntimeConfig{}};
    Log ran;
    auto alive = std::make_shared<Owner>();
    auto gone = std::make_shared<Owner>();
    rt.delay(5, alive->weakSelf(), [&] { ran.push_back("alive"); });
    rt.delay(5, gone->weakSelf(), [&] { ran.push_back("gone"); });
    rt.delay(5, std::weak_ptr<Object>{}, [&] { ran.push_back("no owner"); });
    gone.reset();
    rt.advance(10);
    EXPECT_EQ(ran, (Log{"alive", "no owner"}));
}

TEST(Loop, DelayOfAClipRemovedAndDestroyedDoesNothing) {
    Runtime rt{RuntimeConfig{}};
    struct Page : Clip {
        // Points to a counter outside the page, so it can still be read after the page is
        // destroyed.
        int* fired;
        void fire() { ++*fired; }
    };
    int fired = 0;
    auto page = std::make_shared<Page>();
    page->fired = &fired;
    rt.stage().addChild(page);
    rt.delay(500, page.get(), &Page::fire);
    // The stage holds a share of the page, so both this removal and the reset below are needed to
    // destroy it before the delay falls due at 500.
    rt.stage().removeChild(page.get());
    page.reset();
    rt.advance(600);
    EXPECT_EQ(fired, 0);
}

// Calls are sorted by the depth of their object, here outer 1, inner 2 and leaf 3 below the stage.
// Calls of equal depth keep their queue order, so outer 2 runs before inner although it was queued
// last.
TEST(Loop, EndOfTickCallsRunAfterEnterFrameNearestTheStageFirstThenInQueueOrder) {
    Runtime rt{RuntimeConfig{}};
    auto outer = std::make_shared<Container>(), inner = std::make_shared<Container>();
    auto leaf = std::make_shared<Container>(), off = std::make_shared<Container>();
    auto gone = std::make_shared<Container>();
    rt.stage().addChild(outer);
    outer->addChild(inner);
    inner->addChild(leaf);
    rt.stage().addChild(off);
    rt.stage().addChild(gone);
    Log log;
    auto hearer = std::make_shared<Hearer>();
    hearer->fn = [&] { log.push_back("enterFrame"); };
    leaf->on(events::ENTER_FRAME, hearer.get(), &Hearer::heard);
    rt.advanceFrames(1);
    log.clear();

    rt.atEndOfTick(*leaf, [&] { log.push_back("leaf"); });
    rt.atEndOfTick(*outer, [&] {
        log.push_back("outer 1");
        // Queued while the end-of-tick calls are running, so it is held for the following tick
        // even though its object is the one being served.
        rt.atEndOfTick(*outer, [&] { log.push_back("next tick"); });
    });
    rt.atEndOfTick(*off, [&] { log.push_back("off stage"); });
    rt.atEndOfTick(*gone, [&] { log.push_back("gone"); });
    rt.atEndOfTick(*inner, [&] { log.push_back("inner"); });
    rt.atEndOfTick(*outer, [&] { log.push_back("outer 2"); });
    // Two separate reasons to drop a call: off stays alive through the local pointer but has left
    // the stage, while gone is destroyed as well.
    rt.stage().removeChild(off.get());
    rt.stage().removeChild(gone.get());
    gone.reset();
    // Half a frame past the last tick, so this pass contains no tick and must leave the queue
    // alone.
    rt.pass(rt.now() + 0.5 * FRAME_MS);
    EXPECT_TRUE(log.empty()) << "queued outside a tick: they wait for the end of the next one";

    rt.advanceFrames(1);
    EXPECT_EQ(log, (Log{"enterFrame", "outer 1", "outer 2", "inner", "leaf"}));
    log.clear();
    rt.advanceFrames(1);
    EXPECT_EQ(log, (Log{"enterFrame", "next tick"}));
}

TEST(Loop, SteppersCanBeRemovedFromInsideAStep) {
    Runtime rt{RuntimeConfig{}};
    int a = 0, b = 0, idB = 0;
    rt.addStepper([&](double) {
        // Removes the stepper due next in the same pass, which must then be skipped. idB is
        // captured by reference because it gets its value only after this lambda is made.
        ++a;
        rt.removeStepper(idB);
    });
    idB = rt.addStepper([&](double) { ++b; });
    rt.pass(1);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 0);
}

TEST(Loop, CurrentRuntimeIsTheNewestAlive) {
    auto outer = std::make_unique<Runtime>(RuntimeConfig{});
    EXPECT_EQ(Runtime::current(), outer.get());
    {
        Runtime inner{RuntimeConfig{}};
        EXPECT_EQ(&rt::current(), &inner);
    }
    EXPECT_EQ(Runtime::current(), outer.get());
    // The next one made before the last is dropped (as a test's relaunch does).
    auto next = std::make_unique<Runtime>(RuntimeConfig{});
    // Destroys the older runtime while a newer one is alive. That must leave the current runtime
    // as it is; clearing it or restoring an earlier one would be wrong here.
    outer.reset();
    EXPECT_EQ(Runtime::current(), next.get());
    next.reset();
    EXPECT_EQ(Runtime::current(), nullptr) << "never a runtime already destroyed";
}

TEST(Loop, DefaultsAreRecordingParts) {
    Runtime rt{RuntimeConfig{}};
    EXPECT_NE(dynamic_cast<RecordingAudio*>(&rt.audio()), nullptr);
    EXPECT_NE(dynamic_cast<MemoryStoreProvider*>(&rt.stores()), nullptr);
    // Tests each service pointer for null; the parts behind them are not used.
    EXPECT_TRUE(rt.services().browser && rt.services().trace && rt.services().snapshot && rt.services().mail);
    EXPECT_DOUBLE_EQ(rt.stage().stageWidth(), 750);
    EXPECT_DOUBLE_EQ(rt.stage().stageHeight(), 1334);
}

TEST(Loop, TreeChangesMarkTheStageForDrawing) {
    Runtime rt{RuntimeConfig{}};
    auto shape = std::make_shared<Shape>();
    rt.stage().addChild(shape);
    // Adding the shape marks the stage itself, so the mark is cleared before each change that is
    // to be judged alone.
    rt.stage().clearDirty();
    shape->setAlpha(shape->alpha());
    EXPECT_FALSE(rt.stage().dirty()) << "setting the same value changes nothing";
    shape->graphics().lineTo(4, 4);
    EXPECT_TRUE(rt.stage().dirty());
    rt.stage().clearDirty();
    shape->setX(3);
    EXPECT_TRUE(rt.stage().dirty());
}

}  // namespace
