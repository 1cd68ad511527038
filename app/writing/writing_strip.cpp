/*
 * Rebuilds the button list from scratch whenever frame 1 runs.
 */
#include "app/writing/writing_strip.h"

#include <string>

namespace app::writing {

WritingStrip::WritingStrip(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &WritingStrip::frame1); }

void WritingStrip::frame1() {
    arrBtn.clear();
    for (int k = 1;; ++k) {
        rt::DisplayObject* button = getChildByName("btn" + std::to_string(k));
        // The first gap ends the list: without btn3, btn4 is left out.
        if (!button) break;
        arrBtn.push_back(button->self());
    }
}

}  // namespace app::writing
