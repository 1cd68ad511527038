#pragma once
// End actions of segment ends reached during one tick of the timelines, applied together once
// every timeline of that tick has advanced. The page container's mcSound1 applies first, then
// the mcSound1 inside the container's clip, so a partner and its companion that end on the same
// frame always meet in that order whichever of them the tick advanced first; a timeline that was
// moved after it reached its end (a partner's end action sent it to rest) skips its own.
#include <cstdint>

namespace app::lessons {

class NarrationTimeline;

// Queues the end action of `timeline`, which has just stopped on a segment end.
void queueEndAction(NarrationTimeline& timeline, bool looping);
// Applies every queued end action in place order and empties the queue.
void applyPendingEndActions();

}  // namespace app::lessons
