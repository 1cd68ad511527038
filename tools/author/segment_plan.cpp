#include "segment_plan.h"

#include <algorithm>
#include <cmath>

#include "tables/narration.h"

namespace author {

SegmentEnds segmentEndsFor(const std::string& timeline, const std::vector<double>& speech) {
    if (const auto* t = tables::findNarrationTable(timeline)) return {t->segmentEnds, true};
    double longest = 0;
    for (double s : speech) longest = std::max(longest, s);
    // Half a second of quiet after the longest narration; never shorter than 1.5 s.
    const int span = std::max(36, static_cast<int>(std::ceil((longest + 0.5) * kFps)));
    SegmentEnds out;
    for (size_t k = 1; k <= speech.size(); ++k) out.ends.push_back(1 + static_cast<int>(k) * span);
    return out;
}

}  // namespace author
