#pragma once
// The alphabet page: a letter stepper with a frame per letter and its own Play, Previous and
// Next. Letter k is segment k of the holder's narration timeline; the page narrates its letter
// when shown and after every step.
#include "rt/clip.h"
#include "rt/event.h"

namespace app::lessons {

class AlphabetPage : public rt::Clip {
public:
    explicit AlphabetPage(const rt::SymbolInit& init);

    void playBtnHandler();  // narrates the letter shown
    void prevHandler();
    void nextHandler();

private:
    void setUp();
    void dilayCall();
    void manageNP();
    rt::DisplayObject* button(const char* name) const { return getChildByName(name); }

    rt::Container* parents = nullptr;
};

}  // namespace app::lessons
