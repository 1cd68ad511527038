// The real binary with the demo library: a headless screenshot, sound that reaches the audio
// device, and a click in a real X window that shows in the input trace.
#include <gtest/gtest.h>

#include <ctime>

#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "child_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kDemo = std::string(TEST_DATA_DIR) + "/demo_library.json";

using betest::have;
using betest::run;
using betest::ScratchDir;
using betest::slurp;

// The app's data and cache folders, pointed into a scratch folder.
std::string envFor(const fs::path& d) {
    // The trailing space lets a test put the result straight in front of a command, so the shell
    // sets both variables for that command and its children and leaves the test process alone. The
    // single quotes keep a path with spaces in one piece.
    return "XDG_DATA_HOME='" + (d / "data").string() + "' XDG_CACHE_HOME='" + (d / "cache").string() + "' ";
}

}  // namespace

TEST(AppRun, HeadlessScreenshotHasTheStageSizeAndShowsTheScene) {
    ScratchDir d("app-run-shot");
    fs::path png = d / "shot.png";
    // The dummy SDL drivers need neither a display nor a sound card. Stderr goes to a file so that
    // a failed run can show it.
    std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --library '" +
                      kDemo + "' --document Demo --screenshot '" + png.string() + "' --after 300 2>'" +
                      (d / "err.txt").string() + "'";
    ASSERT_EQ(run(cmd), 0) << slurp(d / "err.txt");
    const betest::PngSummary shot = betest::summarisePng(png);
    ASSERT_TRUE(shot.loaded);
    EXPECT_EQ(shot.width, 750);
    EXPECT_EQ(shot.height, 1334);
    EXPECT_GT(shot.colours.size(), 20u);  // text, emoji and button, not one flat fill
}

TEST(AppRun, LibraryErrorsEndWithTheirMessage) {
    ScratchDir d("app-run-bad");
    // The JSON is well formed but its symbol has a number as its kind, so it is the library's
    // content that is refused, not its syntax. The temporary stream closes at the end of this
    // statement, so the file is complete before the app reads it.
    std::ofstream(d / "bad.json")
        << "{\"format\": \"tovrika-library\", \"version\": 1, \"symbols\": [ {\"kind\": 7} ]}";
    std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --library '" +
                      (d / "bad.json").string() + "' 2>'" + (d / "err.txt").string() + "'";
    EXPECT_EQ(run(cmd), 1);
    EXPECT_NE(slurp(d / "err.txt").find("bad.json"), std::string::npos) << slurp(d / "err.txt");
}

TEST(AppRun, TheCommandLineIsCheckedAndThePlatformIsAndroidOrIOS) {
    ScratchDir d("app-run-args");
    struct Case {
        const char* args;
        int exit;
    };
    const Case cases[] = {
        {"--platform iOS", 0},         {"--platform Android", 0},
        {"--platform Windows", 2},     {"--platform", 2},
        {"--quit-after soon", 2},      {"--after -5", 2},
        {"--no-such-option", 2},       {"--quit-after-draws 1", 0},
        {"--quit-after-draws 1.5", 2}, {"--quit-after-draws 1e300", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        // The case's arguments come before "--quit-after 100", so the bare "--platform" is
        // followed by another option instead of a value, and "--quit-after soon" must be refused
        // although a valid one follows. That last option also ends the runs whose arguments are
        // accepted.
        std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --library '" +
                          kDemo + "' --document Demo " + c.args + " --quit-after 100 2>'" + (d / "err.txt").string() +
                          "'";
        EXPECT_EQ(run(cmd), c.exit) << slurp(d / "err.txt");
        if (c.exit == 2) {
            EXPECT_NE(slurp(d / "err.txt").find("usage: tovrika"), std::string::npos);
        }
    }
}

// For start-up timing from outside: the app ends once it has drawn its first frame and says
// when, on the clock all processes share, long before its other deadline. (A still scene is
// drawn once: nothing is drawn while nothing changes.)
TEST(AppRun, QuitAfterDrawsReportsWhenTheFramesWereDrawn) {
    ScratchDir d("app-run-draws");
    timespec before{};
    clock_gettime(CLOCK_MONOTONIC, &before);
    std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --library '" +
                      kDemo + "' --document Demo --quit-after-draws 1 --quit-after 60000 >'" +
                      (d / "out.txt").string() + "' 2>'" + (d / "err.txt").string() + "'";
    ASSERT_EQ(run(cmd), 0) << slurp(d / "err.txt");
    const std::string out = slurp(d / "out.txt");
    auto at = out.find("drawn_at_monotonic_ns=");
    ASSERT_NE(at, std::string::npos) << out;
    // The marker is 22 characters long, so the number starts right after its "="; stod stops at
    // the first character that cannot belong to it.
    const double drawnNs = std::stod(out.substr(at + 22));
    // A double holds whole nanoseconds exactly up to 2^53, about 104 days of clock time; the
    // rounding beyond that is tiny against the 50 s bound below.
    const double beforeNs = before.tv_sec * 1e9 + before.tv_nsec;
    EXPECT_GT(drawnNs, beforeNs);
    EXPECT_LT(drawnNs - beforeNs, 50e9) << "ended by the other deadline, not after its frames";
}

TEST(AppRun, FrameSoundReachesTheAudioDevice) {
    ScratchDir d("app-run-sound");
    fs::path out = d / "audio.raw";
    // SDL's disk driver writes bare samples without a header, so the loop below can read from byte
    // 0.
    std::string cmd = envFor(d) + "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE='" + out.string() +
                      "' '" + APP_BINARY + "' --library '" + kDemo + "' --document Demo --quit-after 1500 2>'" +
                      (d / "err.txt").string() + "'";
    ASSERT_EQ(run(cmd), 0) << slurp(d / "err.txt");
    std::string raw = slurp(out);
    ASSERT_GT(raw.size(), 44100u);  // the disk driver writes the device's output as it plays
    size_t loud = 0;
    // Two bytes make one sample; the bound leaves out an odd last byte.
    for (size_t i = 0; i + 1 < raw.size(); i += 2) {
        // Low byte first. The casts to uint8_t stop a signed char from spreading its sign: E8 03
        // is 1000, but a sign-extended E8 would swamp the high byte and give -24, which counts as
        // quiet.
        int16_t v = static_cast<int16_t>(static_cast<uint8_t>(raw[i]) | (static_cast<uint8_t>(raw[i + 1]) << 8));
        if (std::abs(v) > 500) ++loud;
    }
    EXPECT_GT(loud, 2000u) << "the greeting was not heard";
}

TEST(AppRun, ClickInARealWindowShowsInTheTrace) {
    if (!have("xvfb-run") || !have("xdotool") || !have("xauth")) GTEST_SKIP() << "needs xvfb-run, xauth, xdotool";
    ScratchDir d("app-run-click");
    fs::path script = d / "click.sh";
    // The button's centre on the stage is (375, 960); map it into the letterboxed window.
    std::ofstream(script) << "set -e\n"
                          << "export SDL_VIDEODRIVER=x11\n"  // whatever the test run itself uses
                          << "'" << APP_BINARY << "' --library '" << kDemo
                          << "' --document Demo --trace-input --quit-after 20000 2>'" << (d / "err.txt").string()
                          << "' &\n"
                          << "app=$!\n"
                          << "wid=$(timeout 60 xdotool search --sync --name Tovrika | head -1)\n"
                          << "sleep 1\n"
                          << "eval $(xdotool getwindowgeometry --shell $wid)\n"
                          << "read x y <<EOF\n"
                          << "$(awk -v w=$WIDTH -v h=$HEIGHT 'BEGIN { s = w/750 < h/1334 ? w/750 : h/1334;"
                          << " printf \"%d %d\", (w-750*s)/2 + 375*s, (h-1334*s)/2 + 960*s }')\n"
                          << "EOF\n"
                          << "xdotool mousemove --window $wid $x $y click 1\n"
                          << "sleep 1\n"
                          << "kill $app; wait $app || true\n";
    // Process ids spread parallel runs over display numbers 100 to 899 (id 12345 gives 445), and
    // -a tries another when one is taken. The script sends the app's stderr to err.txt, so out.txt
    // gets what the other commands print.
    std::string cmd = envFor(d) + "SDL_AUDIODRIVER=dummy xvfb-run -a -n " + std::to_string(100 + getpid() % 800) +
                      " -s '-screen 0 1024x1400x24' bash '" + script.string() + "' >'" + (d / "out.txt").string() +
                      "' 2>&1";
    ASSERT_EQ(run(cmd), 0) << slurp(d / "out.txt") << slurp(d / "err.txt");
    std::string trace = slurp(d / "err.txt");
    EXPECT_NE(trace.find("input: click"), std::string::npos) << trace;
    EXPECT_NE(trace.find("btnDemo"), std::string::npos) << trace;
}
