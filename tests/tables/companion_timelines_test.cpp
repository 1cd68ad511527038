// Companion timelines: who pairs with whom, and how close their segment ends lie to the partner's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <stdexcept>

#include "tables/narration.h"

namespace {

using namespace tables;

const NarrationTable& get(std::string_view name) {
    const NarrationTable* t = findNarrationTable(name);
    if (!t) throw std::runtime_error("no timeline " + std::string(name));
    return *t;
}

// Replay and stop only occur on companions alone; every companion's partner replays after silence,
// has as many segments, and names it back.
TEST(CompanionTimelines, PointAtEachOtherWithEqualSegmentCounts) {
    std::set<std::string_view> companions;
    for (const auto& t : narrationTables()) {
        if (t.endAction == EndAction::ReplayAfterSilence) continue;
        SCOPED_TRACE(std::string(t.name));
        companions.insert(t.name);
        EXPECT_TRUE(t.secondCompanion.empty());
        const NarrationTable& partner = get(t.companion);
        EXPECT_EQ(partner.endAction, EndAction::ReplayAfterSilence);
        EXPECT_EQ(partner.segmentEnds.size(), t.segmentEnds.size());
        EXPECT_TRUE(partner.companion == t.name || partner.secondCompanion == t.name);
    }
    const std::set<std::string_view> expected{"sndDalDaalZaalIndi", "sndLikhaiIndi",      "snd10CombinedwoIndi",
                                              "sndDhvaniyaIndi",    "sndMatramask1indi2", "sndMatramask2indi",
                                              "sndMatramask2indi2", "snd9indi_462"};
    EXPECT_EQ(companions, expected);

    // A partner names only timelines that name it back.
    for (const auto& t : narrationTables()) {
        for (std::string_view c : {t.companion, t.secondCompanion}) {
            if (c.empty()) continue;
            const NarrationTable& other = get(c);
            EXPECT_TRUE(other.companion == t.name || other.secondCompanion == t.name) << t.name << " -> " << c;
        }
    }
}

// All but the two companions of sndMatramask2 end every segment on the partner's frame.
TEST(CompanionTimelines, SixLieOnTheirPartnersFrames) {
    for (std::string_view name : {"sndDalDaalZaalIndi", "sndLikhaiIndi", "snd10CombinedwoIndi", "sndDhvaniyaIndi",
                                  "sndMatramask1indi2", "snd9indi_462"}) {
        const NarrationTable& c = get(name);
        EXPECT_EQ(c.segmentEnds, get(c.companion).segmentEnds) << name;
    }
}

// The two companions of sndMatramask2 end every segment off the partner's frame: within 12 and within 59
// frames, the first after it at segment 1 only, the second at segments 1, 21 and 22.
TEST(CompanionTimelines, MatramaskTwoCompanionsLieNearTheirPartnersEnds) {
    const auto& partner = get("sndMatramask2").segmentEnds;
    struct Case {
        std::string_view name;
        int within;
        std::set<int> laterAt;  // segments the companion ends after the partner
    };
    for (const Case& c : {Case{"sndMatramask2indi", 12, {1}}, Case{"sndMatramask2indi2", 59, {1, 21, 22}}}) {
        SCOPED_TRACE(std::string(c.name));
        const auto& ends = get(c.name).segmentEnds;
        ASSERT_EQ(ends.size(), 22u);
        int widest = 0;
        for (std::size_t k = 0; k < ends.size(); ++k) {
            const int diff = ends[k] - partner[k];
            const int segment = static_cast<int>(k) + 1;
            EXPECT_NE(diff, 0) << "segment " << segment;
            EXPECT_EQ(diff > 0, c.laterAt.count(segment) == 1) << "segment " << segment;
            widest = std::max(widest, std::abs(diff));
        }
        EXPECT_EQ(widest, c.within);
    }

    const auto& one = get("sndMatramask2indi").segmentEnds;
    const auto& two = get("sndMatramask2indi2").segmentEnds;
    const std::set<int> differAt{8, 10, 11, 16, 17, 20, 21, 22};
    for (int segment = 1; segment <= 22; ++segment)
        EXPECT_EQ(one[segment - 1] != two[segment - 1], differAt.count(segment) == 1) << "segment " << segment;
}

}  // namespace
