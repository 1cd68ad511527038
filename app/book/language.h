#pragma once
// Language label clips: one frame labelled with each code ("ur", "en", "hi").
#include "rt/display.h"

namespace app {

// Sends a label clip to the frame of Tarvel::lang and stops it there. Absent objects and
// non-clips are skipped; a clip that lacks the code stays where it is.
void sendToLanguage(rt::DisplayObject* label);

}  // namespace app
