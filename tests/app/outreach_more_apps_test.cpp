// The more-apps button on the last page: its own gate in front of the maker's apps page, and
// no about screen.
#include "app/ui/more_apps_button.h"
#include "outreach_fixture.h"

namespace app::testing {
namespace {

class OutreachMoreAppsTest : public OutreachTest {
protected:
    MoreAppsButton& openLastPage(const std::string& platform) {
        launch(platform);
        openBookAtChapterList();
        goToPageByDialog(173);
        EXPECT_EQ(page(), 173);
        auto* button = h->findAs<MoreAppsButton>("mcCon.mcPage.mcMoreApps");
        EXPECT_NE(button, nullptr) << h->dumpTree(&con(), 3);
        return *button;
    }
};

TEST_F(OutreachMoreAppsTest, ShowsItsOwnGateAndOpensTheAppsPageAfterTheRightAnswer) {
    for (const std::string platform : {"Android", "iOS"}) {
        SCOPED_TRACE(platform);
        GateNumbers numbers({6, 7, 2, 5});
        MoreAppsButton& button = openLastPage(platform);
        ParentalGate& gate = *button.gate();
        ASSERT_FALSE(gate.visible());
        size_t stops = stopAlls();

        tapOn(button);
        EXPECT_TRUE(gate.visible());
        EXPECT_FALSE(Tarvel::creditWindow) << "the about screen stays closed";
        EXPECT_EQ(stopAlls(), stops);
        EXPECT_EQ(field(gate, "txt1").text(), "2") << "a showing draws new numbers";
        EXPECT_EQ(field(gate, "txt2").text(), "5");

        // Taps inside the gate are the gate's alone: its background shows nothing anew.
        answer(gate, "11");
        // The dim backdrop below the card: the backdrop's middle is the answer field.
        tapAtLocal(*gate.getChildByName("mcBg"), {375, 1000});
        EXPECT_TRUE(gate.visible());
        EXPECT_EQ(field(gate, "txt3").text(), "11") << "not a new showing";
        EXPECT_TRUE(opened().empty());

        tapOn(gate, "btnClose");
        EXPECT_FALSE(gate.visible());
        tapOn(button);
        EXPECT_TRUE(gate.visible()) << "shown again after a close";
        EXPECT_EQ(field(gate, "txt3").text(), "");
        answer(gate, std::to_string(gate.randomRounded1 * gate.randomRounded2));
        EXPECT_FALSE(gate.visible());
        EXPECT_EQ(opened(),
                  std::vector<std::string>{platform == "iOS" ? Constants::strMoreApps_IOS : Constants::strMoreApps});
        EXPECT_FALSE(Tarvel::creditWindow);
    }
}

// A gate leads to the address of the button that showed it: the about screen's gate, shown and
// closed while the last page's gate stays up, does not change where the first one leads.
TEST_F(OutreachMoreAppsTest, AGateOpensTheAddressOfTheButtonThatShowedItEvenAfterAnotherGate) {
    GateNumbers numbers({3, 4});
    MoreAppsButton& button = openLastPage("Android");
    ParentalGate& pageGate = *button.gate();
    tapOn(button);
    ASSERT_TRUE(pageGate.visible());

    tapOn(h->get("mcHelp.btnHelp"));
    ASSERT_TRUE(Tarvel::creditWindow) << "the help button stays reachable beside the page's gate";
    h->advanceFrames(1);
    h->advanceMs(600);
    CreditsScreen& about = *Tarvel::creditWindow;
    tapOn(about, "mcYouTube");
    ParentalGate& aboutGate = *about.gate();
    ASSERT_TRUE(aboutGate.visible());
    EXPECT_EQ(Tarvel::USER_URL, Constants::YOUTUBE_URL);
    tapOn(aboutGate, "btnClose");
    about.closeHandler();
    h->advanceMs(1000);
    ASSERT_FALSE(Tarvel::creditWindow);

    ASSERT_TRUE(pageGate.visible()) << "the page's gate stayed up";
    answer(pageGate, std::to_string(pageGate.randomRounded1 * pageGate.randomRounded2));
    EXPECT_EQ(opened(), std::vector<std::string>{Constants::strMoreApps});
}

// The question is read by a parent who may read only one of the three languages.
TEST_F(OutreachMoreAppsTest, TheGateAsksItsQuestionInTheLabelLanguage) {
    const std::vector<std::pair<std::string, std::string>> languages = {
        {"btnUrdu", "ur"}, {"btnEnglish", "en"}, {"btnHindi", "hi"}};
    for (const auto& [languageButton, lang] : languages) {
        SCOPED_TRACE(lang);
        launch();
        h->tap("mcLang." + languageButton);
        openBookAtChapterList();
        goToPageByDialog(173);
        auto* button = h->findAs<MoreAppsButton>("mcCon.mcPage.mcMoreApps");
        ASSERT_NE(button, nullptr);
        tapOn(*button);
        auto* question = button->gate()->child<rt::Clip>("lblQuestion");
        ASSERT_NE(question, nullptr) << "the gate's question label";
        EXPECT_EQ(question->currentFrameLabel(), lang);
    }
}

}  // namespace
}  // namespace app::testing
