// Sharing, rating and the feedback e-mail from the about screen: not gated, and every failure
// of a platform service dropped without harm to the screen.
#include <stdexcept>

#include "app/utils/share_coding.h"
#include "outreach_fixture.h"

namespace app::testing {
namespace {

// Each snapshot is a new bitmap whose pixels tell which call made it.
class CountingSnapshotter : public rt::Snapshotter {
public:
    // Fills the whole bitmap with opaque black plus the number of this call, so any one pixel
    // tells which call made it: the first gives 0xFF000001, the second 0xFF000002. The counter
    // goes up once per call, not once per pixel, because assign takes the finished value.
    rt::BitmapPtr snapshot(rt::DisplayObject&, int width, int height) override {
        auto bmp = std::make_shared<rt::Bitmap>();
        bmp->width = width;
        bmp->height = height;
        bmp->pixels.assign(static_cast<size_t>(width) * height, 0xFF000000u + ++calls);
        return bmp;
    }
    uint32_t calls = 0;
};

// Accepts every share and keeps what it was given. The image is held as the same shared pointer,
// so a test can check for the very same bitmap and not just equal pixels.
class CapturingShare : public rt::ShareSheet {
public:
    bool share(const std::string& text, const rt::BitmapPtr& image, const std::string& link) override {
        shares.push_back({text, image, link});
        return true;
    }
    struct Share {
        std::string text;
        rt::BitmapPtr image;
        std::string link;
    };
    std::vector<Share> shares;
};

// One object that fills four service slots. The calls that do the work throw, while the queries
// and settings answer quietly; supported() says true so that a caller that asks first still goes
// on to the call that throws.
struct Broken : rt::ShareSheet, rt::MailComposer, rt::Browser, rt::RatingService {
    bool share(const std::string&, const rt::BitmapPtr&, const std::string&) override { fail(); }
    bool supported() override { return true; }
    bool compose(const std::string&, const std::string&, const std::vector<std::string>&) override { fail(); }
    bool open(const std::string&) override { fail(); }
    bool installedFromAppStore() override { return false; }
    void setApplicationId(const std::string&) override {}
    std::string applicationId() override { return ""; }
    void setLaunchesUntilPrompt(int) override {}
    void setDaysUntilReminder(int) override {}
    void recordLaunch() override {}
    void showRateDialog() override { fail(); }
    // Being noreturn, it lets the bool overrides above end without a return value. Its message
    // reappears in the rating trace checked below.
    [[noreturn]] static void fail() { throw std::runtime_error("service down"); }
};

class OutreachShareTest : public OutreachTest {
protected:
    void beforeStart() override {
        h->rt().services().snapshot = snapshots;
        h->rt().services().share = sheet;
    }
    // Both doubles belong to the fixture, so they outlast a single launch: a test that launches
    // twice finds the earlier shares and the running call count still there.
    std::shared_ptr<CountingSnapshotter> snapshots = std::make_shared<CountingSnapshotter>();
    std::shared_ptr<CapturingShare> sheet = std::make_shared<CapturingShare>();
};

TEST_F(OutreachShareTest, ShareSendsTheOpeningSnapshotWithTheTextAndTheStoreLink) {
    Constants::restoreCompiledValues();  // an earlier document may have swapped in the iOS values
    // Copied before the loop, so that the iOS pass cannot change the expected text or link.
    const std::string androidPage = Constants::strApplicationURL;
    const std::string expectedText =
        "Tovrika Part 1 - A good app on play store!Tovrika Part 1 ia an app to Learn "
        "URDU language from start. Get it at " +
        androidPage + ", Play 'Tovrika Part 1'";
    for (const std::string platform : {"Android", "iOS"}) {
        SCOPED_TRACE(platform);
        // The sheet still holds the two shares of the previous platform.
        sheet->shares.clear();
        CreditsScreen& screen = openAbout(platform);
        // Read rather than assumed to be 1, since the count runs on from one platform to the next.
        const uint32_t atOpening = snapshots->calls;
        ASSERT_GT(atOpening, 0u);

        h->advanceMs(3 * 60 * 1000);  // minutes later, the screen still open
        tapOn(screen, "btnShareToFriends");
        ASSERT_EQ(sheet->shares.size(), 1u);
        // A copy, not a reference: the second share below appends to the vector, which may move
        // its elements.
        const auto shared = sheet->shares[0];
        EXPECT_EQ(shared.text, expectedText) << "the text names the play store on every platform";
        EXPECT_EQ(shared.link, platform == "iOS" ? Constants::strApplicationURL_IOS : androidPage);
        ASSERT_TRUE(shared.image);
        EXPECT_EQ(shared.image, screen.snapshot());
        EXPECT_EQ(shared.image->width, 750);
        EXPECT_EQ(shared.image->height, 1334);
        EXPECT_EQ(shared.image->at(0, 0), 0xFF000000u + atOpening) << "the picture taken at opening";
        EXPECT_EQ(snapshots->calls, atOpening) << "a share draws nothing new";

        tapOn(screen, "btnShareToFriends");
        ASSERT_EQ(sheet->shares.size(), 2u);
        EXPECT_EQ(sheet->shares[1].image, shared.image) << "every share of this screen sends the same snapshot";
        EXPECT_FALSE(screen.gate()->visible());
    }
}

TEST_F(OutreachShareTest, RatingAndFeedbackAreNotGated) {
    CreditsScreen& screen = openAbout();
    tapOn(screen, "btnRateUs");
    EXPECT_EQ(h->services().count("rating", "showRateDialog"), 1u);
    tapOn(screen, "btnSendFeedback");
    // The last entry is the one checked, so earlier calls to the mail service do not matter.
    auto mails = h->services().of("mail");
    ASSERT_FALSE(mails.empty());
    EXPECT_EQ(mails.back().call, "compose");
    EXPECT_EQ(mails.back().args, (std::vector<std::string>{"Tovrika Part 1", "", ShareCoding::FEEDBACK_ADDRESS}));
    EXPECT_FALSE(screen.gate()->visible());
    EXPECT_TRUE(opened().empty());
    EXPECT_EQ(Tarvel::creditWindow.get(), &screen) << "no handler closes the screen";
}

// The mail picture beside the buttons has no behaviour: it neither writes mail nor closes.
TEST_F(OutreachShareTest, TheMailPictureDoesNothing) {
    CreditsScreen& screen = openAbout();
    // The check below wants the whole log empty, so calls made while opening the screen must go
    // first.
    h->services().clear();
    tapOn(screen, "btnMail");
    // Long enough for a close to finish, had the tap started one.
    h->advanceMs(600);
    EXPECT_TRUE(h->services().calls().empty());
    EXPECT_EQ(Tarvel::creditWindow.get(), &screen);
    EXPECT_FALSE(screen.closing());
    EXPECT_FALSE(screen.gate()->visible());
}

TEST_F(OutreachShareTest, WithoutTheServicesTheButtonsDoNothing) {
    CreditsScreen& screen = openAbout();
    // Withdrawn only after the screen is open, so the buttons have to look at the services when
    // tapped.
    h->recording().ratingSupported = false;
    h->recording().mailSupported = false;
    h->rt().services().share = nullptr;
    for (const char* name : {"btnRateUs", "btnSendFeedback", "btnShareToFriends"}) tapOn(screen, name);
    EXPECT_EQ(h->services().count("rating", "showRateDialog"), 0u);
    EXPECT_EQ(h->services().count("mail", "compose"), 0u);
    EXPECT_TRUE(sheet->shares.empty());
    EXPECT_EQ(h->services().count("trace", "line"), 0u) << "no message either";
}

TEST_F(OutreachShareTest, FailingServicesAreSwallowed) {
    CreditsScreen& screen = openAbout();
    // Put in place after the opening, so only the taps below meet the failures.
    auto broken = std::make_shared<Broken>();
    auto& services = h->rt().services();
    services.share = broken;
    services.mail = broken;
    services.browser = broken;
    services.rating = broken;
    h->services().clear();

    for (const char* name : {"btnShareToFriends", "btnSendFeedback", "btnRateUs"}) tapOn(screen, name);
    auto traces = h->services().of("trace");
    ASSERT_EQ(traces.size(), 1u) << "only the rating prompt reports its failure";
    EXPECT_EQ(traces[0].args.at(0), "ERROR showRateUs::service down");

    // The tap on the link makes the gate draw 2 and 2, so 4 is the right answer and the broken
    // browser is really reached.
    GateNumbers numbers({2, 2});
    tapOn(screen, "mcYouTube");
    answer(*screen.gate(), "4");
    EXPECT_FALSE(screen.gate()->visible()) << "a passed gate hides even when the browser fails";

    // The screen is unharmed: still open, and it still closes as usual.
    EXPECT_EQ(Tarvel::creditWindow.get(), &screen);
    // Full opacity shows that no fade-out has begun.
    EXPECT_DOUBLE_EQ(screen.alpha(), 1);
    tapOn(screen, "mcBg");
    h->advanceMs(600);
    EXPECT_FALSE(Tarvel::creditWindow);
}

}  // namespace
}  // namespace app::testing
