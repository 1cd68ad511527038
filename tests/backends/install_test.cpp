// `cmake --install` into a scratch prefix: the binary, the library, the desktop entry and the
// icon land where a desktop expects them, and the installed binary finds its own library.
#include <gtest/gtest.h>

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "child_process.h"
#include "scratch_dir.h"

namespace fs = std::filesystem;

namespace {

using betest::quote;
using betest::run;
using betest::slurp;

// A fresh install into d/prefix (its messages in d/install.txt).
void installInto(const fs::path& d) {
    std::string cmd = quote(CMAKE_COMMAND) + " --install " + quote(BUILD_DIR) + " --prefix " + quote(d / "prefix") +
                      " >" + quote(d / "install.txt") + " 2>&1";
    EXPECT_EQ(run(cmd), 0) << slurp(d / "install.txt");
}

// The installed binary, started in `cwd` with its data folders in `d` and a clean environment
// for the library variable (`env` is prepended as given).
int launch(const fs::path& d, const fs::path& cwd, const std::string& env, const std::string& args) {
    fs::create_directories(cwd);
    std::string cmd = "cd " + quote(cwd) + " && env -u TOVRIKA_LIBRARY XDG_DATA_HOME=" + quote(d / "data") +
                      " XDG_CACHE_HOME=" + quote(d / "cache") + " SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + env +
                      " " + quote(d / "prefix" / "bin" / "tovrika") + " " + args + " 2>" + quote(d / "err.txt");
    return run(cmd);
}

// The key=value lines of the [Desktop Entry] group; "" holds the first group's header.
std::map<std::string, std::string> desktopEntry(const std::string& text) {
    std::map<std::string, std::string> keys;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        if (line[0] == '[') {
            if (keys.count("")) break;  // the next group
            keys[""] = line;
            continue;
        }
        auto eq = line.find('=');
        if (eq != std::string::npos) keys[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return keys;
}

}  // namespace

TEST(Install, PutsTheAppWhereADesktopFindsItAndItStartsFromThere) {
    // A whole install is tens of megabytes: the scratch folder goes once the test has passed.
    betest::ScratchDir d("install-layout");
    installInto(d);
    fs::path prefix = d / "prefix";
    EXPECT_EQ(access((prefix / "bin" / "tovrika").c_str(), X_OK), 0);
    fs::path share = prefix / "share" / "tovrika";
    ASSERT_TRUE(fs::is_regular_file(share / "library.json"));
    EXPECT_EQ(fs::file_size(share / "library.json"), fs::file_size(fs::path(BUILD_DIR) / "assets" / "library.json"));
    EXPECT_FALSE(fs::exists(share / "CMakeFiles")) << "only what the authoring tool wrote";
    EXPECT_FALSE(fs::exists(share / "cmake_install.cmake"));

    auto entry = desktopEntry(slurp(prefix / "share" / "applications" / "tovrika.desktop"));
    EXPECT_EQ(entry[""], "[Desktop Entry]");
    EXPECT_EQ(entry["Type"], "Application");
    EXPECT_EQ(entry["Name"], "Tovrika Part 1");
    EXPECT_FALSE(entry["Comment"].empty());
    EXPECT_EQ(entry["Exec"], "tovrika");
    EXPECT_EQ(entry["Terminal"], "false");
    EXPECT_EQ(entry["Categories"], "Education;Languages;");
    EXPECT_TRUE(fs::exists(prefix / "bin" / entry["Exec"])) << "Exec names the installed binary";
    fs::path icon = prefix / "share" / "icons" / "hicolor" / "scalable" / "apps" / (entry["Icon"] + ".svg");
    ASSERT_TRUE(fs::is_regular_file(icon)) << "Icon names the installed icon: " << entry["Icon"];

    // The icon is an SVG that draws: a filled tile with a darker letter on it.
    GError* err = nullptr;
    RsvgHandle* h = rsvg_handle_new_from_file(icon.c_str(), &err);
    ASSERT_TRUE(h) << (err ? err->message : "");
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 64, 64);
    cairo_t* cr = cairo_create(s);
    RsvgRectangle vp{0, 0, 64, 64};
    EXPECT_TRUE(rsvg_handle_render_document(h, cr, &vp, nullptr));
    cairo_destroy(cr);
    cairo_surface_flush(s);
    auto* px = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
    int opaque = 0, dark = 0;
    for (int i = 0; i < 64 * 64; ++i) {
        opaque += (px[i] >> 24) == 0xFF;
        dark += (px[i] >> 24) == 0xFF && ((px[i] >> 16) & 0xFF) < 0x80;
    }
    cairo_surface_destroy(s);
    g_object_unref(h);
    EXPECT_GT(opaque, 64 * 64 * 7 / 10);
    EXPECT_GT(dark, 40);

    // Started from elsewhere with no --library, it draws the book's title screen.
    fs::path png = d / "title.png";
    ASSERT_EQ(launch(d, d / "elsewhere", "", "--screenshot " + quote(png) + " --after 2500"), 0)
        << slurp(d / "err.txt");
    const betest::PngSummary shot = betest::summarisePng(png);
    ASSERT_TRUE(shot.loaded);
    EXPECT_EQ(shot.width, 750);
    EXPECT_EQ(shot.height, 1334);
    EXPECT_GT(shot.colours.size(), 20u);
}

TEST(Install, LibraryIsLookedUpByOptionThenVariableThenBesideTheBinary) {
    // The installed copy is swapped for the demo library, whose document the book lacks: a start
    // of "Demo" succeeds only with the installed copy, one of the book's title only with the book.
    betest::ScratchDir d("install-lookup");
    installInto(d);
    fs::copy_file(std::string(TEST_DATA_DIR) + "/demo_library.json",
                  d / "prefix" / "share" / "tovrika" / "library.json", fs::copy_options::overwrite_existing);
    const std::string book = quote(LIBRARY_FILE), missing = quote(d / "nowhere" / "library.json");
    struct Case {
        const char* what;
        std::string env, args;
        int exit;
        const char* message;
    };
    const Case cases[] = {
        {"beside the binary", "", "--document Demo", 0, ""},
        {"beside the binary, not the build tree's", "", "", 1, "no document class"},
        {"the variable before the installed copy", "TOVRIKA_LIBRARY=" + book, "", 0, ""},
        {"a variable naming no file is an error", "TOVRIKA_LIBRARY=" + missing, "--document Demo", 1,
         "nowhere/library.json"},
        {"the option before the variable", "TOVRIKA_LIBRARY=" + missing, "--library " + book, 0, ""},
        {"an option naming no file is an error", "", "--library " + missing + " --document Demo", 1,
         "nowhere/library.json"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        int code = launch(d, d / "cwd", c.env, c.args + " --quit-after 200");
        std::string err = slurp(d / "err.txt");
        EXPECT_EQ(code, c.exit) << err;
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
}
