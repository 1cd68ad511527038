#pragma once
// Links the lesson classes to their library symbols: every narration timeline, the tap-to-play
// pages, the alphabet page and the page of random letter tiles.
#include "rt/library.h"

namespace app {
void registerLessonClasses(rt::ClassRegistry& registry);
}
