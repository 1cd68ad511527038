#pragma once
// Where the picture of the stage changed since it was last drawn. Each walk compares the tree
// with what the previous walk recorded of every object (its tree revision, its place on the
// device, the area it drew into) and collects, in device pixels, the old and the new area of
// each object that moved or changed, the areas of removed objects, and for a shape that only
// had commands appended (a stroke growing under the finger), just the new commands' area.
// Subtrees whose tree revision and place are unchanged are not walked.
#include <algorithm>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include <cairo.h>

#include "rt/display.h"
#include "rt/shape.h"
#include "rt/stage.h"
#include "rt/text.h"

namespace backends {

// How far a drop shadow's blurred copy reaches past the content it is made from.
inline double shadowMargin(const rt::DropShadow& f) { return std::max(f.blurX, f.blurY) + 2; }

class DamageTracker {
public:
    // Where a text field can draw, in its own units (the renderer knows its layout).
    using TextArea = std::function<rt::Rect(rt::TextField&)>;
    // How a shape will be drawn at a device scale: a shape drawn another way than before (say
    // through a new cache surface) may land on slightly other pixels, so it is redrawn whole.
    using ShapeRoute = std::function<uint64_t(rt::Shape&, double scale)>;
    DamageTracker(TextArea textArea, ShapeRoute shapeRoute);
    ~DamageTracker();
    DamageTracker(const DamageTracker&) = delete;
    DamageTracker& operator=(const DamageTracker&) = delete;

    // Walks the stage placed on the device by `device`; afterwards region() holds what changed
    // since the previous walk. With `everything`, nothing is compared (all is to be drawn) but
    // the records are brought up to date.
    void collect(rt::Stage& stage, const cairo_matrix_t& device, bool everything);
    cairo_region_t* region() { return region_; }
    // Whether the object, as the last walk found it, draws nothing inside `area`.
    bool outside(const rt::DisplayObject& o, const cairo_region_t* area) const;
    // The device pixels the object draws into, as the last walk found it placed by `device`;
    // false when the walk did not see it so.
    bool drawnArea(const rt::DisplayObject& o, const cairo_matrix_t& device, cairo_rectangle_int_t& area) const;
    // Forgets objects that are gone.
    void prune();

    struct Box {
        double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        void unite(const Box& b);
    };

private:
    struct Seen {
        const void* id;
        Box box;
    };
    struct Record {
        std::weak_ptr<rt::Object> owner;
        uint64_t treeRevision = 0, revision = 0, own = 0;
        cairo_matrix_t parent{}, device{};  // its parent's placement and its own
        Box box;                            // device pixels the object and its subtree draw into
        uint64_t generation = 0;
        size_t commands = 0;
        uint64_t route = 0;
        std::vector<Seen> children;
    };
    Box track(rt::DisplayObject& o, const cairo_matrix_t& parent, bool inherited);
    Box content(rt::DisplayObject& o, const cairo_matrix_t& m, Record& rec, bool inherited);
    void add(const Box& b);

    TextArea textArea_;
    ShapeRoute shapeRoute_;
    std::unordered_map<const void*, Record> records_;
    cairo_region_t* region_;
};

}  // namespace backends
