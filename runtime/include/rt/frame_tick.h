#pragma once
// One tick of the frame loop over the stage: the timelines advance, the first frames of clips
// added by code run, ENTER_FRAME reaches every object listening for it, and last the calls
// queued for the end of the tick run in their stated order.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rt {

class DisplayObject;
class Object;
class Stage;

class FrameTick {
public:
    void run(Stage& stage);
    // Whether a tick now would change anything: a timeline of more than one frame playing on
    // the stage, a first frame to run, an ENTER_FRAME listener, or an end-of-tick call queued.
    bool hasWork(const Stage& stage) const;
    uint64_t count() const { return ticks_; }  // ticks run so far

    // Queues `fn` for the end of the current tick (or of the next one, outside a tick). The
    // calls run ordered by their caller's depth in the display tree, nearest the stage first,
    // and then in the order they were queued. A call whose caller is gone or off the stage by
    // then is dropped; one queued while the end-of-tick calls run waits for the next tick.
    void atEnd(DisplayObject& caller, std::function<void()> fn);
    void clear() { atEnd_.clear(); }

private:
    void runEndCalls(Stage& stage);

    struct EndCall {
        std::weak_ptr<Object> alive;
        DisplayObject* caller;
        std::function<void()> fn;
    };
    std::vector<EndCall> atEnd_;
    uint64_t ticks_ = 0;
};

}  // namespace rt
