// The page container: every page's entry, which pages scroll, and dragging a page.
#include "app_fixture.h"

#include "app/book/hidden_in_urdu.h"
#include "app/book/page_container.h"
#include "app/book/self_setting_label.h"

namespace app::testing {
namespace {

class PageContainerTest : public AppTest {
protected:
    void SetUp() override {
        launch();
        openBookAtChapterList();
    }
    PageContainer& container() { return dynamic_cast<PageContainer&>(con()); }
    // Drags the finger up by `dy` from the middle of the page and lets the fling settle.
    void dragUp(double dy) {
        rt::Point from{375, 700};
        h->drag(from, rt::Point{from.x, from.y - dy}, 8);
        h->advanceMs(1500);
    }
    template <class T>
    std::vector<T*> all(rt::DisplayObject& from) {
        std::vector<T*> found;
        if (auto* t = dynamic_cast<T*>(&from)) found.push_back(t);
        if (auto* c = dynamic_cast<rt::Container*>(&from))
            for (auto& child : c->children()) {
                auto more = all<T>(*child);
                found.insert(found.end(), more.begin(), more.end());
            }
        return found;
    }
};

// Walks the whole book: each entry stops all sound and refreshes the page number; 50 ms later
// the 133 scrolling pages have handed their content to the scroller, the 40 fixed pages never.
TEST_F(PageContainerTest, EveryPageEntryFollowsItsKind) {
    int scrolling = 0;
    for (int p = 1; p <= 173; ++p) {
        SCOPED_TRACE(p);
        if (p > 1) {
            size_t stops = stopAlls();
            h->tap("btnNext");
            ASSERT_EQ(page(), p);
            EXPECT_GT(stopAlls(), stops);
        }
        EXPECT_EQ(dynamic_cast<rt::TextField&>(h->get("txtPage")).text(), Tarvel::getPageNumber(p));
        rt::DisplayObject* before = container().scroller() ? container().scroller()->content() : nullptr;
        h->advanceMs(60);
        rt::DisplayObject* content = container().getChildByName("clip");
        if (PageContainer::isFixedPage(p)) {
            EXPECT_EQ(content, nullptr) << "fixed pages carry no clip";
            EXPECT_EQ(container().scroller() ? container().scroller()->content() : nullptr, before);
        } else {
            ++scrolling;
            ASSERT_NE(content, nullptr);
            ASSERT_NE(container().scroller(), nullptr);
            EXPECT_EQ(container().scroller()->content(), content);
        }
    }
    EXPECT_EQ(scrolling, 133);
}

TEST_F(PageContainerTest, ATallPageScrollsRestsInBoundsAndShowsFromTheTopWhenEnteredAgain) {
    // Find a scrolling page whose content is taller than the 1100 visible pixels.
    int tall = 0;
    for (int p = 4; p <= 172 && !tall; ++p) {
        if (PageContainer::isFixedPage(p)) continue;
        goToPageByDialog(p);
        h->advanceMs(60);
        if (container().scroller() && container().scroller()->minPosition() < -200) tall = p;
    }
    if (!tall) GTEST_SKIP() << "no page of the book is taller than its visible area";
    rt::DisplayObject& content = h->get("mcCon.clip");
    dragUp(150);
    const double scrolled = content.y();
    EXPECT_LT(scrolled, -50);
    EXPECT_GE(scrolled, container().scroller()->minPosition());
    EXPECT_FALSE(container().pressed()) << "the release cleared the pressed flag";

    // A press that moves less than the 10-pixel hold area scrolls nothing.
    h->drag(rt::Point{375, 700}, rt::Point{375, 694}, 3);
    h->advanceMs(1000);
    EXPECT_DOUBLE_EQ(content.y(), scrolled);

    h->tap("btnNext");
    h->tap("btnPrev");
    h->advanceMs(60);
    EXPECT_EQ(page(), tall);
    EXPECT_DOUBLE_EQ(h->get("mcCon.clip").y(), 0);
}

TEST_F(PageContainerTest, APageIsSeenAndTouchedOnlyBetweenTheBars) {
    // Page 44 is far taller than the view; scrolled halfway, its cards pass under both bars.
    goToPageByDialog(44);
    h->advanceMs(60);
    ASSERT_LT(container().scroller()->minPosition(), -400);
    dragUp(400);
    ASSERT_LT(h->get("mcCon.clip").y(), -200);
    auto inPage = [&](rt::Point p) {
        for (rt::DisplayObject* t = h->rt().stage().hitTarget(p); t; t = t->parent())
            if (t == &con()) return true;
        return false;
    };
    // Points on the bars between their buttons, then just inside the view.
    for (rt::Point p : {rt::Point{230, 50}, rt::Point{520, 50}, rt::Point{240, 1260}, rt::Point{375, 1320}})
        EXPECT_FALSE(inPage(p)) << p.x << "," << p.y;
    for (rt::Point p : {rt::Point{200, 110}, rt::Point{200, 1190}}) EXPECT_TRUE(inPage(p)) << p.x << "," << p.y;
}

TEST_F(PageContainerTest, AFixedPageNeverMovesUnderTheFinger) {
    goToPageByDialog(4);  // a scrolling page, dragged first
    h->advanceMs(60);
    dragUp(100);
    goToPageByDialog(13);
    h->advanceMs(60);
    ASSERT_EQ(page(), 13);
    auto* content = h->find("mcCon.mcPage");
    ASSERT_NE(content, nullptr);
    const double y = content->y();
    dragUp(300);
    EXPECT_DOUBLE_EQ(content->y(), y);
    EXPECT_DOUBLE_EQ(con().y(), 100) << "the container itself never moves";
}

TEST_F(PageContainerTest, AReleaseAnywhereClearsThePressedFlag) {
    goToPageByDialog(4);
    h->advanceMs(60);
    h->press(rt::Point{375, 700});
    ASSERT_TRUE(container().pressed());
    h->release(rt::Point{40, 40});  // over the Back button's bar
    EXPECT_FALSE(container().pressed());
}

struct LabelCase {
    const char* button;
    const char* code;
    bool hiddenInUrduShown;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.button; }

class LabelClipTest : public PageContainerTest, public ::testing::WithParamInterface<LabelCase> {
protected:
    void SetUp() override {}
};

TEST_P(LabelClipTest, PageLabelsTakeTheLanguageOnTheirFirstFrame) {
    const auto& c = GetParam();
    launch();
    h->tap(std::string("mcLang.") + c.button);
    openBookAtChapterList();
    goToPageByDialog(173);
    auto self = all<SelfSettingLabel>(con());
    auto hidden = all<HiddenInUrdu>(con());
    ASSERT_FALSE(hidden.empty()) << "page 173 carries a text hidden in Urdu";
    ASSERT_GE(self.size(), 2u) << "the bookmark list's border and the page's label";
    for (auto* label : self) EXPECT_EQ(label->currentFrameLabel(), c.code);
    for (auto* text : hidden) EXPECT_EQ(text->visible(), c.hiddenInUrduShown);
}

INSTANTIATE_TEST_SUITE_P(Languages, LabelClipTest,
                         ::testing::Values(LabelCase{"btnUrdu", "ur", false}, LabelCase{"btnEnglish", "en", true},
                                           LabelCase{"btnHindi", "hi", true}),
                         [](const auto& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace app::testing
