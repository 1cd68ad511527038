// Start-up, the stored label language, looping at launch and the title screen.
#include "app_fixture.h"

#include "app/book/language.h"
#include "app/book/self_setting_label.h"

namespace app::testing {
namespace {

using Kind = rt::RecordingAudio::Entry::Kind;

// The tests read two kinds of state: the static fields of Tarvel, which hold the current run's
// choices, and the flushed store, which carries the language over a restart(). Frame 2 of the
// document is the title screen and frame 11 the book.
class StartupTest : public AppTest {};

TEST_F(StartupTest, FirstLaunchWithAnEmptyStoreShowsUrduAndLoopsOn) {
    launch();
    EXPECT_EQ(doc().currentFrame(), 2);
    EXPECT_EQ(Tarvel::lang, "ur");
    EXPECT_TRUE(Tarvel::LOOPING);
    EXPECT_EQ(Tarvel::FRAME_STR, "_1");
    EXPECT_EQ(Tarvel::iColor, 0x6633CCu);
    EXPECT_EQ(Tarvel::iLine, 35);
    EXPECT_EQ(frameLabel("mcTitle"), "ur");
    EXPECT_TRUE(flushed("lang").is_null()) << "lang is stored only when a language button is tapped";
    EXPECT_EQ(h->rt().inputMode(), rt::InputMode::TouchPoint);
    EXPECT_GE(h->services().count("app", "keepAwake"), 1u);
    EXPECT_EQ(h->services().count("rating", "recordLaunch"), 1u);

    openBook();
    EXPECT_EQ(doc().currentFrame(), 11);
    for (auto* label : {"mcLoop.lbl", "btnNext.lbl", "mcSelectionForChildren.mcHeadSelection"})
        EXPECT_EQ(frameLabel(label), "ur") << label;
    EXPECT_TRUE(Tarvel::LOOPING);
    // Frame 1 of the switch stands for looping on; the looping test below sees frame 2 once it is
    // off.
    EXPECT_EQ(dynamic_cast<rt::Clip&>(h->get("mcLoop")).currentFrame(), 1);
}

// button is the child's name under mcLang; code serves as the value of Tarvel::lang, the stored
// value and the frame label expected on the clips.
struct LanguageCase {
    const char* button;
    const char* code;
};
void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.button; }

class LanguageChoiceTest : public AppTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageChoiceTest, IsStoredAtOnceAndLabelsTakeItAfterARestart) {
    const auto& c = GetParam();
    launch();
    ASSERT_TRUE(h->tap(std::string("mcLang.") + c.button));
    EXPECT_EQ(Tarvel::lang, c.code);
    EXPECT_EQ(frameLabel("mcTitle"), c.code);
    EXPECT_EQ(flushed("lang"), c.code) << "flushed at the tap, before any exit";

    restart();
    EXPECT_EQ(Tarvel::lang, c.code);
    EXPECT_EQ(frameLabel("mcTitle"), c.code);
    openBook();
    for (auto* label : {"mcLoop.lbl", "btnNext.lbl", "btnPrev.lbl", "mcSelectionForChildren.mcHeadSelection",
                        "mcSelectionForChildren.mcSelection1.huru_fe_tahazzi_txt",
                        "mcSelectionForChildren.mcSelection2.mcChapterList", "mcPageDialog.page_no_dale",
                        "mcPageDialog.se_mc", "mcPageDialog.btnGo.lbl", "mcCon.clip"})
        EXPECT_EQ(frameLabel(label), c.code) << label;
}

INSTANTIATE_TEST_SUITE_P(Buttons, LanguageChoiceTest,
                         ::testing::Values(LanguageCase{"btnEnglish", "en"}, LanguageCase{"btnHindi", "hi"},
                                           LanguageCase{"btnUrdu", "ur"}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(StartupTest, ALanguageChosenOnTheTitleReachesTheBookWithoutARestart) {
    launch();
    h->tap("mcLang.btnHindi");
    openBook();
    EXPECT_EQ(frameLabel("btnNext.lbl"), "hi");
    EXPECT_EQ(frameLabel("mcCon.clip"), "hi");
}

TEST_F(StartupTest, AStoredLanguageOutsideTheThreeCountsAsUrdu) {
    // Covers an unknown code, a value that is not a string and a known code in the wrong case:
    // "EN" does not match "en".
    for (nlohmann::json stored : {nlohmann::json("fr"), nlohmann::json(""), nlohmann::json(7), nlohmann::json("EN")}) {
        SCOPED_TRACE(stored.dump());
        {
            // The inner block releases this handle before stores->restart() and the launch that
            // reads the value.
            auto store = stores->open(Constants::SHARED_OBJ_NAME);
            store->set("lang", stored);
            store->flush();
        }
        stores->restart();
        launch();
        EXPECT_EQ(Tarvel::lang, "ur");
        EXPECT_EQ(frameLabel("mcTitle"), "ur");
        h.reset();
    }
}

// A label clip sent to a language it has no frame for stays where it is, whether its owner
// sends it or it sets itself on its first frame.
TEST(LanguageLabel, AClipLackingTheCodeStaysOnItsFrame) {
    // Tarvel::lang is static and outlives the test, so the destructor puts it back however the
    // body ends, also after a throw.
    struct KeepLang {
        std::string saved = Tarvel::lang;
        ~KeepLang() { Tarvel::lang = saved; }
    } keep;
    // Lbl has frames for ur (1) and en (2) but none for hi, the code the test uses as the missing
    // one.
    auto lib = rt::Library::parse(
        R"({"format":"tovrika-library","version":1,"sounds":[],"symbols":[
          {"name":"Doc","kind":"clip","class":"Doc","children":[{"symbol":"Lbl","name":"lbl"}]},
          {"name":"Lbl","kind":"clip","class":"Lbl","frames":2,"labels":{"ur":1,"en":2}}]})",
        "test.json", "/assets");
    rt::testing::HarnessOptions options;
    options.library = lib;
    options.registerClasses = [](rt::ClassRegistry& c) { c.add<SelfSettingLabel>("Lbl"); };
    rt::testing::Harness h(options);
    // Set before start(), since the label reads the language on its first frame.
    Tarvel::lang = "hi";
    h.start("Doc");
    auto& label = dynamic_cast<rt::Clip&>(h.get("lbl"));
    EXPECT_EQ(label.currentFrame(), 1) << "self-setting, on its first frame";
    // Frame 1 is also where a clip starts, so the label is first moved to frame 2: staying there
    // under hi then differs from falling back to frame 1.
    Tarvel::lang = "en";
    sendToLanguage(&label);
    EXPECT_EQ(label.currentFrame(), 2);
    Tarvel::lang = "hi";
    sendToLanguage(&label);
    EXPECT_EQ(label.currentFrame(), 2) << "sent by its owner";
    EXPECT_FALSE(label.isPlaying());
}

TEST_F(StartupTest, AFailedFlushKeepsTheNewLanguageForThisRunOnly) {
    launch();
    stores->setFailFlush(true);
    h->tap("mcLang.btnEnglish");
    EXPECT_EQ(Tarvel::lang, "en");
    EXPECT_EQ(frameLabel("mcTitle"), "en");
    // Flushing works again before restart(), so the Urdu found afterwards comes from the one
    // failed flush at the tap.
    stores->setFailFlush(false);
    restart();
    EXPECT_EQ(Tarvel::lang, "ur");
}

TEST_F(StartupTest, LoopingIsOnAtEveryLaunchWhateverTheSwitchShowedAtExit) {
    launch();
    openBook();
    h->tap("mcSelectionForChildren.closeBtn");
    auto& loop = dynamic_cast<rt::Clip&>(h->get("mcLoop"));
    h->tap("mcLoop");
    // The switch plays on to its other frame after a tap, and the two frames give it time to
    // arrive.
    h->advanceFrames(2);
    EXPECT_EQ(loop.currentFrame(), 2);
    EXPECT_FALSE(Tarvel::LOOPING);
    h->tap("mcLoop");
    h->advanceFrames(2);
    EXPECT_EQ(loop.currentFrame(), 1);
    EXPECT_TRUE(Tarvel::LOOPING);
    // The third tap leaves looping off at exit; without it the check after restart() would pass
    // even if the state were kept.
    h->tap("mcLoop");
    h->advanceFrames(2);
    ASSERT_FALSE(Tarvel::LOOPING);

    restart();
    EXPECT_TRUE(Tarvel::LOOPING);
    openBook();
    EXPECT_TRUE(Tarvel::LOOPING);
}

TEST(PageNumberText, ShowsAtLeastTwoDigits) {
    const std::pair<int, const char*> cases[] = {{1, "01"}, {9, "09"}, {10, "10"}, {99, "99"}, {173, "173"}};
    // Padding applies below 10 only: 9 gives 09, while 10 and 173 keep their digits.
    for (auto [page, text] : cases) EXPECT_EQ(Tarvel::getPageNumber(page), text) << page;
}

TEST_F(StartupTest, StopAllSoundOnTheTitleScreenStopsTheChannelAndEverySound) {
    launch();
    Tarvel::playIntoSndChannel("fehrist");
    rt::ChannelId prompt = Tarvel::SndChannel;
    ASSERT_NE(prompt, 0u);
    // Drops the prompt's own start from the log, so that entry 0 is the first stop.
    h->audio().clearLog();
    Tarvel::stopAllSound();
    // The first call stops the channel and empties it; the second finds nothing there and adds
    // only its stop-all, which makes three entries: Stop, StopAll, StopAll.
    Tarvel::stopAllSound();
    const auto& log = h->audio().log();
    ASSERT_EQ(log.size(), 3u) << "one stop of the channel, then one stop-all per call";
    EXPECT_EQ(log[0].kind, Kind::Stop);
    EXPECT_EQ(log[0].channel, prompt);
    EXPECT_EQ(log[1].kind, Kind::StopAll);
    EXPECT_EQ(log[2].kind, Kind::StopAll);
    EXPECT_EQ(doc().currentFrame(), 2);
}

TEST_F(StartupTest, APromptThatCannotStartLeavesTheChannelEmpty) {
    launch();
    // Both prompts are marked missing before openBook(), because opening the book already tries to
    // play one.
    h->audio().setMissing("ApniPasandKaIntikhaab");
    h->audio().setMissing("fehrist");
    openBook();
    EXPECT_EQ(Tarvel::SndChannel, 0u);
    // The first-choice dialog covers Pause; its close tries the list prompt, which is missing too.
    ASSERT_TRUE(h->tap("mcSelectionForChildren.closeBtn"));
    h->advanceMs(50);
    EXPECT_EQ(Tarvel::SndChannel, 0u);
    ASSERT_TRUE(h->tap("btnPause"));  // stopAllSound skips the empty channel
    EXPECT_EQ(count(Kind::Stop), 0u);
}

TEST_F(StartupTest, BackFromTheBookShowsTheTitleAgainWiredOnce) {
    launch();
    openBook();
    ASSERT_TRUE(h->tap("mcSelectionForChildren.closeBtn"));
    h->advanceMs(50);
    ASSERT_EQ(page(), 1);
    h->tap("btnBack");
    h->advanceMs(100);
    EXPECT_EQ(doc().currentFrame(), 2);
    // find() gives null for an absent child, which shows that leaving the book removed mcCon.
    EXPECT_EQ(h->find("mcCon"), nullptr);
    // Returning to frame 2 must not add a second listener, which would make one tap act twice.
    EXPECT_EQ(h->get("btnPlay").listenerCount(rt::events::TOUCH_TAP), 1u);
    openBook();
    EXPECT_EQ(doc().currentFrame(), 11);
    EXPECT_TRUE(shown("mcSelectionForChildren"));
}

}  // namespace
}  // namespace app::testing
