// One tick: timelines, first frames, enter-frame, end-of-tick calls.
#include "rt/frame_tick.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "rt/clip.h"
#include "rt/stage.h"

namespace rt {

namespace {
using WeakList = std::vector<std::weak_ptr<DisplayObject>>;

// The objects under `o` (itself included) that `want` picks, depth first, parents before
// children. Held weakly: what the loop does to one may remove others.
template <class Want>
void collect(DisplayObject* o, const Want& want, WeakList& out) {
    if (want(*o)) out.push_back(o->self());
    if (auto* c = dynamic_cast<Container*>(o))
        for (auto& ch : c->children()) collect(ch.get(), want, out);
}

bool isClip(const DisplayObject& o) { return dynamic_cast<const Clip*>(&o) != nullptr; }

// A clip whose first frame is still to run. (A parent's first frame runs its frame-1
// children's, which are then no longer pending when their turn comes.)
bool firstFramePending(const DisplayObject& o) {
    auto* clip = dynamic_cast<const Clip*>(&o);
    return clip && clip->firstFramePending();
}

// Timelines: the clips on stage before any of them moves, parents before children. A clip
// that is new (first frame pending) or that code already moved in this tick stays put.
void advanceTimelines(Stage& stage) {
    WeakList clips;
    collect(&stage, isClip, clips);
    std::vector<uint64_t> entries;
    entries.reserve(clips.size());
    for (auto& w : clips) entries.push_back(static_cast<Clip*>(w.lock().get())->frameEntries());
    for (size_t i = 0; i < clips.size(); ++i) {
        auto o = clips[i].lock();
        if (!o || o->stage() != &stage) continue;
        auto* clip = static_cast<Clip*>(o.get());
        if (clip->firstFramePending() || clip->frameEntries() != entries[i]) continue;
        clip->tick();
    }
}

void runFirstFrames(Stage& stage) {
    WeakList pending;
    collect(&stage, firstFramePending, pending);
    for (auto& w : pending) {
        auto o = w.lock();
        if (!o || o->stage() != &stage) continue;
        static_cast<Clip*>(o.get())->runFirstFrameIfPending();
    }
}

void sendEnterFrame(Stage& stage) {
    WeakList targets;
    collect(
        &stage, [](const DisplayObject& o) { return o.hasEventListener(events::ENTER_FRAME); }, targets);
    for (auto& w : targets) {
        auto o = w.lock();
        if (!o || o->stage() != &stage) continue;
        Event e(events::ENTER_FRAME);
        e.setDispatchState(o.get(), o.get(), EventPhase::AtTarget);
        o->invokeListeners(e, false);
    }
}

// Steps from `o` up to the root.
int depthOf(const DisplayObject& o) {
    int depth = 0;
    for (const DisplayObject* p = o.parent(); p; p = p->parent()) ++depth;
    return depth;
}
}  // namespace

namespace {
bool moves(const DisplayObject& o) {
    if (auto* clip = dynamic_cast<const Clip*>(&o))
        if (clip->firstFramePending() || (clip->isPlaying() && clip->totalFrames() > 1)) return true;
    if (o.hasEventListener(events::ENTER_FRAME)) return true;
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (auto& ch : c->children())
            if (moves(*ch)) return true;
    return false;
}
}  // namespace

bool FrameTick::hasWork(const Stage& stage) const { return !atEnd_.empty() || moves(stage); }

void FrameTick::run(Stage& stage) {
    advanceTimelines(stage);
    runFirstFrames(stage);
    sendEnterFrame(stage);
    runEndCalls(stage);
    ++ticks_;
}

void FrameTick::atEnd(DisplayObject& caller, std::function<void()> fn) {
    atEnd_.push_back({caller.weakSelf(), &caller, std::move(fn)});
}

void FrameTick::runEndCalls(Stage& stage) {
    std::vector<EndCall> batch = std::exchange(atEnd_, {});
    // Depths are taken before any call runs: a call may move another caller in the tree.
    std::vector<std::pair<int, size_t>> order;
    for (size_t i = 0; i < batch.size(); ++i)
        if (!batch[i].alive.expired()) order.emplace_back(depthOf(*batch[i].caller), i);
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto [depth, i] : order) {
        EndCall& c = batch[i];
        auto hold = c.alive.lock();
        if (!hold || c.caller->stage() != &stage) continue;
        if (c.fn) c.fn();
    }
}

}  // namespace rt
