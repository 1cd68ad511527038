#pragma once
// The display tree: objects with a transform, alpha, visibility, mask and filters, and
// containers that own their children. Parents hold children by shared_ptr; children point
// back by raw pointer, cleared when they are removed.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rt/dispatcher.h"
#include "rt/geometry.h"

namespace rt {

class Container;
class Stage;
class Runtime;

// A drop shadow; the defaults are the common authoring tool's defaults.
struct DropShadow {
    double distance = 4;
    double angleDeg = 45;
    uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4, blurY = 4;
    double strength = 1;
};
using Filter = DropShadow;  // the one filter kind the runtime draws

class DisplayObject : public Object, public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }

    Container* parent() const { return parent_; }
    // The stage this object is shown on, or null while it is off the tree.
    Stage* stage() const;
    Runtime* runtime() const;  // the runtime of its stage, or the current runtime
    bool onStage() const { return stage() != nullptr; }
    std::shared_ptr<DisplayObject> self() { return std::static_pointer_cast<DisplayObject>(shared_from_this()); }

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    double rotation() const { return rot_; }  // degrees
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y) {
        setX(x);
        setY(y);
    }
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) {
        setScaleX(v);
        setScaleY(v);
    }
    void setRotation(double deg);
    void setAlpha(double v);  // clamped to 0..1
    void setVisible(bool v);

    // Whether this object (and, for containers, its children) can be the target of pointer input.
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // A mask limits drawing and hit testing to the mask's filled area. The mask object may sit
    // in the tree (it is then not drawn itself) or be held only here.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> m);
    bool isMaskOfSomething() const { return maskUsers_ > 0; }

    const std::vector<Filter>& filters() const { return filters_; }
    void setFilters(std::vector<Filter> f);

    Matrix localMatrix() const;
    Matrix globalMatrix() const;  // local to stage
    Point localToGlobal(Point p) const;
    Point globalToLocal(Point p) const;

    // Bounds in this object's own coordinates (children included for containers).
    virtual Rect localBounds() const { return {}; }
    // Bounds in the coordinates of `space` (null: the stage).
    Rect boundsIn(const DisplayObject* space) const;
    double width() const;
    double height() const;

    // Hit test for input: the deepest interactive object under the stage point, or null.
    // Hidden objects and their children take nothing; transparent ones still do.
    virtual DisplayObject* hitTarget(Point stagePoint);
    // Whether the object's own content (not children) covers the local point.
    virtual bool hitsLocal(Point) const { return false; }
    // Whether a stage point lies within the masks of this object and its ancestors.
    bool insideMasks(Point stagePoint) const;
    // Geometry alone: whether the object's drawn area (visible, within its own mask, its content
    // or any child's) covers the stage point, with `global` as its local-to-stage matrix.
    bool hitsArea(Point stagePoint, const Matrix& global) const { return visible_ && coversPoint(stagePoint, global); }
    // Whether the object itself can be an input target. Shapes and pictures cannot: a hit on
    // them goes to the container that holds them.
    virtual bool interactive() const { return true; }

    // Dispatches through the tree: capture from the stage down, target, then bubbling up.
    // Returns false when a listener prevented the default of a cancelable event.
    bool dispatchEvent(Event& e);

    // Marks the tree as changed so that the next pass draws.
    void invalidate();
    // Revision of this object's own look (not its transform); renderers cache by it.
    uint64_t revision() const { return revision_; }
    // Moves on every change of the object (its transform included) or of anything below it,
    // so a renderer can skip a subtree whose revision it has already drawn.
    uint64_t treeRevision() const { return treeRevision_; }

protected:
    friend class Container;
    friend class Stage;
    virtual void onAddedToStage() {}
    virtual void onRemovedFromStage() {}
    void touchRevision() {
        ++revision_;
        invalidate();
    }

    // Whether the point is inside this object's own mask (true when it has none).
    bool withinOwnMask(Point stagePoint, const Matrix& global) const;
    // hitsArea without the visibility of the object itself (a mask counts even when hidden).
    virtual bool coversPoint(Point stagePoint, const Matrix& global) const;
    // hitsLocal of a stage point, with `global` as the local-to-stage matrix.
    bool hitsLocalAt(Point stagePoint, const Matrix& global) const;

private:
    void setParent(Container* p) { parent_ = p; }
    // Stage entry and exit: the hook and the event, parents before children.
    static void announceAdded(DisplayObject* o);
    static void announceRemoved(DisplayObject* o);

    std::string name_;
    Container* parent_ = nullptr;
    double x_ = 0, y_ = 0, sx_ = 1, sy_ = 1, rot_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    std::shared_ptr<DisplayObject> mask_;
    int maskUsers_ = 0;
    std::vector<Filter> filters_;
    uint64_t revision_ = 1;
    uint64_t treeRevision_ = 1;
};

using DisplayPtr = std::shared_ptr<DisplayObject>;

class Container : public DisplayObject {
public:
    ~Container() override;

    int numChildren() const { return static_cast<int>(children_.size()); }
    // Adds on top; a child that has another parent is taken from it first.
    DisplayObject* addChild(DisplayPtr child);
    DisplayObject* addChildAt(DisplayPtr child, int index);
    // Removes and returns the child (null if it is not a child of this container).
    DisplayPtr removeChild(DisplayObject* child);
    DisplayPtr removeChildAt(int index);
    void removeChildren();
    DisplayObject* getChildAt(int index) const;
    DisplayPtr childPtrAt(int index) const;
    // First child with the instance name, or null.
    DisplayObject* getChildByName(const std::string& name) const;
    template <class T>
    T* child(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    // Follows a dotted instance path ("clip.mcBtnCon.btn7") from this container.
    DisplayObject* find(const std::string& path) const;
    template <class T>
    T* findAs(const std::string& path) const {
        return dynamic_cast<T*>(find(path));
    }
    // The strict lookups, for a child the content must have: like find() and findAs(), but a
    // path that leads nowhere (or to an object of another class) also writes one trace line
    // naming the full path it could not find. Keep find() where absence is legitimate.
    DisplayObject* require(const std::string& path) const;
    template <class T>
    T* requireAs(const std::string& path) const {
        DisplayObject* o = require(path);
        auto* t = dynamic_cast<T*>(o);
        if (o && !t) traceWrongKind(path);
        return t;
    }
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(DisplayObject* child, int index);
    bool contains(const DisplayObject* o) const;  // itself or a descendant
    const std::vector<DisplayPtr>& children() const { return children_; }

    // Whether children take pointer input.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    Rect localBounds() const override;
    DisplayObject* hitTarget(Point stagePoint) override;

protected:
    bool coversPoint(Point stagePoint, const Matrix& global) const override;

private:
    void traceWrongKind(const std::string& path) const;

    std::vector<DisplayPtr> children_;
    bool mouseChildren_ = true;
};

}  // namespace rt
