#pragma once
// Listener lists with weak owners. A listener is identified by (type, owner, handler, capture):
// registering the same member-function handler of the same owner again adds nothing.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "rt/event.h"
#include "rt/object.h"

namespace rt {

// Identity of a handler: the owner's class and the bytes of the member-function pointer.
struct HandlerKey {
    std::type_index cls = typeid(void);
    std::array<unsigned char, 16> bytes{};
    size_t size = 0;
    bool operator==(const HandlerKey& o) const {
        return cls == o.cls && size == o.size && std::memcmp(bytes.data(), o.bytes.data(), size) == 0;
    }
    template <class T, class F>
    static HandlerKey of(F T::*fn) {
        static_assert(sizeof(fn) <= 16, "member pointer too large");
        HandlerKey k;
        k.cls = typeid(T);
        k.size = sizeof(fn);
        std::memcpy(k.bytes.data(), &fn, sizeof(fn));
        return k;
    }
};

class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    // Registers owner->fn for events of `type`. E is Event or a subclass (PointerEvent, KeyEvent);
    // an event of another class is not delivered to a handler that wants a subclass.
    template <class T, class E>
    void on(const std::string& type, T* owner, void (T::*fn)(E&), bool useCapture = false) {
        static_assert(std::is_base_of_v<Object, T>, "owner must derive from rt::Object");
        auto key = HandlerKey::of(fn);
        if (findListener(type, owner, key, useCapture) >= 0) return;
        std::weak_ptr<Object> weak = owner->weakSelf();
        Listener l{type, weak, owner, key, useCapture, [owner, fn](Event& e) {
                       if constexpr (std::is_same_v<E, Event>) {
                           (owner->*fn)(e);
                       } else if (auto* typed = dynamic_cast<E*>(&e)) {
                           (owner->*fn)(*typed);
                       }
                   }};
        addListener(std::move(l));
    }
    // Handler with no argument.
    template <class T>
    void on(const std::string& type, T* owner, void (T::*fn)(), bool useCapture = false) {
        static_assert(std::is_base_of_v<Object, T>, "owner must derive from rt::Object");
        auto key = HandlerKey::of(fn);
        if (findListener(type, owner, key, useCapture) >= 0) return;
        Listener l{type, owner->weakSelf(), owner, key, useCapture, [owner, fn](Event&) { (owner->*fn)(); }};
        addListener(std::move(l));
    }
    template <class T, class F>
    void off(const std::string& type, T* owner, F T::*fn, bool useCapture = false) {
        removeListener(type, owner, HandlerKey::of(fn), useCapture);
    }

    bool hasEventListener(const std::string& type) const;
    // Live listeners (owner still alive) for `type`; for tests of duplicate registration.
    size_t listenerCount(const std::string& type) const;

    // Runs this object's own listeners for the event's current phase (capture listeners in the
    // capture phase, the others at target and while bubbling). The display tree builds the path.
    void invokeListeners(Event& e, bool capturePhase);

protected:
    struct Listener {
        std::string type;
        std::weak_ptr<Object> owner;
        const void* ownerId;
        HandlerKey key;
        bool capture;
        std::function<void(Event&)> call;
        bool removed = false;
    };
    void addListener(Listener l);
    void removeListener(const std::string& type, const void* owner, const HandlerKey& key, bool capture);
    int findListener(const std::string& type, const void* owner, const HandlerKey& key, bool capture) const;

private:
    std::vector<std::shared_ptr<Listener>> listeners_;
};

}  // namespace rt
