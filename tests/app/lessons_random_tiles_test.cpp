// The page of random letter tiles: each showing deals its tiles distinct letters at random, and
// a tap on a tile narrates the letter it shows.
#include <algorithm>
#include <memory>
#include <random>
#include <set>

#include "app/lessons/random_tiles_page.h"
#include "lessons_fixture.h"

namespace app::testing {
namespace {

constexpr int kPage = 7;

class RandomTilesTest : public LessonsTest {
protected:
    rt::Container& tiles() { return dynamic_cast<rt::Container&>(h->get("mcCon.clip.mcRandomAlim")); }
    lessons::NarrationTimeline& narration() { return timeline("mcCon.mcSound1"); }
    std::vector<int> arrangement() {
        std::vector<int> letters;
        for (auto& c : tiles().children())
            if (auto* tile = dynamic_cast<rt::Clip*>(c.get())) letters.push_back(tile->currentFrame());
        return letters;
    }
};

TEST_F(RandomTilesTest, ThirtySevenTilesShowEveryLetterOnceInANewOrderEachShowing) {
    showPage(kPage);
    ASSERT_EQ(tiles().numChildren(), lessons::RandomTilesPage::LETTERS);
    const std::vector<int> first = arrangement();
    std::vector<int> sorted = first;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 1; k <= 37; ++k) EXPECT_EQ(sorted[k - 1], k);

    h->tap("btnNext");
    h->tap("btnPrev");
    ASSERT_EQ(page(), kPage);
    const std::vector<int> second = arrangement();
    EXPECT_EQ(std::set<int>(second.begin(), second.end()).size(), 37u);
    EXPECT_NE(first, second) << "a new draw each time the page is shown";
}

TEST_F(RandomTilesTest, ATapOnATileNarratesItsLetterAndRepeatsIt) {
    showPage(kPage);
    auto& t = narration();
    for (int i = 1; i <= 3; ++i) {
        const std::string path = "mcCon.clip.mcRandomAlim.tile" + std::to_string(i);
        const int k = dynamic_cast<rt::Clip&>(h->get(path)).currentFrame();
        SCOPED_TRACE("tile " + std::to_string(i) + " shows letter " + std::to_string(k));
        const size_t silences = stopAlls();
        ASSERT_TRUE(h->tap(path));
        EXPECT_EQ(stopAlls(), silences + 1);
        EXPECT_EQ(Tarvel::FRAME_STR, "_" + std::to_string(k));
        EXPECT_EQ(t.currentFrame(), labelOf(t, k));
        EXPECT_EQ(h->audio().playing(), std::vector<std::string>{sound(t, k)});
        EXPECT_EQ(dynamic_cast<rt::Clip&>(h->get(path)).currentFrame(), k) << "a tap does not move the tile";
        runTo(t, endOf(t, k));
        EXPECT_EQ(t.currentFrame(), labelOf(t, k)) << "repeats after silence";
    }
    // The page's item buttons play on the same timeline.
    tapItem(40);
    EXPECT_EQ(t.currentFrame(), labelOf(t, 40));
    EXPECT_EQ(Tarvel::FRAME_STR, "_40");
}

// A tiles container with a child that is no clip and more than 37 children: the odd child uses
// up a letter, and the children after the 37th keep their authored frame and take no tap.
TEST_F(RandomTilesTest, ChildrenBeyondThePoolKeepTheirFrameAndTakeNoTap) {
    showPage(kPage);
    auto page = library()->create("mcAllCharsRandom");
    auto& holder = *dynamic_cast<rt::Container*>(page.get())->child<rt::Container>("mcRandomAlim");
    holder.addChildAt(std::make_shared<rt::Shape>(), 3);
    for (int extra = 1; extra <= 2; ++extra) {
        auto tile = std::dynamic_pointer_cast<rt::Clip>(library()->create("LetterTile"));
        tile->gotoAndStop(9);
        tile->setName("extra" + std::to_string(extra));
        tile->setPosition(300, 150 * extra);
        holder.addChild(tile);
    }
    ASSERT_EQ(holder.numChildren(), 40);
    con().removeChild(con().getChildByName("clip"));
    page->setName("clip");
    con().addChild(page);
    h->advanceFrames(1);  // its set-up runs at the next tick

    std::set<int> dealt;
    for (int i = 0; i < holder.numChildren(); ++i) {
        auto* tile = dynamic_cast<rt::Clip*>(holder.getChildAt(i));
        if (!tile) continue;
        if (i < 37) {
            dealt.insert(tile->currentFrame());
            EXPECT_EQ(tile->listenerCount(rt::events::TOUCH_TAP), 1u) << i;
        } else {
            EXPECT_EQ(tile->listenerCount(rt::events::TOUCH_TAP), 0u) << i;
        }
    }
    EXPECT_EQ(dealt.size(), 36u) << "36 tiles, 36 distinct letters; the shape took the 37th";
    EXPECT_EQ(dynamic_cast<rt::Clip&>(*holder.getChildByName("extra1")).currentFrame(), 9);

    const std::string before = Tarvel::FRAME_STR;
    h->audio().clearLog();
    ASSERT_TRUE(h->tap("mcCon.clip.mcRandomAlim.extra2"));
    EXPECT_TRUE(h->audio().started().empty());
    EXPECT_EQ(Tarvel::FRAME_STR, before);
}

// Ten tiles: ten distinct letters at each showing, every letter as likely as any other on
// every tile.
TEST_F(RandomTilesTest, TenTilesShowTenDistinctLettersDrawnEvenlyFromAll) {
    showPage(kPage);
    auto saved = lessons::RandomTilesPage::uniform();
    auto engine = std::make_shared<std::mt19937>(11);
    lessons::RandomTilesPage::uniform() = [engine] { return std::uniform_real_distribution<double>(0, 1)(*engine); };
    constexpr int kTiles = 10, kShowings = 370;
    std::vector<std::vector<int>> seen(kTiles, std::vector<int>(38, 0));
    for (int showing = 0; showing < kShowings; ++showing) {
        auto page = library()->create("mcAllCharsRandom");
        auto& holder = *dynamic_cast<rt::Container*>(page.get())->child<rt::Container>("mcRandomAlim");
        while (holder.numChildren() > kTiles) holder.removeChildAt(holder.numChildren() - 1);
        con().removeChild(con().getChildByName("clip"));
        page->setName("clip");
        con().addChild(page);
        h->advanceFrames(1);
        std::set<int> letters;
        for (int i = 0; i < kTiles; ++i) {
            const int k = dynamic_cast<rt::Clip&>(*holder.getChildAt(i)).currentFrame();
            ASSERT_GE(k, 1);
            ASSERT_LE(k, 37);
            letters.insert(k);
            ++seen[i][k];
        }
        ASSERT_EQ(letters.size(), static_cast<size_t>(kTiles)) << "showing " << showing;
    }
    lessons::RandomTilesPage::uniform() = saved;
    // 10 showings of each letter expected on each tile; a tile that never shows a letter, or
    // shows one four times as often as it should, is drawn from a skewed pool.
    for (int i = 0; i < kTiles; ++i)
        for (int k = 1; k <= 37; ++k) {
            EXPECT_GT(seen[i][k], 0) << "tile " << i << " never shows letter " << k;
            EXPECT_LT(seen[i][k], 40) << "tile " << i << ", letter " << k;
        }
}

TEST(RandomRange, CoversBothEndsUniformly) {
    auto saved = lessons::RandomTilesPage::uniform();
    struct Case {
        double r;
        int min, max, expected;
    };
    for (const Case& c : {Case{0.0, 0, 36, 0}, Case{0.999999, 0, 36, 36}, Case{0.5, 1, 37, 19}, Case{0.0, 0, 0, 0},
                          Case{0.99, 0, 0, 0}, Case{1.0, 0, 36, 36}, Case{1.0, 0, 0, 0}}) {
        lessons::RandomTilesPage::uniform() = [r = c.r] { return r; };
        EXPECT_EQ(lessons::RandomTilesPage::randomRange(c.min, c.max), c.expected) << c.r;
    }
    lessons::RandomTilesPage::uniform() = saved;
}

}  // namespace
}  // namespace app::testing
