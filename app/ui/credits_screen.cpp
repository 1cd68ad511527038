#include "app/ui/credits_screen.h"

#include <exception>

#include "app/book/language.h"
#include "app/shell/constants.h"
#include "app/shell/tarvel.h"
#include "app/ui/parental_gate.h"
#include "app/utils/rate_application.h"
#include "app/utils/share_coding.h"
#include "rt/runtime.h"

namespace app {

CreditsScreen::CreditsScreen(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, &CreditsScreen::frame1);
    // The close targets.
    for (const char* name : {"pic1", "pic2", "mcHead", "mcBg"})
        if (auto* target = require(name)) target->on(rt::events::CLICK, this, &CreditsScreen::closeHandler);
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
    sendToLanguage(require("mcHead"));
    wireOutreachButtons();
}

void CreditsScreen::wireOutreachButtons() {
    for (const char* name : {"btnIslamicApps", "mcYouTube"}) {
        if (auto* link = require(name)) {
            link->on(rt::events::TOUCH_BEGIN, this, &CreditsScreen::beginHandler);
            link->on(rt::events::TOUCH_END, this, &CreditsScreen::endHandler);
        }
    }
    // A touch that begins on a link and ends off it brings the link back too: the stage
    // receives every release.
    if (auto* stage = this->stage()) stage->on(rt::events::TOUCH_END, this, &CreditsScreen::endHandler);
    if (auto* link = require("btnIslamicApps")) link->on(rt::events::CLICK, this, &CreditsScreen::islamicHandler);
    if (auto* link = require("mcYouTube")) link->on(rt::events::CLICK, this, &CreditsScreen::youtubeHandler);
    if (auto* button = require("btnShareToFriends"))
        button->on(rt::events::TOUCH_TAP, this, &CreditsScreen::shareGenericMessageWithImage);
    if (auto* button = require("btnRateUs")) button->on(rt::events::TOUCH_TAP, this, &CreditsScreen::rateUsHandler);
    if (auto* button = require("btnSendFeedback"))
        button->on(rt::events::TOUCH_TAP, this, &CreditsScreen::sendFeedbackHandler);
    if (auto* button = require("btnOurWork")) button->on(rt::events::TOUCH_TAP, this, &CreditsScreen::ourWorkHandler);
}

ParentalGate* CreditsScreen::gate() const { return requireAs<ParentalGate>("mcParenalControl"); }

void CreditsScreen::beginHandler(rt::Event& e) {
    if (auto* link = e.currentTarget()) link->setScale(1.1);
}

void CreditsScreen::endHandler(rt::Event&) {
    for (const char* name : {"btnIslamicApps", "mcYouTube"})
        if (auto* link = getChildByName(name)) link->setScale(1);
}

// The platform tests differ on purpose: the more-apps link asks whether the platform is iOS,
// the social-page link whether it is Android, so any other platform gets the Android apps page
// and the iOS social page.
void CreditsScreen::islamicHandler() {
    Tarvel::USER_URL = rt::current().services().platform == "iOS" ? Constants::strMoreApps_IOS : Constants::strMoreApps;
    if (auto* g = gate()) g->show();
}

void CreditsScreen::youtubeHandler() {
    Tarvel::USER_URL = Constants::YOUTUBE_URL;
    if (auto* g = gate()) g->show();
}

void CreditsScreen::ourWorkHandler() {
    Tarvel::USER_URL =
        rt::current().services().platform == "Android" ? Constants::FB_APPS_URL : Constants::FB_APPS_URL_IOS;
    if (auto* g = gate()) g->show();
}

void CreditsScreen::shareGenericMessageWithImage() { ShareCoding::shareGenericMessageWithImage(myBitmapData); }

void CreditsScreen::rateUsHandler() { RateApplication::showRateUs(); }

void CreditsScreen::sendFeedbackHandler() { ShareCoding::showEmailComposer(Constants::strAppName, ""); }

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
