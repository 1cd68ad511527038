/*
 * Moves a label clip by using the language code itself as frame label.
 */
#include "app/book/language.h"

#include "app/shell/tarvel.h"
#include "rt/clip.h"

namespace app {

void sendToLanguage(rt::DisplayObject* label) {
    auto* clip = dynamic_cast<rt::Clip*>(label);
    if (!clip) return;
    if (clip->hasLabel(Tarvel::lang)) clip->gotoAndStop(Tarvel::lang);
}

}  // namespace app
