#include "app/lessons/alphabet_page.h"

#include "app/lessons/narration_label.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"

namespace app::lessons {

AlphabetPage::AlphabetPage(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &AlphabetPage::setUp); }

// Runs when the page is shown and whenever Previous brings it back to the first letter.
void AlphabetPage::setUp() {
    rt::current().setInputMode(rt::InputMode::TouchPoint);
    Tarvel::stopAllSound();
    parents = parent();
    if (auto* play = require("btnPlay")) play->on(rt::events::TOUCH_TAP, this, &AlphabetPage::playBtnHandler);
    playBtnHandler();
    stop();
    rt::current().delay(50, this, &AlphabetPage::dilayCall);
}

// Previous and Next take taps only from here on, 50 ms after the set-up.
void AlphabetPage::dilayCall() { stepper_.wireButtons(); }

void AlphabetPage::playBtnHandler() {
    Tarvel::stopAllSound();
    const std::string label = segmentLabel(currentFrame());
    sendLabel(label, {narrationTimelineOf(parents)});
    rt::current().trace(label);
}

}  // namespace app::lessons
