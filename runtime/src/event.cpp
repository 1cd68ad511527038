/*
 * Converts a pointer event's stage position to the current target's own coordinates, or returns it
 * unchanged when there is no target.
 */
#include "rt/event.h"

#include "rt/display.h"

namespace rt {

Point PointerEvent::localPoint() const { return currentTarget() ? currentTarget()->globalToLocal(stage_) : stage_; }

}  // namespace rt
