// The narrated item's card: it shows while the item is narrated and is gone before the segment
// holds its end or starts again, so the items under it are never hidden for the whole repeat.
#include "lessons_fixture.h"

namespace app::testing {
namespace {

class NarrationCardTest : public LessonsTest {};

// Page 4 (the container's timeline, whose card stands over the fourth row) and page 29 (a page's
// own timeline, whose card stands under the title).
struct CardCase {
    int page;
    std::string timelinePath;
    int item;
};
const CardCase kCards[] = {{4, "mcCon.mcSound1", 7}, {29, "mcCon.clip.mcSound1", 2}};

TEST_F(NarrationCardTest, IsShownWhileNarratingAndGoneBeforeTheSegmentHoldsOrRepeats) {
    for (const auto& c : kCards) {
        SCOPED_TRACE("page " + std::to_string(c.page));
        showPage(c.page);
        auto& t = timeline(c.timelinePath);
        setLooping(false);
        tapItem(c.item);
        h->advanceFrames(8);
        EXPECT_GT(t.numChildren(), 0) << "the card shows while the item is narrated";
        runTo(t, endOf(t, c.item));
        EXPECT_FALSE(t.isPlaying()) << "looping off: the segment holds its end";
        EXPECT_EQ(t.numChildren(), 0) << "the card still stands over the page where the segment rests";

        setLooping(true);
        tapItem(c.item);
        runTo(t, endOf(t, c.item) - 1);
        EXPECT_EQ(t.numChildren(), 0) << "the card stands over the page for the whole segment";
        h->advanceFrames(2);
        EXPECT_EQ(t.currentFrame(), labelOf(t, c.item) + 1) << "the segment starts again";
        EXPECT_GT(t.numChildren(), 0) << "and its card with it";
    }
}

}  // namespace
}  // namespace app::testing
