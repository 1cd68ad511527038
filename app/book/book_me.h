#pragma once
// The bookmark clip on the page container: the mark shows whether the page shown is
// bookmarked and toggles it; the list window bookmarks or un-bookmarks the current page and
// lists every bookmarked page as a row that opens or deletes it. Flags are kept in
// Tarvel::arrBookMe (entry p for page p) and saved at every change.
#include <memory>

#include "app/book/touch_scroller.h"
#include "rt/clip.h"
#include "rt/event.h"

namespace app {

class BarBgBookRow;

class BookMe : public rt::Clip {
public:
    explicit BookMe(const rt::SymbolInit& init);

    void setUpArray();
    void saveToDisk();
    void enterFrameHnadler();
    void clickHandler();
    void grayRedCommonTask();
    void addBookmarkHandler();
    void removeBookmarkHandler();
    void showBookListHandler();
    void closeHandler();
    void manageTop2Buttons();
    void openPageHandler(rt::Event& e);
    void deleteBookBarkHandler(rt::Event& e);

    int followedPage() const { return frameNumber; }
    rt::KineticScroller* listScroller() const { return driver_->scroller(); }

private:
    void setUp();
    rt::Clip* mark() const;
    bool markShows(const char* state) const;
    void watchMarkRests();
    void markCameToRest();
    static BarBgBookRow* rowOf(rt::Event& e);

    std::shared_ptr<TouchScroller> driver_;  // the list's _scroller and _mouseOver
    rt::Clip* parentRef = nullptr;
    int frameNumber = 0;
    bool watchingMark_ = false;
};

}  // namespace app
