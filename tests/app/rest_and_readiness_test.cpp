// The app at rest lets a real loop sleep, and a narrated page readies its sounds when it is
// entered, before a child taps anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "lessons_fixture.h"

namespace app::testing {
namespace {

class TitleRestTest : public AppTest {};

TEST_F(TitleRestTest, TheTitleScreenLeftAloneLetsTheLoopSleepUntilInput) {
    launch();
    h->advanceMs(3000);
    EXPECT_TRUE(std::isinf(h->rt().nextWake())) << "a delay or a tick is still due at " << h->rt().nextWake();
}

class ReadinessTest : public LessonsTest {};

TEST_F(ReadinessTest, EnteringAPageReadiesTheSoundsItsItemsPlay) {
    size_t asked = h->audio().prepared().size();
    showPage(4);
    std::vector<std::string> readied(h->audio().prepared().begin() + static_cast<long>(asked),
                                     h->audio().prepared().end());
    auto& t = timeline("mcCon.mcSound1");
    for (int k : {1, 5})
        EXPECT_NE(std::find(readied.begin(), readied.end(), sound(t, k)), readied.end()) << sound(t, k);
    tapItem(5);
    ASSERT_FALSE(h->audio().started().empty());
    EXPECT_EQ(h->audio().started().front(), sound(t, 5));
    h->advanceFrames(1);
    EXPECT_EQ(h->rt().nextWake(), h->rt().nextDue()) << "the loop wakes at each tick while the narration plays";
}

}  // namespace
}  // namespace app::testing
