// Draws the app's screens with the real renderer while the app's own classes run them, walked
// the way a child would: title, Play, the first choice, the chapter list, pages, the about
// screen. Each picture must come out with ink on it. With TOVRIKA_SCREENSHOTS=<folder> set,
// the pictures are also saved there as PNG files (docs/screenshots/ holds a set made this way).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <backends/snapshot.h>
#include <rt/rt.h>
#include <rt/testing/harness.h>

#include "app/register_classes.h"

namespace {

// Pixels that differ from the top-left one: a blank or one-colour picture has none.
int inkedPixels(const rt::Bitmap& b) {
    int n = 0;
    const uint32_t bg = b.at(0, 0);
    for (uint32_t p : b.pixels) n += p != bg;
    return n;
}

}  // namespace

TEST(Screenshots, TheAppsScreensDrawWithInk) {
    auto lib = rt::Library::load(LIBRARY_FILE);
    app::registerClasses(lib->classes());
    rt::testing::Harness h{{.library = lib}};
    ASSERT_NE(h.start("Tarvel"), nullptr);
    h.advanceMs(200);
    backends::CairoSnapshotter snap;
    const char* outDir = std::getenv("TOVRIKA_SCREENSHOTS");

    auto openPage = [&](int page) {
        auto* con = h.findAs<rt::Clip>("mcCon");
        ASSERT_NE(con, nullptr);
        con->gotoAndStop(page);  // as a chapter button or a bookmark row does
        h.advanceMs(600);        // delayed tools and scroller attachment
    };
    struct Shot {
        const char* file;
        std::function<void()> step;  // what the user does before the picture
    };
    const Shot shots[] = {
        {"title.png", [] {}},
        {"first-choice.png",
         [&] {
             ASSERT_TRUE(h.tap("btnPlay"));
             h.advanceMs(400);
         }},
        {"chapter-list.png",
         [&] {
             ASSERT_TRUE(h.tap("mcSelectionForChildren.mcSelection2"));
             h.advanceMs(300);
         }},
        {"alphabet.png", [&] { openPage(2); }},
        {"letters-with-pictures.png", [&] { openPage(4); }},
        {"random-tiles.png", [&] { openPage(7); }},
        {"letter-page.png", [&] { openPage(44); }},
        {"writing.png", [&] { openPage(13); }},
        {"words.png", [&] { openPage(46); }},
        {"sentences.png", [&] { openPage(150); }},
        {"finale.png", [&] { openPage(173); }},
        {"narrating.png",
         [&] {
             openPage(4);
             ASSERT_TRUE(h.tap("mcCon.clip.mcBtnCon.btn3"));
             h.advanceMs(500);
         }},
        {"tracing.png",
         [&] {
             openPage(13);
             h.drag({200, 500}, {300, 700}, 12);
             h.drag({450, 450}, {500, 750}, 12);
         }},
        {"bookmarks.png",
         [&] {
             openPage(44);
             ASSERT_TRUE(h.tap("mcCon.mcBookMe.btnBookmarks"));
             h.advanceMs(300);
         }},
        {"page-number.png",
         [&] {
             ASSERT_TRUE(h.tap("mcCon.mcBookMe.mcWinBookList.btnCloseBookMarkWin"));
             ASSERT_TRUE(h.tap("btnPage"));
             h.advanceMs(300);
             h.typeText("42");
         }},
        {"about.png",
         [&] {
             h.tap(rt::Point{375, 1100});  // the dim backdrop below the dialog's card
             ASSERT_TRUE(h.tap("mcHelp.btnHelp"));
             h.advanceMs(1000);
         }},
        {"gate.png",
         [&] {
             // The about screen is the document's topmost child and has no instance name.
             auto& doc = dynamic_cast<rt::Container&>(*h.rt().document());
             auto* about = dynamic_cast<rt::Container*>(doc.getChildAt(doc.numChildren() - 1));
             ASSERT_NE(about, nullptr);
             rt::DisplayObject* link = about->getChildByName("btnOurWork");
             ASSERT_NE(link, nullptr);
             h.tap(h.centreOf(*link));
             h.advanceMs(300);
         }},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.file);
        s.step();
        auto bmp = snap.snapshot(h.stage(), 750, 1334);
        ASSERT_TRUE(bmp);
        EXPECT_GT(inkedPixels(*bmp), 750 * 1334 / 20);
        if (outDir) {
            std::filesystem::create_directories(outDir);
            EXPECT_TRUE(backends::savePng(*bmp, std::string(outDir) + "/" + s.file));
        }
    }
}
