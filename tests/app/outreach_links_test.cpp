// The about screen's three links: each shows the parental gate and opens its address in the
// browser only once the product is typed, the address chosen by the platform.
#include "outreach_fixture.h"

namespace app::testing {
namespace {

class OutreachLinksTest : public OutreachTest {};

struct LinkCase {
    std::string platform;
    std::string button;
    std::string url;
};

TEST_F(OutreachLinksTest, EachLinkOpensItsAddressOnlyAfterTheRightAnswer) {
    const std::vector<LinkCase> cases = {
        {"Android", "btnIslamicApps", Constants::strMoreApps}, {"Android", "mcYouTube", Constants::YOUTUBE_URL},
        {"Android", "btnOurWork", Constants::FB_APPS_URL},     {"iOS", "btnIslamicApps", Constants::strMoreApps_IOS},
        {"iOS", "mcYouTube", Constants::YOUTUBE_URL},          {"iOS", "btnOurWork", Constants::FB_APPS_URL_IOS},
    };
    ASSERT_NE(Constants::strMoreApps, Constants::strMoreApps_IOS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.platform + " " + c.button);
        GateNumbers numbers({3, 4});
        CreditsScreen& screen = openAbout(c.platform);
        ParentalGate& gate = *screen.gate();
        ASSERT_FALSE(gate.visible()) << "hidden until a link shows it";

        tapOn(screen, c.button);
        EXPECT_TRUE(gate.visible());
        EXPECT_EQ(field(gate, "txt1").text(), "3");
        EXPECT_EQ(field(gate, "txt2").text(), "4");
        EXPECT_TRUE(opened().empty()) << "nothing opens before the answer";

        answer(gate, "21");
        EXPECT_TRUE(opened().empty()) << "a wrong answer opens nothing";
        EXPECT_TRUE(gate.visible());
        EXPECT_EQ(field(gate, "txt3").text(), "21") << "the typed text stays for a correction";
        EXPECT_EQ(field(gate, "txt1").text(), "3");

        h->key(8), h->key(8);  // backspace twice
        answer(gate, "12");
        EXPECT_EQ(opened(), std::vector<std::string>{c.url});
        EXPECT_FALSE(gate.visible());
        EXPECT_EQ(Tarvel::creditWindow.get(), &screen) << "the screen stays open beneath";
    }
}

TEST_F(OutreachLinksTest, LinksWaitForTheWiringWhileTheCloseTargetsWorkAtOnce) {
    CreditsScreen& screen = openAbout("Android", /*waitForWiring=*/false);
    h->advanceMs(100);
    for (const char* name :
         {"btnIslamicApps", "mcYouTube", "btnOurWork", "btnShareToFriends", "btnRateUs", "btnSendFeedback"})
        tapOn(screen, name);
    EXPECT_FALSE(screen.gate()->visible());
    EXPECT_EQ(h->services().count("share", "share") + h->services().count("rating", "showRateDialog") +
                  h->services().count("mail", "compose"),
              0u);
    h->advanceMs(150);
    tapOn(screen, "mcYouTube");
    EXPECT_TRUE(screen.gate()->visible()) << "wired 200 ms after the first frame";
}

// An answer left from an adult's earlier pass must never let a child through: each showing
// draws new numbers and empties the field, also when the new product equals the old answer.
TEST_F(OutreachLinksTest, EveryShowingDrawsNewNumbersAndEmptiesTheAnswer) {
    GateNumbers numbers({3, 4, 5, 6, 3, 4, 3, 4});
    CreditsScreen& screen = openAbout();
    ParentalGate& gate = *screen.gate();

    tapOn(screen, "btnIslamicApps");  // draws 5 and 6 (the gate's first frame drew 3 and 4)
    EXPECT_EQ(field(gate, "txt1").text(), "5");
    EXPECT_EQ(field(gate, "txt2").text(), "6");
    answer(gate, "30");
    ASSERT_EQ(opened().size(), 1u);

    // The social-page link shows the gate too, with a draw of its own.
    tapOn(screen, "btnOurWork");
    EXPECT_TRUE(gate.visible());
    EXPECT_EQ(field(gate, "txt1").text(), "3");
    EXPECT_EQ(field(gate, "txt2").text(), "4");
    EXPECT_EQ(field(gate, "txt3").text(), "");
    answer(gate, "12");
    ASSERT_EQ(opened().size(), 2u);

    // Same numbers again (3 and 4): the old right answer is gone, a bare submit opens nothing.
    tapOn(screen, "mcYouTube");
    EXPECT_EQ(field(gate, "txt3").text(), "");
    tapOn(gate, "mcSubmit");
    EXPECT_EQ(opened().size(), 2u);
    EXPECT_TRUE(gate.visible());

    // Closing keeps nothing for the next showing either.
    h->typeText("12");
    tapOn(gate, "btnClose");
    EXPECT_FALSE(gate.visible());
    tapOn(screen, "btnOurWork");
    EXPECT_EQ(field(gate, "txt3").text(), "");
}

TEST_F(OutreachLinksTest, PressFeedbackOnTheTwoClickLinks) {
    CreditsScreen& screen = openAbout();
    for (const char* name : {"btnIslamicApps", "mcYouTube"}) {
        SCOPED_TRACE(name);
        auto& link = *screen.getChildByName(name);
        rt::Point centre = h->centreOf(link);
        h->press(centre);
        EXPECT_DOUBLE_EQ(link.scaleX(), 1.1);
        EXPECT_DOUBLE_EQ(link.scaleY(), 1.1);
        h->release(centre);
        EXPECT_DOUBLE_EQ(link.scaleX(), 1);
        tapOn(*screen.gate(), "btnClose");

        // A touch that ends off the link brings it back as well, and shows no gate.
        h->press(centre);
        h->release({centre.x, 1300});
        EXPECT_DOUBLE_EQ(link.scaleX(), 1);
        EXPECT_DOUBLE_EQ(link.scaleY(), 1);
        EXPECT_FALSE(screen.gate()->visible());
    }
}

}  // namespace
}  // namespace app::testing
