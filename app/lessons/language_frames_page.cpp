#include "app/lessons/language_frames_page.h"

#include "app/shell/tarvel.h"

namespace app::lessons {

LanguageFramesPage::LanguageFramesPage(const rt::SymbolInit& init) : TapToPlayPage(init) {
    // Runs after the base set-up that the base constructor put on frame 1.
    addFrameScript(1, &LanguageFramesPage::showLanguageFrame);
    addFrameScript(2, &LanguageFramesPage::registerItemButtons);
}

// A code the page has no frame for leaves it on frame 1.
void LanguageFramesPage::showLanguageFrame() { gotoAndStop(Tarvel::lang); }

}  // namespace app::lessons
