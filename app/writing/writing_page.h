#pragma once
// A writing page: one item per frame, traced on the canvas; pressing an item of the strip
// `topScroller` speaks it, shows its frame and clears the canvas. The scrolling variant moves
// its strip one window (`mcMaskTop`) at a time with `btnPrev` and `btnNext`. One class serves
// every writing page; the page's item table (by its class name) gives its sounds and variant.
#include "app/writing/item_tables.h"
#include "app/writing/writing_canvas.h"
#include "rt/clip.h"

namespace app::writing {

class WritingPage : public WritingCanvasPage {
public:
    explicit WritingPage(const rt::SymbolInit& init);

    const WritingPageTable* table() const { return table_; }

    void delayCall1();
    void setClipView(rt::Event& e);
    void playSound(int item);
    void prevHandler();
    void nextHandler();

private:
    void frame1();
    bool scrollingStrip() const { return table_ && table_->scrollingStrip; }

    const WritingPageTable* table_ = nullptr;
};

}  // namespace app::writing
