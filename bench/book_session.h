#pragma once
// The real book run headless the way a child uses it (the app's own classes on the built
// library, recording audio, the virtual clock), drawn as the window draws it: into a window-sized
// image surface with the stage letterboxed, through the renderer's frame path. The copy of the
// picture to the screen is not included.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "app/register_classes.h"
#include "backends/frame.h"
#include "backends/renderer.h"
#include "rt/rt.h"
#include "rt/testing/harness.h"

namespace benchutil {

inline std::shared_ptr<rt::Library> bookLibrary() {
    static std::shared_ptr<rt::Library> lib = [] {
        auto l = rt::Library::load(LIBRARY_FILE);
        app::registerClasses(l->classes());
        return l;
    }();
    return lib;
}

struct BookSession {
    std::unique_ptr<rt::testing::Harness> h;
    backends::Renderer renderer;
    backends::StageFrame frame;
    cairo_surface_t* surface;

    BookSession(int width, int height)
        : frame(renderer), surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)) {
        rt::testing::HarnessOptions o;
        o.library = bookLibrary();
        o.registerClasses = &app::registerClasses;
        h = std::make_unique<rt::testing::Harness>(o);
        h->start("Tarvel");
        settle(200);
    }
    ~BookSession() { cairo_surface_destroy(surface); }
    BookSession(const BookSession&) = delete;
    BookSession& operator=(const BookSession&) = delete;

    // One frame as the window draws it: only what changed since the last one.
    void draw() { frame.draw(surface, h->stage()); }
    // Time passes with the display drawing at 60 Hz, as in the window.
    void settle(double ms) {
        for (double t = 0; t < ms; t += 16) {
            h->advanceMs(std::min(16.0, ms - t));
            draw();
        }
    }

    rt::Clip* con() { return h->findAs<rt::Clip>("mcCon"); }
    int page() { return con() ? con()->currentFrame() : 0; }

    // Title, Play, then the chapter list (page 1) with book navigation on.
    bool openChapterList() {
        if (!h->tap("btnPlay")) return false;
        settle(400);
        if (!h->tap("mcSelectionForChildren.mcSelection2")) return false;
        settle(300);
        return page() == 1;
    }
    bool openPage(int p) {
        if (!con()) return false;
        con()->gotoAndStop(p);
        settle(600);
        return page() == p;
    }
};

// One measured step: the wall-clock time (what a user waits) and the time this thread spent on
// the processor (the work itself, free of the waits that other load on the machine adds).
class StepTimer {
public:
    StepTimer() : wall_(std::chrono::steady_clock::now()), cpu_(threadCpuMs()) {}
    void stop(std::vector<double>& wall, std::vector<double>& cpu) const {
        wall.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall_).count());
        cpu.push_back(threadCpuMs() - cpu_);
    }

private:
    static double threadCpuMs() {
        timespec t;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
    }
    std::chrono::steady_clock::time_point wall_;
    double cpu_;
};

// Median, 99th percentile and maximum of a sample, in its unit.
struct Spread {
    double median = 0, p99 = 0, max = 0;
};
inline Spread spreadOf(std::vector<double> v) {
    Spread s;
    if (v.empty()) return s;
    std::sort(v.begin(), v.end());
    auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<size_t>(std::ceil(q * v.size())) - 1)]; };
    s.median = v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    s.p99 = at(0.99);
    s.max = v.back();
    return s;
}

}  // namespace benchutil
