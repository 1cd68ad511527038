// The timeline tables against the rows the book documents: counts, end actions, first and last ends,
// the listed end frames, the label frames, and lookup by name.
#include <gtest/gtest.h>

#include <set>

#include "tables/narration.h"
#include "timeline_rows.h"

namespace {

using namespace tables;
using tables_test::documentedRows;

// Compares position by position, so a table out of order fails as well as one missing or renamed.
TEST(NarrationTables, HoldExactlyTheDocumentedTimelinesInOrder) {
    const auto& tables = narrationTables();
    const auto& rows = documentedRows();
    // Both sizes are asserted before the loop, which indexes the two lists with the same i.
    ASSERT_EQ(tables.size(), 140u);
    ASSERT_EQ(rows.size(), tables.size());
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(tables[i].name, rows[i].name) << "at " << i;
        names.insert(tables[i].name);
    }
    // A set keeps a repeated name once, so a duplicate makes it smaller than the table list.
    EXPECT_EQ(names.size(), tables.size()) << "a name is used twice";
}

TEST(NarrationTables, EveryRowHasItsSegmentsEndActionFirstAndLastEnd) {
    for (const auto& row : documentedRows()) {
        SCOPED_TRACE(std::string(row.name));
        const NarrationTable* t = findNarrationTable(row.name);
        // Ends the test on a missing table, since the lines below read through t. The count is
        // asserted next for a like reason: front() and back() need a list that is not empty.
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(t->segmentEnds.size(), static_cast<std::size_t>(row.segments));
        EXPECT_EQ(t->endAction, row.endAction);
        EXPECT_EQ(t->segmentEnds.front(), row.firstEnd);
        EXPECT_EQ(t->segmentEnds.back(), row.lastEnd);
        EXPECT_EQ(t->page, row.page);
        // An empty name means no companion. The rest are gathered first companion first, so their
        // order must match the row too.
        std::vector<std::string_view> companions;
        if (!t->companion.empty()) companions.push_back(t->companion);
        if (!t->secondCompanion.empty()) companions.push_back(t->secondCompanion);
        EXPECT_EQ(companions, row.companions);
    }
}

TEST(NarrationTables, ListedEndFramesAreExact) {
    for (const auto& list : tables_test::documentedEndLists()) {
        SCOPED_TRACE(std::string(list.name));
        const NarrationTable* t = findNarrationTable(list.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->segmentEnds, list.ends);
    }
    for (const auto& end : tables_test::documentedSingleEnds()) {
        SCOPED_TRACE(std::string(end.name) + " segment " + std::to_string(end.segment));
        const NarrationTable* t = findNarrationTable(end.name);
        ASSERT_NE(t, nullptr);
        // Segments count from 1, so segment n is at index n - 1 and n may equal the size.
        // Asserting this keeps the next line within the list.
        ASSERT_LE(static_cast<std::size_t>(end.segment), t->segmentEnds.size());
        EXPECT_EQ(t->segmentEnds[static_cast<std::size_t>(end.segment) - 1], end.frame);
    }
}

// Every timeline needs room for its rest frame, then each label on a frame of its own before its end.
TEST(NarrationTables, EndsAscendAfterTheRestFrameLeavingRoomForEachLabel) {
    for (const auto& t : narrationTables()) {
        SCOPED_TRACE(std::string(t.name));
        // The lower bound also makes the call to front() below valid.
        ASSERT_GE(t.segmentEnds.size(), 4u);
        ASSERT_LE(t.segmentEnds.size(), 44u);
        EXPECT_GT(t.segmentEnds.front(), 2) << "segment 1 needs its label on frame 2 before its end";
        // Compares with the previous end plus 1 because that frame holds the label. After an end
        // at 410 the label is on 411, so the next end is 412 at the earliest.
        for (std::size_t k = 1; k < t.segmentEnds.size(); ++k)
            EXPECT_GT(t.segmentEnds[k], t.segmentEnds[k - 1] + 1) << "segment " << k + 1;
    }
}

TEST(NarrationTables, LabelFramesFollowTheRestFrameAndEachEnd) {
    const NarrationTable* b = findNarrationTable("snBBBB");
    ASSERT_NE(b, nullptr);
    struct Case {
        int segment;
        int frame;
    };
    // Segment 1 has its label on frame 2, right after the rest frame; later ones follow the
    // previous end by one, so 411 means that segment 1 ends at 410. This timeline has 17 segments,
    // and numbers outside 1 to 17 give 0, which is no frame.
    for (const Case c : {Case{1, 2}, Case{2, 411}, Case{9, 1221}, Case{17, 2235}, Case{0, 0}, Case{18, 0}, Case{-1, 0}})
        EXPECT_EQ(segmentLabelFrame(*b, c.segment), c.frame) << "segment " << c.segment;

    // Checks for all tables that a label lies strictly between the previous end and its own.
    // Segment 1 has no previous end, so the rest frame 1 takes its place.
    for (const auto& t : narrationTables()) {
        const int n = static_cast<int>(t.segmentEnds.size());
        for (int k = 1; k <= n; ++k) {
            const int label = segmentLabelFrame(t, k);
            EXPECT_LT(label, t.segmentEnds[k - 1]) << t.name << " segment " << k;
            EXPECT_GT(label, k == 1 ? 1 : t.segmentEnds[k - 2]) << t.name << " segment " << k;
        }
    }
}

// Names must match in full and in case; an unknown or empty one gives null and no nearest match.
TEST(NarrationTables, LookupMissesUnknownNames) {
    EXPECT_EQ(findNarrationTable(""), nullptr);
    EXPECT_EQ(findNarrationTable("sndalif2"), nullptr);
    EXPECT_EQ(findNarrationTable("SNDALIF"), nullptr);
    // Asserted, not just expected, because the next line reads the name through the result.
    ASSERT_NE(findNarrationTable("snd9indi_462"), nullptr);
    EXPECT_EQ(findNarrationTable("snd9indi_462")->name, "snd9indi_462");
}

}  // namespace
