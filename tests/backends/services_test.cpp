// Desktop services: what the browser will hand to the desktop, mail addresses, launch counts,
// shared pictures, and the window's stage mapping.
#include <gtest/gtest.h>

#include <SDL.h>
#include <cairo.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include "backends/desktop_services.h"
#include "backends/spawn.h"
#include "backends/window.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

// The check and open() have to agree on each row. The scheme matches in either case, something
// must follow the slashes, and a control character such as a newline or 0x7f rejects the whole
// address.
TEST(Browser, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        bool ok;
    };
    const Case cases[] = {
        {"http://ok", true},
        {"https://example.org/a?b=c", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"-x", false},
        {"--help http://ok", false},
        {"http://", false},
        {"", false},
        {"mailto:a@b.c", false},
        {"http://ok/\nrm -rf", false},
        {"http://ok/\x7f", false},
    };
    // "true" stands in for the desktop's opener, so nothing really opens.
    backends::DesktopBrowser browser("true");
    for (const auto& c : cases) {
        EXPECT_EQ(backends::isWebAddress(c.url), c.ok) << c.url;
        EXPECT_EQ(browser.open(c.url), c.ok) << c.url;
    }
}

TEST(Browser, StartedOpenersAreReaped) {
    backends::DesktopBrowser browser("true");
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(browser.open("http://ok"));
    // A child that has exited remains a process entry until its parent collects it. The openers
    // end at their own pace, so this polls up to 200 times with 10 ms between, about two seconds
    // at most, rather than hang on one that never ends.
    for (int i = 0; i < 200 && backends::runningChildren() > 0; ++i) {
        backends::reapChildren();
        usleep(10000);
    }
    EXPECT_EQ(backends::runningChildren(), 0u);
    // An opener that can't be found has to show up as false from open() itself, not as a start
    // that quietly came to nothing.
    EXPECT_FALSE(backends::DesktopBrowser("no-such-opener-here").open("http://ok"));
}

TEST(Mail, AddressIsPercentEncoded) {
    // Recipients keep their @ and are joined by commas, while a space becomes %20 and not a plus
    // sign. Other text is encoded byte by byte as UTF-8, so the Arabic letter س turns into %D8%B3.
    EXPECT_EQ(backends::mailtoAddress("Hello & bye?", "a=b\nسلام", {"x@y.org", "p q@r.s"}),
              "mailto:x@y.org,p%20q@r.s?subject=Hello%20%26%20bye%3F&body=a%3Db%0A%D8%B3%D9%84%D8%A7%D9%85");
    // With neither subject nor body the question mark goes too; the next line shows that a body
    // alone follows it directly, without an ampersand.
    EXPECT_EQ(backends::mailtoAddress("", "", {"a@b.c"}), "mailto:a@b.c");
    EXPECT_EQ(backends::mailtoAddress("", "x", {}), "mailto:?body=x");
}

TEST(Rating, IsUnsupportedButCountsLaunchesInItsStore) {
    auto stores = std::make_shared<rt::MemoryStoreProvider>();
    backends::DesktopRating rating(stores);
    EXPECT_FALSE(rating.supported());
    EXPECT_FALSE(rating.installedFromAppStore());
    rating.recordLaunch();
    rating.recordLaunch();
    EXPECT_EQ(rating.launches(), 2);
    // Reads the flushed data rather than the object's own count, which shows that recordLaunch()
    // has already written the 2 through to the store.
    EXPECT_EQ(stores->flushed("rating").value("launches", 0), 2);
    // Together with the second rating object this plays a new launch of the program: its count
    // must carry on from the stored 2.
    stores->restart();
    backends::DesktopRating again(stores);
    again.recordLaunch();
    EXPECT_EQ(again.launches(), 3);
}

// Anything that is not a whole number, and any negative number, counts as zero, so this launch
// makes it 1. Counts too large stay at the int maximum. Plain conversions would go wrong here: 1
// << 40 cut to 32 bits is 0, and the largest uint64_t read as signed is -1.
TEST(Rating, ADamagedLaunchCountNeitherOverflowsNorGoesNegative) {
    struct Case {
        const char* what;
        nlohmann::json stored;
        int after;
    };
    const Case cases[] = {
        {"a count", 41, 42},
        {"the largest int", std::numeric_limits<int>::max(), std::numeric_limits<int>::max()},
        {"beyond the int range", int64_t{1} << 40, std::numeric_limits<int>::max()},
        {"beyond the signed range", std::numeric_limits<uint64_t>::max(), std::numeric_limits<int>::max()},
        {"negative", -5, 1},
        {"far below the int range", -(int64_t{1} << 40), 1},
        {"a fraction", 3.5, 1},
        {"a text", "7", 1},
        {"null", nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new store for each case keeps the count written by one row out of the next.
        auto stores = std::make_shared<rt::MemoryStoreProvider>();
        stores->open("rating")->set("launches", c.stored);
        backends::DesktopRating rating(stores);
        rating.recordLaunch();
        EXPECT_EQ(rating.launches(), c.after);
    }
}

TEST(Share, SavesTheImageInThePicturesFolder) {
    betest::ScratchDir dir("share-pictures");
    // Points the pictures folder at the scratch directory for this process. It is unset again
    // before the first ASSERT, which would leave the test early and let the setting leak into
    // later tests.
    setenv("XDG_PICTURES_DIR", dir.path().c_str(), 1);
    backends::DesktopShare share("/nonexistent-data");
    auto bmp = std::make_shared<rt::Bitmap>();
    bmp->width = 4;
    bmp->height = 3;
    bmp->pixels.assign(12, 0xFFFF0000u);
    share.share("", bmp, "");  // no text: the clipboard is left alone
    unsetenv("XDG_PICTURES_DIR");
    ASSERT_FALSE(share.lastSaved().empty());
    EXPECT_EQ(fs::path(share.lastSaved()).parent_path(), dir.path());
    EXPECT_GT(fs::file_size(share.lastSaved()), 0u);
}

TEST(Share, ASecondShareKeepsThePictureOfTheFirst) {
    betest::ScratchDir dir("share-twice");
    setenv("XDG_PICTURES_DIR", dir.path().c_str(), 1);
    backends::DesktopShare share("/nonexistent-data");
    auto picture = [](int w, int h) {
        auto bmp = std::make_shared<rt::Bitmap>();
        bmp->width = w;
        bmp->height = h;
        bmp->pixels.assign(static_cast<size_t>(w) * h, 0xFF00FF00u);
        return bmp;
    };
    // Gives -1 for a file that can't be read as PNG, so a damaged picture fails the width
    // comparison. Cairo returns a surface object even on failure, so it is destroyed either way.
    auto widthOf = [](const std::string& png) {
        cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
        int w = cairo_surface_status(s) == CAIRO_STATUS_SUCCESS ? cairo_image_surface_get_width(s) : -1;
        cairo_surface_destroy(s);
        return w;
    };
    // Pictures named by this second and the next are already there, as after an earlier
    // share; three more shares follow in a row.
    const long long now = static_cast<long long>(std::time(nullptr));
    std::vector<fs::path> earlier;
    for (long long t : {now, now + 1}) {
        earlier.push_back(dir / ("tovrika-" + std::to_string(t) + ".png"));
        // Writes seven bytes, the size checked at the end to show that the file was not
        // overwritten. The temporary stream closes with this statement, so the content is on disk
        // before the first share.
        std::ofstream(earlier.back()) << "earlier";
    }
    std::vector<std::string> saved;
    // Each picture has its own width, so reading the widths back shows which picture ended up in
    // which file.
    for (int w : {4, 5, 6}) {
        share.share("", picture(w, 2), "");
        saved.push_back(share.lastSaved());
    }
    unsetenv("XDG_PICTURES_DIR");
    for (const auto& p : earlier) EXPECT_EQ(fs::file_size(p), 7u) << p;
    ASSERT_EQ(std::set<std::string>(saved.begin(), saved.end()).size(), 3u);
    EXPECT_EQ(widthOf(saved[0]), 4);
    EXPECT_EQ(widthOf(saved[1]), 5);
    EXPECT_EQ(widthOf(saved[2]), 6);
}

TEST(Share, TheTextAndTheLinkGoToTheClipboard) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");  // its clipboard lives in SDL itself
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    backends::DesktopShare share(::testing::TempDir());
    EXPECT_TRUE(share.share("A good app!", nullptr, "https://example.org/app"));
    // SDL allocates this string for the caller, so each one is released with SDL_free before the
    // pointer is used again.
    char* text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "A good app!\nhttps://example.org/app");
    SDL_free(text);
    // Without text the link stands alone, with no leading newline.
    EXPECT_TRUE(share.share("", nullptr, "https://example.org/only"));
    text = SDL_GetClipboardText();
    EXPECT_STREQ(text, "https://example.org/only");
    SDL_free(text);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

TEST(AppControl, KeepsTheScreenAwakeAndExitsThroughItsCallback) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    int exits = 0;
    // The callback counts by reference, so the test can see that exit() ran it exactly once.
    backends::DesktopAppControl app([&] { ++exits; });
    app.keepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    app.keepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());
    app.exit();
    EXPECT_EQ(exits, 1);
    backends::DesktopAppControl(nullptr).exit();  // no callback: nothing happens
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The scale is the smaller of the two ratios, and each offset is half the space left over. For 375
// × 1000 the ratios are 0.5 and about 0.75; at 0.5 the stage is 667 high, which leaves (1000 -
// 667) / 2 = 166.5 above and below.
TEST(Letterbox, StageKeepsItsAspectAndPointsMapBack) {
    struct Case {
        int w, h;
        double scale, ox, oy;
    };
    const Case cases[] = {
        {750, 1334, 1, 0, 0},
        {1500, 1334, 1, 375, 0},     // wide: bars left and right
        {375, 1000, 0.5, 0, 166.5},  // tall: bars above and below
        {1500, 2668, 2, 0, 0},       // a dense screen
    };
    for (const auto& c : cases) {
        auto lb = backends::fitStage(750, 1334, c.w, c.h);
        EXPECT_DOUBLE_EQ(lb.scale, c.scale) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(lb.offsetX, c.ox) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(lb.offsetY, c.oy) << c.w << "x" << c.h;
        // Maps a stage point out and back. In the tall case (375, 900) becomes (187.5, 616.5) on
        // the output, and subtracting the offset before dividing by the scale restores it, apart
        // from rounding.
        rt::Point p = lb.toStage(lb.toOutput({375, 900}).x, lb.toOutput({375, 900}).y);
        EXPECT_NEAR(p.x, 375, 1e-9);
        EXPECT_NEAR(p.y, 900, 1e-9);
    }
}
