// The real binary with the book's library: the title screen comes up in the language the
// store holds, and Play in a real window reaches the book screen.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "child_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using betest::have;
using betest::run;
using betest::slurp;

// A scratch home for one launch; `lang` is written into the app's store as a previous launch would.
void prepareHome(const fs::path& d, const std::string& lang) {
    fs::create_directories(d / "data" / "tovrika");
    if (!lang.empty()) std::ofstream(d / "data" / "tovrika" / "tovrika_part1.json") << "{\"lang\": \"" << lang << "\"}";
}

std::string envFor(const fs::path& d) {
    return "XDG_DATA_HOME='" + (d / "data").string() + "' XDG_CACHE_HOME='" + (d / "cache").string() + "' ";
}

struct Image {
    int w = 0, h = 0, stride = 0;
    std::vector<unsigned char> data;
    uint32_t at(int x, int y) const { return reinterpret_cast<const uint32_t*>(data.data() + y * stride)[x]; }
};

Image load(const fs::path& png) {
    Image img;
    cairo_surface_t* s = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        img.w = cairo_image_surface_get_width(s);
        img.h = cairo_image_surface_get_height(s);
        img.stride = cairo_image_surface_get_stride(s);
        auto* p = cairo_image_surface_get_data(s);
        img.data.assign(p, p + img.stride * img.h);
    }
    cairo_surface_destroy(s);
    return img;
}

// Share of sampled pixels that differ between two images within a band of rows.
double differing(const Image& a, const Image& b, int top, int bottom) {
    int n = 0, diff = 0;
    for (int y = top; y < bottom; y += 2)
        for (int x = 0; x < a.w; x += 2, ++n) diff += a.at(x, y) != b.at(x, y);
    return n ? double(diff) / n : 0;
}

Image titleShot(const std::string& name, const std::string& storedLang) {
    betest::ScratchDir d("book-run-" + name);
    prepareHome(d, storedLang);
    fs::path png = d / "title.png";
    std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --screenshot '" +
                      png.string() + "' --after 2500 2>'" + (d / "err.txt").string() + "'";
    EXPECT_EQ(run(cmd), 0) << slurp(d / "err.txt");
    return load(png);
}

// Runs the book in a real window under Xvfb with its input traced to `err`, then the shell lines
// `clicks`, which may use `click X Y` on a stage point (mapped into the letterboxed window; it
// waits a second after each click). A slow machine or the sanitizer build can take long to show
// the window, so it is waited for up to two minutes. The script's own output goes to out.txt.
int runInRealWindow(const fs::path& d, const fs::path& err, const std::string& clicks) {
    const fs::path script = d / "window.sh";
    std::ofstream(script)
        << "set -e\n"
        << "export SDL_VIDEODRIVER=x11\n"
        << "'" << APP_BINARY << "' --trace-input --quit-after 60000 2>'" << err.string() << "' &\n"
        << "app=$!\n"
        << "wid=$(timeout 120 xdotool search --sync --name Tovrika | head -1)\n"
        << "eval $(xdotool getwindowgeometry --shell $wid)\n"
        << "at() { awk -v w=$WIDTH -v h=$HEIGHT -v x=$1 -v y=$2 'BEGIN { s = w/750 < h/1334 ? w/750 : "
           "h/1334;"
        << " printf \"%d %d\", (w-750*s)/2 + x*s, (h-1334*s)/2 + y*s }'; }\n"
        << "click() { xdotool mousemove --window $wid $(at $1 $2) click 1; sleep 1; }\n"
        << clicks << "kill $app; wait $app || true\n";
    return run(envFor(d) + "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + std::to_string(100 + getpid() % 800) +
               " -s '-screen 0 1024x1400x24' bash '" + script.string() + "' >'" + (d / "out.txt").string() + "' 2>&1");
}

}  // namespace

TEST(BookRun, TheTitleScreenShowsTheStoredLanguage) {
    Image urdu = titleShot("none", "");
    Image english = titleShot("en", "en");
    Image unknown = titleShot("xx", "xx");
    ASSERT_EQ(urdu.w, 750);
    ASSERT_EQ(english.w, 750);
    ASSERT_EQ(unknown.w, 750);
    // The title card changes with the language; the Play button below it does not.
    EXPECT_GT(differing(urdu, english, 300, 500), 0.01);
    EXPECT_EQ(differing(urdu, english, 800, 960), 0.0);
    // A stored code the app does not know reads as Urdu.
    EXPECT_EQ(differing(urdu, unknown, 0, 1334), 0.0);
}

// The first frame the loop draws already shows the title screen as it stands once settled,
// not an empty stage that the title follows a tick later.
TEST(BookRun, TheFirstFrameDrawnShowsTheTitle) {
    betest::ScratchDir d("book-run-first-frame");
    prepareHome(d, "");
    fs::path first = d / "first.png";
    std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --screenshot '" +
                      first.string() + "' --after 0 2>'" + (d / "err.txt").string() + "'";
    ASSERT_EQ(run(cmd), 0) << slurp(d / "err.txt");
    Image shown = load(first);
    Image settled = titleShot("settled", "");
    ASSERT_EQ(shown.w, 750);
    ASSERT_EQ(settled.w, 750);
    EXPECT_LT(differing(shown, settled, 0, 1334), 0.01);
}

// A close of the window reaches the app as SDL's quit event, as does SIGTERM, which a headless
// run can send. Each launch records itself in the rating service's store at start-up.
TEST(BookRun, ClosingEndsTheAppCleanlyAndLaunchesAreCountedAcrossStarts) {
    betest::ScratchDir d("book-run-close");
    prepareHome(d, "");
    const fs::path counts = d / "data" / "tovrika" / "rating.json";
    for (int launch = 1; launch <= 2; ++launch) {
        SCOPED_TRACE("launch " + std::to_string(launch));
        fs::path err = d / "err.txt";
        std::string script = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY +
                             "' --quit-after 60000 2>'" + err.string() +
                             "' &\n"
                             "app=$!\n"
                             "for i in $(seq 1 600); do grep -q '\"launches\":" +
                             std::to_string(launch) + "' '" + counts.string() +
                             "' 2>/dev/null && break; sleep 0.1; done\n"
                             "kill -TERM $app\n"
                             "wait $app\n";
        std::ofstream(d / "close.sh") << script;
        EXPECT_EQ(run("bash '" + (d / "close.sh").string() + "'"), 0) << slurp(err);
        EXPECT_EQ(slurp(counts), "{\"launches\":" + std::to_string(launch) + "}");
    }
}

TEST(BookRun, PlayInARealWindowReachesTheBook) {
    if (!have("xvfb-run") || !have("xdotool") || !have("xauth")) GTEST_SKIP() << "needs xvfb-run, xauth, xdotool";
    betest::ScratchDir d("book-run-play");
    prepareHome(d, "en");
    // Stage points: Play at (375, 880) on the title screen, then Back at (60, 56) on the book
    // screen. A slow machine (or the sanitizer build) may not have wired the title screen when
    // the window first shows, so Play is clicked again until Back answers, within a deadline.
    const fs::path err = d / "err.txt";
    ASSERT_EQ(runInRealWindow(d, err,
                              "for try in $(seq 1 40); do\n"
                              "  sleep 1\n"
                              "  click 375 880\n"
                              "  click 60 56\n"
                              "  grep -q btnBack '" +
                                  err.string() +
                                  "' && break\n"
                                  "done\n"),
              0)
        << slurp(d / "out.txt") << slurp(err);
    std::string trace = slurp(err);
    size_t play = trace.find("btnPlay");
    size_t back = trace.find("btnBack");
    ASSERT_NE(play, std::string::npos) << trace;
    EXPECT_NE(back, std::string::npos) << "the book screen's Back button took no click:\n" << trace;
    EXPECT_LT(play, back);
}

// The page-number pill carries the page number's text over its middle; a click there is the
// button's, and opens the page-number dialog.
TEST(BookRun, AClickAtTheCentreOfThePageNumberPillOpensItsDialog) {
    if (!have("xvfb-run") || !have("xdotool") || !have("xauth")) GTEST_SKIP() << "needs xvfb-run, xauth, xdotool";
    betest::ScratchDir d("book-run-page-pill");
    prepareHome(d, "en");
    // Stage points: Play (375, 880); the chapter-list choice of the first-choice dialog
    // (375, 840); the centre of the page-number pill (375, 50); then the dialog's card
    // (375, 430), which only a shown dialog puts there. Retried until the card answers, as a
    // slow machine may not have wired a screen when its first click comes.
    const fs::path err = d / "err.txt";
    ASSERT_EQ(runInRealWindow(d, err,
                              "for try in $(seq 1 30); do\n"
                              "  sleep 1\n"
                              "  grep -q btnPlay '" +
                                  err.string() +
                                  "' || click 375 880\n"
                                  "  grep -q mcSelection2 '" +
                                  err.string() +
                                  "' || click 375 840\n"
                                  "  click 375 50\n"
                                  "  click 375 430\n"
                                  "  grep -q mcPageDialog '" +
                                  err.string() +
                                  "' && break\n"
                                  "done\n"),
              0)
        << slurp(d / "out.txt") << slurp(err);
    std::string trace = slurp(err);
    size_t pill = trace.find("btnPage at 375,50");
    ASSERT_NE(pill, std::string::npos) << "the pill's centre took no click of the button:\n" << trace;
    EXPECT_EQ(trace.find("txtPage"), std::string::npos) << "the page number took a click:\n" << trace;
    size_t card = trace.find("mcPageDialog", pill);
    EXPECT_NE(card, std::string::npos) << "no page-number dialog after the click on the pill:\n" << trace;
}
