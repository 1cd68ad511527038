#pragma once
// Draws the display tree into a Cairo context. Keeps caches between frames: Pango layouts by
// text-field revision, rasterised pictures by content and pixel size, drop-shadow masks by the
// look of what casts them (shared by all objects that look alike, bounded), a surface per large
// shape that only grows, onto which just the appended commands are drawn, and a record of where
// each object was drawn, so that a frame redraws only what changed.
#include <cstdint>
#include <memory>

#include <cairo.h>

#include "rt/display.h"
#include "rt/stage.h"

namespace backends {

// A rectangle of device pixels.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
};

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
    // Brings the image surface that `cr` draws into, holding the picture this renderer drew last,
    // up to date with the stage: redraws, clipped, only the device pixels where the stage
    // changed since then (all of them when `full`), each from the ground up: `surround` outside
    // the stage, white within it, then the tree. The context's transform places the stage on
    // the device. Clears the stage's mark; returns the extents of what it redrew (empty when
    // nothing changed).
    PixelRect drawChanges(cairo_t* cr, rt::Stage& stage, uint32_t surround, bool full);
    // Draws what `root` holds in its own coordinates: without its own transform, alpha,
    // filters and mask (the snapshot's way of drawing an object).
    void drawContentOf(cairo_t* cr, rt::DisplayObject& root);

    // Counters, so tests and benchmarks can see what the caches saved.
    struct Stats {
        uint64_t shapeCommands = 0;  // graphics commands executed (direct or into a cache)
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
