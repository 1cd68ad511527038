#pragma once
// The desktop window: the portrait stage scaled to fit a resizable window with its aspect
// kept (letterboxed), drawn at the drawable's pixel size so it stays sharp on dense screens;
// mouse, first-finger touch and keyboard fed to the runtime; and the loop that runs it all.
#include <memory>
#include <string>

#include "rt/runtime.h"

namespace backends {

// Where the stage sits in an output of outW × outH pixels.
struct Letterbox {
    double scale = 1, offsetX = 0, offsetY = 0;
    rt::Point toStage(double px, double py) const { return {(px - offsetX) / scale, (py - offsetY) / scale}; }
    rt::Point toOutput(rt::Point p) const { return {p.x * scale + offsetX, p.y * scale + offsetY}; }
};
Letterbox fitStage(double stageW, double stageH, int outW, int outH);

struct LoopOptions {
    std::string screenshotPath;  // with screenshotAfterMs: save the stage then and end
    double screenshotAfterMs = -1;
    double quitAfterMs = -1;      // end after this long
    int quitAfterDraws = -1;      // end once this many frames have been drawn (start-up timing;
                                  // a still scene is drawn once)
    double longestSleepMs = 250;  // the loop wakes at least this often even with nothing due
};

class DesktopWindow {
public:
    explicit DesktopWindow(rt::Runtime& rt, std::string title = "Tovrika");
    ~DesktopWindow();
    DesktopWindow(const DesktopWindow&) = delete;
    DesktopWindow& operator=(const DesktopWindow&) = delete;

    // False when no window could be made; the loop then runs without showing anything.
    bool shown() const;
    // Runs until the window closes, the app asks to quit, or an option ends it. Returns the
    // process exit status.
    int run(const LoopOptions& options);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
