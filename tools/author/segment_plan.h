#pragma once
// Where the segments of a narration timeline end: the segment tables the app's narration
// timelines share (tables/, written in assets/tables). A timeline the tables lack falls back to evenly spread ends,
// each span long enough for the timeline's longest narration, and is reported.
#include <string>
#include <vector>

namespace author {

struct SegmentEnds {
    std::vector<int> ends;  // frame of the end of segment k at index k-1; frame 1 is the rest frame
    bool fromTable = false;
};

// `speech` holds the estimated seconds of each segment's narration (one entry per segment).
SegmentEnds segmentEndsFor(const std::string& timeline, const std::vector<double>& speech);

// Frames per second of every timeline.
constexpr int kFps = 24;

}  // namespace author
