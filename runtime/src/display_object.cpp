// Display objects: transform, look, masks, hit geometry and event dispatch through the tree.
#include <cmath>

#include "rt/display.h"
#include "rt/runtime.h"
#include "rt/stage.h"

namespace rt {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() {
    if (mask_) --mask_->maskUsers_;
}

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return dynamic_cast<Stage*>(const_cast<DisplayObject*>(o));
}

Runtime* DisplayObject::runtime() const {
    if (Stage* s = stage()) return &s->runtime();
    return Runtime::current();
}

void DisplayObject::setX(double v) {
    if (x_ != v) {
        x_ = v;
        invalidate();
    }
}
void DisplayObject::setY(double v) {
    if (y_ != v) {
        y_ = v;
        invalidate();
    }
}
void DisplayObject::setScaleX(double v) {
    if (sx_ != v) {
        sx_ = v;
        invalidate();
    }
}
void DisplayObject::setScaleY(double v) {
    if (sy_ != v) {
        sy_ = v;
        invalidate();
    }
}
void DisplayObject::setRotation(double deg) {
    if (rot_ != deg) {
        rot_ = deg;
        invalidate();
    }
}

void DisplayObject::setAlpha(double v) {
    if (std::isnan(v)) return;
    v = std::clamp(v, 0.0, 1.0);
    if (alpha_ != v) {
        alpha_ = v;
        invalidate();
    }
}

void DisplayObject::setVisible(bool v) {
    if (visible_ != v) {
        visible_ = v;
        invalidate();
    }
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> m) {
    if (m.get() == this) return;
    if (mask_ == m) return;
    if (mask_) {
        --mask_->maskUsers_;
        mask_->invalidate();
    }
    mask_ = std::move(m);
    if (mask_) {
        ++mask_->maskUsers_;
        mask_->invalidate();  // a mask is no longer drawn itself
    }
    touchRevision();
}

void DisplayObject::setFilters(std::vector<Filter> f) {
    filters_ = std::move(f);
    touchRevision();
}

Matrix DisplayObject::localMatrix() const {
    double r = rot_ * M_PI / 180.0;
    double c = std::cos(r), s = std::sin(r);
    if (rot_ == 0) {
        c = 1;
        s = 0;
    }
    return {c * sx_, s * sx_, -s * sy_, c * sy_, x_, y_};
}

Matrix DisplayObject::globalMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Point DisplayObject::localToGlobal(Point p) const { return globalMatrix().apply(p); }
Point DisplayObject::globalToLocal(Point p) const { return globalMatrix().inverted().apply(p); }

Rect DisplayObject::boundsIn(const DisplayObject* space) const {
    Rect lb = localBounds();
    if (lb.empty()) return {};
    Matrix m = globalMatrix();
    if (space) m = space->globalMatrix().inverted() * m;
    return m.applyRect(lb);
}

double DisplayObject::width() const {
    Rect lb = localBounds();
    return lb.empty() ? 0 : localMatrix().applyRect(lb).w;
}

double DisplayObject::height() const {
    Rect lb = localBounds();
    return lb.empty() ? 0 : localMatrix().applyRect(lb).h;
}

bool DisplayObject::withinOwnMask(Point stagePoint, const Matrix& global) const {
    if (!mask_) return true;
    // A mask in the tree sits where the tree puts it; a mask held only here is placed in the
    // coordinates of the masked object's parent, like a sibling.
    Matrix maskGlobal =
        mask_->parent_ ? mask_->globalMatrix() : global * localMatrix().inverted() * mask_->localMatrix();
    // The mask's own visibility does not matter: it is never drawn itself.
    return mask_->coversPoint(stagePoint, maskGlobal);
}

bool DisplayObject::insideMasks(Point stagePoint) const {
    for (const DisplayObject* o = this; o; o = o->parent_)
        if (!o->withinOwnMask(stagePoint, o->globalMatrix())) return false;
    return true;
}

bool DisplayObject::coversPoint(Point stagePoint, const Matrix& global) const {
    if (!withinOwnMask(stagePoint, global)) return false;
    return hitsLocalAt(stagePoint, global);
}

bool DisplayObject::hitsLocalAt(Point stagePoint, const Matrix& global) const {
    // An object scaled to nothing covers no point (its inverse would send every point to its origin).
    return global.invertible() && hitsLocal(global.inverted().apply(stagePoint));
}

DisplayObject* DisplayObject::hitTarget(Point stagePoint) {
    if (!mouseEnabled_ || !interactive()) return nullptr;
    return hitsArea(stagePoint, globalMatrix()) ? this : nullptr;
}

void DisplayObject::invalidate() {
    DisplayObject* o = this;
    for (;; o = o->parent_) {
        ++o->treeRevision_;
        if (!o->parent_) break;
    }
    if (auto* s = dynamic_cast<Stage*>(o)) s->markDirty();
}

namespace {
struct PathStep {
    DisplayObject* obj;
    std::weak_ptr<Object> life;  // detects objects destroyed by listeners on the way
};
using Path = std::vector<PathStep>;  // parent first, stage last

// Each phase returns whether the event goes on to the next one.
bool capturePhase(Event& e, DisplayObject& target, const Path& path) {
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
        if (it->life.expired()) continue;
        e.setDispatchState(&target, it->obj, EventPhase::Capturing);
        it->obj->invokeListeners(e, true);
        if (e.propagationStopped()) return false;
    }
    return true;
}

bool targetPhase(Event& e, DisplayObject& target) {
    e.setDispatchState(&target, &target, EventPhase::AtTarget);
    target.invokeListeners(e, false);
    return !e.propagationStopped() && e.bubbles();
}

void bubblePhase(Event& e, DisplayObject& target, const Path& path) {
    for (auto& s : path) {
        if (s.life.expired()) continue;
        e.setDispatchState(&target, s.obj, EventPhase::Bubbling);
        s.obj->invokeListeners(e, false);
        if (e.propagationStopped()) return;
    }
}
}  // namespace

bool DisplayObject::dispatchEvent(Event& e) {
    // An event on its way already: dispatching it again from one of its listeners would rewrite
    // its target and phase under the dispatch in progress.
    if (e.phase() != EventPhase::None) return !e.isDefaultPrevented();
    // Keep the target and the path alive; the path is fixed when the dispatch begins.
    std::shared_ptr<Object> keep = weak_from_this().lock();
    Path path;
    for (DisplayObject* p = parent_; p; p = p->parent_) path.push_back({p, p->weakSelf()});
    if (capturePhase(e, *this, path) && targetPhase(e, *this)) bubblePhase(e, *this, path);
    e.setDispatchState(this, nullptr, EventPhase::None);
    return !e.isDefaultPrevented();
}

void DisplayObject::announceAdded(DisplayObject* o) {
    auto life = o->weakSelf();
    o->onAddedToStage();
    if (life.expired() || !o->onStage()) return;
    Event e(events::ADDED_TO_STAGE);
    o->dispatchEvent(e);
    auto* c = dynamic_cast<Container*>(o);
    if (!c || life.expired()) return;
    auto children = c->children();  // listeners may change the tree
    for (auto& ch : children)
        if (ch->parent_ == c && ch->onStage()) announceAdded(ch.get());
}

void DisplayObject::announceRemoved(DisplayObject* o) {
    auto life = o->weakSelf();
    o->onRemovedFromStage();
    if (life.expired()) return;
    Event e(events::REMOVED_FROM_STAGE);
    o->dispatchEvent(e);
    auto* c = dynamic_cast<Container*>(o);
    if (!c || life.expired()) return;
    auto children = c->children();
    for (auto& ch : children)
        if (ch->parent_ == c) announceRemoved(ch.get());
}

}  // namespace rt
