/*
 * Stopping on both frames makes the switch wait until something plays it again, and each arrival
 * sets the flag afresh.
 */
#include "app/book/loop_switch.h"

#include "app/shell/tarvel.h"

namespace app {

LoopSwitch::LoopSwitch(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, [this] {
        stop();
        Tarvel::LOOPING = true;
    });
    addFrameScript(2, [this] {
        stop();
        Tarvel::LOOPING = false;
    });
}

}  // namespace app
