/*
 * Hears presses and moves on the content but releases on the stage, so a drag that ends outside
 * the content still ends. _mouseOver marks a drag under way: it blocks a second press, lets moves
 * through and is cleared by the release. The scroller is made once and pointed at each new
 * content.
 */
#include "app/book/touch_scroller.h"

#include "app/shell/constants.h"
#include "rt/runtime.h"

namespace app {

void TouchScroller::setScroller(rt::DisplayObject* content) {
    if (!content) return;
    auto& runtime = rt::current();
    content->on(rt::events::MOUSE_DOWN, this, &TouchScroller::onTouchDown);
    content->on(rt::events::MOUSE_MOVE, this, &TouchScroller::onTouchMove);
    runtime.stage().on(rt::events::MOUSE_UP, this, &TouchScroller::onTouchUp);
    if (!_scroller) _scroller = std::make_unique<rt::KineticScroller>(runtime);
    _scroller->setContent(content);
    _scroller->setBounds(rt::Rect{0, 0, Constants::STAGE_WIDTH, visibleHeight_});
    _scroller->setOrientation(rt::KineticScroller::Orientation::Vertical);
    _scroller->setEaseOutExponential(true);
    _scroller->setDuration(0.5);
    _scroller->setHoldArea(10);
    _scroller->setStickToEdges(false);
    _scroller->setScrollPercent(0);
}

void TouchScroller::onTouchDown(rt::PointerEvent& e) {
    if (_mouseOver || !_scroller) return;
    _scroller->beginDrag(e.stagePoint());
    _mouseOver = true;
}

void TouchScroller::onTouchMove(rt::PointerEvent& e) {
    if (_mouseOver && _scroller) _scroller->drag(e.stagePoint());
}

void TouchScroller::onTouchUp() {
    // Runs for stage releases without a preceding press on the content too.
    if (_scroller) _scroller->release();
    _mouseOver = false;
}

}  // namespace app
