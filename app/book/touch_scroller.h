#pragma once
// Drives a kinetic scroller from the pointer: presses and moves on the content drag it, and
// every release on the stage flings it. Shared by the page container (pages, the stage's width by the page view's
// height) and the bookmark list (rows).
#include <memory>

#include "rt/event.h"
#include "rt/object.h"
#include "rt/scroller.h"

namespace app {

class TouchScroller : public rt::Object {
public:
    explicit TouchScroller(double visibleHeight) : visibleHeight_(visibleHeight) {}

    // Points the scroller at `content` with the book's settings, its position at the top.
    void setScroller(rt::DisplayObject* content);
    void onTouchDown(rt::PointerEvent& e);
    void onTouchMove(rt::PointerEvent& e);
    void onTouchUp();

    void clearPressed() { _mouseOver = false; }
    bool pressed() const { return _mouseOver; }
    rt::KineticScroller* scroller() const { return _scroller.get(); }

private:
    double visibleHeight_;
    std::unique_ptr<rt::KineticScroller> _scroller;  // made at the first attachment
    bool _mouseOver = false;
};

}  // namespace app
