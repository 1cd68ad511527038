#pragma once
// The all-letters writing page: a stepper over its own frames (one letter each) with
// `btnPrev` and `btnNext`, a play button that narrates the letter shown through the page's
// narration timeline (`mcSound1` beside the page on its parent), and the writing canvas.
#include <memory>

#include "app/lessons/letter_stepper.h"
#include "app/writing/writing_canvas.h"

namespace app::writing {

class AllLettersWritingPage : public WritingCanvasPage {
public:
    explicit AllLettersWritingPage(const rt::SymbolInit& init);

    void dilayCall();
    void delayCall1();
    void playBtnHandler();

    static constexpr double STEPPER_DELAY_MS = 50;

private:
    void frame1();

    std::weak_ptr<rt::DisplayObject> parents;  // the page container, kept on entry
    // A step never narrates: it shows the right buttons, silences the last letter and clears.
    lessons::LetterStepper stepper_{*this, [this] { clearHandler(); }};
};

}  // namespace app::writing
