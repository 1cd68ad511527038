/*
 * Links swatches to colours by index: frame 1 finds the clips and attaches the listeners, and a
 * click turns the clicked clip back into its index to choose the pen colour.
 */
#include "app/writing/color_picker.h"

#include <string>

#include "app/shell/tarvel.h"
#include "app/writing/pen_entries.h"
#include "rt/runtime.h"

namespace app::writing {

const std::vector<uint32_t>& ColorPicker::swatchColors() {
    static const std::vector<uint32_t> colors = {0x00CC00, 0xFF0000, 0xF59B13, 0x0000FF,
                                                 0xCC00FF, 0x6633CC, 0x87ABEE, 0x974B00};
    return colors;
}

ColorPicker::ColorPicker(const rt::SymbolInit& init) : rt::Clip(init) { addFrameScript(1, &ColorPicker::frame1); }

void ColorPicker::frame1() {
    arrUIColor = swatchColors();
    arrColor = findPenEntries(*this, "mc_color", arrUIColor.size());
    iLen = static_cast<int>(arrColor.size());
    for (int i = 0; i < iLen; ++i) {
        auto swatch = arrColor[i].lock();
        // A missing swatch is skipped but still uses up its index, so without the second swatch
        // the third still gives 0xF59B13.
        if (!swatch) {
            rt::current().trace("i color ref: " + std::to_string(i) + " missing");
            continue;
        }
        swatch->on(rt::events::CLICK, this, &ColorPicker::clickHandler);
    }
}

// The pen is written before the marks change; nothing on the canvas changes.
void ColorPicker::clickHandler(rt::Event& e) {
    // The current target is the swatch that holds the listener, even when the click landed on
    // something inside it.
    const int i = indexOfPenEntry(arrColor, e.currentTarget());
    if (i < 0) return;
    Tarvel::iColor = arrUIColor[i];
    markPenEntryAlone(arrColor, *e.currentTarget());
}

void ColorPicker::clearDropShadow() { clearPenMarks(arrColor); }

}  // namespace app::writing
