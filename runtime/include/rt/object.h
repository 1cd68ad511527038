#pragma once
// Base of everything that can own listeners, delays and tween callbacks.
// Callbacks hold their owner only weakly: once the owner is gone they do nothing.
#include <memory>

namespace rt {

class Object : public std::enable_shared_from_this<Object> {
public:
    virtual ~Object() = default;
    // Weak handle to this object; empty while the object is not (yet) owned by a shared_ptr.
    std::weak_ptr<Object> weakSelf() { return weak_from_this(); }
};

}  // namespace rt
