// Pointer and keyboard input: hit targets, touch and mouse events, taps, button states, focus.
#include "rt/input_router.h"

#include "rt/button.h"
#include "rt/text.h"

namespace rt {

namespace {
// Gives an owning pointer, so the object outlives handlers that remove it from the tree. The
// object must already be held by a shared pointer; null stays null.
DisplayPtr shared(DisplayObject* o) {
    return o ? std::static_pointer_cast<DisplayObject>(o->shared_from_this()) : nullptr;
}

// The tap target: the press target when the release landed on it or inside it, else the
// nearest object holding both that is not the stage.
DisplayObject* tapTarget(DisplayObject* press, DisplayObject* release, Stage* stage) {
    if (!press || !release) return nullptr;
    // A container accepts a release on anything it contains, a plain object only one on itself.
    // Press on one child of a panel and release on its sibling, and the loop below finds the
    // panel.
    if (auto* c = dynamic_cast<Container*>(press); c ? c->contains(release) : press == release) return press;
    for (Container* a = press->parent(); a && a != stage; a = a->parent())
        if (a->contains(release)) return a;
    return nullptr;
}

Button* buttonOf(DisplayObject* o) {
    for (; o; o = o->parent())
        if (auto* b = dynamic_cast<Button*>(o)) return b;
    return nullptr;
}
}  // namespace

// Falls back to the stage where nothing is hit, so the callers always have a target.
DisplayPtr InputRouter::targetAt(Point p) {
    DisplayObject* t = stage_.hitTarget(p);
    return shared(t ? t : &stage_);
}

void InputRouter::dispatchTo(DisplayObject& target, const char* type, Point p, int id) {
    PointerEvent e(type, p, id, id == 0);
    target.dispatchEvent(e);
}

void InputRouter::updateButtons(DisplayObject* under) {
    Button* now = buttonOf(under);
    auto pressed = pressedButton_.lock();
    auto hover = hoverButton_.lock();
    // The pressed button is left out because the next step sets its state from the pointer
    // position.
    if (hover && hover.get() != now && hover != pressed) static_cast<Button*>(hover.get())->setState(Button::State::Up);
    if (pressed) {
        // A button pressed on shows "down" while the pointer is over it.
        static_cast<Button*>(pressed.get())->setState(pressed.get() == now ? Button::State::Down : Button::State::Up);
    } else if (now && now->enabled()) {
        // Reached only without a pressed button, so other buttons do not light up while one is
        // held.
        now->setState(Button::State::Over);
    }
    hoverButton_ = now ? shared(now) : nullptr;
}

void InputRouter::pointerDown(Point p, int id) {
    if (id != 0) return;  // only the first finger counts
    DisplayPtr t = targetAt(p);
    pressTarget_ = t;
    pressed_ = true;
    if (auto* field = dynamic_cast<TextField*>(t.get()); field && field->isInput()) stage_.setFocus(field);
    Button* b = buttonOf(t.get());
    // A disabled button is not remembered, so it never shows the down state.
    pressedButton_ = b && b->enabled() ? shared(b) : nullptr;
    // Runs before the events go out, so handlers already see the button down.
    updateButtons(t.get());
    if (mode_ == InputMode::TouchPoint) dispatchTo(*t, events::TOUCH_BEGIN, p, id);
    dispatchTo(*t, events::MOUSE_DOWN, p, id);
}

void InputRouter::pointerMove(Point p, int id) {
    if (id != 0) return;
    DisplayPtr t = targetAt(p);
    updateButtons(t.get());
    if (mode_ == InputMode::TouchPoint && pressed_) dispatchTo(*t, events::TOUCH_MOVE, p, id);
    dispatchTo(*t, events::MOUSE_MOVE, p, id);
}

void InputRouter::pointerUp(Point p, int id) {
    if (id != 0) return;
    DisplayPtr t = targetAt(p);
    bool touch = mode_ == InputMode::TouchPoint;
    // The press is taken and cleared before any handler runs, so a handler that feeds in new input
    // does not meet the old press. The owning pointer keeps the object alive until the tap is
    // decided.
    DisplayPtr press = pressed_ ? pressTarget_.lock() : nullptr;
    pressed_ = false;
    pressTarget_.reset();
    // Goes up even if the pointer is still on the button; the next move sets it to over.
    if (auto b = pressedButton_.lock()) static_cast<Button*>(b.get())->setState(Button::State::Up);
    pressedButton_.reset();
    if (touch) dispatchTo(*t, events::TOUCH_END, p, id);
    dispatchTo(*t, events::MOUSE_UP, p, id);
    // No tap when the release handlers took the pressed object off the stage.
    if (!press || press->stage() != &stage_) return;
    // Worked out after the release handlers, so it follows the parents as they left them.
    DisplayPtr tap = shared(tapTarget(press.get(), t.get(), &stage_));
    if (!tap) return;
    if (touch) dispatchTo(*tap, events::TOUCH_TAP, p, id);
    dispatchTo(*tap, events::CLICK, p, id);
}

void InputRouter::keyDown(uint32_t charCode, uint32_t keyCode) {
    TextField* focused = stage_.focus();
    DisplayPtr target = shared(focused ? static_cast<DisplayObject*>(focused) : &stage_);
    KeyEvent e(events::KEY_DOWN, charCode, keyCode);
    target->dispatchEvent(e);
    // Character code 8 is backspace. The field is checked again after the key event because a
    // handler may have taken it off the stage or emptied it. `target` keeps it alive meanwhile.
    if (charCode == 8 && focused && focused->stage() == &stage_ && focused->isInput() && !focused->text().empty()) {
        focused->backspace();
        Event change(events::CHANGE, true);
        focused->dispatchEvent(change);
    }
}

void InputRouter::textInput(const std::string& utf8) {
    TextField* focused = stage_.focus();
    if (!focused || !focused->isInput()) return;
    // Keeps the field alive through the change handlers.
    DisplayPtr keep = shared(focused);
    std::string before = focused->text();
    focused->insertTyped(utf8);
    // Typed text that leaves the field as it was sends no change event.
    if (focused->text() == before) return;
    Event change(events::CHANGE, true);
    focused->dispatchEvent(change);
}

}  // namespace rt
