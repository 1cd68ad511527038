/*
 * A press stores the list's y and a release compares it with the current one, which separates taps
 * from drags. For a tap, the button's name supplies the frame label that the parent clip jumps to.
 * Buttons are bound on frame 1 and again on frame 2, with the count taken on frame 1.
 */
#include "app/book/chapter_list.h"

#include <cstdlib>
#include <string>

#include "app/book/language.h"
#include "app/shell/tarvel.h"

namespace app {

ChapterList::ChapterList(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, &ChapterList::setUp);
    if (totalFrames() >= 2) addFrameScript(2, &ChapterList::bindFrame2);
}

void ChapterList::setUp() {
    stop();
    sendToLanguage(this);
    parents = dynamic_cast<rt::Clip*>(parent());
    auto* buttons = requireAs<rt::Container>("mcBtnCon");
    iLen = buttons ? buttons->numChildren() : 0;
    bindButtons(iLen);
    _y = 0;
}

void ChapterList::bindFrame2() { bindButtons(iLen); }

void ChapterList::bindButtons(int count) {
    auto* buttons = requireAs<rt::Container>("mcBtnCon");
    if (!buttons) return;
    // The second test matters on frame 2, where the container may hold fewer children than were
    // counted on frame 1.
    for (int i = 0; i < count && i < buttons->numChildren(); ++i) {
        auto* button = buttons->getChildAt(i);
        button->on(rt::events::MOUSE_DOWN, this, &ChapterList::checkChapter);
        button->on(rt::events::MOUSE_UP, this, &ChapterList::gotoChapter);
    }
}

int ChapterList::wholeY() const { return static_cast<int>(y()); }  // cut toward zero

void ChapterList::checkChapter() { _y = wholeY(); }

void ChapterList::gotoChapter(rt::Event& e) {
    // Pressed at y 10.9 and released at -40.2, the list counts as moved from 10 to -40: exactly
    // 50, still a tap.
    if (std::abs(wholeY() - _y) > DRAG_THRESHOLD) return;  // a drag opens nothing
    auto* button = e.currentTarget();
    if (!button) return;
    std::string label = button->name();
    if (label.rfind("btn_", 0) == 0) label.erase(0, 4);
    auto keep = self();  // the change of page removes this list
    rt::Clip* container = parents ? parents : dynamic_cast<rt::Clip*>(parent());
    if (container) container->gotoAndStop(label);
    if (Tarvel::ROOT) Tarvel::ROOT->manageNP();
}

}  // namespace app
