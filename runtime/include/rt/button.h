#pragma once
// A button with up, over, down and hit states. Its hit state decides where it takes input;
// the displayed state follows the pointer.
#include "rt/display.h"
#include "rt/library.h"

namespace rt {

class Button : public Container {
public:
    enum class State { Up, Over, Down };
    Button();
    explicit Button(const SymbolInit& init);
    // For code-made buttons.
    void setStates(DisplayPtr up, DisplayPtr over, DisplayPtr down, DisplayPtr hit);

    State state() const { return state_; }
    void setState(State s);
    DisplayObject* hitState() const { return hit_.get(); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }

    DisplayObject* hitTarget(Point stagePoint) override;

protected:
    bool coversPoint(Point stagePoint, const Matrix& global) const override;

private:
    // The object whose area takes input: the hit state, or the up state without one.
    DisplayObject* area() const { return hit_ ? hit_.get() : up_.get(); }
    DisplayObject* shownFor(State s) const;

private:
    DisplayPtr up_, over_, down_, hit_;
    State state_ = State::Up;
    bool enabled_ = true;
};

}  // namespace rt
