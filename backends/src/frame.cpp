#include "backends/frame.h"

#include "backends/window.h"

namespace backends {

bool StageFrame::draw(cairo_surface_t* target, rt::Stage& stage, bool full) {
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    if (target != last_ || w != lastW_ || h != lastH_) full = true;
    if (!full && !stage.dirty()) {
        damage_ = {};
        return false;
    }
    last_ = target;
    lastW_ = w;
    lastH_ = h;
    const Letterbox lb = fitStage(stage.stageWidth(), stage.stageHeight(), w, h);
    cairo_t* cr = cairo_create(target);
    cairo_set_source_rgb(cr, ((kLetterboxColor >> 16) & 0xFF) / 255.0, ((kLetterboxColor >> 8) & 0xFF) / 255.0,
                         (kLetterboxColor & 0xFF) / 255.0);
    cairo_paint(cr);
    cairo_translate(cr, lb.offsetX, lb.offsetY);
    cairo_scale(cr, lb.scale, lb.scale);
    cairo_rectangle(cr, 0, 0, stage.stageWidth(), stage.stageHeight());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    renderer_.draw(cr, stage);
    cairo_destroy(cr);
    cairo_surface_flush(target);
    stage.clearDirty();
    damage_ = {0, 0, w, h};
    return true;
}

}  // namespace backends
