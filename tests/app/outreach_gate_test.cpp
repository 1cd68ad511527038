// The parental gate's check: the typed text read as a number, against the product shown.
#include "outreach_fixture.h"

namespace app::testing {
namespace {

class OutreachGateTest : public OutreachTest {};

struct AnswerCase {
    int first, second;
    std::string text;  // set as code would, so past the field's typing limit too
    bool opens;
};

TEST_F(OutreachGateTest, TheAnswerPassesOnlyWhenItIsTheProduct) {
    const std::vector<AnswerCase> cases = {
        {3, 4, "12", true},
        {3, 4, "012", true},
        {3, 4, "21", false},
        {3, 4, "", false},
        {3, 4, " ", false},
        {3, 4, "1 2", false},
        {0, 7, "", false},  // empty never passes, not even when the product is 0
        {0, 7, "0", true},
        {7, 0, "00", true},
        {10, 10, "100", true},
        {10, 10, "1000", false},
        {0, 0, "101", false},
        // Far too long for any integer: read without overflow, and it fails.
        {0, 0, "99999999999999999999999999", false},
        {10, 10, "4294967396", false},  // 100 more than 2^32: must not wrap round to 100
        {0, 5, "0000000000000000000000000000", true},
    };
    launch();
    auto gatePtr = library()->createAs<ParentalGate>("mcParenalControl_983");
    ASSERT_TRUE(gatePtr);
    ParentalGate& gate = *gatePtr;
    doc().addChild(gatePtr);
    h->advanceFrames(1);
    ASSERT_FALSE(gate.visible()) << "hidden by its first frame";
    Tarvel::USER_URL = "https://example.org/apps";

    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " x " + std::to_string(c.second) + " answered \"" + c.text + "\"");
        GateNumbers numbers({c.first, c.second});
        gate.show();
        EXPECT_EQ(gate.randomRounded1, c.first);
        EXPECT_EQ(gate.randomRounded2, c.second);
        field(gate, "txt3").setText(c.text);
        size_t before = opened().size();
        tapOn(gate, "mcSubmit");
        EXPECT_EQ(opened().size() - before, c.opens ? 1u : 0u);
        EXPECT_EQ(gate.visible(), !c.opens);
        if (!c.opens) {
            EXPECT_EQ(field(gate, "txt3").text(), c.text);
            EXPECT_EQ(gate.randomRounded1, c.first) << "a wrong answer keeps the numbers";
        }
        gate.closeHandler();
    }
}

TEST_F(OutreachGateTest, TheFieldTakesDigitsOnlyAndTheDrawsCoverZeroToTen) {
    launch();
    auto gatePtr = library()->createAs<ParentalGate>("mcParenalControl_983");
    doc().addChild(gatePtr);
    h->advanceFrames(1);
    ParentalGate& gate = *gatePtr;
    gate.show();
    tapOn(field(gate, "txt3"));
    h->typeText("1a-2 ");
    EXPECT_EQ(field(gate, "txt3").text(), "12");

    // A seeded source gives every number from 0 to 10 and none outside.
    ParentalGate::setRandomSource(ParentalGate::seededSource(7));
    std::vector<int> seen(11, 0);
    for (int i = 0; i < 600; ++i) {
        gate.noHandler();
        for (int n : {gate.randomRounded1, gate.randomRounded2}) {
            ASSERT_GE(n, 0);
            ASSERT_LE(n, 10);
            ++seen[n];
        }
    }
    for (int n = 0; n <= 10; ++n) EXPECT_GT(seen[n], 0) << n;
    EXPECT_EQ(field(gate, "txt1").text(), std::to_string(gate.randomRounded1));
    EXPECT_EQ(field(gate, "txt2").text(), std::to_string(gate.randomRounded2));

    // A source that rounds up to 1.0 still gives 10 at most.
    ParentalGate::setRandomSource([] { return 1.0; });
    gate.noHandler();
    EXPECT_EQ(gate.randomRounded1, 10);
}

TEST_F(OutreachGateTest, AShownGateTakesTheAnswerFromTheKeyboardAndEnterSubmits) {
    launch();
    auto gatePtr = library()->createAs<ParentalGate>("mcParenalControl_983");
    doc().addChild(gatePtr);
    h->advanceFrames(1);
    ParentalGate& gate = *gatePtr;
    Tarvel::USER_URL = "https://example.org/apps";
    GateNumbers numbers({3, 4, 2, 5});
    gate.show();
    h->typeText("11");
    EXPECT_EQ(field(gate, "txt3").text(), "11") << "typed with no tap on the field";
    h->key(13);
    EXPECT_TRUE(gate.visible()) << "a wrong answer by Enter keeps the gate";
    EXPECT_TRUE(opened().empty());
    h->key(8);
    h->key(8);
    h->typeText("12");
    h->key(13);
    EXPECT_FALSE(gate.visible());
    ASSERT_EQ(opened().size(), 1u);

    // Hidden, the gate hears no Enter; shown again, it starts from an empty answer.
    h->key(13);
    EXPECT_EQ(opened().size(), 1u);
    gate.show();
    h->typeText("10");
    h->key(13);
    EXPECT_EQ(opened().size(), 2u);
}

}  // namespace
}  // namespace app::testing
