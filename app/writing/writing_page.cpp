#include "app/writing/writing_page.h"

#include <charconv>
#include <string>

#include "app/shell/tarvel.h"
#include "app/writing/writing_strip.h"
#include "rt/runtime.h"

namespace app::writing {

namespace {
// "btn12" gives 12: the number follows the first "btn" of the name; 0 when there is none.
int itemNumberOf(const std::string& name) {
    auto at = name.find("btn");
    if (at == std::string::npos) return 0;
    std::string rest = name.substr(0, at) + name.substr(at + 3);
    int k = 0;
    auto [end, err] = std::from_chars(rest.data(), rest.data() + rest.size(), k);
    if (err != std::errc() || end != rest.data() + rest.size()) return 0;
    return k;
}
}  // namespace

WritingPage::WritingPage(const rt::SymbolInit& init) : WritingCanvasPage(init) {
    if (const rt::Symbol* s = symbol()) table_ = findWritingPage(s->linkage.empty() ? s->name : s->linkage);
    addFrameScript(1, &WritingPage::frame1);
}

void WritingPage::frame1() {
    stop();
    rt::current().delay(TOOLS_DELAY_MS, this, &WritingPage::delayCall1);
    if (!scrollingStrip()) return;
    // The strip's Previous and Next work from entry, before the tools.
    if (auto* prev = require("btnPrev")) prev->on(rt::events::CLICK, this, &WritingPage::prevHandler);
    if (auto* next = require("btnNext")) next->on(rt::events::CLICK, this, &WritingPage::nextHandler);
    auto* strip = require("topScroller");
    auto* window = require("mcMaskTop");
    if (strip && window) strip->setMask(window->self());
}

void WritingPage::delayCall1() {
    wireTools();
    auto* strip = requireAs<WritingStrip>("topScroller");
    if (!strip) return;
    for (auto& weak : strip->arrBtn) {
        auto button = weak.lock();
        if (button && button->name().rfind("btn", 0) == 0)
            button->on(rt::events::MOUSE_DOWN, this, &WritingPage::setClipView);
    }
}

// Acts on the press, not on a tap: sound first, then the item's frame, then a clean canvas.
void WritingPage::setClipView(rt::Event& e) {
    if (!e.currentTarget()) return;
    int k = itemNumberOf(e.currentTarget()->name());
    // Every strip has exactly one button per item; a number without an item is not one.
    if (!table_ || k < 1 || k > static_cast<int>(table_->itemSounds.size())) return;
    playSound(k);
    gotoAndStop(k);
    clearHandler();
}

void WritingPage::playSound(int item) {
    if (!table_ || item < 1 || item > static_cast<int>(table_->itemSounds.size())) return;
    // A new sound at every press; the one the channel held before plays on.
    Tarvel::playIntoSndChannel(std::string(table_->itemSounds[item - 1]));
}

// Moves the strip one window left while it still reaches beyond the window's right edge.
void WritingPage::prevHandler() {
    auto* strip = require("topScroller");
    auto* window = require("mcMaskTop");
    if (!strip || !window) return;
    if (strip->x() > window->x() - strip->width() + window->width()) strip->setX(strip->x() - window->width());
}

// Moves the strip one window right, never leaving its left edge right of the window's.
void WritingPage::nextHandler() {
    auto* strip = require("topScroller");
    auto* window = require("mcMaskTop");
    if (!strip || !window) return;
    if (strip->x() + strip->width() > window->x()) {
        strip->setX(strip->x() + window->width());
        if (strip->x() > window->x()) strip->setX(window->x());
    }
}

}  // namespace app::writing
