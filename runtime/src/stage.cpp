// The stage: root of the tree, input focus and the dirty flag the renderer reads.
#include "rt/stage.h"

#include "rt/text.h"

namespace rt {

Stage::Stage(Runtime& rt, double width, double height) : rt_(rt), w_(width), h_(height) {}

TextField* Stage::focus() const {
    auto f = focus_.lock();
    auto* t = dynamic_cast<TextField*>(f.get());
    if (!t || t->stage() != this) return nullptr;
    // A field hidden with its dialog keeps its claim but takes no keys until it shows again.
    for (const DisplayObject* o = t; o; o = o->parent())
        if (!o->visible()) return nullptr;
    return t;
}

void Stage::setFocus(TextField* f) {
    // The focused field shows a caret, so a change of focus changes the look of both fields.
    TextField* before = focus();
    if (f != before) {
        markDirty();
        if (before) static_cast<DisplayObject*>(before)->touchRevision();
        if (f) static_cast<DisplayObject*>(f)->touchRevision();
    }
    if (!f) {
        focus_.reset();
        return;
    }
    focus_ = std::dynamic_pointer_cast<DisplayObject>(f->weak_from_this().lock());
}

DisplayObject* Stage::hitTarget(Point stagePoint) {
    if (DisplayObject* t = Container::hitTarget(stagePoint)) return t;
    return hitsLocal(stagePoint) ? this : nullptr;
}

}  // namespace rt
