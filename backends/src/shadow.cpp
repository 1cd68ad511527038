#include "shadow.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace backends {

namespace {

// One box-blur pass of radius r along rows (step 1) or columns (step = width).
void boxPass(std::vector<float>& v, int w, int h, int r, bool rows) {
    if (r <= 0) return;
    int lines = rows ? h : w, len = rows ? w : h;
    std::vector<float> line(len), out(len);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < len; ++i) line[i] = rows ? v[l * w + i] : v[i * w + l];
        double sum = 0;
        for (int i = -r; i <= r; ++i) sum += (i >= 0 && i < len) ? line[i] : 0;
        for (int i = 0; i < len; ++i) {
            out[i] = static_cast<float>(sum / (2 * r + 1));
            int add = i + r + 1, drop = i - r;
            if (add < len) sum += line[add];
            if (drop >= 0) sum -= line[drop];
        }
        for (int i = 0; i < len; ++i) (rows ? v[l * w + i] : v[i * w + l]) = out[i];
    }
}

}  // namespace

cairo_surface_t* makeShadow(cairo_surface_t* content, const rt::DropShadow& f, double blurX, double blurY) {
    cairo_surface_flush(content);
    int w = cairo_image_surface_get_width(content), h = cairo_image_surface_get_height(content);
    int stride = cairo_image_surface_get_stride(content);
    const unsigned char* src = cairo_image_surface_get_data(content);
    std::vector<float> a(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(src + y * stride);
        for (int x = 0; x < w; ++x) a[y * w + x] = (row[x] >> 24) / 255.0f;
    }
    // Two box passes approximate a soft Gaussian; each pass takes half the blur.
    int rx = static_cast<int>(std::lround(blurX / 4)), ry = static_cast<int>(std::lround(blurY / 4));
    for (int pass = 0; pass < 2; ++pass) {
        boxPass(a, w, h, rx, true);
        boxPass(a, w, h, ry, false);
    }
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    unsigned char* dst = cairo_image_surface_get_data(out);
    int ostride = cairo_image_surface_get_stride(out);
    double r = ((f.color >> 16) & 0xFF) / 255.0, g = ((f.color >> 8) & 0xFF) / 255.0, b = (f.color & 0xFF) / 255.0;
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(dst + y * ostride);
        for (int x = 0; x < w; ++x) {
            double al = std::clamp(a[y * w + x] * f.strength, 0.0, 1.0) * std::clamp(f.alpha, 0.0, 1.0);
            auto c = [&](double v) { return static_cast<uint32_t>(std::lround(v * al * 255)); };
            row[x] = (static_cast<uint32_t>(std::lround(al * 255)) << 24) | (c(r) << 16) | (c(g) << 8) | c(b);
        }
    }
    cairo_surface_mark_dirty(out);
    return out;
}

}  // namespace backends
