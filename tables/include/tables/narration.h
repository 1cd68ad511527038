#pragma once
// Segment tables of the book's narration timelines, keyed by timeline name. Written in
// assets/tables/narration_timelines.json and compiled in at build time; the app's narration
// timelines and the authoring tool both read them.
#include <string_view>
#include <vector>

namespace tables {

enum class EndAction {
    ReplayAfterSilence,  // while looping: stop all sound, then play again from the last label sent
    Replay,              // while looping: play again from the last label sent, silencing nothing
    StopOnly,
};

struct NarrationTable {
    std::string_view name;         // symbol name of the timeline, e.g. "sndalif"
    std::vector<int> segmentEnds;  // frame of the end of segment k at index k-1, ascending; frame 1 rests
    EndAction endAction;
    std::string_view companion;             // the timeline it shares its segment ends with, or ""
    std::string_view secondCompanion = {};  // a partner's second companion (only sndMatramask2 has one), or ""
    int page = 0;                           // page of the book the timeline stands on where that is fixed, else 0
};

// Every narration timeline of the book, in the order the tables list them.
const std::vector<NarrationTable>& narrationTables();
// The table of one timeline, or null.
const NarrationTable* findNarrationTable(std::string_view name);
// Frame that carries the label "_k" of segment k (1-based): frame 2 for segment 1, else the frame
// right after segment end k-1; 0 when the timeline has no segment k.
int segmentLabelFrame(const NarrationTable& table, int k);

// The groups of the tables, in the order narrationTables() joins them.
const std::vector<NarrationTable>& letterTimelines();
const std::vector<NarrationTable>& alphabetTimelines();
const std::vector<NarrationTable>& topicTimelines();
const std::vector<NarrationTable>& firstNumberedTimelines();
const std::vector<NarrationTable>& secondNumberedTimelines();
const std::vector<NarrationTable>& pagedTimelines();
const std::vector<NarrationTable>& page11Timelines();

}  // namespace tables
