#pragma once
// Where the segments of a narration timeline end. The one place that decides it: until the
// segment tables are linked in, the ends are spread evenly, each span long enough for the
// longest narration of the timeline.
#include <string>
#include <vector>

namespace author {

// Frame of the end of segment k at index k-1; frame 1 is the rest frame. `speech` holds the
// estimated seconds of each segment's narration (one entry per segment).
std::vector<int> segmentEndsFor(const std::string& timeline, const std::vector<double>& speech);

// Frames per second of every timeline.
constexpr int kFps = 24;

}  // namespace author
