// Draws the authored screens with the real renderer: each must come out with ink on it. With
// TOVRIKA_SCREENSHOTS=<folder> set, the pictures are also saved there as PNG files
// (docs/screenshots/ holds a set made this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <backends/snapshot.h>
#include <rt/rt.h>
#include <rt/testing/harness.h>

namespace {

// Pixels that differ from the top-left one: a blank or one-colour picture has none.
int inkedPixels(const rt::Bitmap& b) {
    int n = 0;
    const uint32_t bg = b.at(0, 0);
    for (uint32_t p : b.pixels) n += p != bg;
    return n;
}

struct Shot {
    const char* file;
    const char* frame;  // document frame label
    int page;           // 0: no page change
    bool dialog;        // leave the first-choice dialog shown
};

}  // namespace

TEST(Screenshots, ScreensAndPagesDrawWithInk) {
    auto lib = rt::Library::load(LIBRARY_FILE);
    rt::testing::Harness h{{.library = lib}};
    auto* doc = dynamic_cast<rt::Clip*>(h.start("Tarvel"));
    ASSERT_NE(doc, nullptr);
    backends::CairoSnapshotter snap;
    const char* outDir = std::getenv("TOVRIKA_SCREENSHOTS");
    const Shot shots[] = {{"title.png", "play", 0, false},      {"first-choice.png", "main", 0, true},
                          {"chapter-list.png", "main", 1, false}, {"alphabet.png", "main", 2, false},
                          {"letters-with-pictures.png", "main", 4, false}, {"random-tiles.png", "main", 7, false},
                          {"writing.png", "main", 13, false},   {"words.png", "main", 46, false},
                          {"sentences.png", "main", 150, false}, {"finale.png", "main", 173, false}};
    for (const auto& s : shots) {
        doc->gotoAndStop(s.frame);
        if (auto* dlg = h.find("mcSelectionForChildren")) dlg->setVisible(s.dialog);
        if (s.page) {
            auto* con = h.findAs<rt::Clip>("mcCon");
            ASSERT_NE(con, nullptr);
            con->gotoAndStop(s.page);
            if (auto* list = h.findAs<rt::Clip>("mcCon.clip"); list && s.page == 1) list->gotoAndStop("ur");
            if (auto* win = h.find("mcCon.mcBookMe.mcWinBookList")) win->setVisible(false);
        }
        auto bmp = snap.snapshot(h.stage(), 750, 1334);
        ASSERT_TRUE(bmp);
        EXPECT_GT(inkedPixels(*bmp), 750 * 1334 / 20) << s.file;
        if (outDir) {
            std::filesystem::create_directories(outDir);
            EXPECT_TRUE(backends::savePng(*bmp, std::string(outDir) + "/" + s.file)) << s.file;
        }
    }
}
