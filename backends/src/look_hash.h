#pragma once
// A fingerprint of what an object's content looks like when drawn (its children with their
// transforms, alpha, masks and filters; shapes' commands; texts; pictures), leaving out its own
// transform, alpha and filters. Two objects with the same fingerprint draw the same pixels, so
// what is made from one (a shadow) serves the other.
#include <cstdint>

#include "rt/display.h"

namespace backends {

uint64_t lookHash(const rt::DisplayObject& o);

}  // namespace backends
