/*
 * Turns a tap on an item button into narration: playBtnHandler silences what is playing and
 * derives a label from the button's instance name, and playLabel sends that label to two
 * timelines. The frame 1 script prepares this by storing the holder and binding the buttons.
 */
#include "app/lessons/tap_to_play_page.h"

#include "app/lessons/narration_label.h"
#include "app/shell/tarvel.h"
#include "rt/button.h"
#include "rt/runtime.h"

namespace app::lessons {

// Only the script is attached here, since listeners need a shared_ptr that already owns the clip,
// and none does during construction.
TapToPlayPage::TapToPlayPage(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &TapToPlayPage::setUp); }

void TapToPlayPage::setUp() {
    rt::current().setInputMode(rt::InputMode::TouchPoint);
    Tarvel::stopAllSound();
    parents = parent();
    registerItemButtons();
}

void TapToPlayPage::registerItemButtons() {
    auto* buttons = requireAs<rt::Container>("mcBtnCon");
    if (!buttons) return;
    for (int i = 0; i < buttons->numChildren(); ++i)
        if (auto* button = dynamic_cast<rt::Button*>(buttons->getChildAt(i)))
            button->on(rt::events::TOUCH_TAP, this, &TapToPlayPage::playBtnHandler);
}

void TapToPlayPage::playBtnHandler(rt::Event& e) {
    Tarvel::stopAllSound();
    // An event without a current target is looked up with an empty name.
    const std::string label = labelOfItemButton(e.currentTarget() ? e.currentTarget()->name() : "");
    playLabel(label);
}

void TapToPlayPage::playLabel(const std::string& label) {
    // The base form has no mcSound1 of its own, so only its holder's timeline plays.
    rt::Clip* holderTimeline = narrationTimelineOf(parents);
    rt::Clip* ownTimeline = narrationTimelineOf(this);
    sendLabel(label, {holderTimeline, ownTimeline});
    rt::current().trace(label);
}

}  // namespace app::lessons
