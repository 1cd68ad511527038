#pragma once
// A language label clip that takes the label language by itself on its first frame.
#include "rt/clip.h"

namespace app {

class SelfSettingLabel : public rt::Clip {
public:
    explicit SelfSettingLabel(const rt::SymbolInit& init);
};

}  // namespace app
