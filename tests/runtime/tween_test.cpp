// Tweens on a virtual clock: values along the way, one completion, weak target and owner.
#include <gtest/gtest.h>

#include <cmath>

#include "rt/runtime.h"
#include "rt/tween.h"

namespace {

// Tweens here read the time from now through the clock, so a test sets the start of a tween by
// setting now before it. Nothing moves until at() is called.
struct Tweening : ::testing::Test {
    rt::Runtime runtime{rt::RuntimeConfig{}};
    double now = 0;
    rt::Tweens tweens;
    std::shared_ptr<rt::Container> target = std::make_shared<rt::Container>();
    Tweening() {
        tweens.setClock([this] { return now; });
    }
    // Sets the clock before stepping, so a tween started by a completion inside the step begins at
    // this time and not at the previous one.
    void at(double ms) {
        now = ms;
        tweens.step(ms);
    }
};

}  // namespace

TEST(Ease, CurvesHaveTheirKnownValues) {
    EXPECT_DOUBLE_EQ(rt::ease::linear(0.25), 0.25);
    // At 0 the formula below would give about -0.0005, so an exact 0 needs the end point handled
    // apart. The same goes for expoOut(1), where 1 - 2^-10 falls short of 1.
    EXPECT_EQ(rt::ease::elasticIn(0), 0);
    EXPECT_EQ(rt::ease::elasticIn(1), 1);
    // -(2^(10(t-1))) * sin((t-1-s)·2π/p), p = 0.3, s = p/4.
    EXPECT_NEAR(rt::ease::elasticIn(0.5), -std::pow(2, -5) * std::sin((-0.5 - 0.075) * 2 * M_PI / 0.3), 1e-12);
    // The sine's argument is -0.575 / 0.3 = -1.9167 turns, the same as 30 degrees, so the result
    // is -(1/32) * 0.5.
    EXPECT_NEAR(rt::ease::elasticIn(0.5), -0.015625, 1e-9);
    EXPECT_NEAR(rt::ease::elasticIn(0.9), -0.25, 1e-9);  // the dip below zero before the snap
    EXPECT_EQ(rt::ease::expoOut(0), 0);
    EXPECT_EQ(rt::ease::expoOut(1), 1);
    EXPECT_NEAR(rt::ease::expoOut(0.5), 1 - 1.0 / 32, 1e-12);
}

TEST_F(Tweening, FadeGoesFromTheCurrentAlphaAlongTheEase) {
    target->setAlpha(0.8);
    // Durations are in seconds and the clock in milliseconds, so 0.5 ends at 500. The start value
    // is the alpha the target has now: halfway from 0.8 to 0.2 is 0.5.
    tweens.fadeTo(*target, 0.2, 0.5, rt::ease::linear);
    at(0);
    EXPECT_DOUBLE_EQ(target->alpha(), 0.8);
    at(250);
    EXPECT_NEAR(target->alpha(), 0.5, 1e-9);
    at(500);
    EXPECT_DOUBLE_EQ(target->alpha(), 0.2);
    EXPECT_FALSE(tweens.active());

    // An expo-out fade is most of the way there at the middle.
    now = 1000;
    // Starts at 1000, so 1250 is the middle, where expo-out has covered 31/32 of the way: 0.2 +
    // 0.8 * 31/32 = 0.975.
    tweens.fadeTo(*target, 1, 0.5, rt::ease::expoOut);
    at(1250);
    EXPECT_NEAR(target->alpha(), 0.2 + 0.8 * (1 - 1.0 / 32), 1e-9);
}

TEST_F(Tweening, CompletionRunsOnceAfterTheFinalValue) {
    int calls = 0;
    double alphaSeen = -1;
    auto owner = std::make_shared<rt::Container>();
    // The callback records the alpha it sees, which must be exactly 0: the final value is set
    // before the completion runs. The steps at 600 and 5000 would expose a second call.
    tweens.fadeTo(*target, 0, 0.5, rt::ease::elasticIn, owner->weakSelf(), [&] {
        ++calls;
        alphaSeen = target->alpha();
    });
    at(100);
    at(499);
    EXPECT_EQ(calls, 0);
    at(500);
    at(600);
    at(5000);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(alphaSeen, 0);
}

TEST_F(Tweening, CompletionIsSkippedWhenItsOwnerIsGoneAndRunsWithNoOwner) {
    int owned = 0, unowned = 0;
    auto owner = std::make_shared<rt::Container>();
    auto other = std::make_shared<rt::Container>();
    tweens.fadeTo(*target, 0, 0.5, rt::ease::linear, owner->weakSelf(), [&] { ++owned; });
    // Passing {} means no owner at all. An empty weak pointer and an expired one both lock to
    // null, so the two cases have to be told apart some other way.
    tweens.fadeTo(*other, 0, 0.5, rt::ease::linear, {}, [&] { ++unowned; });
    owner.reset();
    at(500);
    EXPECT_EQ(owned, 0);
    EXPECT_EQ(unowned, 1);
    EXPECT_EQ(target->alpha(), 0);  // the fade itself still ran
}

TEST_F(Tweening, DestroyedTargetEndsQuietly) {
    int calls = 0;
    tweens.fadeTo(*target, 0, 0.5, rt::ease::linear, {}, [&] { ++calls; });
    at(100);
    // The tween holds its target weakly, so this destroys it in mid-fade. The tween then goes away
    // without a completion, even past its planned end.
    target.reset();
    at(200);
    at(600);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(tweens.active());
}

TEST_F(Tweening, CompletionMayRemoveItsTargetAndStartNewTweens) {
    auto parent = std::make_shared<rt::Container>();
    // The parent is the sole owner of the child, so removing it in the completion destroys it.
    rt::DisplayObject* child = parent->addChild(std::make_shared<rt::Container>());
    auto second = std::make_shared<rt::Container>();
    int secondDone = 0;
    tweens.fadeTo(*child, 0, 0.2, rt::ease::linear, {}, [&] {
        parent->removeChild(child);  // destroys the tween's own target
        // Adds a tween while step() is still finishing others, which must not upset the remaining
        // fade on target. It starts at 200, so 300 is its middle and 400 its end.
        tweens.fadeTo(*second, 0, 0.2, rt::ease::linear, {}, [&] { ++secondDone; });
    });
    tweens.fadeTo(*target, 0, 0.2, rt::ease::linear);  // finishing in the same step
    at(200);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(target->alpha(), 0);
    at(300);
    EXPECT_NEAR(second->alpha(), 0.5, 1e-9);
    at(400);
    EXPECT_EQ(secondDone, 1);
}

TEST_F(Tweening, CancelStopsWithoutCompletion) {
    int calls = 0;
    tweens.fadeTo(*target, 0, 0.5, rt::ease::linear, {}, [&] { ++calls; });
    // The returned id cancels this one tween. The move goes from 0 to 100 in 500 ms, so it stands
    // at 50 when cancelled at 250.
    int moving = tweens.moveYTo(*target, 100, 0.5, rt::ease::linear);
    auto other = std::make_shared<rt::Container>();
    tweens.fadeTo(*other, 0, 0.5, rt::ease::linear);
    at(250);
    tweens.cancel(moving);
    double y = target->y();
    EXPECT_NEAR(y, 50, 1e-9);
    // Drops what still runs on this target, here the fade with the completion. Values stay where
    // they were, and the fade on other runs to its end.
    tweens.cancelFor(*target);
    at(500);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(target->y(), y);
    EXPECT_NEAR(target->alpha(), 0.5, 1e-9);
    EXPECT_EQ(other->alpha(), 0);
}

TEST_F(Tweening, NewFadeReplacesTheRunningOneOnTheSameTarget) {
    // A close during the fade-in: the fade-out takes over from where the alpha is, and only
    // the last fade completes.
    int first = 0, second = 0;
    target->setAlpha(0);
    tweens.fadeTo(*target, 1, 0.5, rt::ease::linear, {}, [&] { ++first; });
    at(250);
    // Starts from alpha 0.5 at 250 and ends at 750, so 500 gives 0.25. The first fade would have
    // completed at 500, which is why its count is checked.
    tweens.fadeTo(*target, 0, 0.5, rt::ease::linear, {}, [&] { ++second; });
    at(500);
    EXPECT_NEAR(target->alpha(), 0.25, 1e-9);
    at(750);
    EXPECT_EQ(target->alpha(), 0);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(TweensWithoutClock, TimeStartsAtTheFirstStep) {
    rt::Runtime runtime{rt::RuntimeConfig{}};
    rt::Tweens tweens;
    auto target = std::make_shared<rt::Container>();
    tweens.fadeTo(*target, 0, 1, rt::ease::linear);
    // With no clock, the start time is unknown until the first step, which therefore shows the
    // start value; 5500 is then the middle of one second.
    tweens.step(5000);
    EXPECT_EQ(target->alpha(), 1);
    tweens.step(5500);
    EXPECT_NEAR(target->alpha(), 0.5, 1e-9);
}

TEST(TweensInTheRuntime, TheFrameLoopStepsThem) {
    rt::Runtime runtime{rt::RuntimeConfig{}};
    auto* target = runtime.stage().addChild(std::make_shared<rt::Container>());
    bool done = false;
    runtime.tweens().fadeTo(*target, 0, 0.5, rt::ease::elasticIn, {}, [&] { done = true; });
    runtime.advance(250);
    EXPECT_NEAR(target->alpha(), 1 - rt::ease::elasticIn(0.5), 0.02);
    // Brings the total to 550 ms, past the 500 ms of the fade.
    runtime.advance(300);
    EXPECT_TRUE(done);
    EXPECT_EQ(target->alpha(), 0);
}
