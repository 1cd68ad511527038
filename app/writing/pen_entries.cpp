/*
 * Keeps pen entries in name order, so a click becomes a list position; marking one entry first
 * empties the filters of all.
 */
#include "app/writing/pen_entries.h"

namespace app::writing {

PenEntries findPenEntries(const rt::Container& picker, const std::string& prefix, size_t count) {
    PenEntries entries;
    for (size_t k = 1; k <= count; ++k) {
        rt::DisplayObject* entry = picker.getChildByName(prefix + std::to_string(k));
        // An absent child still takes its slot: with number 2 missing, number 3 keeps index 2.
        entries.push_back(entry ? entry->self() : std::weak_ptr<rt::DisplayObject>());
    }
    return entries;
}

int indexOfPenEntry(const PenEntries& entries, const rt::DisplayObject* clicked) {
    // Without this, null would match an expired or empty handle, whose lock() is null too.
    if (!clicked) return -1;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].lock().get() == clicked) return static_cast<int>(i);
    return -1;
}

void clearPenMarks(const PenEntries& entries) {
    for (auto& weak : entries)
        if (auto entry = weak.lock()) entry->setFilters({});
}

void markPenEntryAlone(const PenEntries& entries, rt::DisplayObject& entry) {
    clearPenMarks(entries);
    entry.setFilters({rt::DropShadow{}});
}

}  // namespace app::writing
