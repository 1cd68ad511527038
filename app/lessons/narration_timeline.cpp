#include "lessons/narration_timeline.h"

#include "lessons/pending_end_actions.h"
#include "rt/event.h"
#include "shell/tarvel.h"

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
    // The end action waits until every timeline has advanced in this tick (see
    // pending_end_actions.h); the timeline hears the end of the tick's timelines as its
    // enter-frame event.
    queueEndAction(*this, Tarvel::LOOPING);
    on(rt::events::ENTER_FRAME, this, &NarrationTimeline::tickDone);
}

void NarrationTimeline::tickDone() {
    off(rt::events::ENTER_FRAME, this, &NarrationTimeline::tickDone);
    applyPendingEndActions();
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
