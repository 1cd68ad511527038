/*
 * Draws the stage, letterboxed, into an image surface and keeps the repainted area in damage_.
 * While the surface and its size stay the same, only changes are asked of the renderer.
 */
#include "backends/frame.h"

#include "backends/window.h"

namespace backends {

bool StageFrame::draw(cairo_surface_t* target, rt::Stage& stage, bool full) {
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    // Another surface or size holds nothing of the last picture.
    if (target != last_ || w != lastW_ || h != lastH_) full = true;
    // A full draw goes ahead even when the stage is not dirty.
    if (!full && !stage.dirty()) {
        damage_ = {};
        return false;
    }
    last_ = target;
    lastW_ = w;
    lastH_ = h;
    const Letterbox lb = fitStage(stage.stageWidth(), stage.stageHeight(), w, h);
    cairo_t* cr = cairo_create(target);
    cairo_translate(cr, lb.offsetX, lb.offsetY);
    cairo_scale(cr, lb.scale, lb.scale);
    damage_ = renderer_.drawChanges(cr, stage, kLetterboxColor, full);
    cairo_destroy(cr);
    // Cairo must finish pending drawing before the pixels are read directly.
    cairo_surface_flush(target);
    return !damage_.empty();
}

}  // namespace backends
