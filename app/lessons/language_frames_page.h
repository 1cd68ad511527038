#pragma once
// The tap-to-play page with a frame per label language ("ur", "hi", "en"): after the usual
// set-up it shows the frame of Tarvel::lang. Its second frame binds the item buttons that
// mcBtnCon holds there, as the first frame does.
#include "app/lessons/tap_to_play_page.h"

namespace app::lessons {

class LanguageFramesPage : public TapToPlayPage {
public:
    explicit LanguageFramesPage(const rt::SymbolInit& init);

private:
    void showLanguageFrame();
};

}  // namespace app::lessons
