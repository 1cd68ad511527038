// What start-up asks of the platform: the configuration per platform, the store-rating
// set-up and the exit button.
#include "app_fixture.h"

namespace app::testing {
namespace {

// Tests that need a service to behave differently assign configure before calling launch(); the
// helpers then read back what start-up left in the recorded calls. An assignment made after
// launch() would come too late for that run.
class PlatformTest : public AppTest {
protected:
    void beforeStart() override { configure(h->recording()); }
    // The default does nothing but must exist, because calling an empty std::function throws
    // std::bad_function_call.
    std::function<void(rt::RecordingServices&)> configure = [](rt::RecordingServices&) {};

    // Keeps the first argument of each setApplicationId call in recorded order, so a later
    // replacement appears as a second element instead of hiding the first.
    std::vector<std::string> ratingIds() {
        std::vector<std::string> ids;
        for (auto& c : h->services().of("rating"))
            if (c.call == "setApplicationId" && !c.args.empty()) ids.push_back(c.args[0]);
        return ids;
    }
    // Counts matching arguments, not calls. rfind with position 0 can match only at the start, so
    // "ERROR 2::x" adds 1 and "x ERROR 2::" adds 0.
    size_t traceLinesStartingWith(const std::string& prefix) {
        size_t n = 0;
        for (auto& c : h->services().of("trace"))
            for (auto& a : c.args) n += a.rfind(prefix, 0) == 0;
        return n;
    }
};

TEST_F(PlatformTest, AndroidKeepsTheCompiledValues) {
    launch("Android");
    EXPECT_EQ(Constants::strApplicationURL, "https://play.google.com/store/apps/details?id=" + Constants::ANDROID_ID);
    EXPECT_NE(Constants::strMoreApps, Constants::strMoreApps_IOS);
    EXPECT_EQ(Constants::strDescription,
              "Tovrika Part 1 ia an app to Learn URDU language from start. Get it at " + Constants::strApplicationURL);
    EXPECT_EQ(Constants::strAppName, "Tovrika Part 1");
    EXPECT_EQ(Constants::GO_TO_CREDITS, "GO_TO_CREDITS");
}

TEST_F(PlatformTest, IOSSwapsTheLinksButNotTheDescriptionOrTheStoreName) {
    // Read before launch("iOS"), so the later comparison shows that start-up left the store name
    // alone.
    const std::string androidName = Constants::SHARED_OBJ_NAME;
    launch("iOS");
    EXPECT_EQ(Constants::strApplicationURL, Constants::strApplicationURL_IOS);
    EXPECT_EQ(Constants::strMoreApps, Constants::strMoreApps_IOS);
    EXPECT_EQ(Constants::SHARED_OBJ_NAME, androidName);
    // The description still carries the Android link although strApplicationURL has already
    // changed.
    EXPECT_NE(Constants::strDescription.find("/store/apps/details?id=" + Constants::ANDROID_ID), std::string::npos);

    // The next document on Android starts from the compiled values again.
    h.reset();
    launch("Android");
    EXPECT_NE(Constants::strApplicationURL, Constants::strApplicationURL_IOS);
}

struct RatingCase {
    const char* name;
    bool fromAppStore;
    const char* reported;
    std::vector<std::string> expectedIds;
};
// GoogleTest finds this by argument-dependent lookup and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const RatingCase& c, std::ostream* os) { *os << c.name; }

class RatingSetupTest : public PlatformTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(RatingSetupTest, RegistersTheStoreIdentifierAndCountsOneLaunch) {
    const auto& c = GetParam();
    configure = [&](rt::RecordingServices& r) {
        r.ratingFromAppStore = c.fromAppStore;
        r.ratingAppId = c.reported;
    };
    launch();
    // The whole list is compared, order included: ReportedIdReplaces expects ANDROID_ID first and
    // reported.id second.
    EXPECT_EQ(ratingIds(), c.expectedIds);
    EXPECT_EQ(h->services().count("rating", "setLaunchesUntilPrompt"), 1u);
    EXPECT_EQ(h->services().count("rating", "setDaysUntilReminder"), 1u);
    EXPECT_EQ(h->services().count("rating", "recordLaunch"), 1u);
    EXPECT_EQ(traceLinesStartingWith("ERROR 2::"), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Installs, RatingSetupTest,
    ::testing::Values(RatingCase{"SideLoaded", false, "", {Constants::ANDROID_ID}},
                      RatingCase{"AppStore", true, "", {Constants::APPID}},
                      RatingCase{"ReportedIdReplaces", false, "reported.id", {Constants::ANDROID_ID, "reported.id"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlatformTest, ARatingErrorIsTracedOnceAndStartUpGoesOn) {
    configure = [](rt::RecordingServices& r) { r.ratingThrows = true; };
    launch();
    EXPECT_EQ(traceLinesStartingWith("ERROR 2::"), 1u);
    // Frame 2 is the title screen and frame 11 the book, so the error stops neither start-up nor
    // the way on.
    EXPECT_EQ(doc().currentFrame(), 2);
    EXPECT_GE(h->services().count("app", "keepAwake"), 1u);
    openBook();
    EXPECT_EQ(doc().currentFrame(), 11);
}

TEST_F(PlatformTest, ANativeCoreFailureIsIgnored) {
    configure = [](rt::RecordingServices& r) { r.nativeThrows = true; };
    launch();
    EXPECT_EQ(doc().currentFrame(), 2);
    EXPECT_EQ(h->services().count("rating", "recordLaunch"), 1u);
}

TEST_F(PlatformTest, TheExitButtonEndsTheAppOnAndroidAndIsHiddenOnIOS) {
    launch("Android");
    openBook();
    ASSERT_TRUE(shown("btnClose"));
    // The selection dialog opens with the book and is closed first; the 50 ms let that finish
    // before btnClose is tapped.
    h->tap("mcSelectionForChildren.closeBtn");
    h->advanceMs(50);
    h->tap("btnClose");
    EXPECT_EQ(h->services().count("app", "exit"), 1u);

    h.reset();
    launch("iOS");
    openBook();
    EXPECT_FALSE(shown("btnClose"));
}

}  // namespace
}  // namespace app::testing
