#pragma once
// Draws a stage two ways into window-sized surfaces: as the window does (only what changed
// since the last frame, over the last picture) and whole, from nothing, every time, by the
// renderer's plain drawing. The two pictures must agree within one unit per channel.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "backends/frame.h"
#include "backends/renderer.h"
#include "backends/window.h"
#include "rt/stage.h"

namespace betest {

class TwoWays {
public:
    TwoWays(int w, int h)
        : w_(w),
          h_(h),
          damaged_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)),
          whole_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
    ~TwoWays() {
        cairo_surface_destroy(damaged_);
        cairo_surface_destroy(whole_);
    }
    TwoWays(const TwoWays&) = delete;
    TwoWays& operator=(const TwoWays&) = delete;

    // One frame both ways. Returns "" when the pictures agree, else where they differ. Without
    // `compare`, only the damaged way draws (a frame between two comparisons).
    std::string frame(rt::Stage& stage, bool compare = true) {
        drewLast_ = frame_.draw(damaged_, stage);
        if (!compare) return "";
        const backends::Letterbox lb = backends::fitStage(stage.stageWidth(), stage.stageHeight(), w_, h_);
        // The whole picture the plain way: no change tracking, no culling, no clip but the stage.
        cairo_t* cr = cairo_create(whole_);
        const uint32_t c = backends::StageFrame::kLetterboxColor;
        cairo_set_source_rgb(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
        cairo_paint(cr);
        cairo_translate(cr, lb.offsetX, lb.offsetY);
        cairo_scale(cr, lb.scale, lb.scale);
        cairo_rectangle(cr, 0, 0, stage.stageWidth(), stage.stageHeight());
        cairo_clip(cr);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        whole_renderer_.draw(cr, stage);
        cairo_destroy(cr);
        cairo_surface_flush(whole_);
        return differences();
    }
    bool drewLast() const { return drewLast_; }
    backends::PixelRect lastDamage() const { return frame_.lastDamage(); }
    backends::Renderer& damagedRenderer() { return damaged_renderer_; }

private:
    std::string differences() const {
        const unsigned char* a = cairo_image_surface_get_data(damaged_);
        const unsigned char* b = cairo_image_surface_get_data(whole_);
        const int stride = cairo_image_surface_get_stride(damaged_);
        int n = 0, x0 = w_, y0 = h_, x1 = -1, y1 = -1, worst = 0;
        for (int y = 0; y < h_; ++y) {
            auto* ra = reinterpret_cast<const uint32_t*>(a + y * stride);
            auto* rb = reinterpret_cast<const uint32_t*>(b + y * stride);
            for (int x = 0; x < w_; ++x) {
                if (ra[x] == rb[x]) continue;
                int d = 0;
                for (int sh = 0; sh < 32; sh += 8)
                    d = std::max(
                        d, std::abs(static_cast<int>((ra[x] >> sh) & 0xFF) - static_cast<int>((rb[x] >> sh) & 0xFF)));
                if (d <= 1) continue;
                ++n;
                worst = std::max(worst, d);
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
        }
        if (!n) return "";
        if (const char* dir = std::getenv("TOVRIKA_DAMAGE_DUMP")) {
            static int shot = 0;
            ++shot;
            cairo_surface_write_to_png(damaged_,
                                       (std::string(dir) + "/" + std::to_string(shot) + "-damaged.png").c_str());
            cairo_surface_write_to_png(whole_, (std::string(dir) + "/" + std::to_string(shot) + "-whole.png").c_str());
        }
        return std::to_string(n) + " pixels differ by up to " + std::to_string(worst) + " in x " + std::to_string(x0) +
               ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." + std::to_string(y1);
    }

    int w_, h_;
    cairo_surface_t* damaged_;
    cairo_surface_t* whole_;
    backends::Renderer damaged_renderer_;
    backends::Renderer whole_renderer_;
    backends::StageFrame frame_{damaged_renderer_};
    bool drewLast_ = false;
};

}  // namespace betest
