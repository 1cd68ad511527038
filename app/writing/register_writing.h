#pragma once
// Links the writing pages, their strips, the all-letters writing page and the pen pickers.
#include "rt/library.h"

namespace app {
void registerWritingClasses(rt::ClassRegistry& registry);
}
