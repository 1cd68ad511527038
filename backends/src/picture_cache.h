#pragma once
// Pictures rasterised at the pixel size they are shown at: SVG art through librsvg, emoji
// through Pango in the colour emoji font. Shared by every picture of the same content; the
// least recently shown go once the pixels kept pass a bound.
#include <list>
#include <map>
#include <string>
#include <tuple>

#include <cairo.h>
#include <pango/pango.h>

#include "rt/shape.h"

namespace backends {

class PictureCache {
public:
    static constexpr size_t kKeptBytes = 40u << 20;
    PictureCache();
    ~PictureCache();
    // The picture drawn into a pw × ph surface, or null when it has nothing to show.
    // `rasterised` counts new rasterisations.
    cairo_surface_t* get(const rt::Picture& picture, int pw, int ph, uint64_t& rasterised);
    size_t bytes() const { return bytes_; }

private:
    cairo_surface_t* rasterise(const rt::Picture& picture, int pw, int ph);
    using Key = std::tuple<std::string, int, int>;
    struct Entry {
        cairo_surface_t* surface;  // null: nothing to show
        std::list<Key>::iterator use;
    };
    std::map<Key, Entry> map_;
    std::list<Key> uses_;  // most recent first
    size_t bytes_ = 0;
    PangoContext* ctx_;
};

}  // namespace backends
