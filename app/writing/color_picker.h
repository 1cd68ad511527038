#pragma once
// The colour picker: eight swatches `mc_color1`..`mc_color8`; a click writes the swatch's
// colour to the shared pen and marks that swatch alone with a drop shadow. The picker starts
// unmarked whatever the pen holds, and never reads the pen.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/clip.h"
#include "rt/event.h"

namespace app::writing {

class ColorPicker : public rt::Clip {
public:
    explicit ColorPicker(const rt::SymbolInit& init);

    // Swatch k (from 1) is tied to colour k by position alone.
    static const std::vector<uint32_t>& swatchColors();

    void clickHandler(rt::Event& e);
    void clearDropShadow();

    std::vector<std::weak_ptr<rt::DisplayObject>> arrColor;  // empty where a swatch is absent
    std::vector<uint32_t> arrUIColor;
    int iLen = 0;

private:
    void frame1();
};

}  // namespace app::writing
