/*
 * Keeps rasterised pictures in a map keyed by content and pixel size, with a list holding the same
 * keys in order of use. Each map entry points at its list node, so the two must change together,
 * and bytes_ follows the surfaces held. get looks up, rasterises on a miss and then evicts from
 * the back of the list.
 */
#include "picture_cache.h"

#include <algorithm>

#include <librsvg/rsvg.h>
#include <pango/pangocairo.h>

#include "backends/fonts.h"
#include "text_layouts.h"

namespace backends {

namespace {
// Stride times height, so row padding counts; a null surface weighs 0.
size_t bytesOf(cairo_surface_t* s) {
    return s ? static_cast<size_t>(cairo_image_surface_get_stride(s)) * cairo_image_surface_get_height(s) : 0;
}
}  // namespace

PictureCache::PictureCache() : ctx_(Fonts::shared().newContext()) {}

PictureCache::~PictureCache() {
    for (auto& [k, e] : map_)
        if (e.surface) cairo_surface_destroy(e.surface);
    g_object_unref(ctx_);
}

// The cache keeps ownership of the surface returned; a later call may evict and destroy it, so
// callers needing it longer must take their own reference.
cairo_surface_t* PictureCache::get(const rt::Picture& picture, int pw, int ph, uint64_t& rasterised) {
    const auto& d = picture.data();
    // The prefix keeps a path and an emoji string from sharing a key; SVG wins when both are set,
    // as in rasterise.
    std::string content = !d.svg.empty() ? "svg:" + picture.svgPath() : "emoji:" + d.emoji;
    Key key{content, pw, ph};
    auto it = map_.find(key);
    if (it != map_.end()) {
        // Splicing moves the node without invalidating the iterator stored in the entry.
        uses_.splice(uses_.begin(), uses_, it->second.use);
        return it->second.surface;
    }
    cairo_surface_t* s = rasterise(picture, pw, ph);
    ++rasterised;
    // Must come before the map entry, which stores the iterator to this new front node.
    uses_.push_front(key);
    map_[key] = Entry{s, uses_.begin()};
    bytes_ += bytesOf(s);
    // The picture just made always stays, so the caller's surface is alive.
    while (bytes_ > kKeptBytes && uses_.size() > 1) {
        auto old = map_.find(uses_.back());
        // Measured before the surface is destroyed. Null entries free no bytes but still leave in
        // their turn.
        bytes_ -= bytesOf(old->second.surface);
        if (old->second.surface) cairo_surface_destroy(old->second.surface);
        map_.erase(old);
        uses_.pop_back();
    }
    return s;
}

cairo_surface_t* PictureCache::rasterise(const rt::Picture& picture, int pw, int ph) {
    const auto& d = picture.data();
    if (pw <= 0 || ph <= 0 || (d.svg.empty() && d.emoji.empty())) return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph);
    cairo_t* cr = cairo_create(surface);
    bool drew = false;
    if (!d.svg.empty()) {
        GError* err = nullptr;
        RsvgHandle* h = rsvg_handle_new_from_file(picture.svgPath().c_str(), &err);
        if (h) {
            RsvgRectangle viewport{0, 0, static_cast<double>(pw), static_cast<double>(ph)};
            drew = rsvg_handle_render_document(h, cr, &viewport, &err);
            g_object_unref(h);
        }
        if (err) g_error_free(err);
    } else {
        // Lay the emoji out large, then scale its ink to fit the box, centred.
        PangoLayout* layout = makeLayout(ctx_, d.emoji, rt::FontRole::Emoji, 109, false);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        if (ink.width > 0 && ink.height > 0) {
            double s = std::min(pw / static_cast<double>(ink.width), ph / static_cast<double>(ink.height));
            // Ink of 100×50 in a 200×200 box gives s = 2 and shifts of 0 and 50. The last
            // translate, applied to the ink first, brings its corner to the origin.
            cairo_translate(cr, (pw - ink.width * s) / 2, (ph - ink.height * s) / 2);
            cairo_scale(cr, s, s);
            cairo_translate(cr, -ink.x, -ink.y);
            pango_cairo_show_layout(cr, layout);
            drew = true;
        }
        g_object_unref(layout);
    }
    cairo_destroy(cr);
    // The null is cached by get too, so a picture that failed is not tried again until its entry
    // is evicted.
    if (!drew) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace backends
