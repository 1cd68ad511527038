#pragma once
// One tick of the frame loop over the stage: the timelines advance, the first frames of clips
// added by code run, then ENTER_FRAME reaches every object listening for it.
#include <cstdint>

namespace rt {

class Stage;

class FrameTick {
public:
    void run(Stage& stage);
    uint64_t count() const { return ticks_; }  // ticks run so far

private:
    uint64_t ticks_ = 0;
};

}  // namespace rt
