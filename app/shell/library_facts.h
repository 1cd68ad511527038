#pragma once
// The library states the numbers its pages were drawn for; the app is compiled for some of
// them and refuses a library that disagrees, rather than scrolling or dealing tiles wrongly.
#include "rt/library.h"

namespace app {

// Throws rt::LibraryError naming the first fact that the library states otherwise than the app:
// the page view's height and the letter count (the runtime checks the stage size). A library
// that states none (a hand-written one) is taken as it is.
void checkLibraryFacts(const rt::Library& library);

}  // namespace app
