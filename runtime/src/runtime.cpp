// The runtime: its parts, the current-runtime stack, and the frame loop on its clock.
#include "rt/runtime.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "rt/clip.h"
#include "weak_handles.h"

namespace rt {

namespace {
// Live runtimes, oldest first: the current one is the newest alive, whatever order they are
// destroyed in (a test may make the next app's runtime before dropping the last one).
std::vector<Runtime*> g_live;

double tickTime(uint64_t slot) { return static_cast<double>(slot) * 1000.0 / FRAME_RATE; }

// The objects under `o` (itself included) that `want` picks, depth first, parents before
// children. Held weakly: what the loop does to one may remove others.
template <class Want>
void collect(DisplayObject* o, const Want& want, std::vector<std::weak_ptr<DisplayObject>>& out) {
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
}  // namespace

Runtime::Runtime(RuntimeConfig config)
    : library_(std::move(config.library)),
      audio_(std::move(config.audio)),
      stores_(std::move(config.stores)),
      services_(std::move(config.services)) {
    g_live.push_back(this);
    if (!library_) library_ = Library::parse(R"({"format":"tovrika-library","version":1,"symbols":[]})", "empty", "");
    if (!audio_) audio_ = std::make_shared<RecordingAudio>([this] { return nowMs_; });
    if (!stores_) stores_ = std::make_shared<MemoryStoreProvider>();
    RecordingServices recording;
    Services fallback = recording.make();
    if (!services_.browser) services_.browser = fallback.browser;
    if (!services_.app) services_.app = fallback.app;
    if (!services_.native) services_.native = fallback.native;
    if (!services_.rating) services_.rating = fallback.rating;
    if (!services_.share) services_.share = fallback.share;
    if (!services_.mail) services_.mail = fallback.mail;
    if (!services_.trace) services_.trace = fallback.trace;
    if (!services_.snapshot) services_.snapshot = fallback.snapshot;
    stage_ = std::make_shared<Stage>(*this, config.width, config.height);
    tweens_.setClock([this] { return nowMs_; });
}

Runtime::~Runtime() {
    delays_.clear();
    steppers_.clear();
    if (stage_) stage_->removeChildren();
    std::erase(g_live, this);
}

Runtime* Runtime::current() { return g_live.empty() ? nullptr : g_live.back(); }

Runtime& current() {
    Runtime* rt = Runtime::current();
    assert(rt && "no runtime");
    return *rt;
}

DisplayObject* Runtime::startDocument(const std::string& linkage) {
    DisplayPtr doc = library_->createByClass(linkage);
    if (!doc) throw LibraryError("no symbol linked to class \"" + linkage + "\"");
    document_ = doc;
    stage_->addChild(doc);
    return doc.get();
}

DisplayObject* Runtime::document() const { return document_.lock().get(); }

void Runtime::delay(double ms, std::weak_ptr<Object> owner, std::function<void()> fn) {
    // An empty handle means "no owner"; an expired one means "gone".
    bool hasOwner = detail::hasOwner(owner);
    delays_.push_back({nowMs_ + std::max(0.0, std::isnan(ms) ? 0.0 : ms), delaySeq_++, std::move(owner), hasOwner,
                       std::move(fn)});
}

void Runtime::runDueDelays() {
    // Only delays made before this pass run in it, in due order and then in creation order.
    uint64_t limit = delaySeq_;
    std::vector<Delay> due;
    auto keep = std::partition(delays_.begin(), delays_.end(),
                               [&](const Delay& d) { return !(d.due <= nowMs_ && d.seq < limit); });
    std::move(keep, delays_.end(), std::back_inserter(due));
    delays_.erase(keep, delays_.end());
    std::sort(due.begin(), due.end(), [](const Delay& a, const Delay& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& d : due) {
        if (d.hasOwner && d.owner.expired()) continue;
        auto hold = d.owner.lock();
        if (d.fn) d.fn();
    }
}

int Runtime::addStepper(std::function<void(double)> step) {
    int id = ++stepperSeq_;
    steppers_.push_back({id, std::move(step)});
    return id;
}

void Runtime::removeStepper(int id) {
    steppers_.erase(std::remove_if(steppers_.begin(), steppers_.end(), [id](const Stepper& s) { return s.id == id; }),
                    steppers_.end());
}

void Runtime::pass(double nowMs) {
    if (nowMs > nowMs_) nowMs_ = nowMs;
    runDueDelays();
    tweens_.step(nowMs_);
    auto steppers = steppers_;
    for (auto& s : steppers) {
        bool still = std::any_of(steppers_.begin(), steppers_.end(), [&](const Stepper& x) { return x.id == s.id; });
        if (still && s.step) s.step(nowMs_);
    }
    if (nowMs_ >= tickTime(tickSlot_)) {
        ++tickSlot_;
        tick();
        // A real loop that fell far behind drops the missed ticks instead of racing through them.
        if (nowMs_ >= tickTime(tickSlot_ + 2)) tickSlot_ = static_cast<uint64_t>(std::floor(nowMs_ / FRAME_MS)) + 1;
    }
    audio_->update();
}

void Runtime::tick() {
    // Timelines: the clips on stage before any of them moves, parents before children. A clip
    // that is new (first frame pending) or that code already moved in this tick stays put.
    std::vector<std::weak_ptr<DisplayObject>> clips;
    collect(stage_.get(), isClip, clips);
    std::vector<uint64_t> entries;
    entries.reserve(clips.size());
    for (auto& w : clips) entries.push_back(static_cast<Clip*>(w.lock().get())->frameEntries());
    for (size_t i = 0; i < clips.size(); ++i) {
        auto o = clips[i].lock();
        if (!o || o->stage() != stage_.get()) continue;
        auto* clip = static_cast<Clip*>(o.get());
        if (clip->firstFramePending() || clip->frameEntries() != entries[i]) continue;
        clip->tick();
    }
    runFirstFrames();
    sendEnterFrame();
    ++ticks_;
}

void Runtime::runFirstFrames() {
    std::vector<std::weak_ptr<DisplayObject>> pending;
    collect(stage_.get(), firstFramePending, pending);
    for (auto& w : pending) {
        auto o = w.lock();
        if (!o || o->stage() != stage_.get()) continue;
        static_cast<Clip*>(o.get())->runFirstFrameIfPending();
    }
}

void Runtime::sendEnterFrame() {
    std::vector<std::weak_ptr<DisplayObject>> targets;
    collect(
        stage_.get(), [](const DisplayObject& o) { return o.hasEventListener(events::ENTER_FRAME); }, targets);
    for (auto& w : targets) {
        auto o = w.lock();
        if (!o || o->stage() != stage_.get()) continue;
        Event e(events::ENTER_FRAME);
        e.setDispatchState(o.get(), o.get(), EventPhase::AtTarget);
        o->invokeListeners(e, false);
    }
}

double Runtime::nextDue() const {
    double next = tickTime(tickSlot_);
    for (auto& d : delays_) next = std::min(next, d.due);
    return std::max(next, nowMs_);
}

void Runtime::advance(double ms) {
    double target = nowMs_ + std::max(0.0, ms);
    for (;;) {
        double due = nextDue();
        if (due > target) break;
        pass(due);
    }
    nowMs_ = target;
    pass(target);
}

void Runtime::advanceFrames(int frames) {
    for (int i = 0; i < frames; ++i) advance(tickTime(tickSlot_) - nowMs_);
}

void Runtime::trace(const std::string& line) {
    if (services_.trace) services_.trace->line(line);
}

}  // namespace rt
