#pragma once
// The help button of the book screen: a tap on its button sends the bubbling, cancelable
// event "GO_TO_CREDITS" up to the document, which opens the about screen.
#include "rt/clip.h"

namespace app {

class HelpButton : public rt::Clip {
public:
    explicit HelpButton(const rt::SymbolInit& init);
    void helpHandler();

private:
    void frame1();
};

}  // namespace app
