#pragma once
// The loop switch: frame 1 means looping on, frame 2 off. The book screen makes it play on at
// a tap; the frame it reaches writes Tarvel::LOOPING.
#include "rt/clip.h"

namespace app {

class LoopSwitch : public rt::Clip {
public:
    explicit LoopSwitch(const rt::SymbolInit& init);
};

}  // namespace app
