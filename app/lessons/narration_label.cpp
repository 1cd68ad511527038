/*
 * Builds segment labels and starts timelines at them, recording the label that a timeline replays
 * from at its segment end.
 */
#include "app/lessons/narration_label.h"

#include "app/shell/tarvel.h"

namespace app::lessons {

std::string segmentLabel(int k) { return "_" + std::to_string(k); }

std::string labelOfItemButton(const std::string& buttonName) {
    std::string rest = buttonName;
    if (auto at = rest.find("btn"); at != std::string::npos) rest.erase(at, 3);
    return "_" + rest;
}

rt::Clip* narrationTimelineOf(const rt::DisplayObject* holder) {
    auto* container = dynamic_cast<const rt::Container*>(holder);
    return container ? container->child<rt::Clip>("mcSound1") : nullptr;
}

bool sendLabel(const std::string& label, std::initializer_list<rt::Clip*> timelines) {
    bool reached = false, played = false;
    for (rt::Clip* timeline : timelines) {
        if (!timeline) continue;
        reached = true;
        // The call stands left of || so that a timeline after the first success still gets the
        // label.
        played = timeline->gotoAndPlay(label) || played;
    }
    // With only null timelines nothing plays, yet the label is still recorded.
    if (played || !reached) Tarvel::FRAME_STR = label;
    return played;
}

}  // namespace app::lessons
