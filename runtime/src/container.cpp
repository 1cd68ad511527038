// Containers: child ownership, lookup by name and path, bounds and hit testing of children.
#include <algorithm>

#include "rt/display.h"
#include "rt/stage.h"

namespace rt {

// Children held elsewhere outlive the container, and their parent pointer must not dangle.
Container::~Container() {
    for (auto& c : children_) c->setParent(nullptr);
}

DisplayObject* Container::addChild(DisplayPtr child) { return addChildAt(std::move(child), numChildren()); }

// Returns null when the child is refused: a null child, this container itself, or one of its
// ancestors, which would close a cycle in the tree.
DisplayObject* Container::addChildAt(DisplayPtr child, int index) {
    if (!child || child.get() == this) return nullptr;
    if (auto* c = dynamic_cast<Container*>(child.get()); c && c->contains(this)) return nullptr;
    if (child->parent() == this) {
        // Only the order changes here, so no removal or addition is announced.
        setChildIndex(child.get(), index);
        return child.get();
    }
    if (Container* old = child->parent()) old->removeChild(child.get());
    if (child->parent()) return nullptr;  // a listener of the removal put it elsewhere
    // Clamped only now, because listeners of the removal above may have changed the number of
    // children.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    // The parent comes before the announcement, which finds the stage and the event path through
    // it.
    child->setParent(this);
    invalidate();
    if (onStage()) announceAdded(child.get());
    return child.get();
}

DisplayPtr Container::removeChild(DisplayObject* child) {
    int i = getChildIndex(child);
    return i < 0 ? nullptr : removeChildAt(i);
}

DisplayPtr Container::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) return nullptr;
    DisplayPtr c = children_[index];
    // Removal is announced while the child still sits on the stage, so its listeners can reach it.
    if (onStage()) announceRemoved(c.get());
    // Listeners may have shifted the children: what was at index 2 may now be at 1, so the old
    // index cannot be used for erasing.
    int now = getChildIndex(c.get());
    if (now < 0) return c;  // a listener already removed it
    children_.erase(children_.begin() + now);
    c->setParent(nullptr);
    invalidate();
    return c;
}

void Container::removeChildren() {
    // The copy keeps the children alive and the loop steady while listeners change the list. A
    // child already taken out is passed over, and one added meanwhile stays.
    auto snapshot = children_;
    for (auto& c : snapshot) removeChild(c.get());
}

DisplayObject* Container::getChildAt(int index) const {
    return index < 0 || index >= numChildren() ? nullptr : children_[index].get();
}

DisplayPtr Container::childPtrAt(int index) const {
    return index < 0 || index >= numChildren() ? nullptr : children_[index];
}

DisplayObject* Container::getChildByName(const std::string& name) const {
    for (auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// Walks a dotted path one name at a time: "a.b" is child b of child a. An empty path gives this
// container. A missing name, or a step below something that is not a container, gives null.
DisplayObject* Container::find(const std::string& path) const {
    if (path.empty()) return const_cast<Container*>(this);
    const Container* at = this;
    DisplayObject* found = const_cast<Container*>(this);
    size_t start = 0;
    while (start <= path.size()) {
        size_t dot = path.find('.', start);
        std::string step = path.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (!at) return nullptr;
        found = at->getChildByName(step);
        if (!found) return nullptr;
        if (dot == std::string::npos) return found;
        at = dynamic_cast<Container*>(found);
        start = dot + 1;
    }
    return found;
}

int Container::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child) return static_cast<int>(i);
    return -1;
}

void Container::setChildIndex(DisplayObject* child, int index) {
    int i = getChildIndex(child);
    if (i < 0) return;
    // The index is the place after the move: in A, B, C, moving A to 2 gives B, C, A.
    index = std::clamp(index, 0, numChildren() - 1);
    if (i == index) return;
    DisplayPtr c = children_[i];
    children_.erase(children_.begin() + i);
    children_.insert(children_.begin() + index, c);
    invalidate();
}

// An object contains itself, as the walk up starts at the object given.
bool Container::contains(const DisplayObject* o) const {
    for (; o; o = o->parent())
        if (o == this) return true;
    return false;
}

// The union of the children's boxes in this container's coordinates. Masks are not drawn, so they
// do not widen it.
Rect Container::localBounds() const {
    Rect r;
    for (auto& c : children_) {
        if (c->isMaskOfSomething()) continue;
        Rect b = c->localBounds();
        if (!b.empty()) r = r.united(c->localMatrix().applyRect(b));
    }
    return r;
}

// A plain yes or no for the whole subtree, so the order of the children does not matter, unlike in
// hitTarget.
bool Container::coversPoint(Point stagePoint, const Matrix& global) const {
    if (!withinOwnMask(stagePoint, global)) return false;
    if (hitsLocalAt(stagePoint, global)) return true;
    for (auto& c : children_)
        if (!c->isMaskOfSomething() && c->hitsArea(stagePoint, global * c->localMatrix())) return true;
    return false;
}

DisplayObject* Container::hitTarget(Point stagePoint) {
    Matrix global = globalMatrix();
    if (!visible() || !withinOwnMask(stagePoint, global)) return nullptr;
    // Topmost child first. A mouse-disabled interactive child lets the point through to what is
    // below it; a shape or picture counts as this container's own content.
    for (int i = numChildren() - 1; i >= 0; --i) {
        DisplayObject* c = children_[i].get();
        if (c->isMaskOfSomething() || !c->visible()) continue;
        // With mouseChildren off, interactive children are no longer targets of their own and
        // count as this container's content. When an interactive child returns null, the search
        // goes on with the siblings below it.
        if (mouseChildren() && c->interactive()) {
            if (DisplayObject* t = c->hitTarget(stagePoint)) return t;
        } else if (mouseEnabled() && c->hitsArea(stagePoint, global * c->localMatrix())) {
            return this;
        }
    }
    // The container's own area lies beneath its children, so it is tried last.
    if (mouseEnabled() && hitsLocalAt(stagePoint, global)) return this;
    return nullptr;
}

}  // namespace rt
