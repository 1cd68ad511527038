#pragma once
// The exit button: a click ends the app. On iOS it hides itself (apps there are not exited).
#include "rt/clip.h"

namespace app {

class CloseClip : public rt::Clip {
public:
    explicit CloseClip(const rt::SymbolInit& init);
    void closeHnadler();

private:
    void frame1();
};

}  // namespace app
