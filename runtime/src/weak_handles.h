#pragma once
// Weak handles for the runtime's callbacks and tweens.
#include <memory>

#include "rt/display.h"

namespace rt::detail {

// A handle to a display object that expires with the object itself (it aliases the object's
// lifetime token), not merely with its last shared owner; empty for a null object.
inline std::weak_ptr<DisplayObject> weakHandle(DisplayObject* o) {
    if (!o) return {};
    std::shared_ptr<Object> life = o->weakSelf().lock();
    if (!life) return {};
    return std::shared_ptr<DisplayObject>(life, o);
}

// Whether the handle was given an owner at all: an empty one means "no owner", unlike one
// whose owner has gone.
inline bool hasOwner(const std::weak_ptr<Object>& w) {
    std::weak_ptr<Object> none;
    return w.owner_before(none) || none.owner_before(w);
}

}  // namespace rt::detail
