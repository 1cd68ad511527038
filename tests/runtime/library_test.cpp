// The library loader: a well-formed file read in full, faults named by their place, and
// instances made through linked classes.
#include <gtest/gtest.h>

#include "runtime_fixture.h"

using namespace rt;

namespace {

// The directory in front of the file name is what load() is expected to report as baseDir() and to
// put before a picture's relative art path.
const std::string kFile = std::string(TEST_DATA_DIR) + "/runtime_library.json";

// The expected values mirror the data file, so an edit to either has to be carried into the other.
// An ASSERT ends the test before a null symbol or a short list is used, while an EXPECT lets the
// remaining checks run.
TEST(LibraryLoad, ReadsEveryKindOfSymbolAndSound) {
    auto lib = Library::load(kFile);
    EXPECT_EQ(lib->baseDir(), TEST_DATA_DIR);
    const Symbol* doc = lib->symbolForClass("Doc");
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->clip.frames, 3);
    EXPECT_FALSE(doc->clip.autoplay);
    EXPECT_EQ(doc->clip.labels.at("end"), 3);
    ASSERT_EQ(doc->clip.children.size(), 3u);
    const Placement& card = doc->clip.children[0];
    EXPECT_EQ(card.from, 1);
    EXPECT_EQ(card.to, 3) << "a placement without frames spans the clip";
    EXPECT_DOUBLE_EQ(card.t.alpha, 0.5);
    ASSERT_EQ(card.filters.size(), 1u);
    EXPECT_EQ(card.filters[0].color, 0x112233u);
    EXPECT_DOUBLE_EQ(card.filters[0].blurX, 4) << "unset filter fields keep their defaults";
    // Frames count from 1 and both ends are included, so 3 to 3 is a placement that exists on one
    // frame, the last of this three-frame clip.
    EXPECT_EQ(doc->clip.children[2].from, 3);
    EXPECT_EQ(doc->clip.children[2].to, 3);

    const Placement& text = doc->clip.children[1];
    EXPECT_EQ(text.symbol, "Doc/1") << "inline symbols are named <parent>/<index>";
    // An inline symbol can be looked up like a named one, through its generated name. The number
    // in that name is the child's index in its parent, so children[1] of Doc gives Doc/1.
    const Symbol* t = lib->symbol(text.symbol);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->kind, Symbol::Kind::Text);
    EXPECT_EQ(t->text.font, FontRole::Urdu);
    EXPECT_EQ(t->text.align, TextAlign::Center);
    EXPECT_EQ(t->text.maxChars, 3);
    EXPECT_TRUE(t->text.hasBackground);
    EXPECT_EQ(t->text.background, 0xFFFFEEu);

    const Symbol* shape = lib->symbol("Card");
    // Indexes 1 and 6 are read below, so the size has to be settled first; a shorter list would be
    // read past its end.
    ASSERT_EQ(shape->shape.size(), 7u);
    EXPECT_EQ(shape->shape[1].op, GraphicsCommand::Op::RoundRect);
    EXPECT_DOUBLE_EQ(shape->shape[1].e, 24);
    EXPECT_EQ(shape->shape[6].op, GraphicsCommand::Op::CurveTo);

    EXPECT_EQ(lib->symbol("BtnGo")->button.up, "Card");
    EXPECT_EQ(lib->sound("chime")->lang, "ur");
    EXPECT_EQ(lib->sound("hindiWord")->lang, "hi");

    // The cast is unchecked. It holds only while create() makes a Picture for Apple, so changing
    // that symbol's kind in the data file means changing this line too.
    auto pic = std::static_pointer_cast<Picture>(lib->create("Apple"));
    EXPECT_EQ(pic->svgPath(), std::string(TEST_DATA_DIR) + "/art/apple.svg");
    EXPECT_DOUBLE_EQ(pic->height(), 150);
}

// One row of the table below: a text to parse and a part of the message it must raise. The part is
// matched as a substring, so a row may leave out the file name in front or the detail at the end.
struct Malformed {
    const char* json;
    const char* place;  // what the message must contain
};

// Each text must raise a LibraryError whose message walks from the outside in: file, section with
// index and name, property, then reason. Any other exception type is not caught by the loop and
// ends the test at that row.
TEST(LibraryLoad, FaultsNameTheirPlace) {
    const std::vector<Malformed> cases = {
        {R"({"symbols":[{"name":"A","kind":"clip"},{"name":"B","kind":"clip","children":[{"symbol":"A"},{"symbol":"Nope"}]}]})",
         R"(test.json: symbols[1] "B": children[1]: unknown symbol "Nope")"},
        {R"({"symbols":[{"name":"A","kind":"movie"}]})", R"(symbols[0] "A": kind: unknown kind "movie")"},
        {R"({"symbols":[{"kind":"clip"}]})", "symbols[0]: missing name"},
        {R"({"symbols":[{"name":"A"}]})", R"(symbols[0] "A": missing kind)"},
        {R"({"symbols":[{"name":"A","kind":"clip"},{"name":"A","kind":"shape"}]})",
         R"(symbols[1] "A": duplicate symbol name "A")"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":4,"children":[{"symbol":"A","frames":[3,5]}]}]})",
         R"(symbols[0] "A": children[0]: frames: bad frame range [3, 5])"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":4,"children":[{"symbol":"A","frames":[3,2]}]}]})",
         "children[0]: frames: bad frame range"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":2,"labels":{"end":3}}]})",
         R"(symbols[0] "A": labels: "end": frame 3 is outside 1..2)"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":"many"}]})",
         R"(symbols[0] "A": frames: expected an integer)"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":0}]})", "frames: a clip has at least 1 frame"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":1e300}]})",
         R"(symbols[0] "A": frames: expected an integer)"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":2.5}]})", R"(symbols[0] "A": frames: expected an integer)"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":3,"children":[{"symbol":"A","frames":[1e19,2]}]}]})",
         "children[0]: frames: expected an integer"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":3,"children":[{"symbol":"D","keys":[{"frame":1},{"frame":2,"y":"up"}]}]},{"name":"D","kind":"shape"}]})",
         R"(symbols[0] "A": children[0]: keys[1]: y: expected a number)"},
        {R"({"symbols":[{"name":"A","kind":"clip","autoplay":"yes"}]})", "autoplay: expected true or false"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":{}}]})", "children: expected an array"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":"A","x":"left"}]}]})",
         "children[0]: x: expected a number"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":{"kind":"clip","frames":-1}}]}]})",
         R"(symbols[0] "A": children[0]: symbol: frames: a clip has at least 1 frame)"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":"A","mask":"win"}]}]})",
         R"(children[0]: mask: no sibling named "win")"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":"A","filters":[{"type":"glow"}]}]}]})",
         R"(children[0]: filters[0]: unknown filter type "glow")"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":2,"sounds":[{"frame":5,"sound":"s"}]}]})",
         "sounds[0]: frame: frame 5 is outside 1..2"},
        {R"({"symbols":[{"name":"B","kind":"button","up":"U","hit":"H"},{"name":"U","kind":"shape"}]})",
         R"(symbols[0] "B": hit: unknown symbol "H")"},
        {R"({"symbols":[{"name":"B","kind":"button"}]})", R"(symbols[0] "B": missing up)"},
        // A symbol that holds itself could never be made.
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":"B"}]},{"name":"B","kind":"clip","children":[{"symbol":"A"}]}]})",
         R"(test.json: symbols[1] "B": children[0]: symbol "A" contains itself (A > B > A))"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":2,"children":[{"symbol":"A","frames":2}]}]})",
         R"(symbols[0] "A": children[0]: symbol "A" contains itself (A > A))"},
        {R"({"symbols":[{"name":"B","kind":"button","up":"C"},{"name":"C","kind":"clip","children":[{"symbol":"B"}]}]})",
         R"(symbols[1] "C": children[0]: symbol "B" contains itself (B > C > B))"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":{"kind":"clip","children":[{"symbol":"A"}]}}]}]})",
         R"(symbols[0] "A": children[0]: symbol: children[0]: symbol "A" contains itself (A > A/0 > A))"},
        {R"({"symbols":[{"name":"T","kind":"text","font":"comic"}]})", R"(symbols[0] "T": font: unknown font "comic")"},
        {R"({"symbols":[{"name":"T","kind":"text","color":"red"}]})", R"(color: expected a colour "#RRGGBB")"},
        {R"({"symbols":[{"name":"S","kind":"shape","ops":[["fill","#000000"],["rect",0,0,5]]}]})",
         R"(symbols[0] "S": ops[1]: "rect" takes 4 arguments, got 3)"},
        {R"({"symbols":[{"name":"S","kind":"shape","ops":[["spiral",1]]}]})", R"(ops[0]: unknown operation "spiral")"},
        {R"({"symbols":[{"name":"S","kind":"shape","ops":[["to","a",1]]}]})",
         "ops[0]: argument 1 of \"to\": expected a number"},
        {R"({"sounds":[{"name":"s"},{"name":"s"}]})", R"(sounds[1] "s": duplicate sound name "s")"},
        {R"({"sounds":[{"script":"x"}]})", "sounds[0]: missing name"},
        {R"({"format":"other"})", "format: expected \"tovrika-library\""},
        {R"({"symbols":[}])", "test.json: not valid JSON"},
        {R"([1,2])", "test.json: expected an object"},
        {"7", "test.json: expected an object"},
        {R"({"symbols":5})", "test.json: symbols: expected an array, got number"},
        {R"({"version":2})", "test.json: version: unsupported version 2"},
        // Faults of the text itself name the line, the column and the entry they fall in.
        {R"({"sounds":[{"name":"s"},{"name":"t","script":"\ud800"}]})",
         "test.json: not valid JSON (in sounds[1]): [json.exception.parse_error.101] parse error at line 1, column 53"},
        {R"({"symbols":[{"name":"A","kind":"shape","ops":[["fill","#000000"],["rect",0,0,5,5],)"
         R"(["curve",1,2,3,"x"]]}]})",
         R"(symbols[0] "A": ops[2]: argument 4 of "curve": expected a number)"},
        {R"({"facts":[750]})", "test.json: facts: expected an object"},
        {R"({"facts":{"letters":"37"}})", "facts: letters: expected a number"},
        {R"({"facts":{"stageWidth":800}})",
         "facts: stageWidth: the library is drawn for 800, the runtime's stage has 750"},
        {R"({"facts":{"stageWidth":750,"stageHeight":1000}})", "facts: stageHeight: the library is drawn for 1000"},
    };
    for (auto& c : cases) {
        try {
            // The second argument is the name that messages begin with; no file of that name is
            // opened, since the text itself is passed in.
            Library::parse(c.json, "test.json", "");
            // Reached only when parse() returned normally. ADD_FAILURE records the row without
            // leaving the loop, so one accepted text does not hide the results of the rows after
            // it.
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(c.place), std::string::npos)
                << "message: " << e.what() << "\nwanted: " << c.place;
        }
    }
}

// The stage size facts are compared with the runtime's 750 by 1334, so they have to agree with it
// here for parsing to succeed. The letters fact is simply kept for a caller to read.
TEST(LibraryLoad, StatesItsFactsForTheLayersThatReadIt) {
    auto lib = Library::parse(R"({"facts":{"stageWidth":750,"stageHeight":1334,"letters":37}})", "test.json", "");
    // fact() returns a pointer so that a fact the file does not state (null) differs from one
    // stated as zero. The check has to come before the dereference on the next line.
    ASSERT_NE(lib->fact("letters"), nullptr);
    EXPECT_EQ(*lib->fact("letters"), 37);
    EXPECT_EQ(lib->fact("pageViewHeight"), nullptr);
}

namespace {

// `levels` clips, each placing the next inline: {"symbols":[{"name":"A","kind":"clip","children":[{"symbol":{...}}]}]}
std::string inlineSymbols(int levels) {
    // The text grows from both ends: open collects the beginnings of the clips and close their
    // endings, with one shape in the middle as the innermost symbol. Only the outermost clip has a
    // name, since the others are written inline.
    std::string open, close;
    for (int i = 0; i < levels; ++i) {
        open +=
            i == 0 ? R"({"name":"A","kind":"clip","children":[{"symbol":)" : R"({"kind":"clip","children":[{"symbol":)";
        // Closes one level: the placement, the children array and the clip. The piece is the same
        // for each level, so the order of appending does not matter. A level therefore adds three
        // to the JSON depth, and 40 levels come to 2 + 3 * 40 + 1 = 123.
        close += "}]}";
    }
    return R"({"symbols":[)" + open + R"({"kind":"shape"})" + close + "]}";
}

// Wraps inner in that many arrays: nested(3, "1") gives [[[1]]].
std::string nested(int levels, const std::string& inner) {
    return std::string(levels, '[') + inner + std::string(levels, ']');
}

}  // namespace

// Files no authoring tool writes, each refused with a message rather than a crash: numbers
// a double cannot hold, nesting that would exhaust the stack while reading or printing.
TEST(LibraryLoad, HostileFilesAreRefusedNamingThePlace) {
    // Two depth limits are at work, 256 for the JSON text and 32 for inline symbols. Forty inline
    // levels are only 123 deep as text, so they pass the first and meet the second; 20000 levels
    // meet the first. The 200 brackets under frames make a depth of 205, which passes, so that row
    // reaches the check of the frames value. In the last row the brackets start at column 41 with
    // depth 4, so depth 257, the first one refused, falls at column 294.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"symbols":[{"name":"A","kind":"clip","frames":1e999}]})",
         "test.json: line 1, column 48: the number 1e999 is beyond the range of a double"},
        {"{\"symbols\":[\n{\"name\":\"A\",\"kind\":\"clip\",\"x\":-1E+400}]}",
         "test.json: line 2, column 31: the number -1E+400"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":)" + std::string(400, '9') + "}]}",
         "beyond the range of a double"},
        {inlineSymbols(20000), "test.json: line 1, column"},
        {inlineSymbols(40), "children[0]: symbol: inline symbols nested deeper than 32 levels"},
        {R"({"symbols":[{"name":"A","kind":"clip","frames":)" + nested(200000, "1") + "}]}",
         "nested deeper than 256 levels"},
        // An escaped backslash ends its string; the brackets after it count.
        {R"({"symbols":[{"name":"A\\","kind":"clip","frames":)" + nested(300, "1") + "}]}",
         "nested deeper than 256 levels"},
        {R"({"symbols":[{"name":"A","kind":"clip","children":[{"symbol":"A","frames":)" + nested(200, "1") + "}]}]}",
         R"(symbols[0] "A": children[0]: frames: expected a frame or [first, last], got [[[)"},
        {R"({"sounds":[{"name":"s"},{"name":"t","x":)" + nested(300, "1") + "}]}",
         "test.json: line 1, column 294: nested deeper than 256 levels (in sounds[1])"},
    };
    for (auto& [text, place] : cases) {
        try {
            Library::parse(text, "test.json", "");
            // Some of these texts run to hundreds of thousands of characters, so the failure
            // output shows just the first 200.
            ADD_FAILURE() << "accepted: " << text.substr(0, 200);
        } catch (const LibraryError& e) {
            EXPECT_NE(std::string(e.what()).find(place), std::string::npos)
                << "message: " << std::string(e.what()).substr(0, 300) << "\nwanted: " << place;
        }
    }
    // Depth an authored file can have still loads; strings may hold any brackets.
    EXPECT_NO_THROW(Library::parse(inlineSymbols(30), "test.json", ""));
    // The name holds six opening brackets with no closing ones, then an escaped quote that must
    // not be taken for the end of the string.
    EXPECT_NO_THROW(Library::parse(R"({"symbols":[{"name":"[[[{{{\"","kind":"shape"}]})", "test.json", ""));
}

// Dot is reached from Top directly, through Left, and through Right both as its up state and by
// way of Left. Loop detection must therefore look at the chain of symbols currently being
// followed; refusing a symbol merely because it was met before would reject this library.
TEST(LibraryLoad, SymbolsSharedByOthersAreNotLoops) {
    auto lib = test::library(R"([
      {"name":"Top","kind":"clip","children":[{"symbol":"Left"},{"symbol":"Right"},{"symbol":"Dot"}]},
      {"name":"Left","kind":"clip","children":[{"symbol":"Dot"}]},
      {"name":"Right","kind":"button","up":"Dot","hit":"Left"},
      {"name":"Dot","kind":"shape"}])");
    // Creating Top goes further than parsing: the shared symbols must also yield instances, one
    // child for each of the three placements.
    auto top = std::static_pointer_cast<Container>(lib->create("Top"));
    EXPECT_EQ(top->numChildren(), 3);
}

TEST(LibraryLoad, MissingFileNamesThePath) {
    try {
        Library::load("/no/such/library.json");
        // FAIL returns from the test at once, which suits a single case; the tables above use
        // ADD_FAILURE to carry on.
        FAIL() << "loaded";
    } catch (const LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/library.json"), std::string::npos);
    }
}

// Adds no behaviour to Clip, so its type alone shows whether the registered class was used.
class Linked : public Clip {
public:
    // Declaring this constructor removes the default one, so a Linked cannot be made without the
    // SymbolInit that it hands on to Clip.
    explicit Linked(const SymbolInit& i) : Clip(i) {}
};

// Three names are kept apart here: the symbol (Inner), its linkage class (InnerClass) and the
// instance name given by the placement (inner). Registration goes by the class, create() by the
// symbol and child() by the instance.
TEST(LibraryCreate, LinkedClassesAreMadeWhereverTheirSymbolIsPlaced) {
    auto lib = test::library(R"([
      {"name":"Outer","kind":"clip","class":"Outer","children":[{"symbol":"Inner","name":"inner"}]},
      {"name":"Inner","kind":"clip","class":"InnerClass"},
      {"name":"Plain","kind":"clip","class":"Unregistered"}])");
    // The class is added after the library was parsed and is still picked up, so linkage is
    // resolved when an instance is made. It has to be registered before the first create call that
    // should use it.
    lib->classes().add<Linked>("InnerClass");
    // Outer has a linkage class that is not registered. The symbol is still found by that class
    // name and is made as an ordinary Clip.
    auto outer = lib->createByClass("Outer");
    EXPECT_NE(dynamic_cast<Clip*>(outer.get()), nullptr);
    // Inner was not created directly: building Outer made it as a child, and the registered class
    // must apply there as well.
    EXPECT_NE(static_cast<Container*>(outer.get())->child<Linked>("inner"), nullptr);
    EXPECT_NE(lib->createAs<Linked>("InnerClass"), nullptr);
    auto plain = lib->create("Plain");
    // typeid compares the exact dynamic type; a dynamic_cast to Clip would also accept a subclass
    // such as Linked.
    EXPECT_EQ(typeid(*plain), typeid(Clip)) << "a class nobody registered gives the plain runtime class";
    // An unknown name throws instead of returning null, unlike an unregistered class, which falls
    // back to Clip.
    EXPECT_THROW(lib->create("Nope"), LibraryError);
    EXPECT_THROW(lib->createByClass("Nope"), LibraryError);
}

}  // namespace
