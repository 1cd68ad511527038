// Listener lists: weak owners, no duplicates, safe removal while dispatching.
#include "rt/dispatcher.h"

#include <algorithm>

namespace rt {

namespace {
bool alive(const std::weak_ptr<Object>& w) { return !w.expired(); }
}  // namespace

// Held by shared pointer so that the list and a dispatch snapshot see the same removed flag.
// Duplicates are not looked for here; findListener can tell beforehand.
void EventDispatcher::addListener(Listener l) { listeners_.push_back(std::make_shared<Listener>(std::move(l))); }

int EventDispatcher::findListener(const std::string& type, const void* owner, const HandlerKey& key,
                                  bool capture) const {
    for (size_t i = 0; i < listeners_.size(); ++i) {
        const Listener& l = *listeners_[i];
        // The owner must be alive because ownerId is a bare address, which a new object may reuse
        // after the old one is gone.
        if (!l.removed && alive(l.owner) && l.ownerId == owner && l.capture == capture && l.type == type &&
            l.key == key)
            return static_cast<int>(i);
    }
    return -1;
}

void EventDispatcher::removeListener(const std::string& type, const void* owner, const HandlerKey& key, bool capture) {
    int i = findListener(type, owner, key, capture);
    if (i < 0) return;
    // A dispatch in progress holds a snapshot; the flag keeps it from calling this one.
    listeners_[i]->removed = true;
    listeners_.erase(listeners_.begin() + i);
}

bool EventDispatcher::hasEventListener(const std::string& type) const { return listenerCount(type) > 0; }

// Counts capture listeners too. Those with a dead owner are left out, though they may remain in
// the list until a dispatch drops them.
size_t EventDispatcher::listenerCount(const std::string& type) const {
    size_t n = 0;
    for (auto& l : listeners_)
        if (!l->removed && l->type == type && alive(l->owner)) ++n;
    return n;
}

void EventDispatcher::invokeListeners(Event& e, bool capturePhase) {
    if (listeners_.empty()) return;
    // Listeners added during the calls wait for the next dispatch.
    auto snapshot = listeners_;
    bool pruned = false;
    for (auto& l : snapshot) {
        if (l->removed || l->capture != capturePhase || l->type != e.type()) continue;
        // The lock holds the owner alive until its call returns.
        auto owner = l->owner.lock();
        if (!owner) {
            l->removed = true;
            pruned = true;
            continue;
        }
        auto call = l->call;  // the listener may remove itself (and its function) while running
        call(e);
        if (e.immediatePropagationStopped()) break;
    }
    // Erased after the loop and by flag, since calls may have changed the list and positions in
    // the snapshot no longer match it.
    if (pruned)
        listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                        [](const std::shared_ptr<Listener>& l) { return l->removed; }),
                         listeners_.end());
}

}  // namespace rt
