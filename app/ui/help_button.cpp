/*
 * Turns a tap on btnHelp into a bubbling event that the document listens for from its constructor
 * on, so this button needs no reference to the about screen.
 */
#include "app/ui/help_button.h"

#include "app/shell/constants.h"
#include "rt/runtime.h"

namespace app {

HelpButton::HelpButton(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &HelpButton::frame1); }

void HelpButton::frame1() {
    rt::current().setInputMode(rt::InputMode::TouchPoint);
    if (auto* button = require("btnHelp")) button->on(rt::events::TOUCH_TAP, this, &HelpButton::helpHandler);
}

void HelpButton::helpHandler() {
    rt::Event event(Constants::GO_TO_CREDITS, /*bubbles=*/true, /*cancelable=*/true);
    dispatchEvent(event);
}

}  // namespace app
