// The page-number dialog: what a parent types and what opens.
#include "app_fixture.h"

namespace app::testing {
namespace {

struct TypedCase {
    const char* name;
    std::string typed;
    bool enter;         // Enter instead of Go
    int opens;          // 0: nothing opens, the dialog stays open
    std::string shown;  // what the field holds afterwards
};
void PrintTo(const TypedCase& c, std::ostream* os) { *os << c.name; }

// Launches and opens the page-number dialog over the chapter list, as a parent would.
class PageDialogFixture : public AppTest {
protected:
    void openTheDialog() {
        launch();
        openBookAtChapterList();
        ASSERT_TRUE(h->tap("btnPage"));
        h->advanceMs(150);
    }
};

class PageDialogTest : public PageDialogFixture, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(PageDialogTest, OpensOnlyPagesOneTo173) {
    const auto& c = GetParam();
    openTheDialog();
    ASSERT_TRUE(shown("mcPageDialog"));
    EXPECT_EQ(dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtMax")).text(), "173");

    ASSERT_TRUE(h->tap("mcPageDialog.txtPage"));  // focus
    h->typeText(c.typed);
    auto& field = dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtPage"));
    EXPECT_EQ(field.text(), c.shown);
    size_t stopsBefore = stopAlls();
    if (c.enter)
        h->key(13);
    else
        h->tap("mcPageDialog.btnGo");

    EXPECT_EQ(page(), c.opens ? c.opens : 1);
    EXPECT_EQ(shown("mcPageDialog"), c.opens == 0);
    EXPECT_EQ(stopAlls() > stopsBefore, c.opens > 1) << "only a change of page stops sound";
    if (c.opens) {
        // The field keeps the number for the next showing.
        h->tap("btnPage");
        EXPECT_EQ(field.text(), c.shown);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, PageDialogTest,
                         ::testing::Values(TypedCase{"Empty", "", false, 0, ""}, TypedCase{"Zero", "0", false, 0, "0"},
                                           TypedCase{"LeadingZeros", "007", false, 7, "007"},
                                           TypedCase{"Seven", "7", false, 7, "7"},
                                           TypedCase{"LastPage", "173", false, 173, "173"},
                                           TypedCase{"PastTheEnd", "174", false, 0, "174"},
                                           TypedCase{"EnterOpens", "42", true, 42, "42"},
                                           TypedCase{"PageShownClosesOnly", "1", false, 1, "1"},
                                           TypedCase{"LettersAreNotTyped", "1a2-", false, 12, "12"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PageNumberParsing, AVeryLongNumberNeverOverflows) {
    const std::string huge(400, '9');
    EXPECT_EQ(PageDialog::parsePage(huge, 173), 174);
    EXPECT_EQ(PageDialog::parsePage("18446744073709551617", 173), 174);
    EXPECT_EQ(PageDialog::parsePage("000000000000000000000173", 173), 173);
    EXPECT_EQ(PageDialog::parsePage("", 173), 0);
}

class PageDialogLongInputTest : public PageDialogFixture {};

TEST_F(PageDialogLongInputTest, AVeryLongNumberOpensNothing) {
    openTheDialog();
    auto& field = dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtPage"));
    field.setText("99999999999999999999999999999999");  // longer than any field limit
    h->tap("mcPageDialog.btnGo");
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(shown("mcPageDialog"));
    tapPageDialogBackdrop();
    EXPECT_FALSE(shown("mcPageDialog"));
}

TEST_F(PageDialogLongInputTest, AVeryLongTypedNumberOpensNothingByEnter) {
    openTheDialog();
    ASSERT_TRUE(h->tap("mcPageDialog.txtPage"));
    const std::string typed = "1730000000000000000000000000000000000001";
    h->typeText(typed);
    auto& field = dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtPage"));
    ASSERT_FALSE(field.text().empty());
    EXPECT_EQ(typed.rfind(field.text(), 0), 0u) << "the field keeps the first digits it takes";
    ASSERT_GT(field.text().size(), 3u) << "long enough to name no page";
    h->key(13);
    EXPECT_EQ(page(), 1);
    EXPECT_TRUE(shown("mcPageDialog"));
}

// Only the shown dialog opens pages: once it has hidden itself, Enter opens nothing, also with
// book navigation off.
class PageDialogKeyboardTest : public PageDialogFixture {};

TEST_F(PageDialogKeyboardTest, EnterWhileTheDialogIsHiddenOpensNothing) {
    openTheDialog();
    ASSERT_TRUE(h->tap("mcPageDialog.txtPage"));
    h->typeText("4");
    h->key(13);
    ASSERT_EQ(page(), 4);
    ASSERT_FALSE(shown("mcPageDialog"));

    h->typeText("2");
    h->key(13);
    EXPECT_EQ(page(), 4) << "Go by the hidden dialog";

    // Closed by its background, then the alphabet choice turns book navigation off.
    h->tap("btnPage");
    tapPageDialogBackdrop();
    ASSERT_FALSE(shown("mcPageDialog"));
    h->key(13);
    EXPECT_EQ(page(), 4);
    h->tap("btnNext");
    ASSERT_EQ(page(), 5);
    goToPageByDialog(2);
    h->tap("btnBack");
    h->advanceMs(100);
    h->tap("mcSelectionForChildren.mcSelection1");
    h->advanceMs(100);
    ASSERT_EQ(h->get("btnNext").alpha(), 0);
    h->typeText("0");  // typed while the dialog is hidden
    h->key(13);
    EXPECT_EQ(page(), 2);
}

TEST_F(PageDialogKeyboardTest, TheShownDialogTakesTheKeyboardAtOnce) {
    openTheDialog();
    h->typeText("42");
    EXPECT_EQ(dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtPage")).text(), "42") << "no tap on the field first";
    h->key(13);
    EXPECT_EQ(page(), 42);
    // Hidden, the field hears nothing; shown again, it takes the keys once more.
    h->typeText("9");
    ASSERT_TRUE(h->tap("btnPage"));
    h->typeText("7");
    EXPECT_EQ(dynamic_cast<rt::TextField&>(h->get("mcPageDialog.txtPage")).text(), "427");
}

}  // namespace
}  // namespace app::testing
