#pragma once
// Shared helpers of the drawing tests: a runtime to hang objects on, snapshots, pixel counts.
#include <gtest/gtest.h>

#include <memory>

#include <cairo.h>

#include "backends/renderer.h"
#include "backends/snapshot.h"
#include "rt/rt.h"

namespace betest {

inline bool isWhite(uint32_t px) { return (px & 0xFFFFFF) == 0xFFFFFF; }
inline int red(uint32_t px) { return (px >> 16) & 0xFF; }
inline int green(uint32_t px) { return (px >> 8) & 0xFF; }
inline int blue(uint32_t px) { return px & 0xFF; }

struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // inclusive ink bounds; x1 < x0 when there is none
    bool empty() const { return x1 < x0; }
};

// Counts pixels that are not white inside [x, x+w) × [y, y+h).
inline int inkCount(const rt::Bitmap& b, int x, int y, int w, int h, Box* box = nullptr) {
    int n = 0;
    Box bb{1 << 30, 1 << 30, -1, -1};
    for (int j = std::max(0, y); j < std::min(b.height, y + h); ++j)
        for (int i = std::max(0, x); i < std::min(b.width, x + w); ++i)
            if (!isWhite(b.at(i, j))) {
                ++n;
                bb.x0 = std::min(bb.x0, i);
                bb.y0 = std::min(bb.y0, j);
                bb.x1 = std::max(bb.x1, i);
                bb.y1 = std::max(bb.y1, j);
            }
    if (box) *box = bb;
    return n;
}
inline int inkCount(const rt::Bitmap& b, Box* box = nullptr) { return inkCount(b, 0, 0, b.width, b.height, box); }

inline std::shared_ptr<rt::Shape> filledRect(double x, double y, double w, double h, uint32_t color) {
    auto s = std::make_shared<rt::Shape>();
    s->graphics().beginFill(color);
    s->graphics().drawRect(x, y, w, h);
    s->graphics().endFill();
    return s;
}

// Draws the stage with one renderer onto a white 750 × 1334 surface, as a window would.
inline rt::Bitmap drawWith(backends::Renderer& r, rt::Stage& stage) {
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surf);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    r.draw(cr, stage);
    cairo_destroy(cr);
    cairo_surface_flush(surf);
    rt::Bitmap b;
    b.width = 750;
    b.height = 1334;
    auto* data = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surf));
    b.pixels.assign(data, data + 750 * 1334);
    cairo_surface_destroy(surf);
    return b;
}

class RenderTest : public ::testing::Test {
protected:
    RenderTest() : rt_(rt::RuntimeConfig{}) {}
    rt::Stage& stage() { return rt_.stage(); }
    rt::BitmapPtr snap(int w = 750, int h = 1334) { return snapper_.snapshot(stage(), w, h); }

    rt::Runtime rt_;
    backends::CairoSnapshotter snapper_;
};

}  // namespace betest
