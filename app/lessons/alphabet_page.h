#pragma once
// The alphabet page: a letter stepper with a frame per letter and its own Play, Previous and
// Next. Letter k is segment k of the holder's narration timeline; the page narrates its letter
// when shown and after every step.
#include "app/lessons/letter_stepper.h"
#include "rt/clip.h"
#include "rt/event.h"

namespace app::lessons {

class AlphabetPage : public rt::Clip {
public:
    explicit AlphabetPage(const rt::SymbolInit& init);

    void playBtnHandler();  // narrates the letter shown

private:
    void setUp();
    void dilayCall();

    rt::Container* parents = nullptr;
    LetterStepper stepper_{*this, [this] { playBtnHandler(); }};
};

}  // namespace app::lessons
