// The book screen: its entry, the first choice, Previous, Next, Back, Pause and the sound
// that every change of page stops.
#include "app_fixture.h"

namespace app::testing {
namespace {

using Kind = rt::RecordingAudio::Entry::Kind;

class NavigationTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        openBook();
    }
    float alphaOf(const std::string& path) { return static_cast<float>(h->get(path).alpha()); }
    bool navigationOpaque() { return alphaOf("btnPrev") == 1 && alphaOf("btnNext") == 1 && alphaOf("btnPage") == 1; }
    bool navigationTransparent() {
        return alphaOf("btnPrev") == 0 && alphaOf("btnNext") == 0 && alphaOf("btnPage") == 0;
    }
    std::string pageText() { return dynamic_cast<rt::TextField&>(h->get("txtPage")).text(); }
};

TEST_F(NavigationTest, EveryEntryPlaysTheChoosePromptAndShowsTheFirstChoice) {
    for (int entry = 0; entry < 2; ++entry) {
        SCOPED_TRACE(entry);
        EXPECT_EQ(h->audio().started().back(), "ApniPasandKaIntikhaab");
        EXPECT_TRUE(h->audio().isPlaying(Tarvel::SndChannel));
        EXPECT_TRUE(shown("mcSelectionForChildren"));
        EXPECT_EQ(page(), 1);
        EXPECT_EQ(pageText(), "01");
        EXPECT_FALSE(shown("btnPrev"));
        EXPECT_TRUE(shown("btnNext"));
        EXPECT_TRUE(navigationOpaque());
        for (auto* control : {"mcHelp", "btnPause", "mcLoop", "btnBack", "txtPage", "btnPage"})
            EXPECT_TRUE(shown(control)) << control;
        // Back from page 1 with the dialog open (its backdrop leaves the top bar reachable),
        // then Play again.
        ASSERT_TRUE(h->tap("btnBack"));
        EXPECT_FALSE(shown("mcSelectionForChildren"));
        h->advanceMs(100);
        ASSERT_EQ(doc().currentFrame(), 2);
        openBook();
    }
}

TEST_F(NavigationTest, PreviousAndNextNeverLeaveTheBook) {
    h->tap("mcSelectionForChildren.mcSelection2");
    h->advanceMs(100);
    struct Case {
        int page;
        bool prev, next;
    };
    for (Case c : {Case{1, false, true}, Case{2, true, true}, Case{100, true, true}, Case{172, true, true},
                   Case{173, true, false}}) {
        SCOPED_TRACE(c.page);
        goToPageByDialog(c.page);
        ASSERT_EQ(page(), c.page);
        EXPECT_EQ(shown("btnPrev"), c.prev);
        EXPECT_EQ(shown("btnNext"), c.next);
        EXPECT_EQ(pageText(), Tarvel::getPageNumber(c.page));
    }
    // Next from 172 reaches 173 and hides itself; Previous then steps back.
    goToPageByDialog(172);
    h->tap("btnNext");
    EXPECT_EQ(page(), 173);
    EXPECT_FALSE(shown("btnNext"));
    h->tap(h->centreOf(h->get("btnNext")));  // where Next was: hidden, it takes nothing
    EXPECT_EQ(page(), 173);
    h->tap("btnPrev");
    EXPECT_EQ(page(), 172);
    goToPageByDialog(2);
    h->tap("btnPrev");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shown("btnPrev"));
}

TEST_F(NavigationTest, TheAlphabetChoiceTurnsBookNavigationOffUntilBack) {
    h->tap("mcSelectionForChildren.mcSelection1");
    h->advanceMs(100);
    EXPECT_EQ(page(), 2);
    EXPECT_FALSE(shown("mcSelectionForChildren"));
    EXPECT_TRUE(navigationTransparent());
    EXPECT_TRUE(shown("btnPrev")) << "still shown, only transparent";
    EXPECT_TRUE(shown("btnNext"));
    EXPECT_FALSE(h->audio().isPlaying(Tarvel::SndChannel)) << "page 2 silenced the choose prompt";

    // Transparent controls still take taps, and their handlers do nothing.
    h->tap("btnNext");
    h->tap("btnPrev");
    h->tap("btnPage");
    EXPECT_EQ(page(), 2);
    EXPECT_FALSE(shown("mcPageDialog"));

    // Pause and the loop switch still act.
    size_t before = stopAlls();
    h->tap("btnPause");
    EXPECT_EQ(stopAlls(), before + 1);
    h->tap("mcLoop");
    h->advanceFrames(2);
    EXPECT_FALSE(Tarvel::LOOPING);

    h->tap("btnBack");
    h->advanceMs(100);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(shown("mcSelectionForChildren"));
    EXPECT_TRUE(navigationOpaque());
}

TEST_F(NavigationTest, TheChapterListChoiceAndTheCloseKeepTheChoosePromptAndAddTheChapterPrompt) {
    rt::ChannelId choose = Tarvel::SndChannel;
    h->tap("mcSelectionForChildren.mcSelection2");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shown("mcSelectionForChildren"));
    EXPECT_TRUE(navigationOpaque());
    EXPECT_TRUE(h->audio().isPlaying(choose)) << "the book stayed on page 1: no frame script ran";
    EXPECT_EQ(h->audio().started().back(), "fehrist");
    EXPECT_NE(Tarvel::SndChannel, choose);

    // Back from a page after 2 ends on page 1 with the dialog hidden; Back from 2 shows it.
    goToPageByDialog(5);
    h->tap("btnBack");
    EXPECT_EQ(page(), 1);
    EXPECT_FALSE(shown("mcSelectionForChildren"));
    h->tap("btnNext");
    ASSERT_EQ(page(), 2);
    h->tap("btnBack");
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(shown("mcSelectionForChildren")) << "Back from page 2 shows the first choice, also after Next";
    h->audio().clearLog();
    h->tap("mcSelectionForChildren.closeBtn");
    EXPECT_EQ(page(), 1);
    EXPECT_EQ(h->audio().started(), std::vector<std::string>{"fehrist"});
}

class FirstChoiceTimingTest : public AppTest {};

TEST_F(FirstChoiceTimingTest, AChoiceInTheDialogsFirst50msDoesNothing) {
    launch();
    ASSERT_TRUE(h->tap("btnPlay"));  // the dialog shows its first frame inside the tap
    h->advanceMs(30);
    ASSERT_TRUE(shown("mcSelectionForChildren"));
    h->tap("mcSelectionForChildren.mcSelection1");
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(shown("mcSelectionForChildren"));
    h->advanceMs(30);
    h->tap("mcSelectionForChildren.mcSelection1");
    EXPECT_EQ(page(), 2);
}

// Each way of turning the page stops the event-sound channel and every sound; a jump to the
// page already shown is no change of page and stops nothing.
TEST_F(NavigationTest, EveryChangeOfPageStopsAllSoundAndAJumpToThePageShownStopsNothing) {
    h->tap("mcSelectionForChildren.mcSelection2");
    h->advanceMs(100);
    goToPageByDialog(10);
    struct Step {
        const char* name;
        std::function<void()> act;
        int expectedPage;
        bool stops;
    };
    std::vector<Step> steps = {
        {"Next", [&] { h->tap("btnNext"); }, 11, true},
        {"Previous", [&] { h->tap("btnPrev"); }, 10, true},
        {"dialog to another page", [&] { goToPageByDialog(40); }, 40, true},
        {"dialog to the page shown", [&] { goToPageByDialog(40); }, 40, false},
        {"Back", [&] { h->tap("btnBack"); }, 1, true},
    };
    for (auto& s : steps) {
        SCOPED_TRACE(s.name);
        Tarvel::playIntoSndChannel("fehrist");
        rt::ChannelId prompt = Tarvel::SndChannel;
        h->audio().clearLog();
        s.act();
        h->advanceMs(60);
        EXPECT_EQ(page(), s.expectedPage);
        EXPECT_EQ(h->audio().isPlaying(prompt), !s.stops);
        if (s.stops)
            EXPECT_GE(stopAlls(), 1u);
        else
            EXPECT_EQ(stopAlls(), 0u);
    }
}

TEST_F(NavigationTest, PauseStopsEverythingAndResumesNothing) {
    h->tap("mcSelectionForChildren.mcSelection2");
    rt::ChannelId prompt = Tarvel::SndChannel;
    ASSERT_TRUE(h->audio().isPlaying(prompt));
    Tarvel::FRAME_STR = "_4";
    h->tap("btnPause");
    h->advanceMs(1000);
    EXPECT_FALSE(h->audio().isPlaying(prompt));
    EXPECT_TRUE(h->audio().playing().empty());
    EXPECT_EQ(Tarvel::FRAME_STR, "_4");
    EXPECT_TRUE(Tarvel::LOOPING);
}

TEST_F(NavigationTest, TheChapterListTellsATapFromADragBy50Pixels) {
    h->tap("mcSelectionForChildren.mcSelection2");
    h->advanceMs(100);
    auto& list = dynamic_cast<rt::Clip&>(h->get("mcCon.clip"));
    auto& buttons = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon"));
    ASSERT_GT(buttons.numChildren(), 1);
    rt::DisplayObject* button = buttons.getChildAt(1);
    const std::string label = button->name().substr(4);
    const int target = list.parent() ? dynamic_cast<rt::Clip*>(list.parent())->frameOfLabel(label) : 0;
    ASSERT_GT(target, 1) << button->name();

    // The list is moved under a still finger by exactly 50 or 51 whole pixels between the press
    // and the release, as a drag of the scroller would move it.
    for (auto [moved, opens] :
         {std::pair{50.0, true}, std::pair{-50.9, true}, std::pair{51.0, false}, std::pair{-51.0, false}}) {
        SCOPED_TRACE(moved);
        if (page() != 1) {
            h->tap("btnBack");
            h->advanceMs(100);
        }
        auto& l = dynamic_cast<rt::Clip&>(h->get("mcCon.clip"));
        rt::DisplayObject* b = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon")).getChildAt(1);
        rt::Point p = h->centreOf(*b);
        h->press(p);
        l.setY(l.y() + moved);
        h->release(rt::Point{p.x, p.y + moved});
        EXPECT_EQ(page(), opens ? target : 1);
    }

    // Pressed on one chapter button and released on another: the one under the finger opens.
    if (page() != 1) {
        h->tap("btnBack");
        h->advanceMs(100);
    }
    {
        auto& btns = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon"));
        rt::DisplayObject* pressed = btns.getChildAt(0);
        rt::DisplayObject* released = btns.getChildAt(1);
        h->press(h->centreOf(*pressed));
        h->release(h->centreOf(*released));
        EXPECT_EQ(page(), target) << "opens " << released->name() << ", not " << pressed->name();
        h->tap("btnBack");
        h->advanceMs(100);
    }

    // A real drag of the finger: the list moves far more than 50 pixels and nothing opens.
    if (page() != 1) {
        h->tap("btnBack");
        h->advanceMs(100);
    }
    rt::DisplayObject* b = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon")).getChildAt(1);
    rt::Point p = h->centreOf(*b);
    h->press(p);
    for (int i = 1; i <= 10; ++i) h->move(rt::Point{p.x, p.y + 30.0 * i});
    double movedBy = dynamic_cast<rt::Clip&>(h->get("mcCon.clip")).y() - 0;
    EXPECT_GT(std::abs(movedBy), 51) << "the scroller should have moved the list";
    h->release(rt::Point{p.x, p.y + 300});
    EXPECT_EQ(page(), 1);
    h->advanceMs(1000);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(h->get("mcCon.clip")).y(), 0) << "flung back within its bounds";
}

// A finger dragged from the centre of a chapter button: the list keeps up with the finger
// once it has gone 10 pixels (at half its travel past the top), so the 50-pixel rule holds
// for the finger's own travel.
TEST_F(NavigationTest, AChapterButtonOpensAfterAFingerDragOfAtMost50PixelsOr100DownFromTheTop) {
    h->tap("mcSelectionForChildren.mcSelection2");
    h->advanceMs(100);
    const std::string label = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon")).getChildAt(1)->name();
    const int target = con().frameOfLabel(label.substr(4));
    ASSERT_GT(target, 1) << label;
    ASSERT_GT(h->get("mcCon.clip").boundsIn(nullptr).h, 1100 + 51) << "the list scrolls up without reaching its end";
    struct Case {
        double travel;
        bool opens;
    };
    for (Case c : {Case{-50, true}, Case{-51, false}, Case{100, true}, Case{101, false}, Case{-10, true}}) {
        SCOPED_TRACE(c.travel);
        if (page() != 1) {
            ASSERT_TRUE(h->tap("btnBack"));
        } else {  // a list left where a drag threw it: page 1 again brings a new one at its top
            ASSERT_TRUE(h->tap("btnNext"));
            ASSERT_TRUE(h->tap("btnPrev"));
        }
        h->advanceMs(100);
        ASSERT_EQ(page(), 1);
        ASSERT_EQ(h->get("mcCon.clip").y(), 0) << "the list at its top";
        rt::Point from = h->centreOf(*dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon")).getChildAt(1));
        h->drag(from, {from.x, from.y + c.travel}, 5);
        EXPECT_EQ(page(), c.opens ? target : 1);
        h->advanceMs(1000);
    }

    // 200 pixels of travel past the top move the list 100.
    ASSERT_TRUE(h->tap("btnBack"));
    h->advanceMs(100);
    rt::Point from = h->centreOf(*dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon")).getChildAt(1));
    h->press(from);
    for (int i = 1; i <= 10; ++i) {
        h->advanceMs(10);
        h->move({from.x, from.y + 20.0 * i});
    }
    EXPECT_EQ(h->get("mcCon.clip").y(), 100);
    h->advanceMs(300);
    h->release({from.x, from.y + 200});
    EXPECT_EQ(page(), 1);
}

TEST_F(NavigationTest, AChapterTapOpensItsPageAndStopsAllSound) {
    h->tap("mcSelectionForChildren.mcSelection2");
    h->advanceMs(100);
    rt::ChannelId prompt = Tarvel::SndChannel;
    auto& buttons = dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcBtnCon"));
    rt::DisplayObject* last = buttons.getChildAt(buttons.numChildren() - 1);
    const int target = con().frameOfLabel(last->name().substr(4));
    ASSERT_GT(target, 0) << last->name();
    scrollIntoView(*last);
    h->tap(h->centreOf(*last));
    EXPECT_EQ(page(), target);
    EXPECT_FALSE(h->audio().isPlaying(prompt));
    EXPECT_EQ(dynamic_cast<rt::TextField&>(h->get("txtPage")).text(), Tarvel::getPageNumber(target));
}

}  // namespace
}  // namespace app::testing
