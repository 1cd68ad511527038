// The about screen behind the help button: opened once, closed by its background, opened again.
#include "app_fixture.h"

#include <functional>

#include "app/book/self_setting_label.h"
#include "app/ui/credits_screen.h"
#include "app/ui/help_button.h"

namespace app::testing {
namespace {

// Drives the about screen by taps on a headless app and checks that at most one lies on the
// document, that it fades before it goes, and that its texts follow the chosen language. SetUp
// opens the book and closes the first choice, so that each test starts with the help button within
// reach. Tarvel::creditWindow is the state the tests share with the app: it holds the open screen
// and is expected to be empty once the fade-out is over.
class AboutScreenTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        openBook();
        h->tap("mcSelectionForChildren.closeBtn");
        h->advanceMs(50);
    }
    // A failed ASSERT leaves only this helper, not the test, so the tests check creditWindow
    // themselves before they use it.
    void tapHelp() { ASSERT_TRUE(h->tap("mcHelp.btnHelp")); }
    // Counts by type among the document's direct children, independently of creditWindow, so a
    // screen left behind after that pointer was cleared would still be noticed.
    int screensOnDocument() {
        int n = 0;
        for (auto& c : doc().children()) n += dynamic_cast<CreditsScreen*>(c.get()) != nullptr;
        return n;
    }
    // A tap on one of the screen's children, at a point where that child takes the input.
    void tapChild(CreditsScreen& screen, const char* name) {
        auto* child = screen.getChildByName(name);
        ASSERT_NE(child, nullptr) << name;
        rt::Point p = h->centreOf(*child);
        // The hit may be something inside the child, so the loop below climbs the parents. Running
        // out of parents leaves null, which fails the check as covered.
        rt::DisplayObject* hit = h->stage().hitTarget(p);
        while (hit && hit != child) hit = hit->parent();
        ASSERT_EQ(hit, child) << name << " is covered everywhere";
        h->tap(p);
    }
};

TEST_F(AboutScreenTest, OpensOnceClosesByItsBackgroundAndOpensAgain) {
    Tarvel::playIntoSndChannel("fehrist");
    rt::ChannelId prompt = Tarvel::SndChannel;
    tapHelp();
    ASSERT_TRUE(Tarvel::creditWindow);
    // Kept to compare identity later. It is read only while the screen is up, not after the
    // fade-out has ended.
    CreditsScreen* first = Tarvel::creditWindow.get();
    EXPECT_EQ(doc().getChildAt(doc().numChildren() - 1), first) << "laid over everything";
    EXPECT_FALSE(h->audio().isPlaying(prompt)) << "opening stops all sound";
    EXPECT_LT(first->alpha(), 0.05);

    h->advanceFrames(2);
    EXPECT_EQ(h->services().count("snapshot", "snapshot"), 1u);
    ASSERT_TRUE(first->snapshot());
    EXPECT_EQ(first->snapshot()->width, 750);
    EXPECT_EQ(first->snapshot()->height, 1334);

    // A second tap while it is open does nothing.
    size_t stops = stopAlls();
    // The screen lies over the help button, so its event is sent from the button itself.
    dynamic_cast<HelpButton&>(h->get("mcHelp")).helpHandler();
    // The second opening must leave the same object in place, add no second screen and send no
    // further stop of all sound.
    EXPECT_EQ(Tarvel::creditWindow.get(), first);
    EXPECT_EQ(screensOnDocument(), 1);
    EXPECT_EQ(stopAlls(), stops);

    h->advanceMs(600);
    EXPECT_DOUBLE_EQ(first->alpha(), 1);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(*first->getChildByName("mcHead")).currentFrameLabel(), Tarvel::lang);

    tapChild(*first, "mcBg");
    tapChild(*first, "mcBg");  // a second click during the fade-out changes nothing
    EXPECT_EQ(Tarvel::creditWindow.get(), first) << "still open while it fades out";
    // Brackets the fade-out: 200 ms after the taps the screen is still on the document, and after
    // 600 ms it is gone.
    h->advanceMs(200);
    EXPECT_EQ(screensOnDocument(), 1);
    h->advanceMs(400);
    EXPECT_EQ(screensOnDocument(), 0);
    EXPECT_FALSE(Tarvel::creditWindow);
    EXPECT_EQ(stopAlls(), stops) << "closing stops and resumes nothing";

    tapHelp();
    ASSERT_TRUE(Tarvel::creditWindow);
    EXPECT_EQ(screensOnDocument(), 1);
    h->advanceFrames(2);
    // The count runs over the whole test, so the second opening brings it from 1 to 2.
    EXPECT_EQ(h->services().count("snapshot", "snapshot"), 2u) << "each opening takes a new snapshot";
}

TEST_F(AboutScreenTest, EveryCloseTargetClosesEvenBeforeTheScreenIsWired) {
    for (const char* target : {"mcBg", "mcHead", "pic1", "pic2"}) {
        SCOPED_TRACE(target);
        tapHelp();
        ASSERT_TRUE(Tarvel::creditWindow);
        CreditsScreen& screen = *Tarvel::creditWindow;
        h->advanceFrames(1);  // first frame done, the 200 ms wiring still pending
        tapChild(screen, target);
        // Leaves time for the pending wiring and the fade-out. The next round needs the screen
        // gone, because it taps the help button that the screen covers.
        h->advanceMs(700);
        EXPECT_FALSE(Tarvel::creditWindow);
        EXPECT_EQ(screensOnDocument(), 0);
    }
}

TEST_F(AboutScreenTest, TheHeadingShowsTheLanguageOfTheTitleScreen) {
    // The language is chosen on the title screen, so the test goes back there and opens the book
    // again, which brings up the first choice once more.
    h->tap("btnBack");
    h->advanceMs(100);
    h->tap("mcLang.btnEnglish");
    openBook();
    h->tap("mcSelectionForChildren.closeBtn");
    tapHelp();
    h->advanceMs(300);
    ASSERT_TRUE(Tarvel::creditWindow);
    EXPECT_EQ(dynamic_cast<rt::Clip&>(*Tarvel::creditWindow->getChildByName("mcHead")).currentFrameLabel(), "en");
}

TEST_F(AboutScreenTest, EveryTileIsCaptionedInTheLabelLanguage) {
    for (const char* lang : {"hi", "ur", "en"}) {
        SCOPED_TRACE(lang);
        h->tap("btnBack");
        h->advanceMs(100);
        // Comparing with std::string compares the characters; two const char* would compare
        // addresses.
        h->tap(std::string("mcLang.") + (lang == std::string("hi")   ? "btnHindi"
                                         : lang == std::string("ur") ? "btnUrdu"
                                                                     : "btnEnglish"));
        openBook();
        h->tap("mcSelectionForChildren.closeBtn");
        tapHelp();
        h->advanceMs(300);
        ASSERT_TRUE(Tarvel::creditWindow);
        int captions = 0;
        // A std::function, because the lambda has to call itself by name to go down through nested
        // containers.
        std::function<void(rt::DisplayObject&)> walk = [&](rt::DisplayObject& o) {
            if (dynamic_cast<SelfSettingLabel*>(&o)) {
                ++captions;
                EXPECT_EQ(dynamic_cast<rt::Clip&>(o).currentFrameLabel(), lang) << o.name();
            }
            if (auto* c = dynamic_cast<rt::Container*>(&o))
                for (auto& child : c->children()) walk(*child);
        };
        walk(*Tarvel::creditWindow);
        // The lower bound matters: if the walk met no caption, the label checks inside it would
        // never run and the test would pass.
        EXPECT_GE(captions, 6) << "each of the six tiles";
        // Closes the screen and waits out the fade, so that btnBack can be tapped in the next
        // round.
        Tarvel::creditWindow->closeHandler();
        h->advanceMs(1000);
    }
}

}  // namespace
}  // namespace app::testing
