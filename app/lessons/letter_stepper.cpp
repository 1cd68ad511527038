/*
 * Moves the page clip one frame per tap, then sets the buttons by the frame actually reached.
 * Sound is stopped before the callback runs, so narration the callback starts is not cut off.
 */
#include "app/lessons/letter_stepper.h"

#include "app/shell/tarvel.h"
#include "rt/event.h"

namespace app::lessons {

void LetterStepper::wireButtons() {
    if (auto* prev = page_.require("btnPrev")) {
        prev->setVisible(false);
        prev->on(rt::events::TOUCH_TAP, this, &LetterStepper::prev);
    }
    if (auto* next = page_.require("btnNext")) next->on(rt::events::TOUCH_TAP, this, &LetterStepper::next);
}

void LetterStepper::prev() { stepTo(page_.currentFrame() - 1); }
void LetterStepper::next() { stepTo(page_.currentFrame() + 1); }

void LetterStepper::stepTo(int frame) {
    page_.gotoAndStop(frame);
    const bool first = page_.currentFrame() == 1;
    const bool last = page_.currentFrame() == page_.totalFrames();
    if (auto* prev = page_.require("btnPrev")) prev->setVisible(!first);
    // On a page with a single frame, first and last are both true: Next stays visible while
    // Previous is hidden.
    if (auto* next = page_.require("btnNext")) next->setVisible(first || !last);
    Tarvel::stopAllSound();
    if (afterStep_) afterStep_();
}

}  // namespace app::lessons
