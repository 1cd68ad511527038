#pragma once
// The stage: the root container of the tree, fixed at the authored size, with the input
// focus and the touch input mode.
#include "rt/display.h"

namespace rt {

class TextField;

enum class InputMode { None, TouchPoint };

class Stage : public Container {
public:
    Stage(Runtime& rt, double width, double height);
    double stageWidth() const { return w_; }
    double stageHeight() const { return h_; }
    Runtime& runtime() const { return rt_; }

    TextField* focus() const;
    void setFocus(TextField* f);

    // A stage takes every point within its size.
    bool hitsLocal(Point p) const override { return Rect{0, 0, w_, h_}.contains(p); }
    DisplayObject* hitTarget(Point stagePoint) override;

    bool dirty() const { return dirty_; }
    void markDirty() { dirty_ = true; }
    void clearDirty() { dirty_ = false; }

private:
    Runtime& rt_;
    double w_, h_;
    std::weak_ptr<DisplayObject> focus_;
    bool dirty_ = true;
};

}  // namespace rt
