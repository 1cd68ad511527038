#pragma once
// The window's picture of the stage: the stage letterboxed in a window-sized image surface that
// keeps the previous frame, so that a change redraws only the area it damaged.
#include <cairo.h>

#include "backends/renderer.h"
#include "rt/stage.h"

namespace backends {

class StageFrame {
public:
    static constexpr uint32_t kLetterboxColor = 0x202020;
    explicit StageFrame(Renderer& renderer) : renderer_(renderer) {}

    // Brings `target` up to date with the stage when the stage changed (or `full` asks for a
    // whole redraw, as after an expose). Returns whether it drew; lastDamage() then says where.
    bool draw(cairo_surface_t* target, rt::Stage& stage, bool full = false);
    PixelRect lastDamage() const { return damage_; }

private:
    Renderer& renderer_;
    cairo_surface_t* last_ = nullptr;  // the surface drawn last (compared, never dereferenced)
    int lastW_ = 0, lastH_ = 0;
    PixelRect damage_;
};

}  // namespace backends
