#pragma once
// A text clip shown only with English or Hindi labels: on its first frame it hides itself
// while the label language is Urdu, and nothing shows it again.
#include "rt/clip.h"

namespace app {

class HiddenInUrdu : public rt::Clip {
public:
    explicit HiddenInUrdu(const rt::SymbolInit& init);
};

}  // namespace app
