/*
 * Renders a display object into an in-memory ARGB bitmap through Cairo, and writes such a bitmap
 * to disk as a PNG. Both functions use the same premultiplied 32-bit pixel layout, so a snapshot
 * can go to the PNG writer without conversion.
 */
#include "backends/snapshot.h"

#include <cstring>

namespace backends {

rt::BitmapPtr CairoSnapshotter::snapshot(rt::DisplayObject& root, int width, int height) {
    auto bmp = std::make_shared<rt::Bitmap>();
    if (width <= 0 || height <= 0) return bmp;
    bmp->width = width;
    bmp->height = height;
    // Starts from opaque white, so transparent parts of the content show white.
    bmp->pixels.assign(static_cast<size_t>(width) * height, 0xFFFFFFFFu);
    // Cairo draws straight into the bitmap's pixels: same premultiplied native-endian ARGB.
    int stride = width * 4;
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bmp->pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, width, height, stride);
    cairo_t* cr = cairo_create(s);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_BEST);
    cairo_rectangle(cr, 0, 0, width, height);
    cairo_clip(cr);
    renderer_.drawContentOf(cr, root);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    cairo_surface_destroy(s);
    return bmp;
}

bool savePng(const rt::Bitmap& bitmap, const std::string& path) {
    // The row copy below reads width * height pixels, so a shorter pixel vector is refused first.
    if (bitmap.empty() || bitmap.pixels.size() < static_cast<size_t>(bitmap.width) * bitmap.height) return false;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return false;
    }
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    // Copies row by row because Cairo chooses its own stride, which may be wider than width * 4.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(data + y * stride, bitmap.pixels.data() + static_cast<size_t>(y) * bitmap.width,
                    static_cast<size_t>(bitmap.width) * 4);
    // Cairo must be told that its pixels were changed behind its back.
    cairo_surface_mark_dirty(s);
    bool ok = cairo_surface_write_to_png(s, path.c_str()) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(s);
    return ok;
}

}  // namespace backends
