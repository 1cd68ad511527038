/*
 * Frame 1 only schedules the set-up, which runs 100 ms later, fills in the page count and binds
 * the handlers. Go and the Enter key both end in goHandler, which parses the text, checks it
 * against the container's frame count, hides the dialog and changes the page.
 */
#include "app/book/page_dialog.h"

#include "app/book/language.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"
#include "rt/text.h"

namespace app {

PageDialog::PageDialog(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &PageDialog::frame1); }

void PageDialog::frame1() { rt::current().delay(100, this, &PageDialog::dilayCall1); }

// Looked up in the parent at each call; null while the dialog has no parent.
rt::Clip* PageDialog::container() const { return parent() ? parent()->requireAs<rt::Clip>("mcCon") : nullptr; }

void PageDialog::dilayCall1() {
    auto* field = requireAs<rt::TextField>("txtPage");
    if (field) field->setRestrict("0-9");
    if (auto* max = requireAs<rt::TextField>("txtMax"); max && container())
        max->setText(std::to_string(container()->totalFrames()));
    if (auto* go = require("btnGo")) go->on(rt::events::CLICK, this, &PageDialog::goHandler);
    if (auto* bg = require("mcPopBg")) bg->on(rt::events::CLICK, this, &PageDialog::closeHandler);
    sendToLanguage(require("page_no_dale"));
    sendToLanguage(require("se_mc"));
    sendToLanguage(require("btnGo.lbl"));
    if (field) field->on(rt::events::KEY_DOWN, this, &PageDialog::keyHandler);
}

// Character code 13 is the Enter key.
void PageDialog::keyHandler(rt::KeyEvent& e) {
    // The field keeps the keyboard after the dialog hides itself; only the shown dialog opens
    // pages, as Go can only be clicked while it is shown.
    if (e.charCode() == 13 && visible()) goHandler();
}

// Characters other than digits are skipped, so "1a2" gives 12. With limit 200, "1999" grows
// through 1, 19 and 199 to 1999, then returns 201.
int PageDialog::parsePage(const std::string& text, int limit) {
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') continue;
        value = value * 10 + (c - '0');
        if (value > limit) return limit + 1;
    }
    return static_cast<int>(value);
}

void PageDialog::goHandler() {
    rt::Clip* con = container();
    auto* field = requireAs<rt::TextField>("txtPage");
    if (!con || !field) return;
    const int pages = con->totalFrames();
    const int page = parsePage(field->text(), pages);
    // Rejects both an empty field, parsed as 0, and the limit + 1 that marks a number too large.
    if (page < 1 || page > pages) return;  // the dialog stays open with the typed text
    setVisible(false);
    con->gotoAndStop(page);
    if (auto* doc = dynamic_cast<Tarvel*>(parent())) doc->manageNP();
}

void PageDialog::closeHandler() { setVisible(false); }

}  // namespace app
