/*
 * Gives each frame a script, so a jump to a page runs the same entry steps whoever makes it. The
 * scroller is attached by a delayed call that looks up the content only when it fires, so it takes
 * the clip of the page shown by then.
 */
#include "app/book/page_container.h"

#include <algorithm>
#include <array>

#include "app/shell/constants.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"

namespace app {

namespace {
constexpr std::array<int, 40> kFixedPages = {2,  3,  13, 21,  24,  26,  28,  30,  35,  38,  42,  45, 49, 52,
                                             55, 58, 60, 63,  65,  68,  71,  74,  77,  80,  83,  85, 88, 90,
                                             93, 96, 99, 101, 103, 105, 107, 110, 113, 115, 117, 173};
}

bool PageContainer::isFixedPage(int page) {
    return std::find(kFixedPages.begin(), kFixedPages.end(), page) != kFixedPages.end();
}

PageContainer::PageContainer(const rt::SymbolInit& init)
    : rt::Clip(init), driver_(std::make_shared<TouchScroller>(Constants::PAGE_VIEW_HEIGHT)) {
    addFrameScript(1, &PageContainer::firstPageFrame);
    for (int page = 2; page <= totalFrames(); ++page) addFrameScript(page, &PageContainer::pageFrame);
}

void PageContainer::firstPageFrame() {
    stop();
    // The driver ignores presses while one is recorded, so a press whose release was missed would
    // otherwise block scrolling.
    driver_->clearPressed();
    Tarvel::stopAllSound();
    rt::current().delay(50, this, &PageContainer::setClipScroll);
    // Set before refreshNavigation, which prefers this pointer.
    mcParent = dynamic_cast<Tarvel*>(parent());
    refreshNavigation();
}

void PageContainer::pageFrame() {
    stop();
    Tarvel::stopAllSound();
    if (!isFixedPage(currentFrame())) rt::current().delay(50, this, &PageContainer::setClipScroll);
    refreshNavigation();
}

void PageContainer::refreshNavigation() {
    // Only the frame 1 script sets mcParent; if another page is entered first, the parent is
    // looked up here.
    Tarvel* doc = mcParent ? mcParent : dynamic_cast<Tarvel*>(parent());
    if (doc) doc->manageNP();
}

void PageContainer::setScroller(rt::DisplayObject* content) { driver_->setScroller(content); }

void PageContainer::setClipScroll() {
    // No content clip (fixed pages have none): the scroller keeps its former content.
    if (auto* content = getChildByName("clip")) setScroller(content);
}

}  // namespace app
