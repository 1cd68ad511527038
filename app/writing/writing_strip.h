#pragma once
// A writing strip: its frame 1 lists its item buttons `btn1` to `btnN` in number order in
// `arrBtn`, which the page reads when it wires the strip 500 ms after entry.
#include <memory>
#include <vector>

#include "rt/clip.h"

namespace app::writing {

class WritingStrip : public rt::Clip {
public:
    explicit WritingStrip(const rt::SymbolInit& init);

    std::vector<std::weak_ptr<rt::DisplayObject>> arrBtn;

private:
    void frame1();
};

}  // namespace app::writing
