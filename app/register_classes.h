#pragma once
// Links the app's classes to their library symbols by linkage name.
#include "rt/library.h"

namespace app {
void registerClasses(rt::ClassRegistry& registry);
}
