#pragma once
// The width picker: three entries `mcLine1`..`mcLine3` (15, 25, 35); a click writes the
// entry's width to the shared pen and marks that entry alone with a drop shadow.
#include <cstdint>
#include <memory>
#include <vector>

#include "rt/clip.h"
#include "rt/event.h"

namespace app::writing {

class WidthPicker : public rt::Clip {
public:
    explicit WidthPicker(const rt::SymbolInit& init);

    static const std::vector<int32_t>& entryWidths();

    void clickHandler(rt::Event& e);
    void clearDropShadow();

    std::vector<std::weak_ptr<rt::DisplayObject>> arrLinesClips;
    std::vector<int32_t> arrWidthLines;
    int iLen = 0;

private:
    void frame1();
};

}  // namespace app::writing
