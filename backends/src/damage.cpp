/*
 * Finds the pixels to repaint by comparing display objects with their entries in records_. collect
 * empties region_ and starts track at the stage; track decides whether an object must be redrawn
 * whole, and content measures it, calling track again for a container's children. Below an object
 * that is redrawn whole, the walk goes on as inherited: records are updated but nothing is added,
 * since that object's old and new boxes cover its descendants. outside and drawnArea answer from
 * the same records, so they need an earlier collect.
 */
#include "damage.h"

#include <cmath>
#include <unordered_map>

#include "rt/shape.h"

namespace backends {

namespace {

constexpr double kSoftEdge = 2;  // device pixels of antialiasing around every area
constexpr double kFar = 1e8;     // areas are clamped here before they become whole pixels

using Box = DamageTracker::Box;

// Exact comparison on purpose of the records: the slightest difference in a placement counts as a
// move.
bool same(const cairo_matrix_t& a, const cairo_matrix_t& b) {
    return a.xx == b.xx && a.yx == b.yx && a.xy == b.xy && a.yy == b.yy && a.x0 == b.x0 && a.y0 == b.y0;
}

// All four corners are transformed because a rotation can make any of them the outermost. A 10 by
// 5 rectangle at the origin under a scale of 2 spans 0..20 by 0..10 and comes back as -2..22 by
// -2..12. A zero, negative or NaN size gives the empty box.
Box deviceBox(const cairo_matrix_t& m, const rt::Rect& r) {
    if (!(r.w > 0) || !(r.h > 0)) return {};
    Box b{1e300, 1e300, -1e300, -1e300};
    for (auto [x, y] : {std::pair{r.x, r.y}, {r.x + r.w, r.y}, {r.x, r.y + r.h}, {r.x + r.w, r.y + r.h}}) {
        cairo_matrix_transform_point(&m, &x, &y);
        b.x0 = std::min(b.x0, x);
        b.y0 = std::min(b.y0, y);
        b.x1 = std::max(b.x1, x);
        b.y1 = std::max(b.y1, y);
    }
    if (!std::isfinite(b.x0) || !std::isfinite(b.y0) || !std::isfinite(b.x1) || !std::isfinite(b.y1)) return {};
    return {b.x0 - kSoftEdge, b.y0 - kSoftEdge, b.x1 + kSoftEdge, b.y1 + kSoftEdge};
}

// Rounds outwards so partly covered pixels count: 1.2..3.5 becomes x 1 and width 3. With the clamp
// a width is at most 2e8, which still fits an int.
cairo_rectangle_int_t pixels(const Box& b) {
    const double x0 = std::floor(std::clamp(b.x0, -kFar, kFar)), y0 = std::floor(std::clamp(b.y0, -kFar, kFar));
    const double x1 = std::ceil(std::clamp(b.x1, -kFar, kFar)), y1 = std::ceil(std::clamp(b.y1, -kFar, kFar));
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

cairo_matrix_t toCairo(const rt::Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

// The state of the object itself that changes how it and all below it are drawn.
uint64_t ownKey(const rt::DisplayObject& o) {
    uint64_t bits;
    double a = o.alpha();
    std::memcpy(&bits, &a, sizeof bits);
    uint64_t k = bits * 0x9E3779B97F4A7C15ull;
    k ^= (o.visible() ? 1u : 0u) | (o.isMaskOfSomething() ? 2u : 0u);
    if (const auto& m = o.mask()) {
        // The mask's address is part of the key, so swapping one mask for another counts as a
        // change.
        k = (k ^ reinterpret_cast<uintptr_t>(m.get())) * 1099511628211ull;
        // A mask held only by the object is not in the tree; its own changes count here.
        if (!m->parent()) k ^= m->treeRevision() * 31;
    }
    return k;
}

}  // namespace

void DamageTracker::Box::unite(const Box& b) {
    // An empty box must not take part: a default one lies at 0,0 and would stretch a box at 10..20
    // to 0..20.
    if (b.empty()) return;
    if (empty()) {
        *this = b;
        return;
    }
    x0 = std::min(x0, b.x0);
    y0 = std::min(y0, b.y0);
    x1 = std::max(x1, b.x1);
    y1 = std::max(y1, b.y1);
}

DamageTracker::DamageTracker(TextArea textArea, ShapeRoute shapeRoute)
    : textArea_(std::move(textArea)), shapeRoute_(std::move(shapeRoute)), region_(cairo_region_create()) {}
DamageTracker::~DamageTracker() { cairo_region_destroy(region_); }

void DamageTracker::add(const Box& b) {
    if (b.empty()) return;
    cairo_rectangle_int_t r = pixels(b);
    cairo_region_union_rectangle(region_, &r);
}

void DamageTracker::collect(rt::Stage& stage, const cairo_matrix_t& device, bool everything) {
    // The old region is released here, so a pointer taken from region() must not be used after the
    // next collect without a reference of its own.
    cairo_region_destroy(region_);
    region_ = cairo_region_create();
    // With everything set the root is already inherited, so region_ stays empty; the caller has to
    // repaint all without consulting it.
    track(stage, device, everything);
}

// Returns the device box of the object with its subtree and leaves its record up to date for the
// next walk.
Box DamageTracker::track(rt::DisplayObject& o, const cairo_matrix_t& parent, bool inherited) {
    Record& rec = records_[&o];  // stays valid while records are added: the map never moves its values
    auto owner = rec.owner.lock();
    // Records are keyed by address, and a new object can get the address of a dead one. The weak
    // owner tells them apart, so a newcomer is not compared with the state of another object.
    const bool fresh = !owner || owner.get() != static_cast<rt::Object*>(&o);
    if (fresh) {
        rec = Record{};
        rec.owner = o.weakSelf();
    }
    // Nothing is added here even if the object was just put back into the tree; content in the
    // parent notices that from its list of children.
    if (!fresh && rec.treeRevision == o.treeRevision() && same(rec.parent, parent)) return rec.box;

    const cairo_matrix_t local = toCairo(o.localMatrix());
    cairo_matrix_t m;
    // The local matrix applies first, then the parent's.
    cairo_matrix_multiply(&m, &local, &parent);
    const uint64_t own = ownKey(o);
    // A shadow is made from the whole subtree, so any change below a shadowed object redraws it all.
    bool whole = fresh || own != rec.own || !same(rec.device, m) || !o.filters().empty();
    auto* shape = dynamic_cast<rt::Shape*>(&o);
    Box appended;
    bool appendOnly = false;
    // Here the object's own revision moved. Only a shape of the same generation with no fewer
    // commands can escape a full redraw: with 40 commands recorded and 43 now, boundsFrom starts
    // at 40. If it does not confirm onlyThese, the shape is redrawn whole.
    if (!whole && o.revision() != rec.revision) {
        const rt::Graphics* g = shape ? &shape->graphics() : nullptr;
        bool onlyThese = false;
        if (g && g->generation() == rec.generation && g->commands().size() >= rec.commands) {
            rt::Rect r = g->boundsFrom(rec.commands, onlyThese);
            if (onlyThese) appended = deviceBox(m, r);
        }
        appendOnly = onlyThese;
        whole = !onlyThese;
    }
    uint64_t route = 0;
    if (shape && o.visible() && o.alpha() > 0) {
        // The scale is the longer of the two transformed unit axes, so stretching by 2 across and
        // 3 down gives 3. The floor keeps it above zero for a collapsed matrix.
        route = shapeRoute_(*shape, std::max({std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy), 1e-6}));
        if (route != rec.route) whole = true;
    }
    // The old area has to be added now, because rec.box is overwritten below.
    if (whole && !inherited) add(rec.box);
    Box box = content(o, m, rec, inherited || whole);
    if (!inherited) {
        if (whole)
            add(box);
        else if (appendOnly)
            add(appended);
    }
    // Stored only after content has run, since the comparisons above and the child list in content
    // need the previous walk's values.
    rec.treeRevision = o.treeRevision();
    rec.revision = o.revision();
    rec.own = own;
    rec.parent = parent;
    rec.device = m;
    rec.box = box;
    if (shape) {
        rec.generation = shape->graphics().generation();
        rec.commands = shape->graphics().commands().size();
        rec.route = route;
    }
    return box;
}

Box DamageTracker::content(rt::DisplayObject& o, const cairo_matrix_t& m, Record& rec, bool inherited) {
    // A mask is never drawn itself, but where it lies decides what its object shows.
    const bool shown = (o.visible() && o.alpha() > 0) || o.isMaskOfSomething();
    if (!shown) {
        // Visibility, alpha and the mask role are all in ownKey, so on hiding track adds the whole
        // old box and the child list is no longer needed.
        rec.children.clear();
        return {};
    }
    Box box;
    if (auto* c = dynamic_cast<rt::Container*>(&o)) {
        std::vector<Seen> now;
        now.reserve(c->children().size());
        for (const auto& ch : c->children()) {
            Box b = track(*ch, m, inherited);
            now.push_back({ch.get(), b});
            box.unite(b);
        }
        // When inherited, an ancestor's boxes already cover these changes.
        if (!inherited) {
            // Removed children leave their area and added ones (new, or back unchanged from
            // elsewhere) take theirs; children that changed places in the drawing order change
            // what covers what.
            std::unordered_map<const void*, size_t> at;
            for (size_t i = 0; i < now.size(); ++i) at[now[i].id] = i;
            std::vector<bool> kept(now.size(), false);
            // Surviving children should come up at rising positions. Old A, B, C against new C, A,
            // B gives 1, 2, 0, and the drop to 0 marks a reorder. Merely removing B gives 0, 1 and
            // adds only B's box.
            size_t last = 0;
            bool reordered = false;
            for (const Seen& s : rec.children) {
                auto it = at.find(s.id);
                if (it == at.end()) {
                    add(s.box);
                    continue;
                }
                kept[it->second] = true;
                if (it->second < last) reordered = true;
                last = it->second;
            }
            for (size_t i = 0; i < now.size(); ++i)
                if (!kept[i]) add(now[i].box);
            // It is not worked out which child moved: the old and new boxes of all surviving
            // children are added.
            if (reordered)
                for (const Seen& s : rec.children)
                    if (auto it = at.find(s.id); it != at.end()) {
                        add(s.box);
                        add(now[it->second].box);
                    }
        }
        // Kept even when inherited, so the next walk has a list to compare with.
        rec.children = std::move(now);
    } else if (auto* s = dynamic_cast<rt::Shape*>(&o)) {
        box = deviceBox(m, s->graphics().bounds());
    } else if (auto* t = dynamic_cast<rt::TextField*>(&o)) {
        box = deviceBox(m, textArea_(*t));
    } else {
        box = deviceBox(m, o.localBounds());
    }
    if (!o.filters().empty()) {
        const rt::Rect b = o.localBounds();
        if (!b.empty())
            for (const auto& f : o.filters()) {
                // The shadow is laid out in the object's own units before m places it. With blurs
                // 4 and 6 the margin is 8; a distance of 10 at angle 0 then reaches from 2 right
                // of the content's left edge to 18 past its right edge.
                const double margin = shadowMargin(f), rad = f.angleDeg * M_PI / 180;
                box.unite(
                    deviceBox(m, {b.x - margin + f.distance * std::cos(rad), b.y - margin + f.distance * std::sin(rad),
                                  b.w + 2 * margin, b.h + 2 * margin}));
            }
    }
    return box;
}

// False also means unknown: no record, a changed tree revision or another owner. A caller may skip
// drawing only on true.
bool DamageTracker::outside(const rt::DisplayObject& o, const cairo_region_t* area) const {
    auto it = records_.find(&o);
    if (it == records_.end()) return false;
    const Record& rec = it->second;
    if (rec.treeRevision != o.treeRevision() || rec.owner.lock().get() != static_cast<const rt::Object*>(&o))
        return false;
    if (rec.box.empty()) return true;
    cairo_rectangle_int_t r = pixels(rec.box);
    return cairo_region_contains_rectangle(area, &r) == CAIRO_REGION_OVERLAP_OUT;
}

// The placement must equal the recorded one exactly, so the caller has to multiply matrices in the
// same order as track. An object that draws nothing still returns true, with a zero-sized area.
bool DamageTracker::drawnArea(const rt::DisplayObject& o, const cairo_matrix_t& device,
                              cairo_rectangle_int_t& area) const {
    auto it = records_.find(&o);
    if (it == records_.end()) return false;
    const Record& rec = it->second;
    if (rec.treeRevision != o.treeRevision() || !same(rec.device, device) ||
        rec.owner.lock().get() != static_cast<const rt::Object*>(&o))
        return false;
    area = rec.box.empty() ? cairo_rectangle_int_t{0, 0, 0, 0} : pixels(rec.box);
    return true;
}

// No other method here calls this, so without it the records of dead objects pile up. Objects that
// are alive but off the stage keep theirs.
void DamageTracker::prune() {
    for (auto it = records_.begin(); it != records_.end();)
        it = it->second.owner.expired() ? records_.erase(it) : std::next(it);
}

}  // namespace backends
