// The pen pickers: each entry writes its value to the app-wide pen and alone carries the mark;
// the two pickers are independent and a new page's pickers start unmarked.
#include "writing_fixture.h"

namespace app::testing {
namespace {

class WritingPickersTest : public WritingTest {
protected:
    // Which entries of a picker carry a filter, as their numbers ("" when none).
    std::string marked(const std::string& picker, const std::string& entry, int count) {
        std::string out;
        for (int k = 1; k <= count; ++k) {
            auto& filters = h->get(pagePath(picker + "." + entry + std::to_string(k))).filters();
            if (filters.empty()) continue;
            EXPECT_EQ(filters.size(), 1u);
            const rt::DropShadow plain;
            EXPECT_EQ(filters[0].distance, plain.distance);
            EXPECT_EQ(filters[0].angleDeg, plain.angleDeg);
            EXPECT_EQ(filters[0].color, plain.color);
            out += std::to_string(k);
        }
        return out;
    }
    std::string colorMarks() { return marked("mcColors", "mc_color", 8); }
    std::string widthMarks() { return marked("mcLinesCon", "mcLine", 3); }
};

TEST_F(WritingPickersTest, EachSwatchWritesItsColourAndAloneCarriesTheMark) {
    openPage(13, 0);  // the pickers work before the page wires its canvas
    EXPECT_EQ(colorMarks(), "");
    EXPECT_EQ(widthMarks(), "");
    ASSERT_TRUE(h->tap(pagePath("mcLinesCon.mcLine2")));
    const uint32_t colors[] = {0x00CC00, 0xFF0000, 0xF59B13, 0x0000FF, 0xCC00FF, 0x6633CC, 0x87ABEE, 0x974B00};
    for (int k : {6, 1, 2, 3, 4, 5, 7, 8, 8}) {  // 6 first: the start colour; 8 twice
        SCOPED_TRACE(k);
        ASSERT_TRUE(h->tap(pagePath("mcColors.mc_color" + std::to_string(k))));
        EXPECT_EQ(Tarvel::iColor, colors[k - 1]);
        EXPECT_EQ(colorMarks(), std::to_string(k));
        EXPECT_EQ(Tarvel::iLine, 25);
        EXPECT_EQ(widthMarks(), "2");
    }
}

TEST_F(WritingPickersTest, EachWidthEntryWritesItsWidthAndAloneCarriesTheMark) {
    openPage(3, 0);  // the all-letters page carries the same pickers
    ASSERT_TRUE(h->tap(pagePath("mcColors.mc_color7")));
    const int widths[] = {15, 25, 35};
    for (int k : {3, 1, 2, 2}) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(h->tap(pagePath("mcLinesCon.mcLine" + std::to_string(k))));
        EXPECT_EQ(Tarvel::iLine, widths[k - 1]);
        EXPECT_EQ(widthMarks(), std::to_string(k));
        EXPECT_EQ(Tarvel::iColor, 0x87ABEEu);
        EXPECT_EQ(colorMarks(), "7");
    }
}

TEST_F(WritingPickersTest, ThePenOutlivesThePageWhoseMarksDoNot) {
    openPage(13);
    ASSERT_TRUE(h->tap(pagePath("mcColors.mc_color5")));
    ASSERT_TRUE(h->tap(pagePath("mcLinesCon.mcLine1")));
    openPage(21);
    EXPECT_EQ(colorMarks(), "");
    EXPECT_EQ(widthMarks(), "");
    stroke({{10, 10}, {20, 20}});
    EXPECT_EQ(ink(), (std::vector<std::string>{"M 10,10", "S 15 #CC00FF 1", "L 20,20"}));
    // A change of item leaves the pen and the marks as they were.
    ASSERT_TRUE(h->tap(pagePath("mcColors.mc_color3")));
    ASSERT_TRUE(h->tap(pagePath("topScroller.btn4")));
    EXPECT_EQ(writingPage().currentFrame(), 4);
    EXPECT_EQ(Tarvel::iColor, 0xF59B13u);
    EXPECT_EQ(colorMarks(), "3");
}

}  // namespace
}  // namespace app::testing
