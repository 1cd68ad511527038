// Text fields: text and format, and the typing rules of input fields.
#include "rt/text.h"

#include "rt/stage.h"

#include "utf8.h"

namespace rt {

TextField::TextField() = default;

// The text starts as the one the format carries, whether that format came from the symbol or is
// the default.
TextField::TextField(const SymbolInit& init) {
    if (init.symbol) fmt_ = init.symbol->text;
    text_ = fmt_.text;
}

void TextField::setText(std::string utf8) {
    if (utf8 == text_) return;
    text_ = std::move(utf8);
    touchRevision();
}

// Only the format is replaced: the text carried by f is not shown, and the revision moves on even
// when the format is equal.
void TextField::setFormat(const TextData& f) {
    fmt_ = f;
    touchRevision();
}

void TextField::setColor(uint32_t c) {
    if (fmt_.color == c) return;
    fmt_.color = c;
    touchRevision();
}

// The walk up the parents stops short of the stage, so a listener on the stage itself does not
// make a plain label take touches.
bool TextField::takesInput() const {
    if (isInput()) return true;
    const DisplayObject* stageRoot = stage();
    for (const DisplayObject* o = this; o && o != stageRoot; o = o->parent())
        for (const char* type : {events::TOUCH_BEGIN, events::TOUCH_MOVE, events::TOUCH_END, events::TOUCH_TAP,
                                 events::MOUSE_DOWN, events::MOUSE_MOVE, events::MOUSE_UP, events::CLICK})
            if (o->hasEventListener(type)) return true;
    return false;
}

DisplayObject* TextField::hitTarget(Point stagePoint) {
    return takesInput() ? DisplayObject::hitTarget(stagePoint) : nullptr;
}

// The restriction lists allowed characters and ranges ("0-9", "a-zA-Z"); a '^' switches to
// listing excluded ones (a leading '^' allows everything not listed after it); '\' escapes.
bool TextField::accepts(char32_t c) const {
    if (fmt_.restrict.empty()) return true;
    auto r = utf8::decode(fmt_.restrict);
    // anyAllowed tells an empty list of allowed characters from a list that lacks c: "^5" takes
    // everything but 5, while "0-9^5" takes 4 and refuses both 5 and x.
    bool anyAllowed = false, allowed = false, excluded = false, excluding = false;
    for (size_t i = 0; i < r.size(); ++i) {
        char32_t a = r[i];
        if (a == U'^') {
            excluding = !excluding;
            continue;
        }
        if (a == U'\\' && i + 1 < r.size()) a = r[++i];
        char32_t b = a;
        // For "a-z" i stands on the a, b becomes z and i moves on by two, so the loop's own step
        // passes the z. In "a-" nothing follows the dash, which then counts as a character of its
        // own.
        if (i + 2 < r.size() && r[i + 1] == U'-') {
            b = r[i + 2];
            if (b == U'\\' && i + 3 < r.size()) {
                b = r[i + 3];
                ++i;
            }
            i += 2;
        }
        bool in = c >= a && c <= b;
        if (excluding)
            excluded = excluded || in;
        else {
            anyAllowed = true;
            allowed = allowed || in;
        }
    }
    return (anyAllowed ? allowed : true) && !excluded;
}

void TextField::insertTyped(const std::string& typed) {
    std::string out = text_;
    size_t count = utf8::length(out);
    for (char32_t c : utf8::decode(typed)) {
        if (c < 0x20 && !(c == U'\n' && fmt_.multiline)) continue;
        if (!accepts(c)) continue;
        // Zero or less means no limit. Characters refused above do not use up any of it.
        if (fmt_.maxChars > 0 && count >= static_cast<size_t>(fmt_.maxChars)) break;
        utf8::append(out, c);
        ++count;
    }
    setText(std::move(out));
}

void TextField::backspace() {
    if (text_.empty()) return;
    std::string t = text_;
    // The edit is made on a copy because setText compares with text_ to notice a change.
    utf8::popBack(t);
    setText(std::move(t));
}

}  // namespace rt
