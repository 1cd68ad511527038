#include "app/writing/all_letters_writing_page.h"

#include <string>

#include "app/lessons/narration_label.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"

namespace app::writing {

AllLettersWritingPage::AllLettersWritingPage(const rt::SymbolInit& init) : WritingCanvasPage(init) {
    addFrameScript(1, &AllLettersWritingPage::frame1);
}

// The play button works at once, the stepper after 50 ms, the canvas after 500 ms.
void AllLettersWritingPage::frame1() {
    rt::Runtime& runtime = rt::current();
    runtime.delay(TOOLS_DELAY_MS, this, &AllLettersWritingPage::delayCall1);
    runtime.setInputMode(rt::InputMode::TouchPoint);
    Tarvel::stopAllSound();
    parents.reset();
    if (auto* p = parent()) parents = p->self();
    if (auto* play = require("btnPlay")) play->on(rt::events::TOUCH_TAP, this, &AllLettersWritingPage::playBtnHandler);
    stop();
    runtime.delay(STEPPER_DELAY_MS, this, &AllLettersWritingPage::dilayCall);
}

void AllLettersWritingPage::dilayCall() { stepper_.wireButtons(); }

void AllLettersWritingPage::delayCall1() { wireTools(); }

void AllLettersWritingPage::playBtnHandler() {
    Tarvel::stopAllSound();
    // A timeline that lacks the label plays nothing and leaves the last label as it was.
    lessons::sendLabel(lessons::segmentLabel(currentFrame()), {lessons::narrationTimelineOf(parents.lock().get())});
}

}  // namespace app::writing
