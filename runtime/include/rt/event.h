#pragma once
// Events of the display tree. Types are strings so that the app can define its own
// (for example a bubbling "GO_TO_CREDITS").
#include <cstdint>
#include <string>

#include "rt/geometry.h"

namespace rt {

class DisplayObject;

namespace events {
inline constexpr const char* TOUCH_BEGIN = "touchBegin";
inline constexpr const char* TOUCH_MOVE = "touchMove";
inline constexpr const char* TOUCH_END = "touchEnd";
inline constexpr const char* TOUCH_TAP = "touchTap";
inline constexpr const char* MOUSE_DOWN = "mouseDown";
inline constexpr const char* MOUSE_MOVE = "mouseMove";
inline constexpr const char* MOUSE_UP = "mouseUp";
inline constexpr const char* CLICK = "click";
inline constexpr const char* KEY_DOWN = "keyDown";
inline constexpr const char* ENTER_FRAME = "enterFrame";  // sent to every listener, no bubbling
inline constexpr const char* ADDED_TO_STAGE = "addedToStage";
inline constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
inline constexpr const char* CHANGE = "change";  // input text field edited
}  // namespace events

enum class EventPhase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

class Event {
public:
    explicit Event(std::string type, bool bubbles = false, bool cancelable = false)
        : type_(std::move(type)), bubbles_(bubbles), cancelable_(cancelable) {}
    virtual ~Event() = default;

    const std::string& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    DisplayObject* target() const { return target_; }
    DisplayObject* currentTarget() const { return currentTarget_; }
    EventPhase phase() const { return phase_; }

    void stopPropagation() { stopped_ = true; }
    void stopImmediatePropagation() { stopped_ = stoppedNow_ = true; }
    // Cancels the default behaviour; has an effect only on cancelable events.
    void preventDefault() {
        if (cancelable_) prevented_ = true;
    }
    bool isDefaultPrevented() const { return prevented_; }
    bool propagationStopped() const { return stopped_; }
    bool immediatePropagationStopped() const { return stoppedNow_; }

    // Set by the dispatcher only.
    void setDispatchState(DisplayObject* target, DisplayObject* current, EventPhase phase) {
        target_ = target;
        currentTarget_ = current;
        phase_ = phase;
    }

private:
    std::string type_;
    bool bubbles_, cancelable_;
    bool stopped_ = false, stoppedNow_ = false, prevented_ = false;
    DisplayObject* target_ = nullptr;
    DisplayObject* currentTarget_ = nullptr;
    EventPhase phase_ = EventPhase::None;
};

// Mouse and touch events: the point in stage coordinates and in the current target's.
class PointerEvent : public Event {
public:
    PointerEvent(std::string type, Point stagePoint, int touchId = 0, bool primary = true)
        : Event(std::move(type), true, false), stage_(stagePoint), touchId_(touchId), primary_(primary) {}
    double stageX() const { return stage_.x; }
    double stageY() const { return stage_.y; }
    Point stagePoint() const { return stage_; }
    // The point in the coordinates of currentTarget().
    Point localPoint() const;
    double localX() const { return localPoint().x; }
    double localY() const { return localPoint().y; }
    int touchPointId() const { return touchId_; }
    bool isPrimaryTouchPoint() const { return primary_; }

private:
    Point stage_;
    int touchId_;
    bool primary_;
};

class KeyEvent : public Event {
public:
    KeyEvent(std::string type, uint32_t charCode, uint32_t keyCode)
        : Event(std::move(type), true, false), charCode_(charCode), keyCode_(keyCode) {}
    uint32_t charCode() const { return charCode_; }  // Unicode of the character, 13 for Enter, 8 for Backspace
    uint32_t keyCode() const { return keyCode_; }

private:
    uint32_t charCode_, keyCode_;
};

}  // namespace rt
