#pragma once
// Sending a narration segment label to the timelines of a page. Every sender first stops all
// sound itself, then sends, then leaves the label in Tarvel::FRAME_STR for the repetitions.
#include <initializer_list>
#include <string>

#include "rt/clip.h"
#include "rt/display.h"

namespace app::lessons {

// "_" followed by k.
std::string segmentLabel(int k);
// The label an item button plays: its name less the first "btn", after "_" ("btn12" -> "_12").
std::string labelOfItemButton(const std::string& buttonName);
// The narration timeline a holder carries as its child mcSound1, or null.
rt::Clip* narrationTimelineOf(const rt::DisplayObject* holder);

// Sends the label to each timeline given (null ones are skipped), each to play from it, and then
// sets Tarvel::FRAME_STR to it, unless every timeline reached lacks the label: then FRAME_STR
// keeps the label that still plays somewhere. Returns whether any timeline took the label.
bool sendLabel(const std::string& label, std::initializer_list<rt::Clip*> timelines);

}  // namespace app::lessons
