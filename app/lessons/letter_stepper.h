#pragma once
// Previous and Next over a page's own frames, one letter a frame (`btnPrev`, `btnNext` on the
// page). Previous hides on the first letter and Next on the last; every step silences the
// letter before. What else a step does is the page's: the alphabet page narrates the new
// letter, the all-letters writing page clears its canvas.
#include <functional>

#include "rt/clip.h"

namespace app::lessons {

class LetterStepper : public rt::Object {
public:
    LetterStepper(rt::Clip& page, std::function<void()> afterStep) : page_(page), afterStep_(std::move(afterStep)) {}

    // Hides Previous (the page shows its first letter) and lets both buttons take taps.
    void wireButtons();
    void prev();  // no bounds check: Previous is hidden on the first letter
    void next();  // and Next on the last

private:
    void stepTo(int frame);

    rt::Clip& page_;
    std::function<void()> afterStep_;
};

}  // namespace app::lessons
