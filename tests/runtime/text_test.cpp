// Text fields: what typing may add (restriction, maximum length), and keyboard input through
// the runtime to the focused field.
#include <gtest/gtest.h>

#include <functional>

#include "runtime_fixture.h"

using namespace rt;
using rt::test::Log;

namespace {

// One row of the typing table. A maxChars of 0 sets no limit and an empty restrict lets ordinary
// characters through, as the first row shows.
struct TypingCase {
    const char* restrict;
    int maxChars;
    const char* start;
    const char* typed;
    const char* result;
};

TEST(TextTyping, RestrictionAndMaximumLength) {
    // In "0-9^5" the caret turns from allowing to excluding, so 1556 leaves 16. In "a\\-z" the
    // field receives a\-z, where the backslash makes the hyphen an ordinary character: a, - and z
    // pass and b is dropped.
    const std::vector<TypingCase> cases = {
        {"", 0, "", "Hello, 12", "Hello, 12"}, {"0-9", 0, "", "a1b2c3", "123"}, {"0-9", 3, "", "12345", "123"},
        {"0-9", 3, "12", "345", "123"},        {"0-9", 2, "123", "4", "123"},  // code may set more; typing adds nothing
                                                                               // then
        {"a-zA-Z", 0, "", "aZ9_-b", "aZb"},    {"^0-9", 0, "", "a1b2", "ab"},   {"0-9^5", 0, "", "1556", "16"},
        {"a\\-z", 0, "", "a-bz", "a-z"},       {"", 3, "", "اپنی", "اپن"},  // the limit counts characters, not bytes
        {"۰-۹", 0, "", "۱2۳", "۱۳"},                                        // ranges of any script
        {"", 0, "", "a\rb\tc", "abc"},                                      // control characters are never typed
    };
    for (auto& c : cases) {
        TextField f;
        f.setRestrict(c.restrict);
        f.setMaxChars(c.maxChars);
        // The start text goes in after the limit is set, which shows that setText is not cut:
        // "123" stays whole under a limit of 2, and typing 4 then adds nothing.
        f.setText(c.start);
        f.insertTyped(c.typed);
        EXPECT_EQ(f.text(), c.result) << "restrict \"" << c.restrict << "\" max " << c.maxChars << " typed \""
                                      << c.typed << "\"";
    }
}

TEST(TextTyping, BackspaceRemovesOneCharacter) {
    TextField f;
    // The second letter takes two bytes in UTF-8, so removing a single byte would leave a broken
    // character. The third backspace meets an empty text and must do nothing.
    f.setText("aب");
    f.backspace();
    EXPECT_EQ(f.text(), "a");
    f.backspace();
    f.backspace();
    EXPECT_EQ(f.text(), "");
}

// Listens on the stage and writes what arrives to the test's log, which must be set before the
// first event. The cast in change() relies on text fields being the senders of CHANGE. A key aimed
// at the stage itself logs an empty name.
struct Keys : Object {
    Log* log;
    void key(KeyEvent& e) { log->push_back("key " + std::to_string(e.charCode()) + " at " + e.target()->name()); }
    void change(Event& e) { log->push_back("change " + static_cast<TextField*>(e.target())->text()); }
};

TEST(TextInput, FocusedFieldTakesTypingAndKeysStageOtherwise) {
    Runtime rt{RuntimeConfig{}};
    auto field = std::make_shared<TextField>();
    field->setName("answer");
    TextData fmt;
    fmt.input = true;
    fmt.restrict = "0-9";
    fmt.maxChars = 2;
    fmt.width = 200;
    fmt.height = 50;
    field->setFormat(fmt);
    // With its size of 200 by 50 the field covers x 100 to 300 and y 100 to 150, so the press at
    // (150, 120) below lands on it.
    field->setPosition(100, 100);
    rt.stage().addChild(field);
    Log log;
    auto keys = std::make_shared<Keys>();
    keys->log = &log;
    // Listening on the stage catches both the events that come up from the field and those sent to
    // the stage itself; the target tells them apart.
    rt.stage().on(events::KEY_DOWN, keys.get(), &Keys::key);
    rt.stage().on(events::CHANGE, keys.get(), &Keys::change);

    rt.textInput("1");
    rt.keyDown(13);
    EXPECT_EQ(log, Log{"key 13 at "}) << "without focus, typing goes nowhere and keys go to the stage";
    EXPECT_EQ(field->text(), "");

    log.clear();
    rt.pointerDown({150, 120});
    rt.pointerUp({150, 120});
    EXPECT_EQ(rt.stage().focus(), field.get());
    // The x fails the restriction, leaving "4". Of "56" the 5 fits and the 6 exceeds the limit of
    // 2, so each call gives one change. For Backspace the key event is logged before the change it
    // causes; key 13 changes nothing.
    rt.textInput("4x");
    rt.textInput("56");
    rt.keyDown(8);
    rt.keyDown(13);
    EXPECT_EQ(log, (Log{"change 4", "change 45", "key 8 at answer", "change 4", "key 13 at answer"}));

    rt.stage().removeChild(field.get());
    EXPECT_EQ(rt.stage().focus(), nullptr) << "a field off the stage has no focus";
}

TEST(TextInput, AHiddenFieldTakesNoKeysUntilItShowsAgain) {
    // A dialog hidden with its field focused must not go on taking the keyboard unseen.
    Runtime rt{RuntimeConfig{}};
    auto dialog = std::make_shared<Container>();
    auto field = std::make_shared<TextField>();
    field->setName("answer");
    TextData fmt;
    fmt.input = true;
    field->setFormat(fmt);
    dialog->addChild(field);
    rt.stage().addChild(dialog);
    rt.stage().setFocus(field.get());
    Log log;
    auto keys = std::make_shared<Keys>();
    keys->log = &log;
    rt.stage().on(events::KEY_DOWN, keys.get(), &Keys::key);
    rt.textInput("12");
    // Runs the same checks with the parent hidden and then with the field itself hidden. Wrapping
    // both lambdas in std::function gives them one type, which the braced list needs.
    for (auto hide : {std::function<void(bool)>([&](bool v) { dialog->setVisible(v); }),
                      std::function<void(bool)>([&](bool v) { field->setVisible(v); })}) {
        hide(false);
        EXPECT_EQ(rt.stage().focus(), nullptr);
        rt.textInput("3");
        rt.keyDown(8);
        rt.keyDown(13);
        EXPECT_EQ(field->text(), "12") << "neither typing nor Backspace reach it";
        // No press or setFocus follows, so the focus must come back from showing alone. The second
        // round depends on it, as it starts with the field focused.
        hide(true);
        EXPECT_EQ(rt.stage().focus(), field.get()) << "shown again, it has the focus back";
    }
    EXPECT_EQ(log, (Log{"key 8 at ", "key 13 at ", "key 8 at ", "key 13 at "})) << "the keys went to the stage";
}

TEST(TextInput, FocusChangesMarkTheStageDirtyAndRepeatsDoNot) {
    // The focused field is drawn with a caret, so the picture changes with the focus.
    Runtime rt{RuntimeConfig{}};
    auto field = std::make_shared<TextField>();
    TextData fmt;
    fmt.input = true;
    field->setFormat(fmt);
    rt.stage().addChild(field);
    // Clears the flag just before the change, so the result speaks of that change alone and not of
    // adding the field or an earlier step.
    auto dirtyAfter = [&](auto change) {
        rt.stage().clearDirty();
        change();
        return rt.stage().dirty();
    };
    EXPECT_TRUE(dirtyAfter([&] { rt.pointerDown({10, 10}); }));  // a press focuses the field
    EXPECT_EQ(rt.stage().focus(), field.get());
    rt.pointerUp({10, 10});
    EXPECT_FALSE(dirtyAfter([&] { rt.stage().setFocus(field.get()); })) << "the same focus changes nothing";
    // Dropping the focus removes the caret and needs a redraw; dropping it a second time changes
    // nothing.
    EXPECT_TRUE(dirtyAfter([&] { rt.stage().setFocus(nullptr); }));
    EXPECT_FALSE(dirtyAfter([&] { rt.stage().setFocus(nullptr); }));
}

}  // namespace
