#pragma once
// The book's narration segment tables (see tables/narration.h), under the lessons' names.
#include "tables/narration.h"

namespace app::lessons {

using tables::EndAction;
using tables::findNarrationTable;
using tables::NarrationTable;
using tables::narrationTables;
using tables::segmentLabelFrame;

}  // namespace app::lessons
