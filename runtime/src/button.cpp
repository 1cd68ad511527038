// Buttons: the shown state is the only child; the hit state decides where input lands.
#include "rt/button.h"

namespace rt {

Button::Button() = default;

// Without a symbol or a library the button stays without states, and its shown state and area are
// null until setStates supplies them.
Button::Button(const SymbolInit& init) {
    if (!init.symbol || !init.library) return;
    const ButtonData& b = init.symbol->button;
    auto make = [&](const std::string& name) -> DisplayPtr {
        return name.empty() ? nullptr : init.library->create(name);
    };
    DisplayPtr up = make(b.up);
    // States naming the up symbol share its object: one is shown at a time.
    DisplayPtr over = b.over.empty() || b.over == b.up ? up : make(b.over);
    DisplayPtr down = b.down.empty() || b.down == b.up ? up : make(b.down);
    DisplayPtr hit = b.hit.empty() || b.hit == b.up ? up : make(b.hit);
    setStates(up, over, down, hit);
}

// A null state falls back to up. state_ is kept, so a button that is down shows the new down
// object at once.
void Button::setStates(DisplayPtr up, DisplayPtr over, DisplayPtr down, DisplayPtr hit) {
    removeChildren();
    up_ = std::move(up);
    over_ = over ? std::move(over) : up_;
    down_ = down ? std::move(down) : up_;
    hit_ = hit ? std::move(hit) : up_;
    if (DisplayObject* shown = shownFor(state_)) addChild(shown->self());
}

DisplayObject* Button::shownFor(State s) const {
    switch (s) {
        case State::Over:
            return over_.get();
        case State::Down:
            return down_.get();
        default:
            return up_.get();
    }
}

void Button::setState(State s) {
    if (s == state_) return;
    DisplayObject* before = shownFor(state_);
    DisplayObject* after = shownFor(s);
    state_ = s;
    // States may share one object; removing and adding it again would announce a needless leave
    // and entry.
    if (before == after) return;
    if (before) removeChild(before);
    if (after) addChild(after->self());
}

// The area need not be a child right now, so its matrix is built from this button's matrix instead
// of a parent chain.
bool Button::coversPoint(Point stagePoint, const Matrix& global) const {
    if (!withinOwnMask(stagePoint, global)) return false;
    DisplayObject* a = area();
    return a && a->hitsArea(stagePoint, global * a->localMatrix());
}

// The target is the button itself, never an object inside one of its states.
DisplayObject* Button::hitTarget(Point stagePoint) {
    if (!mouseEnabled()) return nullptr;
    return hitsArea(stagePoint, globalMatrix()) ? this : nullptr;
}

}  // namespace rt
