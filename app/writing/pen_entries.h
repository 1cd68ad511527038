#pragma once
// What the two pen pickers share: entries found by numbered name and held weakly, the entry a
// click came from, and the drop shadow that marks one entry alone.
#include <memory>
#include <string>
#include <vector>

#include "rt/display.h"

namespace app::writing {

using PenEntries = std::vector<std::weak_ptr<rt::DisplayObject>>;

// The children `<prefix>1` to `<prefix><count>` of `picker`; an absent one is an empty handle.
PenEntries findPenEntries(const rt::Container& picker, const std::string& prefix, size_t count);
// The index of `clicked` among the entries, or -1.
int indexOfPenEntry(const PenEntries& entries, const rt::DisplayObject* clicked);
// Takes the drop shadow off every entry.
void clearPenMarks(const PenEntries& entries);
// Marks `entry` alone with a drop shadow.
void markPenEntryAlone(const PenEntries& entries, rt::DisplayObject& entry);

}  // namespace app::writing
