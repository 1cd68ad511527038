// Bookmarks: the mark, the list window and its rows, kept across restarts.
#include "app_fixture.h"

#include "app/book/bar_bg_book_row.h"

namespace app::testing {
namespace {

// Follows the bookmark flags through the places that show them: Tarvel::arrBookMe in memory, the
// list flushed to the store, and the mark and the list window on screen. Flags are indexed by page
// number with entry 0 kept false, so 174 entries serve pages 1 to 173. A flag changes at once
// while the mark animates towards it, which is why tests settle before reading the mark but read
// the rows and buttons straight after a tap. The app must be launched before any other helper is
// used, since they all work through its harness.
class BookmarksTest : public AppTest {
protected:
    void openAtChapterList() {
        launch();
        openBook();
        h->tap("mcSelectionForChildren.mcSelection2");
        h->advanceMs(100);
    }
    rt::Clip& mark() { return dynamic_cast<rt::Clip&>(h->get("mcCon.mcBookMe.mcBookMark")); }
    // Lets the mark finish any animation.
    void settle() { h->advanceMs(3000); }
    // Gives "gray" or "red" on the rest frames and an empty string between them, which lets a test
    // tell that an animation is under way.
    std::string markState() { return mark().currentFrameLabel(); }
    void toggleListWindow() { ASSERT_TRUE(h->tap("mcCon.mcBookMe.btnBookmarks")); }
    rt::Container& rows() { return dynamic_cast<rt::Container&>(h->get("mcCon.mcBookMe.mcWinBookList.mcCon")); }
    // Texts come in child order, so comparing the result also checks the order of the rows.
    // Children of other types are skipped.
    std::vector<std::string> rowTexts() {
        std::vector<std::string> texts;
        for (auto& row : rows().children())
            if (auto* r = dynamic_cast<BarBgBookRow*>(row.get()))
                texts.push_back(dynamic_cast<rt::TextField&>(*r->getChildByName("txtPageNumber")).text());
        return texts;
    }
    BarBgBookRow& rowOf(int page) {
        for (auto& row : rows().children())
            if (auto* r = dynamic_cast<BarBgBookRow*>(row.get()); r && r->num == page) return *r;
        // Throwing ends the test with the page number in the message, where a null would have to
        // be checked at each use.
        throw std::runtime_error("no row for page " + std::to_string(page));
    }
    bool listShown() { return shown("mcCon.mcBookMe.mcWinBookList"); }
    bool addShown() { return shown("mcCon.mcBookMe.mcWinBookList.btnAddBookMark"); }
    bool removeShown() { return shown("mcCon.mcBookMe.mcWinBookList.btnRemoveBookmark"); }
    // Needs a page that is not bookmarked yet: the mark must rest on gray before the tap and on
    // red after it. It leaves the book on page p.
    void bookmarkByMark(int p) {
        goToPageByDialog(p);
        settle();
        ASSERT_EQ(markState(), "gray");
        h->tap(h->centreOf(mark()));
        settle();
        ASSERT_EQ(markState(), "red") << "page " << p;
    }
    // Reads what was flushed, not the flags in memory. A key that was never flushed gives a null
    // value, which loops zero times and yields an empty list, so it cannot pass for 174 false
    // flags.
    std::vector<bool> storedFlags() {
        std::vector<bool> flags;
        for (auto& f : flushed("arrBookMe")) flags.push_back(f.get<bool>());
        return flags;
    }
};

TEST_F(BookmarksTest, FirstLaunchSaves174FalseFlagsAndOpensAnEmptyList) {
    openAtChapterList();
    // Nothing has been bookmarked yet, so the flags in the store come from the launch itself.
    EXPECT_EQ(storedFlags(), std::vector<bool>(174, false));
    settle();
    EXPECT_EQ(markState(), "gray");
    EXPECT_FALSE(listShown());
    toggleListWindow();
    EXPECT_TRUE(listShown());
    EXPECT_TRUE(addShown());
    EXPECT_FALSE(removeShown());
    EXPECT_EQ(rows().numChildren(), 0);
    toggleListWindow();
    EXPECT_FALSE(listShown());
}

TEST_F(BookmarksTest, PagesStayBookmarkedAcrossARestartAndAreListedInPageOrder) {
    openAtChapterList();
    // 173 is marked before 7, so the ascending list expected later cannot come from the order of
    // marking. 173 is also the last index of the flags.
    bookmarkByMark(173);
    bookmarkByMark(7);
    // Add in the list window bookmarks the page shown.
    goToPageByDialog(20);
    settle();
    toggleListWindow();
    ASSERT_TRUE(addShown());
    h->tap("mcCon.mcBookMe.mcWinBookList.btnAddBookMark");
    // The two buttons swap within the tap, while the mark below needs settle first.
    EXPECT_TRUE(removeShown());
    EXPECT_FALSE(addShown());
    settle();
    EXPECT_EQ(markState(), "red");

    restart();
    openBook();
    h->tap("mcSelectionForChildren.mcSelection2");
    h->advanceMs(100);
    std::vector<bool> expected(174, false);
    // The index is the page number itself, with no shift by one.
    expected[7] = expected[20] = expected[173] = true;
    EXPECT_EQ(Tarvel::arrBookMe, expected);
    toggleListWindow();
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"7", "20", "173"})) << "no leading zero, ascending";
    double lastY = -1;
    for (auto& row : rows().children()) {
        EXPECT_GT(row->y(), lastY);
        lastY = row->y();
    }
    EXPECT_EQ(rows().getChildAt(0)->y(), 162);
    EXPECT_TRUE(addShown()) << "page 1 is not bookmarked";

    // A row opens its page and closes the list; the mark follows.
    h->tap(h->centreOf(*rowOf(173).getChildByName("btnOpen")));
    EXPECT_EQ(page(), 173);
    EXPECT_FALSE(listShown());
    settle();
    EXPECT_EQ(markState(), "red");
    // The list is opened again to see that its button now belongs to page 173, which is
    // bookmarked, and no longer to page 1.
    toggleListWindow();
    EXPECT_TRUE(removeShown());
}

TEST_F(BookmarksTest, DeletingRowsOfOtherPagesAndOfThePageShown) {
    openAtChapterList();
    bookmarkByMark(7);
    bookmarkByMark(20);
    toggleListWindow();
    // The book still stands on page 20, so deleting the row of page 7 must leave the mark red and
    // Remove on offer.
    h->tap(h->centreOf(*rowOf(7).getChildByName("btnDeleteBook")));
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"20"});
    settle();
    EXPECT_EQ(markState(), "red");
    EXPECT_TRUE(removeShown());

    // This row belongs to the page shown, so the mark has to turn gray and Add has to come back.
    h->tap(h->centreOf(*rowOf(20).getChildByName("btnDeleteBook")));
    EXPECT_TRUE(rowTexts().empty());
    EXPECT_TRUE(addShown());
    settle();
    EXPECT_EQ(markState(), "gray");
    // Both deletions must have reached the store, not just the flags in memory.
    EXPECT_EQ(storedFlags(), std::vector<bool>(174, false));
}

TEST_F(BookmarksTest, OpeningTheRowOfThePageShownClosesTheListAndStopsNothing) {
    openAtChapterList();
    bookmarkByMark(30);
    toggleListWindow();
    Tarvel::playIntoSndChannel("fehrist");
    rt::ChannelId prompt = Tarvel::SndChannel;
    // Counted right before the tap, so stops sent while the page was being opened and marked do
    // not enter the comparison.
    size_t stops = stopAlls();
    h->tap(h->centreOf(*rowOf(30).getChildByName("btnOpen")));
    EXPECT_FALSE(listShown());
    EXPECT_EQ(page(), 30);
    EXPECT_TRUE(h->audio().isPlaying(prompt));
    EXPECT_EQ(stopAlls(), stops);
}

TEST_F(BookmarksTest, OpeningTheRowOfAnotherPageStopsAllSound) {
    openAtChapterList();
    bookmarkByMark(30);
    // Moves away from page 30, so that its row now leads to another page; this is the one
    // difference from the test above that makes the sound stop.
    goToPageByDialog(12);
    toggleListWindow();
    Tarvel::playIntoSndChannel("fehrist");
    rt::ChannelId prompt = Tarvel::SndChannel;
    size_t stops = stopAlls();
    h->tap(h->centreOf(*rowOf(30).getChildByName("btnOpen")));
    EXPECT_EQ(page(), 30);
    EXPECT_FALSE(listShown());
    EXPECT_FALSE(h->audio().isPlaying(prompt));
    EXPECT_GT(stopAlls(), stops);
    EXPECT_EQ(dynamic_cast<rt::TextField&>(h->get("txtPage")).text(), "30");
}

TEST_F(BookmarksTest, ARowOpensItsPageWithBookNavigationOffAndLeavesItOff) {
    openAtChapterList();
    bookmarkByMark(30);
    goToPageByDialog(2);
    h->tap("btnBack");  // page 2: the first choice shows again
    h->advanceMs(100);
    h->tap("mcSelectionForChildren.mcSelection1");
    h->advanceMs(100);
    ASSERT_EQ(page(), 2);
    // An alpha of 0 on the Next button is how the test sees that book navigation is off.
    ASSERT_EQ(h->get("btnNext").alpha(), 0);
    toggleListWindow();
    h->tap(h->centreOf(*rowOf(30).getChildByName("btnOpen")));
    EXPECT_EQ(page(), 30);
    EXPECT_EQ(h->get("btnNext").alpha(), 0);
    // The button is still tapped while invisible: with navigation off the page must not move.
    h->tap("btnNext");
    EXPECT_EQ(page(), 30);
    // From a page opened by its row, Back leads to page 1 and turns navigation on again, without
    // showing the first choice.
    h->tap("btnBack");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(h->get("btnNext").alpha(), 1);
    EXPECT_FALSE(shown("mcSelectionForChildren"));
}

TEST_F(BookmarksTest, AnyChangeOfPageClosesTheList) {
    openAtChapterList();
    toggleListWindow();
    ASSERT_TRUE(listShown());
    h->tap("btnNext");
    EXPECT_FALSE(listShown());
}

// The mark never ends on the wrong state: a page change in the middle of its animation makes it
// play on to the state of the new page.
TEST_F(BookmarksTest, TheMarkCatchesUpWithAPageChangedDuringItsAnimation) {
    openAtChapterList();
    goToPageByDialog(5);
    settle();
    h->tap(h->centreOf(mark()));
    h->advanceFrames(1);
    ASSERT_EQ(markState(), "") << "the mark is between its rest frames";
    h->tap("btnNext");  // page 6, not bookmarked
    settle();
    EXPECT_EQ(page(), 6);
    EXPECT_EQ(markState(), "gray");
    // The flag was set by the tap itself, so leaving page 5 in the middle of the animation does
    // not lose it.
    EXPECT_TRUE(Tarvel::arrBookMe[5]);

    h->tap("btnPrev");
    settle();
    EXPECT_EQ(markState(), "red");

    // Add while the mark animates changes no flag, so Add never removes.
    h->tap("btnNext");  // page 6: the mark starts back to gray at the next tick
    h->advanceFrames(2);
    ASSERT_EQ(markState(), "");
    toggleListWindow();
    h->tap("mcCon.mcBookMe.mcWinBookList.btnAddBookMark");
    settle();
    // Neither the page shown nor the one just left may change, so both flags are checked.
    EXPECT_FALSE(Tarvel::arrBookMe[6]);
    EXPECT_TRUE(Tarvel::arrBookMe[5]);
    EXPECT_EQ(markState(), "gray");
    EXPECT_TRUE(addShown()) << "the buttons follow the flag of the page shown";
}

// Deleting the row of the page shown while the mark is still turning red: the mark plays on
// back to gray, and Add then bookmarks the page again instead of removing it.
TEST_F(BookmarksTest, TheMarkCatchesUpWithARowDeletedDuringItsAnimation) {
    openAtChapterList();
    bookmarkByMark(5);
    goToPageByDialog(4);
    settle();
    // The mark must rest on gray here, so that the step to page 5 starts an animation towards red
    // that the deletion can interrupt.
    ASSERT_EQ(markState(), "gray");
    h->tap("btnNext");  // page 5: the mark starts towards red at the next tick
    h->advanceFrames(2);
    ASSERT_EQ(page(), 5);
    ASSERT_EQ(markState(), "") << "the mark is between its rest frames";
    toggleListWindow();
    // Remove is already on offer while the mark is still turning: the buttons go by the flag, not
    // by the mark's frame.
    ASSERT_TRUE(removeShown());
    h->tap(h->centreOf(*rowOf(5).getChildByName("btnDeleteBook")));
    // The flag is cleared at once, before settle lets the mark play back to gray.
    EXPECT_FALSE(Tarvel::arrBookMe[5]);
    EXPECT_TRUE(addShown());
    settle();
    EXPECT_EQ(markState(), "gray") << "the mark shows the flag of the page it follows";

    h->tap("mcCon.mcBookMe.mcWinBookList.btnAddBookMark");
    settle();
    EXPECT_TRUE(Tarvel::arrBookMe[5]) << "Add adds";
    EXPECT_EQ(markState(), "red");
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"5"});
}

TEST_F(BookmarksTest, AClickBeforeTheMarkFollowsAPageChangesNoFlag) {
    launch();
    ASSERT_TRUE(h->tap("btnPlay"));  // the book screen is built inside the tap
    // No time has passed since the tap, so the mark follows no page yet and reports 0. The
    // handlers are called directly to reach this short stage.
    ASSERT_EQ(bookMe().followedPage(), 0);
    bookMe().clickHandler();
    bookMe().addBookmarkHandler();
    EXPECT_EQ(Tarvel::arrBookMe, std::vector<bool>(174, false));
    h->advanceMs(3000);
    // Once time runs the mark takes up page 1, and the two early calls have left no trace on it.
    EXPECT_EQ(bookMe().followedPage(), 1);
    EXPECT_EQ(markState(), "gray");
}

// One stored list and what the app should do with it: length is the number of entries written,
// entry0 the value of the first, and savedAgain whether the app is expected to flush a corrected
// list.
struct StoredCase {
    const char* name;
    size_t length;
    bool entry0;
    bool savedAgain;
};
// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const StoredCase& c, std::ostream* os) { *os << c.name; }

class StoredListTest : public BookmarksTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredListTest, IsFittedTo174EntriesWithEntryZeroFalse) {
    const auto& c = GetParam();
    {
        nlohmann::json list = nlohmann::json::array();
        // Sets entry 9, and entry 0 where the case asks for it. The shortest list has 10 entries,
        // just enough to hold entry 9.
        for (size_t i = 0; i < c.length; ++i) list.push_back(i == 9 || (i == 0 && c.entry0));
        auto store = stores->open(Constants::SHARED_OBJ_NAME);
        store->set("arrBookMe", list);
        store->flush();
    }
    stores->restart();
    // A key written without a flush shows whether the app flushed the store again.
    stores->open(Constants::SHARED_OBJ_NAME)->set("probe", true);
    openAtChapterList();
    ASSERT_EQ(Tarvel::arrBookMe.size(), 174u);
    EXPECT_FALSE(Tarvel::arrBookMe[0]);
    // True for all four cases, so neither padding 10 entries nor cutting 200 down to 174 may lose
    // the bookmark of page 9.
    EXPECT_EQ(Tarvel::arrBookMe[9], c.length > 9);
    // The probe turns up as a boolean only if something flushed the store after it was set;
    // otherwise flushed gives a null value. Only the exact list with entry 0 false needs no second
    // save.
    EXPECT_EQ(flushed("probe").is_boolean(), c.savedAgain);
    if (c.savedAgain) {
        EXPECT_EQ(storedFlags().size(), 174u);
        EXPECT_FALSE(storedFlags()[0]);
    }
    // Rows list pages 1 and up only: a stored entry 0 never becomes a row.
    toggleListWindow();
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"9"});
}

INSTANTIATE_TEST_SUITE_P(Lengths, StoredListTest,
                         ::testing::Values(StoredCase{"Shorter", 10, false, true},
                                           StoredCase{"Longer", 200, false, true},
                                           StoredCase{"Exact", 174, false, false},
                                           StoredCase{"EntryZeroSet", 174, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BookmarksTest, AFailedFlushKeepsTheFlagsInMemory) {
    openAtChapterList();
    // Set after the launch has flushed its 174 false flags, so those are what the store still
    // holds at the end while memory and the list show page 8.
    stores->setFailFlush(true);
    goToPageByDialog(8);
    settle();
    h->tap(h->centreOf(mark()));
    settle();
    EXPECT_TRUE(Tarvel::arrBookMe[8]);
    toggleListWindow();
    EXPECT_EQ(rowTexts(), std::vector<std::string>{"8"});
    EXPECT_EQ(storedFlags(), std::vector<bool>(174, false));
}

}  // namespace
}  // namespace app::testing
