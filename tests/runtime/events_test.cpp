// Event dispatch through the tree: capture, target, bubbling, stopping, cancelling, and
// listeners held by weak owners.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// Logs "<name>:<phase>" for every event it hears; optional actions run inside the handler.
class Listener : public Object {
public:
    Listener(std::string name, Log& log) : name_(std::move(name)), log_(log) {}
    void heard(Event& e) {
        // The numeric phase is logged, so "leaf:2" reads as heard at the target. The entry is
        // written before the action runs, so a handler that stops the event or removes a listener
        // still shows up in the log.
        log_.push_back(name_ + ":" + std::to_string(static_cast<int>(e.phase())));
        if (action) action(e);
    }
    void other(Event&) { log_.push_back(name_ + ":other"); }
    std::function<void(Event&)> action;

private:
    std::string name_;
    Log& log_;
};

// Builds the chain stage > outer > inner > leaf that the tests dispatch through. None of the three
// containers has a listener until a test adds one, so a level that a test leaves out, often inner,
// is passed in silence and leaves no gap in the expected log.
class Events : public ::testing::Test {
protected:
    Events() {
        outer = std::make_shared<Container>();
        inner = std::make_shared<Container>();
        leaf = std::make_shared<Container>();
        rt.stage().addChild(outer);
        outer->addChild(inner);
        inner->addChild(leaf);
    }
    std::shared_ptr<Listener> listen(DisplayObject& o, const std::string& name, const std::string& type,
                                     bool capture = false) {
        auto l = std::make_shared<Listener>(name, log);
        // The dispatcher gets a raw pointer and holds the owner weakly, so registering does not
        // keep the listener alive. Without the entry in `keep`, a listener whose returned pointer
        // the test ignores would die at the end of the statement and never log.
        o.on(type, l.get(), &Listener::heard, capture);
        keep.push_back(l);
        return l;
    }

    // Declared first and so destroyed last: listeners hold a reference to it, and they must not
    // outlive it.
    Log log;
    Runtime rt{RuntimeConfig{}};
    std::shared_ptr<Container> outer, inner, leaf;
    std::vector<std::shared_ptr<Listener>> keep;
};

// Phases: 1 capturing, 2 at target, 3 bubbling.
TEST_F(Events, CaptureDownTargetThenBubbleUpToTheStage) {
    listen(rt.stage(), "stage", "GO");
    listen(rt.stage(), "stageCapture", "GO", true);
    listen(*outer, "outerCapture", "GO", true);
    listen(*outer, "outer", "GO");
    listen(*leaf, "leaf", "GO");
    listen(*leaf, "leafCapture", "GO", true);  // not called at its own target
    Event e("GO", true);
    EXPECT_TRUE(leaf->dispatchEvent(e));
    // The order comes from the tree, not from registration: "stage" was added first yet is heard
    // last. On the way down stage comes before outer, then the target, then outer before stage on
    // the way up.
    EXPECT_EQ(log, (Log{"stageCapture:1", "outerCapture:1", "leaf:2", "outer:3", "stage:3"}));
}

TEST_F(Events, NonBubblingEventStopsAtTarget) {
    listen(*outer, "outer", "GO");
    listen(*leaf, "leaf", "GO");
    Event e("GO", false);
    leaf->dispatchEvent(e);
    EXPECT_EQ(log, Log{"leaf:2"});
}

TEST_F(Events, StopPropagationFinishesTheCurrentObjectStopImmediateDoesNot) {
    // Both a and b sit on inner, which the event reaches while bubbling from leaf, hence phase 3
    // in the log. Stopping propagation lets b, on the same object, still run and holds back outer.
    // Stopping immediately cuts off b as well.
    auto a = listen(*inner, "a", "GO");
    listen(*inner, "b", "GO");
    listen(*outer, "outer", "GO");
    a->action = [](Event& e) { e.stopPropagation(); };
    Event e1("GO", true);
    leaf->dispatchEvent(e1);
    EXPECT_EQ(log, (Log{"a:3", "b:3"}));
    log.clear();
    a->action = [](Event& e) { e.stopImmediatePropagation(); };
    Event e2("GO", true);
    leaf->dispatchEvent(e2);
    EXPECT_EQ(log, Log{"a:3"});
}

TEST_F(Events, PreventDefaultCancelsOnlyCancelableEvents) {
    auto l = listen(rt.stage(), "stage", "GO_TO_CREDITS");
    l->action = [](Event& e) { e.preventDefault(); };
    // The third argument makes the event cancelable. dispatchEvent returns false just when the
    // default was prevented, so the same listener yields false here and true for the plain event
    // below.
    Event cancelable("GO_TO_CREDITS", true, true);
    EXPECT_FALSE(leaf->dispatchEvent(cancelable));
    EXPECT_TRUE(cancelable.isDefaultPrevented());
    Event plain("GO_TO_CREDITS", true, false);
    EXPECT_TRUE(leaf->dispatchEvent(plain));
}

TEST_F(Events, SameHandlerTwiceAddsNothingButOtherHandlersAndPhasesCount) {
    auto l = listen(*leaf, "l", "GO");
    // A registration is identified by type, owner, handler and phase together. Repeating all four
    // leaves the count at 1; another handler, the capture phase and another owner each add one,
    // giving 4, and removing one gives 3.
    leaf->on("GO", l.get(), &Listener::heard);
    EXPECT_EQ(leaf->listenerCount("GO"), 1u);
    leaf->on("GO", l.get(), &Listener::other);
    leaf->on("GO", l.get(), &Listener::heard, true);
    auto twin = std::make_shared<Listener>("twin", log);
    leaf->on("GO", twin.get(), &Listener::heard);
    EXPECT_EQ(leaf->listenerCount("GO"), 4u);
    leaf->off("GO", l.get(), &Listener::other);
    EXPECT_EQ(leaf->listenerCount("GO"), 3u);
}

TEST_F(Events, ListenerRemovedDuringDispatchIsNotCalled) {
    auto first = listen(*leaf, "first", "GO");
    auto second = listen(*leaf, "second", "GO");
    // Runs while leaf's listeners are being called, with second still to come. The removal has to
    // take effect within this dispatch, not just for the next one.
    first->action = [&](Event&) { leaf->off("GO", second.get(), &Listener::heard); };
    Event e("GO");
    leaf->dispatchEvent(e);
    EXPECT_EQ(log, Log{"first:2"});
}

TEST_F(Events, ListenerWhoseOwnerIsGoneDoesNothing) {
    auto l = std::make_shared<Listener>("gone", log);
    leaf->on("GO", l.get(), &Listener::heard);
    // This listener was made by hand and is not in `keep`, so the reset destroys it. The count
    // drops to 0 with no call to off.
    l.reset();
    EXPECT_EQ(leaf->listenerCount("GO"), 0u);
    Event e("GO");
    leaf->dispatchEvent(e);
    EXPECT_TRUE(log.empty());
}

TEST_F(Events, ListenerRegisteredInsideItsOwnersConstructorIsStillWeak) {
    struct SelfWiring : Container {
        // While the constructor runs no shared_ptr owns the object yet, so the weak tie to the
        // owner cannot be taken from one at this point. The listener must still work once
        // make_shared has finished.
        explicit SelfWiring(int& calls) : calls_(calls) { on("GO", this, &SelfWiring::heard); }
        void heard() { ++calls_; }
        int& calls_;
    };
    int calls = 0;
    auto w = std::make_shared<SelfWiring>(calls);
    Event e("GO");
    w->dispatchEvent(e);
    EXPECT_EQ(calls, 1);
    // Registered on another object from the constructor, then destroyed: never called.
    struct Watcher : Object {
        // The object built from this is a plain local that never gets a shared_ptr. It is gone
        // before e2 is sent, so a call through the stored pointer would touch a dead object;
        // `calls` staying at 1 shows that none is made.
        Watcher(DisplayObject& o, int& calls) : calls_(calls) { o.on("GO", this, &Watcher::heard); }
        void heard() { ++calls_; }
        int& calls_;
    };
    { Watcher temp(*leaf, calls); }
    Event e2("GO");
    leaf->dispatchEvent(e2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Events, ListenerThatRemovesTheTargetFromTheTreeIsSafe) {
    auto l = listen(*leaf, "leaf", "GO");
    listen(*outer, "outer", "GO");
    l->action = [&](Event&) {
        inner->removeChild(leaf.get());
        leaf.reset();
    };
    // The listener drops both the tree's reference and the fixture's, so this copy is what keeps
    // the target alive until dispatchEvent returns.
    auto target = leaf;
    Event e("GO", true);
    target->dispatchEvent(e);
    EXPECT_EQ(log, (Log{"leaf:2", "outer:3"})) << "the path was fixed when the dispatch began";
}

TEST_F(Events, AnEventOnItsWayIsNotDispatchedAgainFromItsOwnListener) {
    auto l = listen(*leaf, "leaf", "GO");
    listen(*outer, "outer", "GO");
    listen(rt.stage(), "stage", "GO");
    bool again = true;
    // Sends the very event that is still in flight. The inner call must return true without
    // touching the event's phase or path; otherwise outer and stage would be logged twice.
    l->action = [&](Event& e) { again = outer->dispatchEvent(e); };
    Event e("GO", true);
    EXPECT_TRUE(leaf->dispatchEvent(e));
    EXPECT_TRUE(again);
    EXPECT_EQ(log, (Log{"leaf:2", "outer:3", "stage:3"})) << "the first dispatch goes on as if untouched";
    // The phase going back to None marks the event as finished, which is what allows the second
    // send below.
    EXPECT_EQ(e.phase(), EventPhase::None);
    log.clear();
    l->action = nullptr;
    leaf->dispatchEvent(e);
    EXPECT_EQ(log, (Log{"leaf:2", "outer:3", "stage:3"})) << "a finished event may be sent again";
}

TEST_F(Events, StageEntryAndExitReachTheWholeSubtreeParentsFirst) {
    auto branch = std::make_shared<Container>();
    auto twig = std::make_shared<Container>();
    branch->addChild(twig);
    listen(*branch, "branch+", events::ADDED_TO_STAGE);
    listen(*twig, "twig+", events::ADDED_TO_STAGE);
    listen(*branch, "branch-", events::REMOVED_FROM_STAGE);
    // The removal event goes out before the object is detached, so a handler can still use the
    // stage. Only after removeChild returns does onStage turn false.
    listen(*twig, "twig-", events::REMOVED_FROM_STAGE)->action = [&](Event&) {
        log.push_back(twig->onStage() ? "still on stage" : "off stage");
    };
    // The branch arrives with twig already inside, so one addChild has to announce both. Likewise,
    // removing inner, two levels above the branch, has to reach them through leaf.
    leaf->addChild(branch);
    outer->removeChild(inner.get());
    EXPECT_EQ(log, (Log{"branch+:2", "twig+:2", "branch-:2", "twig-:2", "still on stage"}));
    EXPECT_FALSE(twig->onStage());
    EXPECT_EQ(inner->parent(), nullptr);
}

TEST_F(Events, PointerEventLocalPointIsInTheCurrentTargetsSpace) {
    // The stage point (120, 70) less outer's position is (20, 20) for outer. Leaf's scale of 2
    // halves that to (10, 10). The same event thus gives each handler a different local point as
    // it bubbles.
    outer->setPosition(100, 50);
    leaf->setScale(2);
    std::vector<Point> seen;
    struct Probe : Object {
        std::vector<Point>* out;
        void heard(PointerEvent& e) { out->push_back(e.localPoint()); }
    };
    auto p = std::make_shared<Probe>();
    p->out = &seen;
    leaf->on("P", p.get(), &Probe::heard);
    outer->on("P", p.get(), &Probe::heard);
    PointerEvent e("P", {120, 70});
    leaf->dispatchEvent(e);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_DOUBLE_EQ(seen[0].x, 10);
    EXPECT_DOUBLE_EQ(seen[0].y, 10);
    EXPECT_DOUBLE_EQ(seen[1].x, 20);
    EXPECT_DOUBLE_EQ(seen[1].y, 20);
    // Same type string but not a PointerEvent. The handler takes a PointerEvent&, so calling it
    // with this object would be invalid and the dispatcher has to skip it.
    Event plain("P");
    leaf->dispatchEvent(plain);
    EXPECT_EQ(seen.size(), 2u) << "a handler for pointer events ignores plain events";
}

}  // namespace
