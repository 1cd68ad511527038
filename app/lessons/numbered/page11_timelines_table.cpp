// The pair of narration timelines that page 11 drives together.
// Each row: name, segment-end frames (segment 1 first), end action, companion,
// second companion, page of the book.
#include "lessons/narration_table_groups.h"

namespace app::lessons {

const std::vector<NarrationTable>& page11Timelines() {
    static const std::vector<NarrationTable> tables = {
        {"snd9_464",
         {167, 531, 644, 792, 958, 1124, 1279, 1464, 1618, 1786, 1938, 2091, 2249, 2405, 2562, 2709,
          2867, 3013, 3165, 3313, 3466, 3621, 3782, 3944, 4111, 4279, 4437, 4613},
         EndAction::ReplayAfterSilence, "snd9indi_462", "", 11},
        {"snd9indi_462",
         {167, 531, 644, 792, 958, 1124, 1279, 1464, 1618, 1786, 1938, 2091, 2249, 2405, 2562, 2709,
          2867, 3013, 3165, 3313, 3466, 3621, 3782, 3944, 4111, 4279, 4437, 4613},
         EndAction::Replay, "snd9_464", "", 11},
    };
    return tables;
}

}  // namespace app::lessons
