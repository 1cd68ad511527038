/*
 * Stops first, so a clip lacking the current code rests on frame 1.
 */
#include "app/book/self_setting_label.h"

#include "app/book/language.h"

namespace app {

SelfSettingLabel::SelfSettingLabel(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, [this] {
        stop();
        sendToLanguage(this);
    });
}

}  // namespace app
