#pragma once
// A clip: a container with a timeline of frames 1..N, frame labels, frame scripts, children
// placed by frames and sounds carried by frames. See docs/runtime.md for the exact rules.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/library.h"

namespace rt {

class Clip : public Container {
public:
    Clip();                                 // an empty one-frame clip made by code
    explicit Clip(const SymbolInit& init);  // an authored clip: frame 1's children exist at once
    ~Clip() override;

    int currentFrame() const { return current_; }
    int totalFrames() const { return total_; }
    // Label of the current frame or of the nearest labelled frame before it; "" if none.
    std::string currentLabel() const;
    // Label placed exactly on the current frame, or "".
    std::string currentFrameLabel() const;
    bool hasLabel(const std::string& label) const;
    int frameOfLabel(const std::string& label) const;  // 0 when absent
    const std::map<std::string, int>& labels() const;
    bool isPlaying() const { return playing_; }

    void play();
    void stop();
    // Frame numbers out of range are clamped. A label the clip lacks does nothing and
    // returns false. Entering a frame runs its script (not when it is the frame shown).
    bool gotoAndStop(int frame);
    bool gotoAndStop(const std::string& label);
    bool gotoAndPlay(int frame);
    bool gotoAndPlay(const std::string& label);
    void nextFrame();
    void prevFrame();

    // Frame scripts: run each time the clip arrives on the frame from another frame.
    void addFrameScript(int frame, std::function<void()> script);
    template <class T>
    void addFrameScript(int frame, void (T::*fn)()) {
        T* self = static_cast<T*>(this);
        addFrameScript(frame, [self, fn] { (self->*fn)(); });
    }

    const Symbol* symbol() const { return symbol_; }

    // --- driven by the runtime ---
    // One timeline tick: advance a playing clip by one frame (wrapping to 1 after the last).
    void tick();
    // Runs frame 1's script once, for a clip that has not shown its first frame yet.
    // Returns true if it ran.
    bool runFirstFrameIfPending();
    bool firstFramePending() const { return firstFramePending_; }
    // Counts frame entries; the loop uses it to skip advancing a clip that code already moved
    // earlier in the same tick.
    uint64_t frameEntries() const { return entries_; }

protected:
    void onAddedToStage() override;      // readies the sounds its frames carry
    void onRemovedFromStage() override;  // stops the sounds its frames started

private:
    // Every frame entry, the first included: placements, sounds, script, first frames of the
    // children it created.
    void enterFrame(int frame);
    void applyPlacements(int frame, std::vector<std::weak_ptr<DisplayObject>>& created);
    void startFrameSounds(int frame);
    void stopTimelineSounds();
    int labelFrame(const std::string& label) const;

    const Symbol* symbol_ = nullptr;
    Library* library_ = nullptr;
    int current_ = 1;
    int total_ = 1;
    bool playing_ = true;
    bool firstFramePending_ = true;
    std::map<int, std::vector<std::function<void()>>> scripts_;
    // Timeline children by placement index (same object while consecutive frames place it).
    std::map<int, std::weak_ptr<DisplayObject>> placed_;
    std::vector<uint64_t> timelineChannels_;
    // Children frame 1 created in the constructor: their first frames follow this clip's.
    std::vector<std::weak_ptr<DisplayObject>> firstChildren_;
    uint64_t entries_ = 0;
    void applyKeys(const Placement& p, DisplayObject& o, int frame);
    void runFirstFramesOf(const std::vector<std::weak_ptr<DisplayObject>>& created);
};

}  // namespace rt
