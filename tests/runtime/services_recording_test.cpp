// The recording services: what each call leaves in the log and what it answers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "rt/display.h"
#include "rt/services.h"

namespace {

using Args = std::vector<std::string>;

// Compares one log entry field by field. The checks are EXPECTs, so a mismatch in one field still
// lets the others report, and a wrong argument list names the call it belongs to.
void expectCall(const rt::ServiceCall& c, const std::string& service, const std::string& call, const Args& args) {
    EXPECT_EQ(c.service, service);
    EXPECT_EQ(c.call, call);
    EXPECT_EQ(c.args, args) << service << "." << call;
}

}  // namespace

// Makes one call after another across several services, then reads the shared log by index, so
// both the order of entries and their text are checked. A call added or moved here shifts the
// indexes below.
TEST(RecordingServices, EveryCallIsLoggedWithItsArguments) {
    rt::RecordingServices rec;
    // Differs from the id passed to setApplicationId below, so the later applicationId check
    // proves that the answer comes from this field and not from the setter.
    rec.ratingAppId = "com.example.reported";
    rt::Services s = rec.make();

    s.app->keepAwake(true);
    s.app->keepAwake(false);
    s.native->init();
    EXPECT_FALSE(s.rating->installedFromAppStore());
    s.rating->setApplicationId("id123");
    EXPECT_EQ(s.rating->applicationId(), "com.example.reported");
    s.rating->setLaunchesUntilPrompt(5);
    s.rating->setDaysUntilReminder(7);
    s.rating->recordLaunch();
    EXPECT_TRUE(s.rating->supported());
    s.rating->showRateDialog();
    // Only the dimensions are filled in, since the log describes an image as width by height, here
    // "750x1334".
    auto image = std::make_shared<rt::Bitmap>();
    image->width = 750;
    image->height = 1334;
    EXPECT_TRUE(s.share->share("text", image, "https://store/app"));
    // A null image is logged as "none" and an empty link as an empty string, so the entry keeps
    // three arguments.
    EXPECT_TRUE(s.share->share("text", nullptr, ""));
    EXPECT_TRUE(s.mail->compose("Subject", "", {"a@example.org", "b@example.org"}));
    s.trace->line("hello");

    const auto& calls = rec.log->calls();
    // Must be an ASSERT: the indexing below would read past the end of a shorter log.
    ASSERT_EQ(calls.size(), 15u);
    expectCall(calls[0], "app", "keepAwake", {"1"});
    expectCall(calls[1], "app", "keepAwake", {"0"});
    expectCall(calls[2], "native", "init", {});
    expectCall(calls[3], "rating", "installedFromAppStore", {});
    expectCall(calls[4], "rating", "setApplicationId", {"id123"});
    expectCall(calls[5], "rating", "applicationId", {});
    expectCall(calls[6], "rating", "setLaunchesUntilPrompt", {"5"});
    expectCall(calls[7], "rating", "setDaysUntilReminder", {"7"});
    expectCall(calls[8], "rating", "recordLaunch", {});
    expectCall(calls[9], "rating", "supported", {});
    expectCall(calls[10], "rating", "showRateDialog", {});
    expectCall(calls[11], "share", "share", {"text", "750x1334", "https://store/app"});
    expectCall(calls[12], "share", "share", {"text", "none", ""});
    // The two recipients are joined with a comma into one argument, and the empty body keeps its
    // place, giving three arguments in all.
    expectCall(calls[13], "mail", "compose", {"Subject", "", "a@example.org,b@example.org"});
    expectCall(calls[14], "trace", "line", {"hello"});

    // Entries 3 to 10 of the log, queries such as supported() included.
    EXPECT_EQ(rec.log->of("rating").size(), 8u);
    EXPECT_EQ(rec.log->count("app", "keepAwake"), 2u);
    EXPECT_EQ(rec.log->count("app", "exit"), 0u);
    rec.log->clear();
    EXPECT_TRUE(rec.log->calls().empty());
}

TEST(RecordingServices, BrowserOpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool opens;
    };
    const Case cases[] = {
        {"http://example.org", true},    {"https://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG", true},   {"", false},
        {"ftp://example.org", false},    {"file:///etc/passwd", false},
        {"mailto:a@example.org", false}, {"javascript:alert(1)", false},
        {"example.org", false},          {"httpx://example.org", false},
    };
    rt::RecordingServices rec;
    auto s = rec.make();
    for (const auto& c : cases) EXPECT_EQ(s.browser->open(c.url), c.opens) << c.url;
    // Refused addresses are still recorded: the test sees what the app asked for.
    EXPECT_EQ(rec.log->count("browser", "open"), std::size(cases));
    EXPECT_EQ(rec.log->calls()[0].args, Args{"http://example.org"});
}

TEST(RecordingServices, FailuresAreThrownWhenAsked) {
    rt::RecordingServices rec;
    rec.ratingThrows = true;
    rec.nativeThrows = true;
    rec.ratingSupported = false;
    rec.mailSupported = false;
    rec.ratingFromAppStore = true;
    auto s = rec.make();
    EXPECT_THROW(s.rating->recordLaunch(), std::runtime_error);
    EXPECT_THROW(s.native->init(), std::runtime_error);
    EXPECT_FALSE(s.rating->supported());
    EXPECT_FALSE(s.mail->supported());
    EXPECT_TRUE(s.rating->installedFromAppStore());
    // The call is logged even though it failed.
    EXPECT_EQ(rec.log->count("rating", "recordLaunch"), 1u);
    EXPECT_EQ(rec.log->count("native", "init"), 1u);
}

// The services and the log are declared outside the block so that both outlive the recorder that
// made them.
TEST(RecordingServices, AnswersFollowTheFieldsAndSurviveTheirOwner) {
    rt::Services s;
    std::shared_ptr<rt::ServiceLog> log;
    {
        rt::RecordingServices rec;
        s = rec.make();
        log = rec.log;
        EXPECT_NO_THROW(s.rating->recordLaunch());
        rec.ratingThrows = true;  // changed after make(): takes effect at once
        EXPECT_THROW(s.rating->recordLaunch(), std::runtime_error);
        rt::RecordingServices copy = rec;  // a copy does not take the link away
        (void)copy;
    }
    // The owner is gone: its last values hold and calls still log.
    EXPECT_THROW(s.rating->recordLaunch(), std::runtime_error);
    // One call that succeeded, one that threw inside the block and one that threw after it.
    EXPECT_EQ(log->count("rating", "recordLaunch"), 3u);
}

TEST(RecordingServices, SnapshotIsAWhiteBitmapOfTheAskedSize) {
    rt::RecordingServices rec;
    auto s = rec.make();
    auto root = std::make_shared<rt::Container>();
    // The container is empty, so the white pixels come from the service itself and not from drawn
    // content.
    rt::BitmapPtr bmp = s.snapshot->snapshot(*root, 750, 1334);
    ASSERT_TRUE(bmp);
    EXPECT_EQ(bmp->width, 750);
    EXPECT_EQ(bmp->height, 1334);
    // Stops here on a wrong size, before at() reads the two opposite corners.
    ASSERT_EQ(bmp->pixels.size(), 750u * 1334u);
    EXPECT_EQ(bmp->at(0, 0), 0xFFFFFFFFu);
    EXPECT_EQ(bmp->at(749, 1333), 0xFFFFFFFFu);
    EXPECT_EQ(rec.log->calls().back().args, Args{"750x1334"});
}
