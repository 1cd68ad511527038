#pragma once
// Pictures rasterised at the pixel size they are shown at: SVG art through librsvg, emoji
// through Pango in the colour emoji font. Shared by every picture of the same content.
#include <map>
#include <string>
#include <tuple>

#include <cairo.h>
#include <pango/pango.h>

#include "rt/shape.h"

namespace backends {

class PictureCache {
public:
    PictureCache();
    ~PictureCache();
    // The picture drawn into a pw × ph surface, or null when it has nothing to show.
    // `rasterised` counts new rasterisations.
    cairo_surface_t* get(const rt::Picture& picture, int pw, int ph, uint64_t& rasterised);

private:
    cairo_surface_t* rasterise(const rt::Picture& picture, int pw, int ph);
    using Key = std::tuple<std::string, int, int>;
    std::map<Key, cairo_surface_t*> map_;
    PangoContext* ctx_;
};

}  // namespace backends
