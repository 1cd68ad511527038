#include "backends/renderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>
#include <utility>
#include <vector>

#include <pango/pangocairo.h>

#include "damage.h"
#include "graphics_painter.h"
#include "look_hash.h"
#include "picture_cache.h"
#include "rt/button.h"
#include "rt/shape.h"
#include "rt/text.h"
#include "shadow.h"
#include "text_layouts.h"

namespace backends {

namespace {

constexpr int kPruneEvery = 120;  // draws between sweeps of caches of removed objects
constexpr double kMaxCachePixels = 4096;

cairo_matrix_t toCairo(const rt::Matrix& m) {
    cairo_matrix_t c;
    cairo_matrix_init(&c, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return c;
}

void applyMatrix(cairo_t* cr, const rt::Matrix& m) {
    cairo_matrix_t c = toCairo(m);
    cairo_transform(cr, &c);
}

// How many device pixels one user unit spans (the larger of the two axes).
double deviceScale(cairo_t* cr) {
    double x1 = 1, y1 = 0, x2 = 0, y2 = 1;
    cairo_user_to_device_distance(cr, &x1, &y1);
    cairo_user_to_device_distance(cr, &x2, &y2);
    return std::max({std::hypot(x1, y1), std::hypot(x2, y2), 1e-6});
}

// When the context maps user units to device pixels about one to one without rotation (as a
// surface made for the device scale is painted), puts the origin on a whole pixel and the scale at
// one, so the surface is copied pixel for pixel rather than resampled: faster, and the same
// wherever the drawing's group surface begins. `slack` is how far from one the scale may be.
bool snapToPixels(cairo_t* cr, double slack) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xy != 0 || m.yx != 0 || std::abs(m.xx - 1) > slack || std::abs(m.yy - 1) > slack) return false;
    m.xx = m.yy = 1;
    m.x0 = std::round(m.x0);
    m.y0 = std::round(m.y0);
    cairo_set_matrix(cr, &m);
    return true;
}

template <class Entry>
Entry& entryFor(std::unordered_map<const void*, Entry>& map, rt::DisplayObject& o, bool& fresh) {
    auto& e = map[&o];
    auto owner = e.owner.lock();
    fresh = !owner || owner.get() != static_cast<rt::Object*>(&o);
    if (fresh) {
        e = Entry{};
        e.owner = o.weakSelf();
    }
    return e;
}

template <class Entry>
void pruneMap(std::unordered_map<const void*, Entry>& map) {
    for (auto it = map.begin(); it != map.end();) it = it->second.owner.expired() ? map.erase(it) : std::next(it);
}

struct Surface {
    cairo_surface_t* s = nullptr;
    Surface() = default;
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;
    Surface(Surface&& o) noexcept : s(o.s) { o.s = nullptr; }
    Surface& operator=(Surface&& o) noexcept {
        std::swap(s, o.s);
        return *this;
    }
    ~Surface() {
        if (s) cairo_surface_destroy(s);
    }
    void reset(cairo_surface_t* n = nullptr) {
        if (s) cairo_surface_destroy(s);
        s = n;
    }
};

struct ShapeCache {
    std::weak_ptr<rt::Object> owner;
    Surface surface;
    rt::Rect region;  // local units covered by the surface
    double scale = 0;
    uint64_t generation = 0;
    size_t drawn = 0;
    uint64_t stamp = 0;  // tells one surface (and so one way of drawing the shape) from the next
    GraphicsPainter painter;
};

// What an object's content looked like when its fingerprint was last taken.
struct LookMemo {
    std::weak_ptr<rt::Object> owner;
    uint64_t shallow = 0;  // its own revision and its children's tree revisions
    uint64_t look = 0;
};

constexpr size_t kShadowStoreBytes = 32u << 20;

bool covers(const rt::Rect& outer, const rt::Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

struct Renderer::Impl {
    Quality quality;
    Stats stats;
    TextLayouts texts;
    PictureCache pictures;
    std::unordered_map<const void*, ShapeCache> shapes;
    std::unordered_map<const void*, LookMemo> looks;
    ShadowStore shadowMasks{kShadowStoreBytes};
    DamageTracker damage;
    cairo_matrix_t stageSpace{};
    int draws = 0;
    uint64_t cacheStamps = 0;
    // While drawing changes onto the window's surface: the damaged area; objects wholly outside
    // it are skipped. Off while drawing into any other surface (shadow content, masks).
    const cairo_region_t* cull = nullptr;
    bool tracked = false;  // the damage tracker's areas hold for this drawing
    Surface scratch;       // where damaged areas are drawn before they are copied to the window's surface

    explicit Impl(Quality q)
        : quality(q),
          damage([this](rt::TextField& t) { return textArea(t); },
                 [this](rt::Shape& s, double scale) {
                     ShapeCache* e = shapeCacheFor(s, scale);
                     return e ? e->stamp : 0;
                 }) {}

    cairo_filter_t filter() const { return quality == Quality::Best ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD; }
    void setupContext(cairo_t* cr) const {
        cairo_set_antialias(cr, quality == Quality::Best ? CAIRO_ANTIALIAS_BEST : CAIRO_ANTIALIAS_GOOD);
    }

    void drawObject(cairo_t* cr, rt::DisplayObject& o, bool asMask = false);
    void drawContent(cairo_t* cr, rt::DisplayObject& o);
    void drawChildren(cairo_t* cr, rt::Container& c);
    void drawShape(cairo_t* cr, rt::Shape& s);
    // The growing surface the shape is drawn through at this device scale, made anew when it
    // no longer serves; null when the shape is drawn directly.
    ShapeCache* shapeCacheFor(rt::Shape& s, double scale);
    void drawText(cairo_t* cr, rt::TextField& t);
    void drawPicture(cairo_t* cr, rt::Picture& p);
    void drawShadow(cairo_t* cr, rt::DisplayObject& o, const rt::DropShadow& f);
    void paintSurface(cairo_t* cr, cairo_surface_t* s, const rt::Rect& region, double scale);
    uint64_t lookOf(rt::DisplayObject& o);
    // The ground under the tree within a device area: `surround` outside the stage, white in it.
    // Leaves the context clipped to the area and the stage, in stage space.
    void drawGround(cairo_t* cr, const cairo_rectangle_int_t& area, const cairo_matrix_t& device, rt::Stage& stage,
                    uint32_t surround);
    rt::Rect textArea(rt::TextField& t);
    void textOrigin(const rt::TextData& f, const TextLayout& l, double& x, double& y) const;
    cairo_pattern_t* maskPattern(cairo_t* cr, rt::DisplayObject& mask);
    void placeMask(cairo_t* cr, rt::DisplayObject& mask, const cairo_matrix_t& parentSpace) const;
    // Clips to the mask and returns true when the mask is one opaque filled rectangle.
    bool clipToRectMask(cairo_t* cr, rt::DisplayObject& mask, const cairo_matrix_t& parentSpace);
    // Clips to the device area the object was found to draw into, when that is known.
    void clipToDrawnArea(cairo_t* cr, rt::DisplayObject& o);
};

void Renderer::Impl::drawObject(cairo_t* cr, rt::DisplayObject& o, bool asMask) {
    // A mask shapes others and is not shown itself; it masks by its shape whatever its own
    // visibility and alpha.
    if (!asMask && (!o.visible() || o.alpha() <= 0 || o.isMaskOfSomething())) return;
    if (cull && !asMask && damage.outside(o, cull)) return;
    cairo_save(cr);
    cairo_matrix_t parentSpace;
    cairo_get_matrix(cr, &parentSpace);
    applyMatrix(cr, o.localMatrix());

    const auto& mask = o.mask();
    bool masked = !asMask && mask && mask.get() != &o;
    // A mask that is one filled rectangle is a clip: no group to draw into and mask.
    if (masked && clipToRectMask(cr, *mask, parentSpace)) masked = false;
    bool group = !asMask && (o.alpha() < 1 || masked);
    if (group) {
        // The group surface need only hold what the object draws.
        clipToDrawnArea(cr, o);
        cairo_push_group(cr);
    }
    if (!asMask)
        for (const auto& f : o.filters()) drawShadow(cr, o, f);
    drawContent(cr, o);
    if (group) {
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_pattern_t* maskPat = nullptr;
        if (masked) {
            cairo_save(cr);
            placeMask(cr, *mask, parentSpace);
            maskPat = maskPattern(cr, *mask);
            cairo_restore(cr);
            // The mask was drawn in device space; read it there under the masked object's own
            // matrix, which cairo_mask applies to it.
            cairo_matrix_t here;
            cairo_get_matrix(cr, &here);
            cairo_pattern_set_matrix(maskPat, &here);
        }
        cairo_set_source(cr, content);
        if (maskPat) {
            if (o.alpha() < 1) cairo_push_group(cr);
            cairo_mask(cr, maskPat);
            if (o.alpha() < 1) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, o.alpha());
            }
            cairo_pattern_destroy(maskPat);
        } else {
            cairo_paint_with_alpha(cr, o.alpha());
        }
        cairo_pattern_destroy(content);
    }
    cairo_restore(cr);
}

// The matrix that places a mask: where the tree puts it, or beside the object that holds it.
void Renderer::Impl::placeMask(cairo_t* cr, rt::DisplayObject& mask, const cairo_matrix_t& parentSpace) const {
    if (mask.parent()) {
        cairo_set_matrix(cr, &stageSpace);
        applyMatrix(cr, mask.parent()->globalMatrix());
    } else {
        cairo_set_matrix(cr, &parentSpace);
    }
}

bool Renderer::Impl::clipToRectMask(cairo_t* cr, rt::DisplayObject& mask, const cairo_matrix_t& parentSpace) {
    auto* shape = dynamic_cast<rt::Shape*>(&mask);
    if (!shape) return false;
    using Op = rt::GraphicsCommand::Op;
    const rt::GraphicsCommand* rect = nullptr;
    bool filling = false, opaque = false, lineOn = false;
    for (const auto& c : shape->graphics().commands()) {
        switch (c.op) {
            case Op::BeginFill:
                filling = true;
                opaque = c.alpha >= 1;
                break;
            case Op::EndFill:
                filling = false;
                break;
            case Op::LineStyle:
                lineOn = !(c.a == 0 && c.alpha == 0);
                break;
            case Op::MoveTo:
                break;
            case Op::Rect:
                if (rect || !filling || !opaque || lineOn) return false;
                rect = &c;
                break;
            default:
                return false;
        }
    }
    if (!rect) return false;
    cairo_matrix_t here;
    cairo_get_matrix(cr, &here);
    placeMask(cr, mask, parentSpace);
    applyMatrix(cr, mask.localMatrix());
    cairo_rectangle(cr, rect->a, rect->b, rect->c, rect->d);
    cairo_set_matrix(cr, &here);
    cairo_clip(cr);
    return true;
}

void Renderer::Impl::clipToDrawnArea(cairo_t* cr, rt::DisplayObject& o) {
    if (!tracked) return;
    cairo_matrix_t here;
    cairo_get_matrix(cr, &here);
    cairo_rectangle_int_t r;
    if (!damage.drawnArea(o, here, r)) return;
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, r.x, r.y, r.width, r.height);
    cairo_set_matrix(cr, &here);
    cairo_clip(cr);
}

cairo_pattern_t* Renderer::Impl::maskPattern(cairo_t* cr, rt::DisplayObject& mask) {
    const cairo_region_t* saved = std::exchange(cull, nullptr);
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    drawObject(cr, mask, true);
    cull = saved;
    return cairo_pop_group(cr);
}

void Renderer::Impl::drawContent(cairo_t* cr, rt::DisplayObject& o) {
    // A button's only child is its shown state; its hit state is held apart and never drawn.
    if (auto* c = dynamic_cast<rt::Container*>(&o)) {
        drawChildren(cr, *c);
    } else if (auto* s = dynamic_cast<rt::Shape*>(&o)) {
        drawShape(cr, *s);
    } else if (auto* t = dynamic_cast<rt::TextField*>(&o)) {
        drawText(cr, *t);
    } else if (auto* p = dynamic_cast<rt::Picture*>(&o)) {
        drawPicture(cr, *p);
    }
}

void Renderer::Impl::drawChildren(cairo_t* cr, rt::Container& c) {
    // A copy of the child list: drawing never changes the tree, but holding the children keeps
    // every object alive while it is drawn.
    auto children = c.children();
    for (const auto& ch : children) drawObject(cr, *ch);
}

void Renderer::Impl::paintSurface(cairo_t* cr, cairo_surface_t* s, const rt::Rect& region, double scale) {
    cairo_save(cr);
    cairo_translate(cr, region.x, region.y);
    cairo_scale(cr, 1 / scale, 1 / scale);
    snapToPixels(cr, 1e-9);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter());
    cairo_paint(cr);
    cairo_restore(cr);
}

ShapeCache* Renderer::Impl::shapeCacheFor(rt::Shape& s, double scale) {
    const auto& cmds = s.graphics().commands();
    rt::Rect bounds = s.graphics().bounds();
    if (cmds.size() <= kShapeCacheThreshold || bounds.empty() || std::max(bounds.w, bounds.h) * scale > kMaxCachePixels)
        return nullptr;
    bool fresh;
    ShapeCache& e = entryFor(shapes, s, fresh);
    bool rebuild = fresh || !e.surface.s || e.generation != s.graphics().generation() || e.drawn > cmds.size() ||
                   std::abs(e.scale - scale) > 1e-9 * scale || !covers(e.region, bounds);
    if (rebuild) {
        // Room to grow, so a stroke that wanders outward rarely forces a full redraw.
        double pad = std::max(32.0, 0.25 * std::max(bounds.w, bounds.h));
        // Whole device pixels, so the surface lands on the pixel grid wherever the bounds grew to.
        double x0 = std::floor((bounds.x - pad) * scale), y0 = std::floor((bounds.y - pad) * scale);
        int pw = static_cast<int>(std::ceil((bounds.x + bounds.w + pad) * scale) - x0);
        int ph = static_cast<int>(std::ceil((bounds.y + bounds.h + pad) * scale) - y0);
        rt::Rect r{x0 / scale, y0 / scale, pw / scale, ph / scale};
        e.surface.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
        e.region = r;
        e.scale = scale;
        e.generation = s.graphics().generation();
        e.drawn = 0;
        e.painter.reset();
        e.stamp = ++cacheStamps;
        ++stats.shapeCacheRebuilds;
    }
    return &e;
}

void Renderer::Impl::drawShape(cairo_t* cr, rt::Shape& s) {
    const auto& cmds = s.graphics().commands();
    ShapeCache* e = shapeCacheFor(s, deviceScale(cr));
    if (!e) {
        GraphicsPainter painter;
        painter.run(cr, cmds, 0, cmds.size());
        painter.flushOpenFill(cr);
        stats.shapeCommands += cmds.size();
        return;
    }
    if (e->drawn < cmds.size()) {
        cairo_t* c2 = cairo_create(e->surface.s);
        setupContext(c2);
        cairo_scale(c2, e->scale, e->scale);
        cairo_translate(c2, -e->region.x, -e->region.y);
        e->painter.run(c2, cmds, e->drawn, cmds.size());
        cairo_destroy(c2);
        stats.shapeCommands += cmds.size() - e->drawn;
        e->drawn = cmds.size();
    }
    paintSurface(cr, e->surface.s, e->region, e->scale);
    if (e->painter.fillOpen()) e->painter.flushOpenFill(cr);
}

void Renderer::Impl::textOrigin(const rt::TextData& f, const TextLayout& l, double& x, double& y) const {
    x = 0;
    if (!f.multiline) {
        if (f.align == rt::TextAlign::Center)
            x = (f.width - l.logical.width) / 2 - l.logical.x;
        else if (f.align == rt::TextAlign::Right)
            x = f.width - l.logical.width - l.logical.x;
        else
            x = -l.logical.x;
    }
    // Vertical centring by ink: Nastaliq's line box is far taller than its letters.
    y = l.ink.height > 0 ? (f.height - l.ink.height) / 2.0 - l.ink.y : 0;
}

// Where a text field can put ink, in its own units: its clip when it has a box, else its layout.
rt::Rect Renderer::Impl::textArea(rt::TextField& t) {
    const rt::TextData& f = t.format();
    const double margin = Renderer::kTextClipMargin * f.size;
    if (f.width > 0 && f.height > 0) return {-margin, -margin, f.width + 2 * margin, f.height + 2 * margin};
    const TextLayout& l = texts.get(t, stats.layoutsBuilt);
    double x, y;
    textOrigin(f, l, x, y);
    double x0 = std::min(l.ink.x, l.logical.x), y0 = std::min(l.ink.y, l.logical.y);
    double x1 = std::max(l.ink.x + l.ink.width, l.logical.x + l.logical.width);
    double y1 = std::max(l.ink.y + l.ink.height, l.logical.y + l.logical.height);
    rt::Rect r{x + x0 - margin, y + y0 - margin, x1 - x0 + 2 * margin, y1 - y0 + 2 * margin + f.size};
    return r.united({0, 0, std::max(f.width, 1.0), std::max(f.height, 1.0)});
}

void Renderer::Impl::drawText(cairo_t* cr, rt::TextField& t) {
    const rt::TextData& f = t.format();
    if (f.hasBackground) {
        setSourceColor(cr, f.background, 1);
        cairo_rectangle(cr, 0, 0, f.width, f.height);
        cairo_fill(cr);
    }
    if (f.border) {
        setSourceColor(cr, 0x000000, 1);
        cairo_set_line_width(cr, 1);
        cairo_rectangle(cr, 0.5, 0.5, f.width - 1, f.height - 1);
        cairo_stroke(cr);
    }
    const rt::Stage* stage = t.stage();
    const bool caret = t.isInput() && stage && stage->focus() == &t;
    if (t.text().empty() && !caret) return;
    const TextLayout& l = texts.get(t, stats.layoutsBuilt);
    double x, y;
    textOrigin(f, l, x, y);
    cairo_save(cr);
    // The text stays about its box, so an overlong label cannot spill over its neighbours. The
    // margin of a quarter of the size leaves whole the strokes that Nastaliq and italic letters
    // reach past their advance (a gaf ending a centred word), which no smaller size brings in.
    if (f.width > 0 && f.height > 0) {
        const double margin = Renderer::kTextClipMargin * f.size;
        cairo_rectangle(cr, -margin, -margin, f.width + 2 * margin, f.height + 2 * margin);
        cairo_clip(cr);
    }
    setSourceColor(cr, f.color, 1);
    if (l.ink.width > 0 && l.ink.height > 0) {
        cairo_move_to(cr, x, y);
        pango_cairo_show_layout(cr, l.layout);
    }
    if (caret) {
        // A thin bar after the last character, where the next one typed goes.
        PangoRectangle pos;
        pango_layout_get_cursor_pos(l.layout, static_cast<int>(t.text().size()), &pos, nullptr);
        constexpr double kCaretWidth = 2;
        double cx = x + static_cast<double>(pos.x) / PANGO_SCALE;
        cx = std::clamp(cx - kCaretWidth / 2, 0.0, std::max(0.0, f.width - kCaretWidth));
        double h = std::min(f.size, f.height), cy = (f.height - h) / 2;
        if (f.multiline) {  // the caret's own line, where the layout was drawn
            cy = y + static_cast<double>(pos.y) / PANGO_SCALE;
            h = static_cast<double>(pos.height) / PANGO_SCALE;
        }
        cairo_rectangle(cr, cx, cy, kCaretWidth, h);
        cairo_fill(cr);
    }
    cairo_restore(cr);
}

void Renderer::Impl::drawPicture(cairo_t* cr, rt::Picture& p) {
    const auto& d = p.data();
    if (d.width <= 0 || d.height <= 0) return;
    double scale = deviceScale(cr);
    int pw = std::max(1, static_cast<int>(std::ceil(d.width * scale)));
    int ph = std::max(1, static_cast<int>(std::ceil(d.height * scale)));
    cairo_surface_t* s = pictures.get(p, pw, ph, stats.picturesRasterised);
    if (!s) return;
    cairo_save(cr);
    cairo_scale(cr, d.width / pw, d.height / ph);
    // Rasterised for this scale: within a pixel of its size on the device.
    snapToPixels(cr, 1.0 / std::min(pw, ph) + 1e-9);
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter());
    cairo_paint(cr);
    cairo_restore(cr);
}

uint64_t Renderer::Impl::lookOf(rt::DisplayObject& o) {
    // The fingerprint walks the subtree; it is taken again only when something in it changed.
    uint64_t shallow = o.revision() * 0x9E3779B97F4A7C15ull;
    if (auto* c = dynamic_cast<rt::Container*>(&o)) {
        for (const auto& ch : c->children()) {
            shallow = (shallow ^ reinterpret_cast<uintptr_t>(ch.get())) * 1099511628211ull ^ ch->treeRevision();
            if (const auto& m = ch->mask())
                shallow = (shallow ^ reinterpret_cast<uintptr_t>(m.get())) * 31 ^ m->treeRevision();
        }
    }
    bool fresh;
    LookMemo& m = entryFor(looks, o, fresh);
    if (fresh || m.shallow != shallow) {
        m.shallow = shallow;
        m.look = lookHash(o);
    }
    return m.look;
}

void Renderer::Impl::drawShadow(cairo_t* cr, rt::DisplayObject& o, const rt::DropShadow& f) {
    rt::Rect b = o.localBounds();
    if (b.empty() || f.alpha <= 0) return;
    double scale = deviceScale(cr);
    double margin = shadowMargin(f);
    rt::Rect r{b.x - margin, b.y - margin, b.w + 2 * margin, b.h + 2 * margin};
    int pw = static_cast<int>(std::ceil(r.w * scale)), ph = static_cast<int>(std::ceil(r.h * scale));
    if (std::max(pw, ph) > kMaxCachePixels) return;
    // The mask depends on the content and the blur, never on which object it is or where it
    // sits: every object of the same look shares it, on this visit and the next.
    uint64_t settings = 1469598103934665603ull;
    for (double v : {f.blurX, f.blurY, f.strength, scale}) {
        uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        settings = (settings ^ bits) * 1099511628211ull;
    }
    const ShadowStore::Key key{lookOf(o), pw, ph, settings};
    ShadowStore::Found found = shadowMasks.find(key);
    if (!found.mask) {
        cairo_surface_t* content = cairo_image_surface_create(CAIRO_FORMAT_A8, pw, ph);
        cairo_t* c2 = cairo_create(content);
        setupContext(c2);
        cairo_scale(c2, scale, scale);
        cairo_translate(c2, -r.x, -r.y);
        const cairo_region_t* saved = std::exchange(cull, nullptr);
        drawContent(c2, o);
        cull = saved;
        cairo_destroy(c2);
        cairo_surface_flush(content);
        found.covered =
            opaqueMiddle(cairo_image_surface_get_data(content), pw, ph, cairo_image_surface_get_stride(content));
        found.mask = makeShadowMask(content, f, f.blurX * scale, f.blurY * scale);
        cairo_surface_destroy(content);
        shadowMasks.put(key, found.mask, found.covered);
        ++stats.shadowsRendered;
    }
    // Where the content itself lands on the device: its opaque middle hides the shadow there.
    double cx = r.x, cy = r.y;
    cairo_user_to_device(cr, &cx, &cy);
    double rad = f.angleDeg * M_PI / 180;
    cairo_save(cr);
    cairo_translate(cr, r.x + f.distance * std::cos(rad), r.y + f.distance * std::sin(rad));
    cairo_scale(cr, 1 / scale, 1 / scale);
    const bool onPixels = snapToPixels(cr, 1e-9);
    setSourceColor(cr, f.color, std::min(1.0, f.alpha));
    const cairo_rectangle_int_t& c = found.covered;
    if (!onPixels || c.width <= 2 || c.height <= 2) {
        cairo_mask_surface(cr, found.mask, 0, 0);
        cairo_restore(cr);
        return;
    }
    // The shadow is painted only around the covered middle, a band at a time (one clip box
    // each, so every band is copied exactly).
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const int mx0 = static_cast<int>(m.x0), my0 = static_cast<int>(m.y0), mx1 = mx0 + pw, my1 = my0 + ph;
    const int ix0 = std::clamp(static_cast<int>(std::ceil(cx + c.x)) + 1, mx0, mx1);
    const int iy0 = std::clamp(static_cast<int>(std::ceil(cy + c.y)) + 1, my0, my1);
    const int ix1 = std::clamp(static_cast<int>(std::floor(cx + c.x + c.width)) - 1, ix0, mx1);
    const int iy1 = std::clamp(static_cast<int>(std::floor(cy + c.y + c.height)) - 1, iy0, my1);
    const cairo_rectangle_int_t bands[] = {{mx0, my0, pw, iy0 - my0},
                                           {mx0, iy1, pw, my1 - iy1},
                                           {mx0, iy0, ix0 - mx0, iy1 - iy0},
                                           {ix1, iy0, mx1 - ix1, iy1 - iy0}};
    for (const auto& b : bands) {
        if (b.width <= 0 || b.height <= 0) continue;
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, b.x, b.y, b.width, b.height);
        cairo_set_matrix(cr, &m);
        cairo_clip(cr);
        cairo_mask_surface(cr, found.mask, 0, 0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

Renderer::Renderer(Quality q) : impl_(std::make_unique<Impl>(q)) {}
Renderer::~Renderer() = default;

void Renderer::draw(cairo_t* cr, rt::DisplayObject& root) {
    cairo_save(cr);
    impl_->setupContext(cr);
    cairo_get_matrix(cr, &impl_->stageSpace);
    if (root.parent()) applyMatrix(cr, root.parent()->globalMatrix());
    impl_->drawObject(cr, root);
    cairo_restore(cr);
    if (++impl_->draws % kPruneEvery == 0) {
        impl_->texts.prune();
        pruneMap(impl_->shapes);
        pruneMap(impl_->looks);
        impl_->damage.prune();
    }
}

void Renderer::drawContentOf(cairo_t* cr, rt::DisplayObject& root) {
    cairo_save(cr);
    impl_->setupContext(cr);
    cairo_get_matrix(cr, &impl_->stageSpace);
    // Masks elsewhere in the tree are placed relative to the root, as if it sat at the origin.
    if (root.parent()) {
        cairo_matrix_t toRoot = toCairo(root.globalMatrix().inverted());
        cairo_matrix_multiply(&impl_->stageSpace, &toRoot, &impl_->stageSpace);
    }
    impl_->drawContent(cr, root);
    cairo_restore(cr);
}

namespace {

cairo_rectangle_int_t unite(const cairo_rectangle_int_t& a, const cairo_rectangle_int_t& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

double area(const cairo_rectangle_int_t& r) { return static_cast<double>(r.width) * r.height; }

// The damaged region as a few boxes: neighbours are merged while that adds little area, since
// each box costs a pass over the tree.
std::vector<cairo_rectangle_int_t> passesFor(const cairo_region_t* region) {
    constexpr int kMaxPasses = 4, kMaxMerged = 48;
    constexpr double kSpareArea = 64 * 64;
    cairo_rectangle_int_t ext;
    cairo_region_get_extents(region, &ext);
    // Changes scattered all over (many objects moving at once) are one pass over their extent.
    if (cairo_region_num_rectangles(region) > kMaxMerged) return {ext};
    std::vector<cairo_rectangle_int_t> boxes(cairo_region_num_rectangles(region));
    for (size_t i = 0; i < boxes.size(); ++i) cairo_region_get_rectangle(region, static_cast<int>(i), &boxes[i]);
    for (bool merged = true; merged && boxes.size() > 1;) {
        merged = false;
        for (size_t i = 0; i < boxes.size() && !merged; ++i)
            for (size_t j = i + 1; j < boxes.size() && !merged; ++j) {
                cairo_rectangle_int_t u = unite(boxes[i], boxes[j]);
                if (area(u) <= 1.25 * (area(boxes[i]) + area(boxes[j])) + kSpareArea) {
                    boxes[i] = u;
                    boxes.erase(boxes.begin() + static_cast<long>(j));
                    merged = true;
                }
            }
    }
    if (boxes.size() > kMaxPasses) boxes = {ext};
    return boxes;
}

}  // namespace

void Renderer::Impl::drawGround(cairo_t* cr, const cairo_rectangle_int_t& area, const cairo_matrix_t& device,
                                rt::Stage& stage, uint32_t surround) {
    cairo_identity_matrix(cr);
    cairo_rectangle(cr, area.x, area.y, area.width, area.height);
    cairo_clip(cr);
    setSourceColor(cr, surround, 1);
    cairo_paint(cr);
    cairo_set_matrix(cr, &device);
    cairo_rectangle(cr, 0, 0, stage.stageWidth(), stage.stageHeight());
    cairo_clip(cr);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
}

PixelRect Renderer::drawChanges(cairo_t* cr, rt::Stage& stage, uint32_t surround, bool full) {
    Impl& m = *impl_;
    cairo_matrix_t device;
    cairo_get_matrix(cr, &device);
    m.damage.collect(stage, device, full);
    cairo_region_t* region = m.damage.region();
    cairo_surface_t* target = cairo_get_target(cr);
    const int tw = cairo_image_surface_get_width(target), th = cairo_image_surface_get_height(target);
    const cairo_rectangle_int_t all{0, 0, tw, th};
    if (full) cairo_region_union_rectangle(region, &all);
    cairo_region_intersect_rectangle(region, &all);
    stage.clearDirty();
    if (cairo_region_is_empty(region)) return {};
    // The tree drawn with the damage tracker's areas in force, skipping what lies outside `cull`.
    auto drawWithin = [&](cairo_t* c, const cairo_region_t* cull) {
        m.cull = cull;
        m.tracked = true;
        draw(c, stage);
        m.tracked = false;
        m.cull = nullptr;
    };
    cairo_rectangle_int_t ext;
    cairo_region_get_extents(region, &ext);
    // Most of the picture changed (a new page): drawing it all costs less than clipping to it.
    if (area(ext) > 0.5 * area(all)) {
        full = true;
        ext = all;
    }
    if (full) {
        cairo_save(cr);
        m.drawGround(cr, all, device, stage, surround);
        // What lies off the surface (the rest of a long scrolling page) is skipped.
        cairo_region_t* onSurface = cairo_region_create_rectangle(&all);
        drawWithin(cr, onSurface);
        cairo_region_destroy(onSurface);
        cairo_restore(cr);
        return {ext.x, ext.y, ext.width, ext.height};
    }
    // Each damaged box is drawn on a scratch surface with a margin and only the box is copied:
    // Cairo rasterises an edge that crosses a clip's border a little differently, so the pixels
    // kept must lie away from the border of the clip they were drawn under.
    constexpr int kBleed = 8;
    if (!m.scratch.s || cairo_image_surface_get_width(m.scratch.s) != tw ||
        cairo_image_surface_get_height(m.scratch.s) != th)
        m.scratch.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th));
    for (const cairo_rectangle_int_t& box : passesFor(region)) {
        cairo_rectangle_int_t drawn{box.x - kBleed, box.y - kBleed, box.width + 2 * kBleed, box.height + 2 * kBleed};
        cairo_region_t* cull = cairo_region_create_rectangle(&drawn);
        cairo_region_intersect_rectangle(cull, &all);
        cairo_region_get_extents(cull, &drawn);
        cairo_t* c2 = cairo_create(m.scratch.s);
        m.drawGround(c2, drawn, device, stage, surround);
        drawWithin(c2, cull);
        cairo_destroy(c2);
        cairo_region_destroy(cull);
        cairo_save(cr);
        cairo_identity_matrix(cr);
        cairo_rectangle(cr, box.x, box.y, box.width, box.height);
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        cairo_set_source_surface(cr, m.scratch.s, 0, 0);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    return {ext.x, ext.y, ext.width, ext.height};
}

bool Renderer::drawIfDirty(cairo_t* cr, rt::Stage& stage) {
    if (!stage.dirty()) return false;
    draw(cr, stage);
    stage.clearDirty();
    return true;
}

const Renderer::Stats& Renderer::stats() const { return impl_->stats; }
void Renderer::resetStats() { impl_->stats = Stats{}; }

}  // namespace backends
