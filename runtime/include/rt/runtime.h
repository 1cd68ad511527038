#pragma once
// The runtime: the stage, the library, the frame loop on a clock, one-shot delays, input
// dispatch, audio, stores, tweens, scrollers and the platform services. One runtime is
// "current" at a time (the app's code reaches it through rt::current()).
//
// It is a facade over small parts it owns: the Schedule (clock, tick slots, delays: what falls
// due when), the FrameTick (what one tick does to the stage), the Steppers, the InputRouter and
// the services. Its own code is the loop that drives them in order.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio.h"
#include "rt/frame_tick.h"
#include "rt/input_router.h"
#include "rt/library.h"
#include "rt/schedule.h"
#include "rt/services.h"
#include "rt/stage.h"
#include "rt/stage_size.h"
#include "rt/steppers.h"
#include "rt/store.h"
#include "rt/tween.h"

namespace rt {

class KineticScroller;

struct RuntimeConfig {
    std::shared_ptr<Library> library;
    std::shared_ptr<Audio> audio;           // default: RecordingAudio on the runtime's clock
    std::shared_ptr<StoreProvider> stores;  // default: MemoryStoreProvider
    Services services;                      // unset members get recording ones
    double width = STAGE_WIDTH, height = STAGE_HEIGHT;
};

class Runtime {
public:
    explicit Runtime(RuntimeConfig config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // The runtime made last and not yet destroyed.
    static Runtime* current();

    Stage& stage() { return *stage_; }
    Library& library() { return *library_; }
    const std::shared_ptr<Library>& libraryPtr() const { return library_; }
    Audio& audio() { return *audio_; }
    StoreProvider& stores() { return *stores_; }
    Services& services() { return services_; }
    Tweens& tweens() { return tweens_; }

    // Creates the document symbol linked to `linkage` and adds it to the stage; its frame 1
    // runs at the next tick.
    DisplayObject* startDocument(const std::string& linkage);
    DisplayObject* document() const;

    // --- clock and loop ---
    double now() const { return schedule_.now(); }  // milliseconds since start
    uint64_t ticks() const { return frameTick_.count(); }
    // One pass of the loop at time `nowMs` (real loop): due delays, tweens, a tick when one
    // is due (timelines, first frames of added clips, enter-frame), audio update. Input is
    // dispatched as it arrives, before the pass.
    void pass(double nowMs);
    // Moves the virtual clock forward, running every pass that falls due on the way
    // (each delay at its exact time, each tick at its exact time).
    void advance(double ms);
    void advanceFrames(int frames);
    // When the next delay or tick falls due (see Schedule::nextDue).
    double nextDue() const { return schedule_.nextDue(); }
    // When a real loop that sleeps between passes must wake next: the next delay, and the next
    // tick while anything moves (a timeline, a first frame to run, an enter-frame listener, an
    // end-of-tick call, a tween, a scroller's fling); infinity when nothing is due. Input wakes
    // the loop by itself. The loop asks just before it sleeps: when nothing moves then, the
    // next pass drops the tick slots slept through, so a timeline started by whatever wakes the
    // loop (a tap, a delay) shows its first frame for a whole frame.
    double nextWake();

    // One-shot delay; never cancelled; does nothing if `owner` is gone by then.
    void delay(double ms, std::weak_ptr<Object> owner, std::function<void()> fn) {
        schedule_.addDelay(ms, std::move(owner), std::move(fn));
    }
    template <class T>
    void delay(double ms, T* owner, void (T::*fn)()) {
        delay(ms, owner->weakSelf(), [owner, fn] { (owner->*fn)(); });
    }
    size_t pendingDelays() const { return schedule_.pendingDelays(); }

    // Runs `fn` once the current tick's timelines, first frames and enter-frame events are
    // done (outside a tick: at the end of the next one), ordered by the caller's depth in the
    // display tree, nearest the stage first, then in queue order. Dropped when the caller is
    // gone or off the stage by then. See docs/runtime.md.
    void atEndOfTick(DisplayObject& caller, std::function<void()> fn) { frameTick_.atEnd(caller, std::move(fn)); }

    // --- input (stage coordinates) ---
    void setInputMode(InputMode m) { input_->setMode(m); }
    InputMode inputMode() const { return input_->mode(); }
    void pointerDown(Point p, int id = 0) { input_->pointerDown(p, id); }
    void pointerMove(Point p, int id = 0) { input_->pointerMove(p, id); }
    void pointerUp(Point p, int id = 0) { input_->pointerUp(p, id); }
    void keyDown(uint32_t charCode, uint32_t keyCode = 0) { input_->keyDown(charCode, keyCode); }
    // Typed text for the focused input field.
    void textInput(const std::string& utf8) { input_->textInput(utf8); }

    // Scrollers register to be stepped each pass; `busy` says when one moves by itself (see
    // nextWake).
    int addStepper(std::function<void(double)> step, std::function<bool()> busy = {}) {
        return steppers_.add(std::move(step), std::move(busy));
    }
    void removeStepper(int id) { steppers_.remove(id); }

    // The debug trace (standard error on the desktop).
    void trace(const std::string& line);

    // Set when something asks the app to end (the exit service also sets it).
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // Called for every tree change that needs drawing.
    void markDirty() {
        if (stage_) stage_->markDirty();
    }

private:
    std::shared_ptr<Library> library_;
    std::shared_ptr<Audio> audio_;
    std::shared_ptr<StoreProvider> stores_;
    Services services_;
    std::shared_ptr<Stage> stage_;
    std::weak_ptr<DisplayObject> document_;
    Tweens tweens_;
    Schedule schedule_;
    FrameTick frameTick_;
    Steppers steppers_;
    std::unique_ptr<InputRouter> input_;  // made with the stage it routes to
    bool quit_ = false;
    bool sleptStill_ = false;  // the loop went to sleep with nothing moving
};

// The current runtime (see Runtime::current()); asserts that there is one.
Runtime& current();

}  // namespace rt
