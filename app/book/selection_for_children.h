#pragma once
// The first-choice dialog over the book screen: the alphabet (page 2, book navigation off)
// or the chapter list (page 1, book navigation on, with the chapter-list prompt).
#include "rt/clip.h"
#include "rt/event.h"

namespace app {

class SelectionForChildren : public rt::Clip {
public:
    explicit SelectionForChildren(const rt::SymbolInit& init);

    void addListener();
    void clickHandler(rt::Event& e);
    void closeHandler();

private:
    void frame1();
};

}  // namespace app
