#include "event_wait.h"

#include <chrono>
#include <cstring>

#include <SDL.h>

namespace backends {

namespace {
// Drivers that deliver no input, and whose SDL wait would poll.
bool headless(const char* driver) {
    return !driver || std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0;
}
}  // namespace

EventWait::EventWait(bool windowShown) {
    native_ = windowShown && !headless(SDL_GetCurrentVideoDriver());
    if (!native_) SDL_AddEventWatch(&EventWait::watch, this);
}

EventWait::~EventWait() {
    if (!native_) SDL_DelEventWatch(&EventWait::watch, this);
}

int EventWait::watch(void* self, SDL_Event* e) {
    if (e->type == SDL_POLLSENTINEL) return 0;  // each poll pushes one: it is no news
    auto* w = static_cast<EventWait*>(self);
    {
        std::lock_guard lock(w->m_);
        ++w->pushed_;
    }
    w->cv_.notify_all();
    return 0;
}

bool EventWait::wait(SDL_Event& e, int ms) {
    if (native_) return SDL_WaitEventTimeout(&e, ms) == 1;
    std::unique_lock lock(m_);
    uint64_t seen = pushed_;  // taken before the queue is looked at, so no push is missed
    lock.unlock();
    if (SDL_PollEvent(&e)) return true;
    lock.lock();
    cv_.wait_for(lock, std::chrono::milliseconds(ms), [&] { return pushed_ != seen; });
    lock.unlock();
    return SDL_PollEvent(&e) == 1;
}

}  // namespace backends
