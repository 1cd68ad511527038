#pragma once
// The chapter list, content of page 1: a column of chapter buttons "btn_<label>" in the label
// language. A release opens the page labelled <label> unless the list itself moved more than
// 50 whole pixels since the last press on a chapter button (then the gesture was a drag).
#include "rt/clip.h"
#include "rt/event.h"

namespace app {

class ChapterList : public rt::Clip {
public:
    explicit ChapterList(const rt::SymbolInit& init);

    void checkChapter();
    void gotoChapter(rt::Event& e);

    static constexpr int DRAG_THRESHOLD = 50;

private:
    void setUp();
    void bindFrame2();
    void bindButtons(int count);
    int wholeY() const;

    rt::Clip* parents = nullptr;
    int iLen = 0;
    int _y = 0;
};

}  // namespace app
