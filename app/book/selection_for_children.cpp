/*
 * Binds both choices and the close button 50 ms after frame 1. A choice moves the page container,
 * switches book navigation and hides the dialog; closing plays the chapter-list prompt but leaves
 * page and navigation alone.
 */
#include "app/book/selection_for_children.h"

#include "app/book/language.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"

namespace app {

SelectionForChildren::SelectionForChildren(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, &SelectionForChildren::frame1);
}

void SelectionForChildren::frame1() { rt::current().delay(50, this, &SelectionForChildren::addListener); }

void SelectionForChildren::addListener() {
    for (const char* choice : {"mcSelection1", "mcSelection2"})
        if (auto* c = require(choice)) c->on(rt::events::CLICK, this, &SelectionForChildren::clickHandler);
    if (auto* close = require("closeBtn")) close->on(rt::events::CLICK, this, &SelectionForChildren::closeHandler);
    sendToLanguage(require("mcHeadSelection"));
    sendToLanguage(require("mcSelection1.huru_fe_tahazzi_txt"));
    sendToLanguage(require("mcSelection2.mcChapterList"));
}

void SelectionForChildren::clickHandler(rt::Event& e) {
    auto* doc = dynamic_cast<Tarvel*>(parent());
    rt::Clip* container = doc ? doc->pageContainer() : nullptr;
    // Both choices share this handler, so the object it was registered on tells them apart.
    bool alphabet = e.currentTarget() == getChildByName("mcSelection1");
    if (alphabet) {
        if (container) container->gotoAndStop(2);  // page 2's script silences the choose prompt
        if (doc) doc->setBookNavigation(false);
    } else {
        // The jump comes before the prompt, because page 1's script stops all sound and would cut
        // off a prompt already playing.
        if (container) container->gotoAndStop(1);
        if (doc) doc->setBookNavigation(true);
        if (auto* instance = Tarvel::getInstance()) Tarvel::playIntoSndChannel(instance->sndFehrist);
    }
    setVisible(false);
}

void SelectionForChildren::closeHandler() {
    setVisible(false);
    if (auto* instance = Tarvel::getInstance()) Tarvel::playIntoSndChannel(instance->sndFehrist);
}

}  // namespace app
