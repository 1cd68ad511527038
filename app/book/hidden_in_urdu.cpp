#include "book/hidden_in_urdu.h"

#include "shell/tarvel.h"

namespace app {

HiddenInUrdu::HiddenInUrdu(const rt::SymbolInit& init) : rt::Clip(init) {
    addFrameScript(1, [this] {
        if (Tarvel::lang == "ur") setVisible(false);
    });
}

}  // namespace app
