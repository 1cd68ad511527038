// The library that the normal build writes loads, and every page of the book, shown on the
// page container of a headless runtime, has the children its page code reaches by name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>

#include <rt/rt.h>
#include <rt/testing/harness.h>

#include "app/lessons/narration_tables.h"
#include "app/shell/library_facts.h"
#include "app/writing/item_tables.h"
#include "book_source.h"

using content_test::book;
using content_test::page;
using rt::testing::Harness;

namespace {

// Tests the built library from two sides: as stored data, through its symbols, sounds, facts and
// raw JSON, and as a live display tree run by a headless harness. The expected values come from
// the book source and from the app's narration and writing tables, so a change to one of these
// without the others shows up here. Tests on the book screen move one container to the frame whose
// number is the page number, then look children up by dotted instance path. What a path finds
// depends on the frames current at that moment, so the jump has to come before the lookup.
std::shared_ptr<rt::Library> library() {
    // Loaded on the first call and kept for the life of the process, so the tests share one
    // library and the file is not loaded again for each of them.
    static std::shared_ptr<rt::Library> lib = rt::Library::load(LIBRARY_FILE);
    return lib;
}

// A runtime showing the book screen, with no app classes: only the authored content.
struct BookScreen : ::testing::Test {
    // GoogleTest builds a new fixture for each test, so each one gets its own runtime and display
    // tree; only the library behind it is shared.
    Harness h{{.library = library()}};
    rt::Clip* doc = nullptr;
    rt::Clip* con = nullptr;
    // A fatal failure here keeps the test body from running, so the tests can use doc and con
    // without checking them for null.
    void SetUp() override {
        doc = dynamic_cast<rt::Clip*>(h.start("Tarvel"));
        ASSERT_NE(doc, nullptr);
        // The page container is looked up on the "main" frame, so this jump has to stay ahead of
        // the search for mcCon.
        doc->gotoAndStop("main");
        con = h.findAs<rt::Clip>("mcCon");
        ASSERT_NE(con, nullptr);
    }
    // Frame numbers of the container are page numbers, counted from 1: show(10) puts page 10 on
    // stage and takes the children of the page before it out of reach.
    void show(int p) { con->gotoAndStop(p); }
    // Uses a non-fatal check, so one run lists all the missing children of a page instead of
    // stopping at the first.
    void expectPath(const std::string& path, int p) {
        EXPECT_NE(h.find(path), nullptr) << "page " << p << ": missing " << path;
    }
    // The clip must carry the three language labels. If it is missing, the fatal check returns
    // from this helper only, and the calling test goes on to its next path.
    void expectLanguageFrames(const std::string& path) {
        auto* c = h.findAs<rt::Clip>(path);
        ASSERT_NE(c, nullptr) << path;
        for (const char* l : {"ur", "en", "hi"}) EXPECT_TRUE(c->hasLabel(l)) << path << " lacks " << l;
    }
};

// True when at least one narration timeline stands somewhere other than directly on the page
// container. A page with no timelines, or with container ones only, gives false.
bool hasOwnTimeline(const nlohmann::json& p) {
    for (const auto& t : p["timelines"])
        if (t["place"] != "container") return true;
    return false;
}

std::string kindOf(const nlohmann::json& p) { return p["kind"].get<std::string>(); }

}  // namespace

TEST(Library, LoadsFromTheBuild) {
    auto lib = library();
    ASSERT_TRUE(lib);
    const rt::Symbol* con = lib->symbol("mcCon");
    ASSERT_NE(con, nullptr);
    // One frame per page. The page loops below run to the same 173, so a book of another length
    // means changing them together.
    EXPECT_EQ(con->clip.frames, 173);
    for (const auto& ch : book()["chapters"])
        EXPECT_EQ(con->clip.labels.at(ch["label"].get<std::string>()), ch["first_page"].get<int>());
}

// The built library states what the app is compiled for, and the app's check tells a library
// drawn for another book shape apart, naming the fact.
TEST(Library, StatesTheFactsTheAppIsBuiltFor) {
    // The positive case: the real library must pass the same check that the made-up libraries
    // below have to fail.
    EXPECT_NO_THROW(app::checkLibraryFacts(*library()));
    EXPECT_NE(library()->fact("pageViewHeight"), nullptr);
    EXPECT_NE(library()->fact("letters"), nullptr);
    struct Case {
        const char* facts;
        const char* message;
    };
    // Each case breaks one fact and keeps the other right, so the message can only come from the
    // broken one. The height of 1000.5 also shows that a fraction is printed whole and not rounded
    // to 1000 or 1001.
    const Case cases[] = {
        {R"({"pageViewHeight":1100,"letters":36})", "the library states letters 36, the app is built for 37"},
        {R"({"pageViewHeight":1000.5,"letters":37})", "pageViewHeight 1000.5, the app is built for 1100"},
    };
    for (const auto& c : cases) {
        // Builds a library holding nothing but facts, for example
        // {"facts":{"pageViewHeight":1100,"letters":36}}, which is enough for the check to read.
        auto lib = rt::Library::parse(std::string(R"({"facts":)") + c.facts + "}", "test.json", "");
        try {
            // The check has to leave by throwing. If it returns, the next line records the failure
            // and names the facts that were let through.
            app::checkLibraryFacts(*lib);
            ADD_FAILURE() << "accepted " << c.facts;
        } catch (const rt::LibraryError& e) {
            // Compares part of the message only, so the wording around it may change while the
            // fact's name and both values must stay.
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// Every sound the app's code names, and every segment of a speaking timeline, has a voice script:
// the prompts, the writing items' sounds, and segment k starting on the frame of its label.
TEST(Library, HasAVoiceForEveryNamedSoundAndSegment) {
    auto lib = library();
    // A sound counts as voiced when it has a script or a recorded file; one of the two is enough.
    // An unknown name fails before the pointer is used, and the callers then carry on with the
    // next name.
    auto expectVoice = [&](const std::string& name) {
        const rt::SoundAsset* s = lib->sound(name);
        ASSERT_NE(s, nullptr) << name;
        EXPECT_FALSE(s->script.empty() && s->file.empty()) << name;
    };
    for (const char* prompt : {"ApniPasandKaIntikhaab", "fehrist", "musk"}) expectVoice(prompt);
    size_t itemSounds = 0;
    for (const auto& page : app::writing::writingPageTables()) {
        for (std::string_view sound : page.itemSounds) expectVoice(std::string(sound));
        itemSounds += page.itemSounds.size();
    }
    // Pins the total, so a table that lost items, or came out empty, can't pass by giving the loop
    // less to check. Adding or removing writing sounds means changing this number.
    EXPECT_EQ(itemSounds, 369u);
    for (const auto& t : app::lessons::narrationTables()) {
        const rt::Symbol* sym = lib->symbol(std::string(t.name));
        ASSERT_NE(sym, nullptr) << t.name;
        // Stands after the symbol check on purpose: a companion must still exist in the library,
        // but no sound is asked of it.
        if (t.endAction != app::lessons::EndAction::ReplayAfterSilence) continue;  // companions are silent captions
        // Segments are numbered from 1, in step with their labels "_1", "_2" and so on, so the
        // loop runs up to and including the size.
        for (size_t k = 1; k <= t.segmentEnds.size(); ++k) {
            const int from = app::lessons::segmentLabelFrame(t, static_cast<int>(k));
            bool voiced = false;
            // The sound must start exactly on the segment's first frame and its name must be found
            // in the library. A sound one frame later, or one naming an unknown asset, leaves the
            // segment unvoiced.
            for (const auto& fs : sym->clip.sounds) voiced = voiced || (fs.frame == from && lib->sound(fs.sound));
            EXPECT_TRUE(voiced) << t.name << " segment " << k;
        }
    }
}

TEST_F(BookScreen, TitleScreenAndBookControlsAreThere) {
    const rt::Symbol* tarvel = library()->symbol("Tarvel");
    ASSERT_NE(tarvel, nullptr);
    EXPECT_EQ(tarvel->clip.labels.at("play"), 2);
    EXPECT_EQ(tarvel->clip.labels.at("main"), 11);
    EXPECT_GE(tarvel->clip.frames, 11);
    // The title parts are looked up on "play" and the book controls on "main", so each group is
    // checked straight after its own jump.
    doc->gotoAndStop("play");
    for (const char* path : {"mcTitle", "btnPlay", "mcLang.btnUrdu", "mcLang.btnEnglish", "mcLang.btnHindi"})
        EXPECT_NE(h.find(path), nullptr) << path;
    expectLanguageFrames("mcTitle");
    doc->gotoAndStop("main");
    for (const char* path : {"mcCon",
                             "btnBack",
                             "btnPrev.lbl",
                             "btnNext.lbl",
                             "txtPage",
                             "btnPage",
                             "btnPause",
                             "mcLoop.lbl",
                             "mcHelp.btnHelp",
                             "btnClose",
                             "mcSelectionForChildren.mcHeadSelection",
                             "mcSelectionForChildren.mcSelection1.huru_fe_tahazzi_txt",
                             "mcSelectionForChildren.mcSelection2.mcChapterList",
                             "mcSelectionForChildren.closeBtn",
                             "mcPageDialog.txtPage",
                             "mcPageDialog.txtMax",
                             "mcPageDialog.btnGo.lbl",
                             "mcPageDialog.mcPopBg",
                             "mcPageDialog.page_no_dale",
                             "mcPageDialog.se_mc"})
        EXPECT_NE(h.find(path), nullptr) << path;
    // The parts of the book screen that change with the language. Finding them above isn't enough,
    // since each also needs a frame for all three languages.
    for (const char* path : {"btnPrev.lbl", "btnNext.lbl", "mcLoop.lbl", "mcSelectionForChildren.mcHeadSelection",
                             "mcSelectionForChildren.mcSelection1.huru_fe_tahazzi_txt",
                             "mcSelectionForChildren.mcSelection2.mcChapterList", "mcPageDialog.page_no_dale",
                             "mcPageDialog.se_mc", "mcPageDialog.btnGo.lbl"})
        expectLanguageFrames(path);
    auto* loop = h.findAs<rt::Clip>("mcLoop");
    ASSERT_NE(loop, nullptr);
    EXPECT_EQ(loop->totalFrames(), 2);
    // The symbols the app's classes attach to.
    struct Linked {
        const char* path;
        const char* symbol;
    };
    // Instance name and symbol name may differ, as with btnClose, which must be the symbol
    // CloseClip. Classes attach by symbol, so a right path with a wrong symbol would still fail
    // here.
    for (const Linked l : {Linked{"mcLoop", "mcLoop"}, Linked{"btnClose", "CloseClip"}, Linked{"mcHelp", "mcHelp_1554"},
                           Linked{"mcCon", "mcCon"}, Linked{"mcSelectionForChildren", "mcSelectionForChildren"},
                           Linked{"mcPageDialog", "mcPageDialog"}, Linked{"mcCon.mcBookMe", "mcBookMe"}}) {
        auto* c = h.findAs<rt::Clip>(l.path);
        ASSERT_NE(c, nullptr) << l.path;
        ASSERT_NE(c->symbol(), nullptr) << l.path;
        EXPECT_EQ(c->symbol()->name, l.symbol) << l.path;
    }
    // The bookmark mark rests on "gray" and "red", with frames of animation between them both ways.
    auto* mark = h.findAs<rt::Clip>("mcCon.mcBookMe.mcBookMark");
    ASSERT_NE(mark, nullptr);
    ASSERT_TRUE(mark->hasLabel("gray") && mark->hasLabel("red"));
    const auto& markLabels = mark->symbol()->clip.labels;
    // The two labels may stand in either order, so the distance is taken as an absolute value.
    // With gray on 1, red on 10 and 20 frames in all, one way has 9 frames and the way round past
    // the end has 20 - 9 = 11; both must be more than 1.
    const int gray = markLabels.at("gray"), red = markLabels.at("red");
    EXPECT_GT(std::abs(red - gray), 1) << "an animation from gray to red";
    EXPECT_GT(mark->totalFrames() - std::abs(red - gray), 1) << "an animation from red back to gray";
    expectLanguageFrames("mcCon.mcBookMe.mcWinBookList.bookmarkTopBorder");
    // The path was found above already; this lookup adds that the object is a text field.
    auto* input = h.findAs<rt::TextField>("mcPageDialog.txtPage");
    ASSERT_NE(input, nullptr);
}

TEST_F(BookScreen, EveryPageShowsTheChildrenItsKindNeeds) {
    const std::vector<std::string> bookmarkParts = {"mcCon.mcBookMe.mcBookMark",
                                                    "mcCon.mcBookMe.btnBookmarks",
                                                    "mcCon.mcBookMe.mcWinBookList.btnAddBookMark",
                                                    "mcCon.mcBookMe.mcWinBookList.btnRemoveBookmark",
                                                    "mcCon.mcBookMe.mcWinBookList.btnCloseBookMarkWin",
                                                    "mcCon.mcBookMe.mcWinBookList.mcCon",
                                                    "mcCon.mcBookMe.mcWinBookList.bookmarkTopBorder"};
    const std::vector<std::string> writingParts = {
        "mcContainer.mcClick", "mcContainer.mcBlankCon", "btnClear",          "btnHide", "mcHide", "mcMask",
        "mcLinesCon.mcLine1",  "mcLinesCon.mcLine2",     "mcLinesCon.mcLine3"};
    for (int p = 1; p <= 173; ++p) {
        const auto& src = page(p);
        const std::string kind = kindOf(src);
        const bool fixed = src["fixed"].get<bool>();
        show(p);
        // Fatal, because all the lookups below would describe the wrong page if the container had
        // not reached this frame.
        ASSERT_EQ(con->currentFrame(), p);
        for (const auto& part : bookmarkParts) expectPath(part, p);
        // Page content is called "clip" when the page scrolls or has a timeline of its own, and is
        // reached as "mcPage" otherwise. A fixed page whose only timeline stands on the container
        // is therefore looked up under mcPage.
        const bool named = !fixed || hasOwnTimeline(src);
        // Checked in both directions: the name must be there on pages that need it and absent on
        // the rest.
        EXPECT_EQ(h.find("mcCon.clip") != nullptr, named)
            << "page " << p << ": content named clip only where it scrolls";
        // Ends in a dot so that child names can be appended directly, giving for example
        // "mcCon.clip.mcBtnCon.btn1".
        const std::string content = named ? "mcCon.clip." : "mcCon.mcPage.";
        const int items = static_cast<int>(src["items"].size());

        for (const auto& t : src["timelines"]) {
            // Timelines inside the page content are skipped here; the test that walks pages by
            // class and timeline name covers them, since it can first go to the right language
            // frame.
            if (t["place"] != "container") continue;
            auto* tl = h.findAs<rt::Clip>("mcCon.mcSound1");
            ASSERT_NE(tl, nullptr) << "page " << p;
            for (int k = 1; k <= t["segments"].get<int>(); ++k)
                EXPECT_TRUE(tl->hasLabel("_" + std::to_string(k))) << "page " << p << " _" << k;
            EXPECT_EQ(tl->currentFrame(), 1) << "page " << p << ": narration rests on frame 1";
        }
        // rfind with position 0 is a prefix test, so "tap-to-play (own timeline)" takes this
        // branch too and gets its extra check inside.
        if (kind.rfind("tap-to-play", 0) == 0) {
            for (int k = 1; k <= items; ++k)
                EXPECT_NE(h.findAs<rt::Button>(content + "mcBtnCon.btn" + std::to_string(k)), nullptr)
                    << "page " << p << " btn" << k;
            if (kind == "tap-to-play (own timeline)") expectPath(content + "mcSound1", p);
        } else if (kind == "alphabet" || kind == "writing (all letters)") {
            for (const char* b : {"btnPlay", "btnPrev", "btnNext"}) expectPath(content + b, p);
            auto* stepper = h.findAs<rt::Clip>(named ? "mcCon.clip" : "mcCon.mcPage");
            ASSERT_NE(stepper, nullptr);
            // The stepper shows one item per frame, so its length must equal the number of items
            // on the page.
            EXPECT_EQ(stepper->totalFrames(), items);
            if (kind == "writing (all letters)") {
                for (const auto& w : writingParts) expectPath(content + w, p);
                for (int k = 1; k <= 8; ++k) expectPath(content + "mcColors.mc_color" + std::to_string(k), p);
                expectPath(content + "btnPlayDummy", p);
            }
        } else if (kind == "random tiles") {
            auto* tiles = h.findAs<rt::Container>(content + "mcRandomAlim");
            ASSERT_NE(tiles, nullptr);
            // One tile per letter, 37 in all, and below each tile needs at least 37 frames, enough
            // for any tile to show any letter.
            EXPECT_EQ(tiles->numChildren(), 37);
            for (int i = 0; i < tiles->numChildren(); ++i) {
                auto* tile = dynamic_cast<rt::Clip*>(tiles->getChildAt(i));
                ASSERT_NE(tile, nullptr);
                EXPECT_GE(tile->totalFrames(), 37);
            }
            // Items 1 to 37 are the tiles, so plain buttons start at btn38. A page with 37 items
            // or fewer has none, and the loop does not run.
            for (int k = 38; k <= items; ++k) expectPath(content + "mcBtnCon.btn" + std::to_string(k), p);
        } else if (kind.rfind("writing", 0) == 0) {
            // "writing (all letters)" also starts with "writing" but was taken by an earlier
            // branch. That order matters, because this branch asks for a topScroller strip, which
            // is not asked of that page.
            for (const auto& w : writingParts) expectPath(content + w, p);
            for (int k = 1; k <= 8; ++k) expectPath(content + "mcColors.mc_color" + std::to_string(k), p);
            for (int k = 1; k <= items; ++k) expectPath(content + "topScroller.btn" + std::to_string(k), p);
            // With the loop above this fixes the upper end of the strip: with 10 items, btn1 to
            // btn10 must exist and btn11 must not.
            EXPECT_EQ(h.find(content + "topScroller.btn" + std::to_string(items + 1)), nullptr) << "page " << p;
            if (kind == "writing (scrolling strip)")
                for (const char* b : {"btnPrev", "btnNext", "mcMaskTop"}) expectPath(content + b, p);
            // Looked up under mcPage whatever the value of content, so these writing pages have to
            // be ones whose content is reached by that name.
            auto* writing = h.findAs<rt::Clip>("mcCon.mcPage");
            ASSERT_NE(writing, nullptr);
            EXPECT_EQ(writing->totalFrames(), items);
        } else if (kind == "final (fixed)") {
            expectLanguageFrames(content + "KHADAJ_TXT");
            expectPath(content + "aaaam_txt", p);
            for (const char* g : {"txt1", "txt2", "txt3", "mcSubmit", "btnClose", "mcBg"})
                expectPath(content + "mcMoreApps.mcParenalControl." + g, p);
        }
    }
}

// Each page stands as the symbol its class attaches to, with its timelines under mcSound1 where they
// stand (on the container, or inside clip on the language frame they caption), its steppers' and
// writing parts on later frames of the page too, and its strip and pickers as their classes' symbols.
TEST_F(BookScreen, EveryPageCarriesItsClassesAndTimelinesByName) {
    // Returns a readable text instead of failing when nothing is found, so a comparison prints the
    // path that was empty and no null pointer is followed.
    auto symbolAt = [&](const std::string& path) -> std::string {
        auto* c = h.findAs<rt::Clip>(path);
        return c && c->symbol() ? c->symbol()->name : "(none at " + path + ")";
    };
    for (int p = 1; p <= 173; ++p) {
        SCOPED_TRACE("page " + std::to_string(p));
        const auto& src = page(p);
        const std::string kind = kindOf(src);
        show(p);
        const bool named = !src["fixed"].get<bool>() || hasOwnTimeline(src);
        // Has no trailing dot, unlike the prefix in the test above, because here it also serves as
        // the path of the page content itself.
        const std::string content = named ? "mcCon.clip" : "mcCon.mcPage";
        const std::string symbol = src["symbol"].get<std::string>();
        // Only a plain symbol name is compared. Source entries that contain a space or an opening
        // bracket are left out.
        if (symbol.find_first_of("( ") == std::string::npos) {
            EXPECT_EQ(symbolAt(content), symbol);
        }

        for (const auto& t : src["timelines"]) {
            const std::string name = t["name"].get<std::string>(), place = t["place"].get<std::string>();
            std::string path = "mcCon.mcSound1";
            if (place != "container") {
                path = content + ".mcSound1";
                for (const char* lang : {"ur", "en", "hi"}) {
                    // The place is free text, searched for a part such as "frame 'hi'". When it
                    // names a language, the content goes to that frame first, because the timeline
                    // is looked up among that frame's children.
                    if (place.find(std::string("frame '") + lang + "'") != std::string::npos) {
                        ASSERT_TRUE(h.findAs<rt::Clip>(content)->gotoAndStop(lang)) << lang;
                    }
                }
            }
            EXPECT_EQ(symbolAt(path), name) << place;
            auto* tl = h.findAs<rt::Clip>(path);
            // A missing timeline was already reported by the symbol comparison, so this only
            // avoids using the null pointer and goes on to the next one.
            if (!tl) continue;
            const auto* table = app::lessons::findNarrationTable(name);
            ASSERT_NE(table, nullptr) << name;
            // The label frames drawn into the library must equal those the app works out from its
            // table; a shift of one frame fails.
            for (int k = 1; k <= t["segments"].get<int>(); ++k)
                EXPECT_EQ(tl->symbol()->clip.labels.at("_" + std::to_string(k)),
                          app::lessons::segmentLabelFrame(*table, k))
                    << name << " _" << k;
            // Together with the loop this makes the count exact: a timeline of 4 segments has "_1"
            // to "_4" and no "_5".
            EXPECT_FALSE(tl->hasLabel("_" + std::to_string(t["segments"].get<int>() + 1))) << name;
            // The end of the last segment must lie within the clip. Extra frames after it are
            // allowed.
            EXPECT_GE(tl->totalFrames(), table->segmentEnds.back()) << name;
            // A table with page 0 is not tied to a page, so the comparison is left out for it.
            if (table->page != 0) {
                EXPECT_EQ(table->page, p) << name;
            }
        }
        if (kind.rfind("writing", 0) == 0) {
            EXPECT_EQ(symbolAt(content + ".mcColors"), "mcColors_412");
            EXPECT_EQ(symbolAt(content + ".mcLinesCon"), "mcLinesCon_408");
        }
        if (kind == "writing (fixed strip)" || kind == "writing (scrolling strip)") {
            const auto* table = app::writing::writingPageOn(p);
            ASSERT_NE(table, nullptr);
            EXPECT_EQ(symbolAt(content), table->className);
            // An empty class name means the table asks for no particular strip symbol, so there is
            // nothing to compare.
            if (!table->stripClass.empty()) {
                EXPECT_EQ(symbolAt(content + ".topScroller"), table->stripClass);
            }
            auto* writing = h.findAs<rt::Clip>(content);
            ASSERT_NE(writing, nullptr);
            // Samples a frame past the middle and the last one: 10 frames give 6 and 10, a single
            // frame gives 1 twice. This catches parts that were placed on the first frame only.
            for (int f : {writing->totalFrames() / 2 + 1, writing->totalFrames()}) {
                writing->gotoAndStop(f);
                for (const char* part : {"mcContainer.mcClick", "mcContainer.mcBlankCon", "btnClear", "btnHide",
                                         "mcHide", "mcColors", "mcLinesCon", "mcMask", "topScroller"})
                    expectPath(content + "." + part, p);
                if (kind == "writing (scrolling strip)")
                    for (const char* part : {"btnPrev", "btnNext", "mcMaskTop"}) expectPath(content + "." + part, p);
            }
        }
        if (kind == "alphabet" || kind == "writing (all letters)") {
            auto* stepper = h.findAs<rt::Clip>(content);
            ASSERT_NE(stepper, nullptr);
            // The last item's frame must still carry the controls, since the user steps through
            // the items with them.
            stepper->gotoAndStop(stepper->totalFrames());
            for (const char* part : {"btnPlay", "btnPrev", "btnNext"}) expectPath(content + "." + part, p);
            if (kind == "writing (all letters)")
                for (const char* part : {"mcContainer.mcClick", "mcContainer.mcBlankCon", "btnClear", "btnHide",
                                         "mcHide", "mcColors", "mcLinesCon", "mcMask", "btnPlayDummy"})
                    expectPath(content + "." + part, p);
        }
        if (kind == "final (fixed)") {
            EXPECT_EQ(symbolAt(content + ".mcMoreApps"), "all_apps_982");
            EXPECT_EQ(symbolAt(content + ".mcMoreApps.mcParenalControl"), "mcParenalControl_983");
        }
    }
}

TEST_F(BookScreen, ChapterListHasEveryChapterButtonOnEachLanguageFrame) {
    show(1);
    auto* list = h.findAs<rt::Clip>("mcCon.clip");
    ASSERT_NE(list, nullptr);
    for (const char* lang : {"ur", "en", "hi"}) {
        ASSERT_TRUE(list->gotoAndStop(lang)) << lang;
        // Looked up again after each jump, so that the buttons checked are those of the language
        // frame now showing.
        auto* buttons = h.findAs<rt::Container>("mcCon.clip.mcBtnCon");
        ASSERT_NE(buttons, nullptr) << lang;
        // The exact count rules out surplus children, and the loop below names any chapter whose
        // button is missing.
        EXPECT_EQ(buttons->numChildren(), static_cast<int>(book()["chapters"].size())) << lang;
        for (const auto& ch : book()["chapters"]) {
            const std::string label = ch["label"].get<std::string>();
            EXPECT_NE(buttons->getChildByName("btn_" + label), nullptr) << lang << " " << label;
            // The chapter's label must also exist on the page container, so that its button has a
            // frame to lead to.
            EXPECT_TRUE(con->hasLabel(label)) << label;
        }
    }
}

TEST_F(BookScreen, JoiningPageShowsItsButtonsAndOneCaptionTrackPerLanguage) {
    show(10);
    auto* page10 = h.findAs<rt::Clip>("mcCon.clip");
    ASSERT_NE(page10, nullptr);
    const int items = static_cast<int>(page(10)["items"].size());
    for (const char* lang : {"ur", "hi", "en"}) {
        ASSERT_TRUE(page10->gotoAndStop(lang));
        for (int k = 1; k <= items; ++k) expectPath("mcCon.clip.mcBtnCon.btn" + std::to_string(k), 10);
        // Compares two truths: the caption track must be present on "hi" and "en" and absent on
        // "ur". A track on all three frames would fail.
        EXPECT_EQ(h.find("mcCon.clip.mcSound1") != nullptr, std::string(lang) != "ur") << lang;
    }
}

TEST(AboutScreen, HasItsLinksAndTheGate) {
    Harness h{{.library = library()}};
    auto screen = library()->create("CreditsScreen");
    // A borrowed pointer into the tree that screen owns, so it is valid only while screen is in
    // scope.
    auto* c = dynamic_cast<rt::Container*>(screen.get());
    ASSERT_NE(c, nullptr);
    for (const char* n : {"btnIslamicApps", "mcYouTube", "btnOurWork", "btnShareToFriends", "btnRateUs",
                          "btnSendFeedback", "mcHead", "pic1", "pic2", "mcBg", "btnMail", "mcParenalControl"})
        EXPECT_NE(c->find(n), nullptr) << n;
    for (const char* n : {"txt1", "txt2", "txt3", "mcSubmit", "btnClose", "mcBg"})
        EXPECT_NE(c->find(std::string("mcParenalControl.") + n), nullptr) << n;
    auto* gate = dynamic_cast<rt::Clip*>(c->find("mcParenalControl"));
    ASSERT_NE(gate, nullptr);
    // The same symbol as the gate on the final page, so both places share one drawing and one
    // class.
    EXPECT_EQ(gate->symbol()->name, "mcParenalControl_983");
    auto* head = dynamic_cast<rt::Clip*>(c->find("mcHead"));
    ASSERT_NE(head, nullptr);
    for (const char* l : {"ur", "en", "hi"}) EXPECT_TRUE(head->hasLabel(l));
    auto row = library()->create("BarBgBookRow");
    auto* r = dynamic_cast<rt::Container*>(row.get());
    ASSERT_NE(r, nullptr);
    for (const char* n : {"txtPageNumber", "btnOpen", "btnDeleteBook"}) EXPECT_NE(r->find(n), nullptr) << n;
}

// What repeats is stored once: no inline symbol of the written file is the same as another
// (those are written once, as a named symbol that each placement names).
TEST(Library, StoresEachRepeatedSymbolOnce) {
    // Reads the file as plain JSON instead of through the runtime, since the question is how
    // symbols are written down and not how they behave once loaded.
    std::ifstream in(LIBRARY_FILE, std::ios::binary);
    ASSERT_TRUE(in) << LIBRARY_FILE;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const nlohmann::json file = nlohmann::json::parse(text);
    std::map<std::string, std::string> seen;  // inline symbol text -> where it first was
    // A stack of symbols still to be searched, each with its path for messages. The pointers lead
    // into file, which is const and outlives the loop.
    std::vector<std::pair<const nlohmann::json*, std::string>> todo;
    for (const auto& s : file["symbols"]) todo.push_back({&s, s["name"].get<std::string>()});
    size_t repeats = 0;
    while (!todo.empty()) {
        // Copies the entry out before pop_back removes it, so the pointer and the path stay
        // usable.
        auto [s, where] = todo.back();
        todo.pop_back();
        if (!s->contains("children")) continue;
        for (size_t i = 0; i < (*s)["children"].size(); ++i) {
            const auto& sym = (*s)["children"][i]["symbol"];
            // Only an inline symbol is an object. A placement that refers to a stored symbol by
            // name is skipped, as repeating a name is the wanted form.
            if (!sym.is_object()) continue;
            const std::string at = where + "/" + std::to_string(i);
            // The dumped text serves as the key. The library keeps object keys sorted, so two
            // symbols whose keys were written in a different order still count as the same.
            auto [it, fresh] = seen.emplace(sym.dump(), at);
            // Each repeat is counted but only the first three are reported: 5 repeats give three
            // messages, and the final check then shows 5.
            if (!fresh && ++repeats <= 3) ADD_FAILURE() << at << " repeats " << it->second;
            // Children of a repeated symbol are searched as well, so the total includes the
            // repeats nested inside it.
            todo.push_back({&sym, at});
        }
    }
    EXPECT_EQ(repeats, 0u);
}
