#pragma once
// A tap-to-play page: the content clip of a narrated page. Its item buttons ("btn" followed by
// the item number) sit in mcBtnCon; a tap on one stops all sound and plays that item's segment
// on the page container's timeline and, where the page carries one, on its own mcSound1.
#include <string>

#include "rt/clip.h"
#include "rt/event.h"

namespace app::lessons {

class TapToPlayPage : public rt::Clip {
public:
    explicit TapToPlayPage(const rt::SymbolInit& init);

    void playBtnHandler(rt::Event& e);

protected:
    // Frame 1: touch input, silence, the holder, and the item buttons bound.
    void setUp();
    // Binds playBtnHandler to the tap of every button among mcBtnCon's children.
    void registerItemButtons();
    // Plays the label on the holder's timeline, then on the page's own; sets FRAME_STR.
    void playLabel(const std::string& label);

    rt::Container* parents = nullptr;  // the clip that holds the page (the page container)
};

}  // namespace app::lessons
