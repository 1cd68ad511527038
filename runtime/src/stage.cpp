// The stage: root of the tree, input focus and the dirty flag the renderer reads.
#include "rt/stage.h"

#include "rt/text.h"

namespace rt {

Stage::Stage(Runtime& rt, double width, double height) : rt_(rt), w_(width), h_(height) {}

TextField* Stage::focus() const {
    auto f = focus_.lock();
    auto* t = dynamic_cast<TextField*>(f.get());
    return t && t->stage() == this ? t : nullptr;
}

void Stage::setFocus(TextField* f) {
    // The focused field shows a caret, so a change of focus changes the picture.
    if (f != focus()) markDirty();
    if (!f) { focus_.reset(); return; }
    focus_ = std::dynamic_pointer_cast<DisplayObject>(f->weak_from_this().lock());
}

DisplayObject* Stage::hitTarget(Point stagePoint) {
    if (DisplayObject* t = Container::hitTarget(stagePoint)) return t;
    return hitsLocal(stagePoint) ? this : nullptr;
}

}  // namespace rt
