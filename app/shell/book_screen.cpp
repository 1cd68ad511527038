// The book screen of the document: its set-up, the page navigation and the about screen.
#include <memory>

#include "app/book/language.h"
#include "app/shell/constants.h"
#include "app/shell/tarvel.h"
#include "app/ui/credits_screen.h"
#include "rt/runtime.h"
#include "rt/text.h"

namespace app {

namespace {
// The controls that the set-up shows and Back from page 1 hides.
const char* const kBookControls[] = {
    "mcHelp", "btnPrev", "btnNext", "btnPause", "mcLoop", "btnBack", "txtPage", "btnPage", "mcSelectionForChildren"};
// The three buttons whose opacity carries book navigation.
const char* const kNavigationButtons[] = {"btnPrev", "btnNext", "btnPage"};
}  // namespace

// Stops the timeline on this frame and silences it at once; the controls, texts and listeners are
// left to dilayCall, which runs after the delay.
void Tarvel::bookScreenFrame() {
    stop();
    rt::current().setInputMode(rt::InputMode::TouchPoint);
    stopAllSound();
    rt::current().delay(100, this, &Tarvel::dilayCall);
}

void Tarvel::showBookControls(bool visible) {
    for (const char* name : kBookControls)
        if (auto* control = require(name)) control->setVisible(visible);
}

// Dotted paths reach labels nested inside other clips, so renaming any instance along a path
// breaks that lookup.
void Tarvel::sendLabelsToLanguage() {
    for (const char* path :
         {"mcSelectionForChildren.mcHeadSelection", "mcSelectionForChildren.mcSelection1.huru_fe_tahazzi_txt",
          "mcSelectionForChildren.mcSelection2.mcChapterList", "mcLoop.lbl", "btnNext.lbl", "btnPrev.lbl",
          "mcPageDialog.page_no_dale", "mcPageDialog.se_mc", "mcPageDialog.btnGo.lbl"})
        sendToLanguage(require(path));
}

// Second half of the set-up. Showing the controls comes first because it makes btnPrev visible
// too, and the hiding of btnPrev below has to have the last word.
void Tarvel::dilayCall() {
    showBookControls(true);
    playIntoSndChannel(sndApniPasandKaIntikhaab);
    sendLabelsToLanguage();
    if (auto* back = require("btnBack")) back->on(rt::events::TOUCH_TAP, this, &Tarvel::backHandler);
    auto* prev = require("btnPrev");
    auto* next = require("btnNext");
    if (prev) prev->setVisible(false);  // the book stands on page 1 whenever the screen opens
    if (prev) prev->on(rt::events::TOUCH_TAP, this, &Tarvel::prevHandler);
    if (next) next->on(rt::events::TOUCH_TAP, this, &Tarvel::nextHandler);
    // The page number is the container's current frame, passed through getPageNumber for display;
    // without a container the text stays as it was.
    if (auto* txt = requireAs<rt::TextField>("txtPage"); txt && pageContainer())
        txt->setText(getPageNumber(pageContainer()->currentFrame()));
    if (auto* page = require("btnPage")) page->on(rt::events::CLICK, this, &Tarvel::openPagePopup);
    if (auto* loop = require("mcLoop")) loop->on(rt::events::TOUCH_TAP, this, &Tarvel::loopHandler);
    if (auto* pause = require("btnPause")) pause->on(rt::events::TOUCH_TAP, this, &Tarvel::stopAllHandler);
}

// The on/off state has no field of its own: it is read back from the opacity of btnNext, which
// setBookNavigation writes. A missing button counts as on.
bool Tarvel::bookNavigationOn() const {
    auto* next = getChildByName("btnNext");
    return !next || next->alpha() > 0;
}

// Opacity is used apart from the visible flag, which manageNP controls for the first and last
// page. Listeners stay bound at opacity 0, which is why the page handlers ask bookNavigationOn
// first.
void Tarvel::setBookNavigation(bool on) {
    for (const char* name : kNavigationButtons)
        if (auto* button = require(name)) button->setAlpha(on ? 1 : 0);
}

// Frame numbers serve as page numbers. From page 2 Back returns to page 1 and reopens the
// selection dialog; from page 7, say, it returns to page 1 only; from page 1 it leaves the book. A
// missing container is treated as page 1, so con is not null in the first two branches.
void Tarvel::backHandler() {
    stopAllSound();
    rt::Clip* con = pageContainer();
    int page = con ? con->currentFrame() : 1;
    if (page == 2) {
        if (auto* dialog = require("mcSelectionForChildren")) dialog->setVisible(true);
        con->gotoAndStop(1);
        setBookNavigation(true);
    } else if (page > 2) {
        setBookNavigation(true);
        con->gotoAndStop(1);
    } else {
        // Opacity is restored before leaving because dilayCall resets only visibility when the
        // screen opens again.
        setBookNavigation(true);
        showBookControls(false);
        gotoAndStop("play");
    }
}

void Tarvel::prevHandler() {
    if (!bookNavigationOn()) return;
    stopAllSound();
    if (auto* con = pageContainer()) con->gotoAndStop(con->currentFrame() - 1);
    // Runs after the move, since it reads the frame the container now stands on.
    manageNP();
}

void Tarvel::nextHandler() {
    if (!bookNavigationOn()) return;
    stopAllSound();
    if (auto* con = pageContainer()) con->gotoAndStop(con->currentFrame() + 1);
    manageNP();
}

// Brings the arrows, the page text and the book list into line with the container's current frame.
void Tarvel::manageNP() {
    rt::Clip* con = pageContainer();
    if (!con) return;
    int page = con->currentFrame();
    auto* prev = require("btnPrev");
    auto* next = require("btnNext");
    if (prev) prev->setVisible(page != 1);
    // With 40 frames, btnNext shows on page 39 and hides on page 40. A container with a single
    // frame keeps it, because page 1 passes the first test.
    if (next) next->setVisible(page == 1 || page != con->totalFrames());
    if (auto* txt = requireAs<rt::TextField>("txtPage")) txt->setText(getPageNumber(page));
    // An open list would otherwise stay over the page just turned to.
    if (auto* list = con->find("mcBookMe.mcWinBookList")) list->setVisible(false);
}

void Tarvel::openPagePopup() {
    if (!bookNavigationOn()) return;
    auto* dialog = requireAs<rt::Container>("mcPageDialog");
    if (!dialog) return;
    // The same button opens and closes the dialog.
    dialog->setVisible(!dialog->visible());
    // Shown, it takes the keyboard at once: a number can be typed without a tap on the field.
    if (dialog->visible() && stage())
        if (auto* field = dialog->requireAs<rt::TextField>("txtPage")) stage()->setFocus(field);
}

void Tarvel::loopHandler() {
    if (auto* loop = requireAs<rt::Clip>("mcLoop")) loop->play();
}

void Tarvel::stopAllHandler() { stopAllSound(); }

// A set creditWindow means the screen is already open, so a second request is only traced.
void Tarvel::gotoCreditsHandler(rt::Event&) {
    if (creditWindow) {
        rt::current().trace("about screen already open");
        return;
    }
    std::shared_ptr<CreditsScreen> screen;
    try {
        screen = rt::current().library().createAs<CreditsScreen>("CreditsScreen");
    } catch (const std::exception& e) {
        // After a failure screen is still null, so the test below ends the call with creditWindow
        // unset and the sound left playing; a later request can try again.
        rt::current().trace(std::string("about screen: ") + e.what());
    }
    if (!screen) return;
    creditWindow = screen;
    addChild(screen);
    screen->showHandler();
    stopAllSound();
}

}  // namespace app
