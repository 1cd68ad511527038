#pragma once
// One row of the bookmark list: the page number, an Open and a Delete button.
#include "rt/clip.h"

namespace app {

class BarBgBookRow : public rt::Clip {
public:
    explicit BarBgBookRow(const rt::SymbolInit& init) : rt::Clip(init) {}
    int num = 0;  // the row's page
};

}  // namespace app
