#pragma once
// The page container: frame n is page n of the book. Entering a page stops the container
// there, silences the app, refreshes the book screen's navigation and, on scrolling pages,
// hands the page's content clip to the kinetic scroller 50 ms later.
#include <memory>

#include "app/book/touch_scroller.h"
#include "rt/clip.h"

namespace app {

class Tarvel;

class PageContainer : public rt::Clip {
public:
    explicit PageContainer(const rt::SymbolInit& init);

    // The 40 pages whose content never scrolls.
    static bool isFixedPage(int page);

    void setScroller(rt::DisplayObject* content);
    void setClipScroll();
    void onTouchDown(rt::PointerEvent& e) { driver_->onTouchDown(e); }
    void onTouchMove(rt::PointerEvent& e) { driver_->onTouchMove(e); }
    void onTouchUp() { driver_->onTouchUp(); }

    rt::KineticScroller* scroller() const { return driver_->scroller(); }
    bool pressed() const { return driver_->pressed(); }

private:
    void firstPageFrame();
    void pageFrame();
    void refreshNavigation();

    std::shared_ptr<TouchScroller> driver_;  // _scroller and _mouseOver
    Tarvel* mcParent = nullptr;
};

}  // namespace app
