#include "app/lessons/narration_timeline.h"

#include "app/shell/tarvel.h"
#include "rt/runtime.h"

namespace app::lessons {

NarrationTimeline::NarrationTimeline(const rt::SymbolInit& init)
    : rt::Clip(init), table_(init.symbol ? findNarrationTable(init.symbol->name) : nullptr) {
    // The art shows what is being heard over the page; it never stands between a finger and
    // the items or the page's scrolling beneath it.
    setMouseEnabled(false);
    setMouseChildren(false);
    addFrameScript(1, &NarrationTimeline::restFrame);
    if (!table_) return;
    for (int end : table_->segmentEnds) addFrameScript(end, &NarrationTimeline::segmentEnd);
}

void NarrationTimeline::restFrame() { stop(); }

void NarrationTimeline::segmentEnd() {
    stop();
    if (table_->endAction == EndAction::StopOnly) return;
    // The end action waits until every timeline has advanced in this tick. The end-of-tick
    // order (nearest the stage first) applies a page's own timeline before the one inside its
    // content clip, so a partner and its companion that end on the same frame always meet in
    // that order whichever of them the tick advanced first.
    bool looping = Tarvel::LOOPING;  // the loop switch as it stands at the end
    uint64_t entries = frameEntries();
    rt::current().atEndOfTick(*this, [this, looping, entries] {
        // Moved since its end (sent to rest by the partner's end action, or to a new label).
        if (frameEntries() != entries) return;
        applyEndAction(looping);
    });
}

void NarrationTimeline::applyEndAction(bool looping) {
    if (!looping || !table_) return;
    switch (table_->endAction) {
        case EndAction::ReplayAfterSilence:
            Tarvel::stopAllSound();
            playFromLastLabel();
            break;
        case EndAction::Replay:
            playFromLastLabel();
            break;
        case EndAction::StopOnly:
            break;
    }
}

void NarrationTimeline::playFromLastLabel() {
    // A label this timeline lacks starts nothing: the timeline rests instead of holding its end.
    if (!gotoAndPlay(Tarvel::FRAME_STR)) gotoAndStop(1);
}

}  // namespace app::lessons
