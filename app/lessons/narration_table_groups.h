#pragma once
// The groups of narration tables, each defined in a file of its own; narrationTables() joins them.
#include "lessons/narration_tables.h"

namespace app::lessons {

const std::vector<NarrationTable>& letterTimelines();
const std::vector<NarrationTable>& alphabetTimelines();
const std::vector<NarrationTable>& topicTimelines();
const std::vector<NarrationTable>& firstNumberedTimelines();
const std::vector<NarrationTable>& secondNumberedTimelines();
const std::vector<NarrationTable>& pagedTimelines();
const std::vector<NarrationTable>& page11Timelines();

}  // namespace app::lessons
