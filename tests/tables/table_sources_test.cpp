// The readable table sources: the one rule that fills the ends a row does not write out, and the
// build-time compiler that refuses a broken source with the file, the row and what to change.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tables/spread.h"

namespace fs = std::filesystem;

namespace {

// Each end between two given ones is placed from the exact fraction and then rounded. From 100 to
// 201 in three steps the ends fall at 133.67 and 167.33, so 134 and 167; adding a rounded step of
// 34 twice would give 168.
TEST(SpreadRule, EachSpanIsAsEvenAsWholeFramesAllowRoundingHalfUp) {
    struct Case {
        int segments;
        // Segment number, from 1, to its frame. Every case gives the first and the last segment,
        // so each missing end has a given one on both sides.
        std::map<int, int> given;
        std::vector<int> ends;
    };
    const Case cases[] = {
        {3, {{1, 10}, {3, 20}}, {10, 15, 20}},
        {3, {{1, 10}, {3, 21}}, {10, 16, 21}},                           // 15.5 goes up
        {4, {{1, 100}, {4, 201}}, {100, 134, 167, 201}},                 // thirds round to the nearest frame
        {2, {{1, 100}, {2, 300}}, {100, 300}},                           // nothing between
        {5, {{1, 100}, {3, 120}, {5, 200}}, {100, 110, 120, 160, 200}},  // named ends keep their frames
        {4, {{1, 100}, {2, 175}, {4, 276}}, {100, 175, 226, 276}},       // 225.5 goes up
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.segments);
        EXPECT_EQ(tables::spreadEnds(c.segments, c.given), c.ends);
    }
}

// Runs the real compiler as a separate process on a source written to a scratch directory, then
// keeps its output for the test to search. GoogleTest builds a new fixture for each test, so no
// files carry over from one test to the next.
class TableCompiler : public ::testing::Test {
protected:
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    TableCompiler() : dir_(fs::temp_directory_path() / ("tablegen-test-" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
    }
    // Runs after a failed ASSERT as well, since that only returns from the test body.
    ~TableCompiler() override { fs::remove_all(dir_); }

    // Compiles `source` as a table of `kind`; returns the exit status, with what it wrote to
    // standard error in `err` and the C++ it made in `code`.
    int compile(const std::string& kind, const std::string& source) {
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before the compiler opens it.
        std::ofstream(dir_ / "table.json") << source;
        // TABLEGEN is a string literal supplied by the build. The single quotes keep a path with
        // spaces in one piece when the shell splits the command.
        std::string cmd = std::string("'") + TABLEGEN + "' " + kind + " '" + (dir_ / "table.json").string() + "' '" +
                          (dir_ / "out.cpp").string() + "' 2>'" + (dir_ / "err.txt").string() + "'";
        int status = std::system(cmd.c_str());
        err = slurp(dir_ / "err.txt");
        code = slurp(dir_ / "out.cpp");
        // system() returns a wait status, not the exit code itself. A run that did not exit
        // normally gives -1, which matches neither the 0 nor the 1 the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    // A file that can't be opened reads as an empty string, so a missing output shows up as a
    // failed search in the test.
    static std::string slurp(const fs::path& p) {
        std::ifstream in(p);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Wraps the rows in a single group, which is why the row messages expected below start at
    // groups[0].
    static std::string narration(const std::string& rows) {
        return R"({"groups": [{"group": "someTimelines", "rows": [)" + rows + "]}]}";
    }

    std::string err, code;

private:
    fs::path dir_;
};

TEST_F(TableCompiler, ExpandsEachFormOfEndsIntoCompiledRows) {
    // ASSERT, because the searches below mean nothing unless the source compiled; `err` is printed
    // to show why it did not.
    ASSERT_EQ(compile("narration", narration(R"(
        {"name": "sndA", "spread": {"segments": 3, "first": 100, "last": 200}, "endAction": "ReplayAfterSilence",
         "companion": "sndB"},
        {"name": "sndB", "sameEndsAs": "sndA", "endAction": "Replay", "companion": "sndA"},
        {"name": "sndC", "spread": {"segments": 4, "named": {"1": 50, "2": 80, "4": 181}}, "endAction": "StopOnly"},
        {"name": "sndD", "ends": [10, 20], "endAction": "Replay", "page": 7})")),
              0)
        << err;
    // The middle end is halfway between 100 and 200. Keys the row leaves out still fill their
    // places in the output, here as "" and 0.
    EXPECT_NE(code.find(R"({"sndA", {100, 150, 200}, EndAction::ReplayAfterSilence, "sndB", "", 0})"),
              std::string::npos)
        << code;
    EXPECT_NE(code.find(R"({"sndB", {100, 150, 200}, EndAction::Replay, "sndA", "", 0})"), std::string::npos);
    // Only segment 3 is left to fill: halfway from 80 to 181 is 130.5, which rounds up to 131.
    EXPECT_NE(code.find(R"({"sndC", {50, 80, 131, 181}, EndAction::StopOnly, "", "", 0})"), std::string::npos);
    EXPECT_NE(code.find(R"({"sndD", {10, 20}, EndAction::Replay, "", "", 7})"), std::string::npos);
    // The group's name becomes the name of the function that returns its rows.
    EXPECT_NE(code.find("const std::vector<NarrationTable>& someTimelines()"), std::string::npos);
}

TEST_F(TableCompiler, ABrokenNarrationSourceNamesTheRowAndTheFix) {
    // Groups and rows are counted from 0 in messages, while segments and the "end 2" wording count
    // from 1.
    const std::string at = R"(table.json: groups[0] "someTimelines": rows[0] "sndA": )";
    struct Case {
        std::string rows;
        // Only a part of the message, since it is searched for within `err`; the wording after it
        // may change freely.
        std::string message;
    };
    // The two cases on frames mark the limits: after an end at 10, frame 11 is refused because the
    // next end must come after 11, and a first end may not be below 2.
    const Case cases[] = {
        {R"({"name": "sndA", "endAction": "Replay"})", at + "give the ends in exactly one of"},
        {R"({"name": "sndA", "ends": [10], "spread": {"segments": 2, "first": 5, "last": 9}, "endAction": "Replay"})",
         at + "give the ends in exactly one of"},
        {R"({"name": "sndA", "spread": {"segments": 3, "named": {"1": 10, "2": 20}}, "endAction": "Replay"})",
         at + "spread: named must hold the first segment (1) and the last (3)"},
        {R"({"name": "sndA", "spread": {"segments": 3, "named": {"1": 10, "three": 20}}, "endAction": "Replay"})",
         at + "spread: named \"three\" is no segment from 1 to 3"},
        {R"({"name": "sndA", "spread": {"segments": 5, "first": 10, "last": 13}, "endAction": "Replay"})",
         at + "spread: segments 1 to 5 leave no room"},
        {R"({"name": "sndA", "sameEndsAs": "sndZ", "endAction": "Replay"})",
         at + "sameEndsAs \"sndZ\" names no row above it"},
        {R"({"name": "sndA", "ends": [10, 20], "endAction": "Loop"})", at + "endAction \"Loop\" is none of"},
        {R"({"name": "sndA", "ends": [10, 11], "endAction": "Replay"})",
         at + "end 2 (frame 11) must come after frame 11"},
        {R"({"name": "sndA", "ends": [1], "endAction": "Replay"})", at + "ends[0]: must be a whole number from 2"},
        {R"({"name": "sndA", "ends": [10], "endAction": "Replay"}, {"name": "sndA", "ends": [10], "endAction": "Replay"})",
         R"(rows[1] "sndA": a second row of that name)"},
        {R"({"name": "snd\"A", "ends": [10], "endAction": "Replay"})",
         R"(rows[0] "snd"A": a name may not hold quotes)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rows);
        // Exactly 1, so that a crash does not pass for a refusal.
        EXPECT_EQ(compile("narration", narration(c.rows)), 1);
        EXPECT_NE(err.find(c.message), std::string::npos) << err;
    }
    // A space is refused because the group's name has to serve as a function name.
    EXPECT_EQ(compile("narration", R"({"groups": [{"group": "some timelines", "rows": []}]})"), 1);
    EXPECT_NE(err.find("must be a C++ name"), std::string::npos) << err;
    // Text cut off in the middle has no group or row to point to, so the message names just the
    // file.
    EXPECT_EQ(compile("narration", R"({"groups": [)"), 1);
    EXPECT_NE(err.find("table.json: not valid JSON"), std::string::npos) << err;
}

TEST_F(TableCompiler, WritingPagesAreCheckedAndCompiled) {
    ASSERT_EQ(compile("writing", R"({"pages": [{"class": "ch1_write", "page": 13, "strip": "ch1_big",
                                      "sounds": ["Ass", "Ich"]}, {"class": "ch2_write", "page": 14,
                                      "scrolling": true, "sounds": ["Udd"]}]})"),
              0)
        << err;
    EXPECT_NE(code.find(R"({"ch1_write", 13, {"Ass", "Ich"}, false, "ch1_big"})"), std::string::npos) << code;
    // This page gives no strip and the one before gives no scrolling; they compile to "" and
    // false.
    EXPECT_NE(code.find(R"({"ch2_write", 14, {"Udd"}, true, ""})"), std::string::npos) << code;
    // The page numbers differ, so it is the repeated class alone that gets the second entry
    // refused.
    EXPECT_EQ(compile("writing", R"({"pages": [{"class": "a", "page": 1, "sounds": ["x"]},
                                               {"class": "a", "page": 2, "sounds": ["y"]}]})"),
              1);
    EXPECT_NE(err.find(R"(pages[1] "a": a second page of that class)"), std::string::npos) << err;
    EXPECT_EQ(compile("writing", R"({"pages": [{"class": "a", "page": 1, "sounds": []}]})"), 1);
    EXPECT_NE(err.find(R"(pages[0] "a": "sounds" must list the sound of each item)"), std::string::npos) << err;
}

}  // namespace
