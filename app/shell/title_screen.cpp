// The title screen of the document: Play and the choice of label language.
#include "app/book/language.h"
#include "app/shell/local_store.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"

namespace app {

// Stops here and silences whatever still plays from before. The buttons get their listeners 40 ms
// later, in delayCall0.
void Tarvel::titleScreenFrame() {
    stop();
    stopAllSound();
    rt::current().delay(40, this, &Tarvel::delayCall0);
}

void Tarvel::delayCall0() {
    if (auto* play = require("btnPlay")) play->on(rt::events::TOUCH_TAP, this, &Tarvel::playHandler);
    for (const char* name : {"btnEnglish", "btnHindi", "btnUrdu"})
        if (auto* button = require(std::string("mcLang.") + name))
            button->on(rt::events::TOUCH_TAP, this, &Tarvel::changeLanguageHandler);
    sendToLanguage(require("mcTitle"));
}

void Tarvel::playHandler() { gotoAndStop("main"); }

void Tarvel::changeLanguageHandler(rt::Event& e) {
    // The conditional yields a temporary string that this reference keeps alive to the end of the
    // method. An event without a current target gives an empty name, which reaches the plain
    // return below.
    const std::string& button = e.currentTarget() ? e.currentTarget()->name() : std::string();
    if (button == "btnEnglish")
        lang = "en";
    else if (button == "btnHindi")
        lang = "hi";
    else if (button == "btnUrdu")
        lang = "ur";
    else
        return;
    // lang is already set, so a failed write loses only the stored choice.
    local_store::write(local_store::open(), local_store::KEY_LANG, lang);
    sendToLanguage(require("mcTitle"));
}

}  // namespace app
