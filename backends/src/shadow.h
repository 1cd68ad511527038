#pragma once
// The drop shadow: a blurred, coloured copy of an image's alpha.
#include <cairo.h>

#include "rt/display.h"

namespace backends {

// A new ARGB surface of the same size as `content`, holding the shadow of its alpha blurred by
// (blurX, blurY) device pixels and tinted with the filter's colour, alpha and strength.
cairo_surface_t* makeShadow(cairo_surface_t* content, const rt::DropShadow& f, double blurX, double blurY);

}  // namespace backends
