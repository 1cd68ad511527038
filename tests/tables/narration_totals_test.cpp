// The totals and extremes the book states for its timelines, book-wide and group by group. These
// hold the spread ends (those not authored frame by frame) inside the bounds the book gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "tables/narration.h"

namespace {

using namespace tables;
using Group = const std::vector<NarrationTable>& (*)();

// Both maps are keyed by end action, and an action that no timeline uses has no entry at all.
// Comparing whole maps therefore also proves that no other action occurs.
struct Census {
    int timelines = 0;
    std::map<EndAction, int> timelinesBy, endsBy;
    // Summed from endsBy on each call, so the total can't drift from the per-action counts.
    int ends() const {
        int n = 0;
        for (const auto& [action, count] : endsBy) n += count;
        return n;
    }
};

Census census(const std::vector<NarrationTable>& tables) {
    Census c;
    for (const auto& t : tables) {
        ++c.timelines;
        ++c.timelinesBy[t.endAction];
        // Adding even an empty list's size creates the key, so endsBy and timelinesBy hold the
        // same set of actions.
        c.endsBy[t.endAction] += static_cast<int>(t.segmentEnds.size());
    }
    return c;
}

// Frames covered by each segment: after the previous end (the rest frame, for segment 1) up to its own.
std::vector<int> spans(const NarrationTable& t) {
    std::vector<int> out;
    // Starting at the rest frame, 1, makes the first span one less than the first end: ends 73,
    // 139 give spans 72 and 66.
    int previous = 1;
    for (int end : t.segmentEnds) {
        out.push_back(end - previous);
        previous = end;
    }
    return out;
}

// Distances between consecutive ends of one timeline (no distance from the rest frame).
std::vector<int> gaps(const NarrationTable& t) {
    std::vector<int> out;
    // Index i holds the distance from end i + 1 to end i + 2, so gaps(t)[7] runs from end 8 to end
    // 9. A list with one end, or none, gives no gaps.
    for (std::size_t k = 1; k < t.segmentEnds.size(); ++k) out.push_back(t.segmentEnds[k] - t.segmentEnds[k - 1]);
    return out;
}

// `of` is spans or gaps. It runs on one timeline at a time, so no distance is measured across the
// border between two timelines.
std::vector<int> all(const std::vector<NarrationTable>& group, std::vector<int> (*of)(const NarrationTable&)) {
    std::vector<int> out;
    for (const auto& t : group) {
        auto v = of(t);
        out.insert(out.end(), v.begin(), v.end());
    }
    return out;
}

constexpr auto RAS = EndAction::ReplayAfterSilence;
constexpr auto R = EndAction::Replay;
constexpr auto SO = EndAction::StopOnly;

TEST(NarrationTotals, BookWide) {
    const Census c = census(narrationTables());
    EXPECT_EQ(c.timelines, 140);
    EXPECT_EQ(c.ends(), 2065);
    // at() throws when an action is missing, which fails the test; the const census would not
    // allow operator[] anyway.
    EXPECT_EQ(c.timelinesBy.at(RAS), 132);
    EXPECT_EQ(c.endsBy.at(RAS), 1889);
    EXPECT_EQ(c.timelinesBy.at(R), 3);
    EXPECT_EQ(c.endsBy.at(R), 58);
    EXPECT_EQ(c.timelinesBy.at(SO), 5);
    EXPECT_EQ(c.endsBy.at(SO), 118);

    const auto& tables = narrationTables();
    // max_element returns the first of equals, and reading through the result needs at least one
    // timeline.
    auto most = std::max_element(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
        return a.segmentEnds.size() < b.segmentEnds.size();
    });
    auto latest = std::max_element(tables.begin(), tables.end(), [](const auto& a, const auto& b) {
        // back() needs a non-empty list, so this relies on every timeline having at least one end.
        return a.segmentEnds.back() < b.segmentEnds.back();
    });
    EXPECT_EQ(most->name, "snd_Hurufe_Tahazzi");
    EXPECT_EQ(most->segmentEnds.size(), 44u);
    EXPECT_EQ(latest->name, "sndPics");
    EXPECT_EQ(latest->segmentEnds.back(), 8739);
}

TEST(NarrationTotals, PerGroupCountsOfTimelinesAndEnds) {
    struct Case {
        const char* group;
        Group tables;
        int timelines;
        std::map<EndAction, int> timelinesBy, endsBy;
    };
    // The groups add up to the book-wide figures: 29 + 7 + 15 + 36 + 29 + 22 + 2 = 140 timelines,
    // and 360 + 249 + 358 + 342 + 425 + 275 + 56 = 2065 ends. A timeline moved between groups
    // changes two cases here and leaves the book-wide test as it was.
    const Case cases[] = {
        {"letters", letterTimelines, 29, {{RAS, 28}, {R, 1}}, {{RAS, 346}, {R, 14}}},
        {"alphabet and marks", alphabetTimelines, 7, {{RAS, 7}}, {{RAS, 249}}},
        {"topics", topicTimelines, 15, {{RAS, 10}, {R, 1}, {SO, 4}}, {{RAS, 237}, {R, 16}, {SO, 105}}},
        {"numbered, first", firstNumberedTimelines, 36, {{RAS, 35}, {SO, 1}}, {{RAS, 329}, {SO, 13}}},
        {"numbered, second", secondNumberedTimelines, 29, {{RAS, 29}}, {{RAS, 425}}},
        {"78 to 99", pagedTimelines, 22, {{RAS, 22}}, {{RAS, 275}}},
        {"page 11", page11Timelines, 2, {{RAS, 1}, {R, 1}}, {{RAS, 28}, {R, 28}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        const Census got = census(c.tables());
        EXPECT_EQ(got.timelines, c.timelines);
        EXPECT_EQ(got.timelinesBy, c.timelinesBy);
        EXPECT_EQ(got.endsBy, c.endsBy);
    }
}

TEST(NarrationTotals, LetterTimelinesSpanFiftyNineTo409FramesAndAverage135) {
    // Spans rather than gaps, so first segments count too: the longest, 409, is segment 1 of
    // snBBBB, which ends at frame 410.
    const auto s = all(letterTimelines(), spans);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), 59);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 409);
    long sum = 0;
    for (int v : s) sum += v;
    // The cast comes before the division, which keeps the fraction; the tolerance accepts averages
    // from 134.5 to 135.5.
    EXPECT_NEAR(static_cast<double>(sum) / s.size(), 135.0, 0.5);
    const NarrationTable* kaaf = findNarrationTable("sndKaaf");
    // ASSERT rather than EXPECT, because the next check dereferences the pointer.
    ASSERT_NE(kaaf, nullptr);
    EXPECT_EQ(gaps(*kaaf)[7], 59) << "the shortest stretch lies between ends 8 and 9 of sndKaaf";
}

TEST(NarrationTotals, GapsAndFirstEndsStayInsideEachGroupsBounds) {
    struct Case {
        const char* group;
        Group tables;
        int minGap, maxGap, earliestFirst, latestFirst;
    };
    const Case cases[] = {
        {"alphabet and marks", alphabetTimelines, 59, 627, 91, 181},
        {"topics", topicTimelines, 95, 292, 130, 188},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        // Gaps leave out the stretch before the first end, which is why first ends have bounds of
        // their own below.
        const auto g = all(c.tables(), gaps);
        EXPECT_EQ(*std::min_element(g.begin(), g.end()), c.minGap);
        EXPECT_EQ(*std::max_element(g.begin(), g.end()), c.maxGap);
        // The starting values lie outside the range of real frames, so the first timeline replaces
        // both.
        int earliest = 1 << 30, latest = 0;
        for (const auto& t : c.tables()) {
            earliest = std::min(earliest, t.segmentEnds.front());
            latest = std::max(latest, t.segmentEnds.front());
        }
        EXPECT_EQ(earliest, c.earliestFirst);
        EXPECT_EQ(latest, c.latestFirst);
    }
}

TEST(NarrationTotals, AlphabetTimelinesShareAtMostTwoEndsWithAnyOther) {
    for (const auto& mine : alphabetTimelines()) {
        const std::set<int> ends(mine.segmentEnds.begin(), mine.segmentEnds.end());
        for (const auto& other : narrationTables()) {
            // A timeline shares all its ends with itself, so it is skipped by name.
            if (other.name == mine.name) continue;
            int shared = 0;
            for (int e : other.segmentEnds) shared += ends.count(e) ? 1 : 0;
            EXPECT_LE(shared, 2) << mine.name << " and " << other.name;
        }
    }
}

TEST(NarrationTotals, FirstNumberedGroup) {
    const auto& group = firstNumberedTimelines();
    std::map<int, int> bySegments;
    int earliestFirst = 1 << 30, latestLast = 0;
    for (const auto& t : group) {
        ++bySegments[static_cast<int>(t.segmentEnds.size())];
        earliestFirst = std::min(earliestFirst, t.segmentEnds.front());
        latestLast = std::max(latestLast, t.segmentEnds.back());
    }
    // Segment count to number of timelines. The right-hand numbers add up to the group's 36
    // timelines, and each count times its number adds up to its 342 ends.
    const std::map<int, int> expected{{4, 4}, {5, 5}, {6, 8}, {7, 5}, {12, 1}, {13, 3}, {16, 3}, {17, 7}};
    EXPECT_EQ(bySegments, expected);
    EXPECT_EQ(earliestFirst, 62);
    EXPECT_EQ(latestLast, 2599);
    const auto s = all(group, spans);
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), 60);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 518);
    const auto* pair = findNarrationTable("snd10Combinedwo");
    ASSERT_NE(pair, nullptr);
    // Index 11 is the step from end 12 to end 13: 2599 - 2081 = 518.
    EXPECT_EQ(gaps(*pair)[11], 518) << "the longest stretch is the pair's 12th to 13th end";
}

TEST(NarrationTotals, SecondNumberedGroup) {
    const auto& group = secondNumberedTimelines();
    // 99 only has to exceed the smallest count in the group. The type is size_t because std::min
    // and std::max need both arguments of one type, and size() returns that.
    std::size_t fewest = 99, most = 0;
    int earliestFirst = 1 << 30, latestFirst = 0, earliestLast = 1 << 30, latestLast = 0;
    for (const auto& t : group) {
        fewest = std::min(fewest, t.segmentEnds.size());
        most = std::max(most, t.segmentEnds.size());
        earliestFirst = std::min(earliestFirst, t.segmentEnds.front());
        latestFirst = std::max(latestFirst, t.segmentEnds.front());
        earliestLast = std::min(earliestLast, t.segmentEnds.back());
        latestLast = std::max(latestLast, t.segmentEnds.back());
    }
    EXPECT_EQ(fewest, 7u);
    EXPECT_EQ(most, 36u);
    EXPECT_EQ(earliestFirst, 5);
    EXPECT_EQ(latestFirst, 295);
    EXPECT_EQ(earliestLast, 1139);
    EXPECT_EQ(latestLast, 5362);

    // The four spans over 400 frames, and nothing else that long.
    std::set<std::pair<std::string_view, int>> over400;  // (timeline, segment)
    std::vector<int> s;
    for (const auto& t : group) {
        const auto v = spans(t);
        // k counts from 0 and the book counts segments from 1, hence the + 1 on insertion. For
        // snd23 the last span is 1820 - 1161 = 659, stored as segment 13.
        for (std::size_t k = 0; k < v.size(); ++k)
            if (v[k] > 400) over400.insert({t.name, static_cast<int>(k) + 1});
        s.insert(s.end(), v.begin(), v.end());
    }
    const std::set<std::pair<std::string_view, int>> expected{{"snd23", 13}, {"snd77", 2}, {"snd63", 4}, {"snd18", 17}};
    EXPECT_EQ(over400, expected);
    // The checks below read the shortest, the next two, the median and the longest by position, so
    // they need sorted order.
    std::sort(s.begin(), s.end());
    // Stops the test before any indexing if the count is off. With 425 spans, index 212 is the
    // exact middle, with 212 spans on either side.
    ASSERT_EQ(s.size(), 425u);
    EXPECT_EQ(s.front(), 4) << "segment 1 of snd46, frames 2 to 5";
    EXPECT_EQ(s[1], 83) << "the next shortest, segment 7 of snd23";
    EXPECT_GT(s[2], 83) << "no other span as short";
    EXPECT_EQ(s.back(), 659);
    EXPECT_EQ(s[s.size() / 2], 126) << "the median span";
    // The limits are uneven on purpose of the counts: a span of exactly 100 is left out here,
    // while one of exactly 200 is counted in the next check.
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](int v) { return v < 100; }), 16);
    EXPECT_EQ(std::count_if(s.begin(), s.end(), [](int v) { return v >= 200; }), 35);
}

TEST(NarrationTotals, TimelinesSeventyEightToNinetyNine) {
    const auto& group = pagedTimelines();
    std::size_t fewest = 99, most = 0;
    int highest = 0;
    for (const auto& t : group) {
        fewest = std::min(fewest, t.segmentEnds.size());
        most = std::max(most, t.segmentEnds.size());
        highest = std::max(highest, t.segmentEnds.back());
    }
    EXPECT_EQ(fewest, 6u);
    EXPECT_EQ(most, 20u);
    EXPECT_EQ(highest, 2232);
    const auto s = all(group, spans);
    // The 79 is segment 5 of snd82_1345, 448 - 369; the 182 below is segment 5 of snd96_1401, 840
    // - 658.
    EXPECT_EQ(*std::min_element(s.begin(), s.end()), 79);
    EXPECT_EQ(*std::max_element(s.begin(), s.end()), 182);
}

// Equal end lists mark a companion pair and nothing else.
TEST(NarrationTotals, OnlyCompanionPairsShareAnEndList) {
    // Using the whole list as the key brings timelines together only when every end matches.
    // Companions whose ends differ, such as sndMatramask2 and sndMatramask2indi, land under
    // separate keys and are not tested here.
    std::map<std::vector<int>, std::vector<const NarrationTable*>> byEnds;
    for (const auto& t : narrationTables()) byEnds[t.segmentEnds].push_back(&t);
    for (const auto& [ends, holders] : byEnds) {
        if (holders.size() == 1) continue;
        // A third holder ends the test here, since the two checks below compare exactly two and
        // must hold in both directions.
        ASSERT_EQ(holders.size(), 2u) << holders[0]->name;
        EXPECT_EQ(holders[0]->companion, holders[1]->name);
        EXPECT_EQ(holders[1]->companion, holders[0]->name);
    }
}

}  // namespace
