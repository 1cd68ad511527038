#include "app/book/language.h"

#include "rt/clip.h"
#include "app/shell/tarvel.h"

namespace app {

void sendToLanguage(rt::DisplayObject* label) {
    auto* clip = dynamic_cast<rt::Clip*>(label);
    if (!clip) return;
    if (clip->hasLabel(Tarvel::lang)) clip->gotoAndStop(Tarvel::lang);
}

}  // namespace app
