#include "segment_plan.h"

#include <algorithm>
#include <cmath>

namespace author {

std::vector<int> segmentEndsFor(const std::string& timeline, const std::vector<double>& speech) {
    (void)timeline;
    double longest = 0;
    for (double s : speech) longest = std::max(longest, s);
    // Half a second of quiet after the longest narration; never shorter than 1.5 s.
    const int span = std::max(36, static_cast<int>(std::ceil((longest + 0.5) * kFps)));
    std::vector<int> ends;
    for (size_t k = 1; k <= speech.size(); ++k) ends.push_back(1 + static_cast<int>(k) * span);
    return ends;
}

}  // namespace author
