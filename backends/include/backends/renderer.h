#pragma once
// Draws the display tree into a Cairo context. Keeps caches between frames: Pango layouts by
// text-field revision, rasterised pictures by content and pixel size, drop shadows by size,
// and a surface per large shape that only grows, onto which just the appended commands are
// drawn.
#include <cstdint>
#include <memory>

#include <cairo.h>

#include "rt/display.h"
#include "rt/stage.h"

namespace backends {

class Renderer {
public:
    enum class Quality { Screen, Best };
    // A text field's drawing is clipped to its box grown by this share of its size on each side.
    static constexpr double kTextClipMargin = 0.25;
    explicit Renderer(Quality q = Quality::Screen);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws `root` where it sits on the stage: the context's current transform is taken as
    // stage space, and the root's ancestors' transforms are applied before its own.
    void draw(cairo_t* cr, rt::DisplayObject& root);
    // Draws the stage only when it changed since the last drawing, then clears its mark.
    // Returns whether it drew.
    bool drawIfDirty(cairo_t* cr, rt::Stage& stage);
    // Draws what `root` holds in its own coordinates: without its own transform, alpha,
    // filters and mask (the snapshot's way of drawing an object).
    void drawContentOf(cairo_t* cr, rt::DisplayObject& root);

    // Counters, so tests and benchmarks can see what the caches saved.
    struct Stats {
        uint64_t shapeCommands = 0;     // graphics commands executed (direct or into a cache)
        uint64_t shapeCacheRebuilds = 0;
        uint64_t layoutsBuilt = 0;
        uint64_t picturesRasterised = 0;
        uint64_t shadowsRendered = 0;
    };
    const Stats& stats() const;
    void resetStats();

    // Shapes with more commands than this are drawn through a growing surface cache.
    static constexpr size_t kShapeCacheThreshold = 24;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace backends
