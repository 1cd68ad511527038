#include "ui/credits_screen.h"

#include <exception>

#include "book/language.h"
#include "rt/runtime.h"
#include "shell/constants.h"
#include "shell/tarvel.h"

namespace app {

CreditsScreen::CreditsScreen(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, &CreditsScreen::frame1);
}

void CreditsScreen::constructed() {
    for (const char* name : {"pic1", "pic2", "mcHead", "mcBg"})
        if (auto* target = getChildByName(name)) target->on(rt::events::CLICK, this, &CreditsScreen::closeHandler);
}

void CreditsScreen::frame1() {
    rt::current().setInputMode(rt::InputMode::TouchPoint);
    rootClip = Tarvel::ROOT;
    // The fade-in has only just begun, so the snapshot shows what lies beneath the screen.
    try {
        if (auto& snap = rt::current().services().snapshot; snap && rootClip)
            myBitmapData = snap->snapshot(*rootClip, Constants::STAGE_WIDTH, Constants::STAGE_HEIGHT);
    } catch (const std::exception& e) {
        rt::current().trace(std::string("snapshot: ") + e.what());
    }
    rt::current().delay(200, this, &CreditsScreen::addListeners);
}

void CreditsScreen::addListeners() {
    sendToLanguage(getChildByName("mcHead"));
    wireOutreachButtons();
}

void CreditsScreen::wireOutreachButtons() {
    // Not built yet: btnIslamicApps, mcYouTube, btnOurWork, btnShareToFriends, btnRateUs,
    // btnSendFeedback. Until then a tap on them does nothing.
}

void CreditsScreen::showHandler() {
    setAlpha(0);
    rt::current().tweens().fadeTo(*this, 1, 0.5, rt::ease::elasticIn, weakSelf());
}

void CreditsScreen::closeHandler() {
    // One fade-out per screen: later close clicks during it change nothing, so the screen is
    // removed and the document's reference cleared exactly once.
    if (closing_) return;
    closing_ = true;
    auto& tweens = rt::current().tweens();
    tweens.cancelFor(*this);
    tweens.fadeTo(*this, 0, 0.5, rt::ease::elasticIn, weakSelf(), [this] { completeHandler(); });
}

void CreditsScreen::completeHandler() {
    auto keep = self();
    if (auto* from = parent()) from->removeChild(this);
    if (Tarvel::creditWindow.get() == this) Tarvel::creditWindow.reset();
}

}  // namespace app
