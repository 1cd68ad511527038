#pragma once
// The loop's sleep: waits for the next SDL event or a timeout, whichever comes first. With a
// video driver that can block on its own input (X11, Wayland) SDL waits; with the headless
// drivers, whose SDL wait polls every millisecond, a condition variable woken by every event
// pushed to the queue (from any thread) waits instead, so an idle loop really sleeps.
#include <condition_variable>
#include <cstdint>
#include <mutex>

union SDL_Event;

namespace backends {

class EventWait {
public:
    // `windowShown`: whether there is a window whose driver may deliver input.
    explicit EventWait(bool windowShown);
    ~EventWait();
    EventWait(const EventWait&) = delete;
    EventWait& operator=(const EventWait&) = delete;

    // Waits up to `ms` for an event; true with it in `e`.
    bool wait(SDL_Event& e, int ms);
    bool native() const { return native_; }

private:
    static int watch(void* self, SDL_Event* e);
    bool native_ = true;
    std::mutex m_;
    std::condition_variable cv_;
    uint64_t pushed_ = 0;
};

}  // namespace backends
