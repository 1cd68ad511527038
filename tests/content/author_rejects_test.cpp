// The authoring tool refuses broken sources with a message naming the page or symbol: each case
// copies the real sources, breaks one thing and runs the tool.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

// The tool sits beside the library's folder in the build tree: <build>/tools/author.
fs::path authorBinary() { return fs::path(LIBRARY_FILE).parent_path().parent_path() / "tools" / "author"; }

// Parsing throws on a missing or malformed file, so a test whose source cannot be read fails here
// instead of running the tool on something else. The ordered JSON type keeps the keys in file
// order, so writing the value back does not reorder the source.
Json readJson(const fs::path& p) {
    std::ifstream in(p);
    return Json::parse(in);
}

// The stream is a temporary that closes at the end of the statement, so the file is complete on
// disk before the tool is started.
void writeJson(const fs::path& p, const Json& j) { std::ofstream(p) << j.dump(1); }

// A status of -1 means library.json was written, whatever the tool's exit code was. Otherwise it
// is the raw value from std::system, where 0 is success.
struct ToolRun {
    int status;
    std::string output;
};

// Copies assets/ to a fresh folder, lets `breakIt` change it, runs the tool on it.
ToolRun runOnBroken(const std::string& tag, const std::function<void(const fs::path&)>& breakIt) {
    // The tag and the process id together keep the folders apart when several cases run at once in
    // separate processes.
    const fs::path dir = fs::temp_directory_path() / ("author_reject_" + tag + "_" + std::to_string(::getpid()));
    // A run that was cut short may have left a folder of the same name, and an old
    // out/library.json in it would count as written by this run.
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(SOURCE_DIR) / "assets", dir / "assets", fs::copy_options::recursive);
    breakIt(dir / "assets");
    // The log lies inside the temporary folder, so it must be read before the folder is removed
    // below.
    const fs::path log = dir / "log.txt";
    const std::string cmd = authorBinary().string() + " --assets " + (dir / "assets").string() + " --out " +
                            (dir / "out").string() + " > " + log.string() + " 2>&1";
    const int status = std::system(cmd.c_str());
    std::stringstream ss;
    ss << std::ifstream(log).rdbuf();
    // Looked up before the folder goes, because the written library, not the exit code, decides
    // between -1 and the status.
    const bool wrote = fs::exists(dir / "out" / "library.json");
    fs::remove_all(dir);
    return {wrote ? -1 : status, ss.str()};
}

// Pages count from 1 and the array from 0, so page 4 is element 3. The result refers into the
// book, so edits through it change the book itself. A number past the last page would not fail:
// indexing a mutable JSON array beyond its end fills it with nulls.
Json& pageOf(Json& book, int n) { return book["pages"][static_cast<size_t>(n - 1)]; }

// The tag also becomes part of the temporary folder's name and of the GoogleTest case name, so it
// must be unique and made of letters and digits only.
struct Case {
    const char* tag;   // the case's name in the test list
    const char* name;  // what is broken
    std::function<void(const fs::path&)> breakIt;
    const char* message;  // a part of the error the tool must print
};

// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Case. Without it
// a failing parameter would be printed as raw bytes.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// Breaks the book source with `f`.
std::function<void(const fs::path&)> onBook(std::function<void(Json&)> f) {
    // Captures the edit by copy, because the returned function is stored in the case list and
    // called long after this call has ended.
    return [f](const fs::path& a) {
        Json b = readJson(a / "book" / "book.json");
        f(b);
        writeJson(a / "book" / "book.json", b);
    };
}

// Breaks the page layouts with `f`.
std::function<void(const fs::path&)> onLayout(std::function<void(Json&)> f) {
    return [f](const fs::path& a) {
        Json l = readJson(a / "layout" / "pages.json");
        f(l);
        writeJson(a / "layout" / "pages.json", l);
    };
}

// The list is built once, on the first call, and later calls return the same one.
const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        {"ItemCountDiffersFromSegments", "item count differs from the segments",
         onBook([](Json& b) { pageOf(b, 4)["items"].erase(36); }),
         "page 4: 36 items but timeline sndPics has 37 segments"},
        {"SegmentTableDisagrees", "the page and its timeline agree, the segment table does not", onBook([](Json& b) {
             // Page 4 has 37 items, so index 36 is the last. Lowering the timeline to 36 as well
             // gets past the check of items against the timeline and leaves only the segment
             // table, still at 37, to disagree.
             pageOf(b, 4)["items"].erase(36);
             pageOf(b, 4)["timelines"][0]["segments"] = 36;
         }),
         "the segment table has 37 segments but the page has 36 items"},
        {"TimelineOfNoSegments", "a timeline of no segments on a page of no items", onBook([](Json& b) {
             // The items are emptied too, so that 0 items match 0 segments and the count check
             // does not answer first.
             pageOf(b, 4)["items"] = Json::array();
             pageOf(b, 4)["timelines"][0] = {
                 {"name", "sndEmpty"}, {"segments", 0}, {"end_action", "replay after silence"}, {"place", "container"}};
         }),
         "timeline sndEmpty has no segments"},
        {"RandomTilesShortOfItems", "random tiles short of one item per tile", onBook([](Json& b) {
             // Keeps the first 30 items where the tiles need 37. The page must hold at least 30
             // for the iterator to be valid.
             Json& items = pageOf(b, 7)["items"];
             items.erase(items.begin() + 30, items.end());
         }),
         "page 7: random tiles need 37 items"},
        {"LabelClipLacksALanguage", "a label clip lacks a language frame",
         [](const fs::path& a) {
             // In the edit below, the comma joins both changes under the one condition, so other
             // symbols keep their "ui" entry.
             Json s = readJson(a / "screens" / "book_controls.json");
             // The Next label given only its Urdu and English texts.
             for (auto& sym : s["symbols"])
                 if (sym["name"] == "lblNext") sym.erase("ui"), sym["texts"] = {{"ur", "اگلا"}, {"en", "Next"}};
             writeJson(a / "screens" / "book_controls.json", s);
         },
         "lacks the frame \"hi\""},
        {"ChapterLabelOnNoPage", "a chapter names a frame label that no page carries",
         onBook([](Json& b) { b["chapters"][3]["label"] = "harakaat"; }),
         "chapter button btn_harakaat names no frame label of mcCon"},
        {"FixedPageCarriesClip", "a fixed page carries clip", onBook([](Json& b) { pageOf(b, 5)["fixed"] = true; }),
         "page 5: fixed page carries a child named clip"},
        {"LabelTheTimelineLacks", "an item button sends a label past the timeline's segments",
         onBook([](Json& b) { pageOf(b, 4)["items"][36]["n"] = 38; }),
         "page 4: sends label _38 that timeline sndPics lacks"},
        {"NarrationLongerThanItsSpan", "an item's narration is longer than its segment", onBook([](Json& b) {
             // One word followed by 40 more makes an estimate of about 419 frames, far beyond the
             // 148 of segment 1.
             std::string word = "ا —";
             for (int i = 0; i < 40; ++i) word += " انار";
             pageOf(b, 4)["items"][0]["ur"] = word;
         }),
         "sndPics segment 1: 148 frames for about 419 frames of narration (the narration does not fit)"},
        {"ShortSpanListedThatFits", "a segment listed as too short whose narration fits",
         [](const fs::path& a) {
             Json e = readJson(a / "book" / "narration_exceptions.json");
             // The key "1" is the first segment, counted from 1 as in the tool's messages. This
             // replaces whatever was listed for sndPics.
             e["short_spans"]["sndPics"] = {{"1", "listed by mistake"}};
             writeJson(a / "book" / "narration_exceptions.json", e);
         },
         "of narration: listed as a short span, but the narration fits"},
        {"WritingStripShortOfItems", "a writing page's strip has fewer buttons than its table has items",
         onBook([](Json& b) { pageOf(b, 13)["items"].erase(5); }),
         "page 13: strip ch1_big_477 has 5 buttons but the item table has 6 items"},
        {"WritingSoundDiffersFromTable", "a writing item plays another sound than its table's",
         onBook([](Json& b) { pageOf(b, 13)["items"][1]["sound"] = "_2_pha"; }),
         "item 2 plays _2_pha in the book but _2_pha_last in the item tables"},
        {"PictureDrawingMissing", "the picture table names a drawing that is not there",
         [](const fs::path& a) { fs::remove(a / "art" / "top.svg"); }, "«لٹّو» shows art/top.svg, which"},
        {"PictureOfNoWord", "the picture table names a word no page item has (a respelled word)",
         onBook([](Json& b) { pageOf(b, 123)["items"][5]["ur"] = "امرُود"; }),
         "«امرود» (art/guava.svg) is the word of no page item"},
        {"ItemBringsItsOwnPicture", "a page item brings a picture the table does not hold",
         onBook([](Json& b) { pageOf(b, 4)["items"][0]["emoji"] = "🍎"; }),
         "page 4 item 1: gives its own emoji; pictures come from"},
        {"UnknownColour", "an unknown colour",
         [](const fs::path& a) {
             Json s = readJson(a / "screens" / "book_controls.json");
             s["symbols"][0]["ops"][0][1] = "$nosuchcolour";
             writeJson(a / "screens" / "book_controls.json", s);
         },
         "nosuchcolour"},
        {"LayoutLacksAValue", "a page layout lacks a value the tool reads",
         [](const fs::path& a) {
             Json l = readJson(a / "layout" / "pages.json");
             // The expected message gives the path of the object that lacks the value, then the
             // missing key.
             l["header"]["title"].erase("size");
             writeJson(a / "layout" / "pages.json", l);
         },
         "pages.json.header.title: no \"size\""},
        // Jittered by up to 16 px across on a 144 px pitch, as the scatter once was.
        {"LetterTilesCoverEachOther", "letter tiles that cover each other",
         onLayout([](Json& l) { l["randomTilesPage"]["scatter"]["jitterX"] = 16; }),
         "cover each other; space the scatter wider"},
        {"LetterTileCutAtTheEdge", "a letter tile cut by the page's edge",
         onLayout([](Json& l) { l["randomTilesPage"]["scatter"]["centreX"] = 130; }),
         "page 7: letter tile 5 reaches out of its band of the page ("},
        // The loop label as it was drawn once: 20 px of Nastaliq in a 64 px box.
        {"TextTooSmallToRead", "a text smaller than a child can read",
         [](const fs::path& a) {
             Json s = readJson(a / "screens" / "book_controls.json");
             for (auto& sym : s["symbols"])
                 if (sym["name"] == "lblLoop") sym["size"] = 20, sym["width"] = 64;
             writeJson(a / "screens" / "book_controls.json", s);
         },
         "symbol \"lblLoop\": children[0]: Urdu text \"دہرائیں\" is 20 px, below the 28 px a child can read"},
        {"FittedBelowTheSmallestSize", "a text its box makes smaller than a child can read",
         [](const fs::path& a) {
             Json l = readJson(a / "layout" / "pages.json");
             // The box height alone is changed. The text is fitted to it and comes out at 16 px,
             // under the limit of 18 for Latin text, and the error names the page symbol built
             // from the layout.
             l["header"]["subtitle"]["h"] = 16;
             writeJson(a / "layout" / "pages.json", l);
         },
         "symbol \"tap_p004\": children[3]: Latin text \"letters with pictures\" is 16 px, below the 18 px"},
    };
    return all;
}

}  // namespace

// The control for the rejections: an unchanged copy must build, which shows that copying and
// running the tool this way is not itself what makes it refuse.
TEST(Author, BuildsTheRealSources) {
    ToolRun r = runOnBroken("none", [](const fs::path&) {});
    EXPECT_EQ(r.status, -1) << r.output;  // -1: the library was written
}

// One CTest case per broken source, so that they run side by side.
class AuthorRejects : public ::testing::TestWithParam<Case> {};

// Three things must hold: the tool failed, no library was left behind, and the error is the
// expected one. The status -1 would pass the first check, so it needs its own. The message check
// keeps a case from passing because of some other error.
TEST_P(AuthorRejects, BrokenSource) {
    const Case& c = GetParam();
    ToolRun r = runOnBroken(c.tag, c.breakIt);
    EXPECT_NE(r.status, 0) << c.name;
    EXPECT_NE(r.status, -1) << c.name << ": the library was written anyway";
    EXPECT_NE(r.output.find(c.message), std::string::npos) << c.name << "\n" << r.output;
}

// Names each case by its tag instead of its index, so a case keeps its name when others are added
// before it.
INSTANTIATE_TEST_SUITE_P(Author, AuthorRejects, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.tag); });
