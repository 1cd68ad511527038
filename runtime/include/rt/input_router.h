#pragma once
// Pointer and keyboard input on one stage: hit targets, touch and mouse events, taps, button
// states and the focused text field's typing. Coordinates are stage coordinates.
#include <cstdint>
#include <memory>
#include <string>

#include "rt/geometry.h"
#include "rt/stage.h"

namespace rt {

class InputRouter {
public:
    explicit InputRouter(Stage& stage) : stage_(stage) {}

    void setMode(InputMode m) { mode_ = m; }
    InputMode mode() const { return mode_; }

    void pointerDown(Point p, int id);
    void pointerMove(Point p, int id);
    void pointerUp(Point p, int id);
    void keyDown(uint32_t charCode, uint32_t keyCode);
    void textInput(const std::string& utf8);

private:
    // The object under a stage point that takes input (the stage when nothing else does).
    DisplayPtr targetAt(Point p);
    void dispatchTo(DisplayObject& target, const char* type, Point p, int id);
    void updateButtons(DisplayObject* under);

    Stage& stage_;
    InputMode mode_ = InputMode::None;
    std::weak_ptr<DisplayObject> pressTarget_;
    std::weak_ptr<DisplayObject> pressedButton_, hoverButton_;
    bool pressed_ = false;
};

}  // namespace rt
