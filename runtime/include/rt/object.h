#pragma once
// Base of everything that can own listeners, delays and tween callbacks.
// Callbacks hold their owner only weakly: once the owner is gone they do nothing.
#include <memory>

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    // A copy is a new object with its own lifetime.
    Object(const Object&) : std::enable_shared_from_this<Object>() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object() = default;
    // Weak handle to this object. It is valid from construction on (also inside a constructor,
    // before any shared_ptr owns the object) and expires when the object is destroyed.
    std::weak_ptr<Object> weakSelf() { return std::shared_ptr<Object>(life_, this); }

private:
    // Lifetime token: weak handles alias it, so they expire with the object itself.
    std::shared_ptr<char> life_ = std::make_shared<char>(0);
};

}  // namespace rt
