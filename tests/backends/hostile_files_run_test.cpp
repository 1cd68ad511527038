// The real binary on files no app writes: a store nested 200,000 levels deep is taken as empty
// and the app starts; libraries with a number beyond a double or symbols nested 20,000 deep
// are refused with a message naming the file and the place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "child_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using betest::run;
using betest::ScratchDir;
using betest::slurp;

// Runs the app headless with its data folder in `d` until it saves a screenshot; its exit status.
int runApp(const ScratchDir& d, const std::string& library) {
    return run("XDG_DATA_HOME='" + (d / "data").string() + "' XDG_CACHE_HOME='" + (d / "cache").string() +
               "' SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy '" + APP_BINARY + "' --library '" + library +
               "' --screenshot '" + (d / "shot.png").string() + "' --after 300 2>'" + (d / "err.txt").string() +
               "' >/dev/null");
}

std::string deepSymbols(int levels) {
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open +=
            i == 0 ? R"({"name":"A","kind":"clip","children":[{"symbol":)" : R"({"kind":"clip","children":[{"symbol":)";
        close += "}]}";
    }
    return R"({"format":"tovrika-library","version":1,"symbols":[)" + open + R"({"kind":"shape"})" + close + "]}";
}

}  // namespace

TEST(HostileFilesRun, AStoreNestedTooDeepCountsAsEmptyAndTheAppStarts) {
    ScratchDir d("hostile-store");
    fs::create_directories(d / "data" / "tovrika");
    const int levels = 200000;
    std::ofstream(d / "data" / "tovrika" / "tovrika_part1.json")
        << R"({"x":)" << std::string(levels, '[') << std::string(levels, ']') << "}";
    ASSERT_EQ(runApp(d, LIBRARY_FILE), 0) << slurp(d / "err.txt");
    EXPECT_GT(betest::summarisePng(d / "shot.png").colours.size(), 20u);  // the title screen, drawn
}

TEST(HostileFilesRun, HostileLibrariesAreRefusedNamingTheFileAndThePlace) {
    ScratchDir d("hostile-library");
    struct Case {
        const char* file;
        std::string text;
        const char* place;
    };
    const Case cases[] = {
        {"huge_number.json",
         R"({"format":"tovrika-library","version":1,"symbols":[{"name":"A","kind":"clip","frames":1e999}]})",
         "huge_number.json: line 1, column 87: the number 1e999 is beyond the range of a double"},
        {"deep_symbols.json", deepSymbols(20000), "deep_symbols.json: line 1, column"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        std::ofstream(d / c.file) << c.text;
        EXPECT_EQ(runApp(d, (d / c.file).string()), 1);
        const std::string err = slurp(d / "err.txt");
        EXPECT_NE(err.find(c.place), std::string::npos) << err.substr(0, 400);
    }
}
