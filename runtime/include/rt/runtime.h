#pragma once
// The runtime: the stage, the library, the frame loop on a clock, one-shot delays, input
// dispatch, audio, stores, tweens, scrollers and the platform services. One runtime is
// "current" at a time (the app's code reaches it through rt::current()).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rt/audio.h"
#include "rt/library.h"
#include "rt/services.h"
#include "rt/stage.h"
#include "rt/stage_size.h"
#include "rt/store.h"
#include "rt/tween.h"

namespace rt {

class KineticScroller;

inline constexpr int FRAME_RATE = 24;
inline constexpr double FRAME_MS = 1000.0 / FRAME_RATE;

struct RuntimeConfig {
    std::shared_ptr<Library> library;
    std::shared_ptr<Audio> audio;             // default: RecordingAudio on the runtime's clock
    std::shared_ptr<StoreProvider> stores;    // default: MemoryStoreProvider
    Services services;                        // unset members get recording ones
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
    double now() const { return nowMs_; }  // milliseconds since start
    uint64_t ticks() const { return ticks_; }
    // One pass of the loop at time `nowMs` (real loop): due delays, tweens, a tick when one
    // is due (timelines, first frames of added clips, enter-frame), audio update. Input is
    // dispatched as it arrives, before the pass.
    void pass(double nowMs);
    // Moves the virtual clock forward, running every pass that falls due on the way
    // (each delay at its exact time, each tick at its exact time).
    void advance(double ms);
    void advanceFrames(int frames);
    // When the next delay or tick falls due.
    double nextDue() const;

    // One-shot delay; never cancelled; does nothing if `owner` is gone by then.
    void delay(double ms, std::weak_ptr<Object> owner, std::function<void()> fn);
    template <class T>
    void delay(double ms, T* owner, void (T::*fn)()) {
        delay(ms, owner->weakSelf(), [owner, fn] { (owner->*fn)(); });
    }
    size_t pendingDelays() const { return delays_.size(); }

    // --- input (stage coordinates) ---
    void setInputMode(InputMode m) { inputMode_ = m; }
    InputMode inputMode() const { return inputMode_; }
    void pointerDown(Point p, int id = 0);
    void pointerMove(Point p, int id = 0);
    void pointerUp(Point p, int id = 0);
    void keyDown(uint32_t charCode, uint32_t keyCode = 0);
    void textInput(const std::string& utf8);  // typed text for the focused input field

    // Scrollers register to be stepped each pass.
    int addStepper(std::function<void(double)> step);
    void removeStepper(int id);

    // The debug trace (standard error on the desktop).
    void trace(const std::string& line);

    // Set when something asks the app to end (the exit service also sets it).
    bool quitRequested() const { return quit_; }
    void requestQuit() { quit_ = true; }

    // Called for every tree change that needs drawing.
    void markDirty() { if (stage_) stage_->markDirty(); }

private:
    void runDueDelays();
    void tick();
    void dispatchPointer(const char* touchType, const char* mouseType, Point p, int id);
    // The object under a stage point that takes input (the stage when nothing else does).
    DisplayPtr targetAt(Point p);
    void dispatchTo(DisplayObject& target, const char* type, Point p, int id);
    void updateButtons(DisplayObject* under);
    void runFirstFrames();
    void sendEnterFrame();

    std::shared_ptr<Library> library_;
    std::shared_ptr<Audio> audio_;
    std::shared_ptr<StoreProvider> stores_;
    Services services_;
    std::shared_ptr<Stage> stage_;
    std::weak_ptr<DisplayObject> document_;
    Tweens tweens_;
    double nowMs_ = 0;
    uint64_t ticks_ = 0;
    struct Delay {
        double due;
        uint64_t seq;
        std::weak_ptr<Object> owner;
        bool hasOwner;
        std::function<void()> fn;
    };
    std::vector<Delay> delays_;
    uint64_t delaySeq_ = 0;
    struct Stepper { int id; std::function<void(double)> step; };
    std::vector<Stepper> steppers_;
    int stepperSeq_ = 0;
    uint64_t tickSlot_ = 0;  // index of the next tick; it falls at tickSlot_ * 1000 / 24 ms
    InputMode inputMode_ = InputMode::None;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> pressedButton_, hoverButton_;
    bool pressed_ = false;
    bool quit_ = false;
};

// The current runtime (see Runtime::current()); asserts that there is one.
Runtime& current();

}  // namespace rt
