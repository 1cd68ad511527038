/*
 * Ends the app on a click, dropping any exception the exit throws and doing nothing when no app
 * service is set.
 */
#include "app/book/close_clip.h"

#include "rt/runtime.h"

namespace app {

CloseClip::CloseClip(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &CloseClip::frame1); }

void CloseClip::frame1() {
    on(rt::events::CLICK, this, &CloseClip::closeHnadler);
    if (rt::current().services().platform == "iOS") setVisible(false);
}

void CloseClip::closeHnadler() {
    try {
        if (auto& app = rt::current().services().app) app->exit();
    } catch (...) {
    }
}

}  // namespace app
