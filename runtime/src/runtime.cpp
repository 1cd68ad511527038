// The runtime: its parts, the current-runtime stack, and the frame loop on its clock.
#include "rt/runtime.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace rt {

namespace {
// Live runtimes, oldest first: the current one is the newest alive, whatever order they are
// destroyed in (a test may make the next app's runtime before dropping the last one).
std::vector<Runtime*> g_live;

// Every service the config left unset gets a recording one.
void fillMissingServices(Services& s) {
    // This object dies when the function returns, but its services stay usable: they share a state
    // into which its destructor copies the answers.
    RecordingServices recording;
    Services fallback = recording.make();
    if (!s.browser) s.browser = fallback.browser;
    if (!s.app) s.app = fallback.app;
    if (!s.native) s.native = fallback.native;
    if (!s.rating) s.rating = fallback.rating;
    if (!s.share) s.share = fallback.share;
    if (!s.mail) s.mail = fallback.mail;
    if (!s.trace) s.trace = fallback.trace;
    if (!s.snapshot) s.snapshot = fallback.snapshot;
}
}  // namespace

Runtime::Runtime(RuntimeConfig config)
    : library_(std::move(config.library)),
      audio_(std::move(config.audio)),
      stores_(std::move(config.stores)),
      services_(std::move(config.services)) {
    g_live.push_back(this);
    if (!library_) library_ = Library::parse(R"({"format":"tovrika-library","version":1,"symbols":[]})", "empty", "");
    if (!audio_) audio_ = std::make_shared<RecordingAudio>([this] { return schedule_.now(); });
    if (!stores_) stores_ = std::make_shared<MemoryStoreProvider>();
    fillMissingServices(services_);
    stage_ = std::make_shared<Stage>(*this, config.width, config.height);
    input_ = std::make_unique<InputRouter>(*stage_);
    tweens_.setClock([this] { return schedule_.now(); });
}

// Pending work goes first, so nothing scheduled is left when the stage lets go of its children.
// The entry in g_live goes last, so current() can still find this runtime during the teardown.
Runtime::~Runtime() {
    schedule_.clearDelays();
    steppers_.clear();
    frameTick_.clear();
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
    // Set before addChild(), so document() already answers if adding the child runs code that asks
    // for it. The handle is weak and does not keep the document alive.
    document_ = doc;
    stage_->addChild(doc);
    return doc.get();
}

DisplayObject* Runtime::document() const { return document_.lock().get(); }

double Runtime::nextWake() {
    bool moving = tweens_.active() || steppers_.busy() || frameTick_.hasWork(*stage_);
    // Remembers for the next pass() that tick times were left out of this wake time, so a long
    // sleep may have run past several of them.
    sleptStill_ = !moving;
    return schedule_.nextWake(moving);
}

// Delays run before tweens, steppers and the frame tick, so what a delay changes is in place when
// those run in the same pass.
void Runtime::pass(double nowMs) {
    schedule_.moveTo(nowMs);
    if (std::exchange(sleptStill_, false)) schedule_.dropTicksBeforeNow();
    schedule_.runDueDelays();
    tweens_.step(schedule_.now());
    steppers_.stepAll(schedule_.now());
    if (schedule_.takeTickIfDue()) {
        frameTick_.run(*stage_);
        schedule_.dropMissedTicks();
    }
    audio_->update();
}

// Stops at each due time on the way instead of jumping: with a delay due in 20 ms, advance(50)
// makes a pass at 20, and the delay's code reads that time as now. A negative or NaN ms counts as
// 0.
void Runtime::advance(double ms) {
    double target = schedule_.now() + std::max(0.0, ms);
    for (;;) {
        double due = schedule_.nextDue();
        if (due > target) break;
        pass(due);
    }
    schedule_.moveTo(target);
    // Runs even if nothing is due at the target, so tweens and steppers are brought up to exactly
    // that time.
    pass(target);
}

void Runtime::advanceFrames(int frames) {
    // The distance is measured afresh for each frame, so a clock standing between two ticks takes
    // a shorter first step.
    for (int i = 0; i < frames; ++i) advance(schedule_.nextTickTime() - schedule_.now());
}

void Runtime::trace(const std::string& line) {
    if (services_.trace) services_.trace->line(line);
}

}  // namespace rt
