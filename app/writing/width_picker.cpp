/*
 * Frame 1 pairs the entry handles with the widths and hooks up their clicks; a click's index then
 * selects the width, which goes to Tarvel::iLine for later strokes.
 */
#include "app/writing/width_picker.h"

#include "app/shell/tarvel.h"
#include "app/writing/pen_entries.h"

namespace app::writing {

const std::vector<int32_t>& WidthPicker::entryWidths() {
    static const std::vector<int32_t> widths = {15, 25, 35};
    return widths;
}

WidthPicker::WidthPicker(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &WidthPicker::frame1); }

// The authored picker always carries all three entries.
void WidthPicker::frame1() {
    arrWidthLines = entryWidths();
    // Sized by the widths, so an index found here is valid in arrWidthLines too.
    arrLinesClips = findPenEntries(*this, "mcLine", arrWidthLines.size());
    iLen = static_cast<int>(arrLinesClips.size());
    for (auto& weak : arrLinesClips)
        if (auto entry = weak.lock()) entry->on(rt::events::CLICK, this, &WidthPicker::clickHandler);
}

void WidthPicker::clickHandler(rt::Event& e) {
    const int i = indexOfPenEntry(arrLinesClips, e.currentTarget());
    if (i < 0) return;
    // A click on mcLine2 gives index 1, hence 25.
    Tarvel::iLine = arrWidthLines[i];
    markPenEntryAlone(arrLinesClips, *e.currentTarget());
}

void WidthPicker::clearDropShadow() { clearPenMarks(arrLinesClips); }

}  // namespace app::writing
