/*
 * Loads one flag per page on frame 1, then watches the parent's frame on every ENTER_FRAME and
 * plays the mark when it rests on the wrong state. A click on the mark and the window's add and
 * remove buttons share one toggle, which takes its direction from the mark's label, not from the
 * flag. Toggling or deleting saves the whole array and rebuilds the rows from it.
 */
#include "app/book/book_me.h"

#include <exception>
#include <string>

#include "app/book/bar_bg_book_row.h"
#include "app/shell/local_store.h"
#include "app/shell/tarvel.h"
#include "rt/runtime.h"
#include "rt/text.h"

namespace app {

namespace {
constexpr double kFirstRowY = 162;
}

// 610 is the visible height the driver puts into the bounds of the row list's scroller.
BookMe::BookMe(const rt::SymbolInit& init) : rt::Clip(init), driver_(std::make_shared<TouchScroller>(610)) {
    addFrameScript(1, &BookMe::setUp);
}

rt::Clip* BookMe::mark() const { return requireAs<rt::Clip>("mcBookMark"); }

// False without a mark, so after a true result the caller can use mark() without a null check.
bool BookMe::markShows(const char* state) const {
    auto* m = mark();
    return m && m->currentFrameLabel() == state;
}

void BookMe::setUp() {
    driver_->clearPressed();
    driver_->setScroller(require("mcWinBookList.mcCon"));
    // Must precede setUpArray, which sizes the flags by the parent's frame count.
    parentRef = dynamic_cast<rt::Clip*>(parent());
    setUpArray();
    // 0 stands for no page followed yet, so the first frame event on page 1 or later counts as a
    // change and brings the mark up to date.
    frameNumber = 0;
    watchMarkRests();
    if (auto* m = mark()) m->on(rt::events::CLICK, this, &BookMe::clickHandler);
    if (auto* list = require("mcWinBookList")) list->setVisible(false);
    if (auto* b = require("btnBookmarks")) b->on(rt::events::CLICK, this, &BookMe::showBookListHandler);
    if (auto* b = require("mcWinBookList.btnCloseBookMarkWin")) b->on(rt::events::CLICK, this, &BookMe::closeHandler);
    if (auto* b = require("mcWinBookList.btnRemoveBookmark"))
        b->on(rt::events::CLICK, this, &BookMe::removeBookmarkHandler);
    if (auto* b = require("mcWinBookList.btnAddBookMark")) b->on(rt::events::CLICK, this, &BookMe::addBookmarkHandler);
}

// The mark's two rest frames stop it. Whenever it comes to rest on a state other than the
// flag of the page it follows (the page changed or a row was deleted mid-animation), it
// plays on, so it never shows the wrong state.
void BookMe::watchMarkRests() {
    auto* m = mark();
    // If the frame 1 script runs again, this keeps the rest scripts from being added twice and
    // leaves the mark where it is.
    if (!m || watchingMark_) return;
    watchingMark_ = true;
    for (const char* state : {"gray", "red"}) {
        int frame = m->frameOfLabel(state);
        if (frame)
            m->addFrameScript(frame, [this, m] {
                // The stop has to come first: markCameToRest may play the mark on, and a later
                // stop would cancel that.
                m->stop();
                markCameToRest();
            });
    }
    if (m->hasLabel("gray"))
        m->gotoAndStop("gray");
    else
        m->stop();
}

void BookMe::markCameToRest() {
    // Page 0 and pages beyond the array have no flag, so the mark stays at rest. Otherwise a mark
    // resting on gray for a flagged page compares true with false and plays on.
    if (frameNumber <= 0 || frameNumber >= static_cast<int>(Tarvel::arrBookMe.size())) return;
    bool flag = Tarvel::arrBookMe[frameNumber];
    if (flag != markShows("red")) mark()->play();
}

void BookMe::setUpArray() {
    Tarvel::so_Bookmark = local_store::open();
    // One entry more than there are pages, so a page number is its own index: 10 frames give 11
    // entries. Without a parent clip only entry 0 exists.
    const size_t n = static_cast<size_t>(parentRef ? parentRef->totalFrames() : 0) + 1;
    bool save = false;
    const nlohmann::json* stored = Tarvel::so_Bookmark ? Tarvel::so_Bookmark->get(local_store::KEY_BOOKMARKS) : nullptr;
    if (stored && stored->is_array()) {
        Tarvel::arrBookMe.clear();
        // The type test guards the conversion, because get<bool>() throws on another JSON type;
        // such an entry loads as false.
        for (const auto& entry : *stored) Tarvel::arrBookMe.push_back(entry.is_boolean() && entry.get<bool>());
        if (Tarvel::arrBookMe.size() != n) {
            Tarvel::arrBookMe.resize(n, false);  // pads with false or cuts from the end
            save = true;
        }
    } else {
        Tarvel::arrBookMe.assign(n, false);
        save = true;
    }
    // Entry 0 belongs to no page.
    if (!Tarvel::arrBookMe.empty() && Tarvel::arrBookMe[0]) {
        Tarvel::arrBookMe[0] = false;
        save = true;
    }
    if (save) saveToDisk();
    on(rt::events::ENTER_FRAME, this, &BookMe::enterFrameHnadler);
}

void BookMe::saveToDisk() {
    // Entry 0 is written too, so that stored positions keep matching page numbers.
    nlohmann::json list = nlohmann::json::array();
    for (bool flag : Tarvel::arrBookMe) list.push_back(flag);
    local_store::write(Tarvel::so_Bookmark, local_store::KEY_BOOKMARKS, std::move(list));
}

void BookMe::enterFrameHnadler() {
    if (!parentRef) return;
    int page = parentRef->currentFrame();
    if (page == frameNumber) return;
    // Recorded before the range check, so a page without a flag is still followed; clickHandler
    // then refuses to toggle it.
    frameNumber = page;
    if (page < 0 || page >= static_cast<int>(Tarvel::arrBookMe.size())) return;
    bool flag = Tarvel::arrBookMe[page];
    // A mark showing neither state is left running, and markCameToRest settles it when it stops.
    if ((!flag && markShows("red")) || (flag && markShows("gray"))) mark()->play();
}

void BookMe::clickHandler() {
    // Before the mark follows a page there is no page to mark.
    bool following = frameNumber > 0 && frameNumber < static_cast<int>(Tarvel::arrBookMe.size());
    // While the mark shows neither label, a click changes no flag, so fast clicks cannot toggle
    // twice within one animation.
    if (following && markShows("gray")) {
        Tarvel::arrBookMe[frameNumber] = true;
        grayRedCommonTask();
    } else if (following && markShows("red")) {
        Tarvel::arrBookMe[frameNumber] = false;
        grayRedCommonTask();
    }
    // Runs even when nothing was toggled, which also sets the two buttons back to the real flag
    // after the swap in addBookmarkHandler.
    manageTop2Buttons();
}

void BookMe::grayRedCommonTask() {
    if (auto* m = mark()) m->play();
    saveToDisk();
}

void BookMe::addBookmarkHandler() {
    auto* add = require("mcWinBookList.btnAddBookMark");
    auto* remove = require("mcWinBookList.btnRemoveBookmark");
    if (add && remove) {
        // Kept aside because the next line overwrites the add button's state before the remove
        // button takes it over.
        bool addShown = add->visible();
        add->setVisible(remove->visible());
        remove->setVisible(addShown);
    }
    clickHandler();
}

// One path serves both buttons, since clickHandler decides between adding and removing by the
// mark.
void BookMe::removeBookmarkHandler() { addBookmarkHandler(); }

void BookMe::showBookListHandler() {
    if (auto* list = require("mcWinBookList")) list->setVisible(!list->visible());
    // Refreshing on each toggle makes the window open with the buttons and rows of the page now
    // followed.
    manageTop2Buttons();
}

void BookMe::closeHandler() {
    if (auto* list = require("mcWinBookList")) list->setVisible(false);
}

void BookMe::manageTop2Buttons() {
    bool flag =
        frameNumber >= 0 && frameNumber < static_cast<int>(Tarvel::arrBookMe.size()) && Tarvel::arrBookMe[frameNumber];
    if (auto* add = require("mcWinBookList.btnAddBookMark")) add->setVisible(!flag);
    if (auto* remove = require("mcWinBookList.btnRemoveBookmark")) remove->setVisible(flag);

    auto* rows = requireAs<rt::Container>("mcWinBookList.mcCon");
    if (!rows) return;
    // Rows are rebuilt from nothing, in page order, so callers must change the flags first.
    rows->removeChildren();
    for (size_t page = 1; page < Tarvel::arrBookMe.size(); ++page) {
        if (!Tarvel::arrBookMe[page]) continue;
        std::shared_ptr<BarBgBookRow> row;
        try {
            row = std::dynamic_pointer_cast<BarBgBookRow>(rt::current().library().create("BarBgBookRow"));
        } catch (const std::exception& e) {
            rt::current().trace(std::string("bookmark row: ") + e.what());
        }
        // A row that cannot be made, or is of another type, ends the rebuild; rows already placed
        // stay.
        if (!row) return;
        // The height is read before the row is added, so it covers only the earlier rows.
        row->setPosition(0, kFirstRowY + rows->height());
        rows->addChild(row);
        if (auto* txt = row->requireAs<rt::TextField>("txtPageNumber")) txt->setText(std::to_string(page));
        row->num = static_cast<int>(page);
        if (auto* b = row->require("btnOpen")) b->on(rt::events::CLICK, this, &BookMe::openPageHandler);
        if (auto* b = row->require("btnDeleteBook")) b->on(rt::events::CLICK, this, &BookMe::deleteBookBarkHandler);
    }
}

BarBgBookRow* BookMe::rowOf(rt::Event& e) {
    // The listener sits on a button inside the row, so the search climbs the parents until it
    // meets the row.
    for (auto* o = e.currentTarget(); o; o = o->parent())
        if (auto* row = dynamic_cast<BarBgBookRow*>(o)) return row;
    return nullptr;
}

void BookMe::openPageHandler(rt::Event& e) {
    auto* row = rowOf(e);
    if (!row) return;
    // Keeps this clip alive to the end of the handler, as the page change may remove it.
    auto keep = self();
    int page = row->num;
    closeHandler();
    if (parentRef) parentRef->gotoAndStop(page);
    if (auto* doc = Tarvel::getInstance()) doc->manageNP();
}

void BookMe::deleteBookBarkHandler(rt::Event& e) {
    auto* row = rowOf(e);
    if (!row) return;
    auto keepRow = row->self();  // the rebuild below removes this row
    int page = row->num;
    if (page > 0 && page < static_cast<int>(Tarvel::arrBookMe.size())) Tarvel::arrBookMe[page] = false;
    // The mark needs to move only if the deleted row is the followed page; if it is still
    // animating, markCameToRest compares it with the cleared flag later.
    if (page == frameNumber && markShows("red")) mark()->play();
    saveToDisk();
    manageTop2Buttons();
}

}  // namespace app
