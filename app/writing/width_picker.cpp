#include "writing/width_picker.h"

#include <string>

#include "shell/tarvel.h"

namespace app::writing {

const std::vector<int32_t>& WidthPicker::entryWidths() {
    static const std::vector<int32_t> widths = {15, 25, 35};
    return widths;
}

WidthPicker::WidthPicker(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, &WidthPicker::frame1);
}

// The authored picker always carries all three entries.
void WidthPicker::frame1() {
    arrWidthLines = entryWidths();
    arrLinesClips.clear();
    for (size_t i = 1; i <= arrWidthLines.size(); ++i) {
        rt::DisplayObject* entry = getChildByName("mcLine" + std::to_string(i));
        arrLinesClips.push_back(entry ? entry->self() : std::weak_ptr<rt::DisplayObject>());
    }
    iLen = static_cast<int>(arrLinesClips.size());
    for (auto& weak : arrLinesClips)
        if (auto entry = weak.lock()) entry->on(rt::events::CLICK, this, &WidthPicker::clickHandler);
}

void WidthPicker::clickHandler(rt::Event& e) {
    rt::DisplayObject* clicked = e.currentTarget();
    for (int i = 0; i < iLen; ++i) {
        if (arrLinesClips[i].lock().get() != clicked) continue;
        Tarvel::iLine = arrWidthLines[i];
        clearDropShadow();
        clicked->setFilters({rt::DropShadow{}});
        return;
    }
}

void WidthPicker::clearDropShadow() {
    for (auto& weak : arrLinesClips)
        if (auto entry = weak.lock()) entry->setFilters({});
}

}  // namespace app::writing
