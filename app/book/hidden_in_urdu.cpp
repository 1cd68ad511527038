/*
 * Reads the language when the frame 1 script runs, not at construction.
 */
#include "app/book/hidden_in_urdu.h"

#include "app/shell/tarvel.h"

namespace app {

HiddenInUrdu::HiddenInUrdu(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, [this] {
        if (Tarvel::lang == "ur") setVisible(false);
    });
}

}  // namespace app
