#include "backends/renderer.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <pango/pangocairo.h>

#include "graphics_painter.h"
#include "picture_cache.h"
#include "rt/button.h"
#include "rt/shape.h"
#include "rt/text.h"
#include "shadow.h"
#include "text_layouts.h"

namespace backends {

namespace {

constexpr int kPruneEvery = 120;     // draws between sweeps of caches of removed objects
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

// A fingerprint of a subtree's look, so a cached shadow knows when its content changed.
// (The object's own transform is left out: moving it does not change its shadow.)
uint64_t subtreeRevision(const rt::DisplayObject& o) {
    uint64_t h = o.revision() * 1469598103934665603ull;
    if (auto* b = dynamic_cast<const rt::Button*>(&o)) h ^= static_cast<uint64_t>(b->state()) << 40;
    if (auto* c = dynamic_cast<const rt::Container*>(&o)) {
        for (const auto& ch : c->children()) {
            const rt::Matrix m = ch->localMatrix();
            uint64_t t = static_cast<uint64_t>(std::llround((m.a + 3 * m.b + 5 * m.c + 7 * m.d) * 4096)) ^
                         static_cast<uint64_t>(std::llround(m.tx * 64)) * 31 ^
                         static_cast<uint64_t>(std::llround(m.ty * 64)) * 17 ^
                         static_cast<uint64_t>(std::llround(ch->alpha() * 1000)) << 20 ^ (ch->visible() ? 7u : 3u);
            h = (h * 1099511628211ull) ^ subtreeRevision(*ch) ^ t;
        }
    }
    return h;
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
    ~Surface() { if (s) cairo_surface_destroy(s); }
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
    GraphicsPainter painter;
};

struct ShadowCache {
    std::weak_ptr<rt::Object> owner;
    Surface surface;
    int pw = 0, ph = 0;
    uint64_t revision = 0;
    double scale = 0;
    rt::Rect region;
};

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
    std::unordered_map<const void*, ShadowCache> shadows;
    cairo_matrix_t stageSpace{};
    int draws = 0;

    explicit Impl(Quality q) : quality(q) {}

    cairo_filter_t filter() const { return quality == Quality::Best ? CAIRO_FILTER_BEST : CAIRO_FILTER_GOOD; }
    void setupContext(cairo_t* cr) const {
        cairo_set_antialias(cr, quality == Quality::Best ? CAIRO_ANTIALIAS_BEST : CAIRO_ANTIALIAS_GOOD);
    }

    void drawObject(cairo_t* cr, rt::DisplayObject& o, bool asMask = false);
    void drawContent(cairo_t* cr, rt::DisplayObject& o);
    void drawChildren(cairo_t* cr, rt::Container& c);
    void drawShape(cairo_t* cr, rt::Shape& s);
    void drawText(cairo_t* cr, rt::TextField& t);
    void drawPicture(cairo_t* cr, rt::Picture& p);
    void drawShadow(cairo_t* cr, rt::DisplayObject& o, const rt::DropShadow& f);
    void paintSurface(cairo_t* cr, cairo_surface_t* s, const rt::Rect& region, double scale);
    cairo_pattern_t* maskPattern(cairo_t* cr, rt::DisplayObject& mask);
};

void Renderer::Impl::drawObject(cairo_t* cr, rt::DisplayObject& o, bool asMask) {
    // A mask shapes others and is not shown itself; it masks by its shape whatever its own
    // visibility and alpha.
    if (!asMask && (!o.visible() || o.alpha() <= 0 || o.isMaskOfSomething())) return;
    cairo_save(cr);
    cairo_matrix_t parentSpace;
    cairo_get_matrix(cr, &parentSpace);
    applyMatrix(cr, o.localMatrix());

    const auto& mask = o.mask();
    bool group = !asMask && (o.alpha() < 1 || (mask && mask.get() != &o));
    if (group) cairo_push_group(cr);
    if (!asMask)
        for (const auto& f : o.filters()) drawShadow(cr, o, f);
    drawContent(cr, o);
    if (group) {
        cairo_pattern_t* content = cairo_pop_group(cr);
        cairo_pattern_t* maskPat = nullptr;
        if (mask && mask.get() != &o) {
            cairo_save(cr);
            if (mask->parent()) {
                cairo_set_matrix(cr, &stageSpace);
                applyMatrix(cr, mask->parent()->globalMatrix());
            } else {
                cairo_set_matrix(cr, &parentSpace);  // a mask held only here sits beside the object
            }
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

cairo_pattern_t* Renderer::Impl::maskPattern(cairo_t* cr, rt::DisplayObject& mask) {
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    drawObject(cr, mask, true);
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
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter());
    cairo_paint(cr);
    cairo_restore(cr);
}

void Renderer::Impl::drawShape(cairo_t* cr, rt::Shape& s) {
    const auto& cmds = s.graphics().commands();
    double scale = deviceScale(cr);
    rt::Rect bounds = s.graphics().bounds();
    if (cmds.size() <= kShapeCacheThreshold || bounds.empty() ||
        std::max(bounds.w, bounds.h) * scale > kMaxCachePixels) {
        GraphicsPainter painter;
        painter.run(cr, cmds, 0, cmds.size());
        painter.flushOpenFill(cr);
        stats.shapeCommands += cmds.size();
        return;
    }
    bool fresh;
    ShapeCache& e = entryFor(shapes, s, fresh);
    bool rebuild = fresh || !e.surface.s || e.generation != s.graphics().generation() || e.drawn > cmds.size() ||
                   e.scale != scale || !covers(e.region, bounds);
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
        ++stats.shapeCacheRebuilds;
    }
    if (e.drawn < cmds.size()) {
        cairo_t* c2 = cairo_create(e.surface.s);
        setupContext(c2);
        cairo_scale(c2, scale, scale);
        cairo_translate(c2, -e.region.x, -e.region.y);
        e.painter.run(c2, cmds, e.drawn, cmds.size());
        cairo_destroy(c2);
        stats.shapeCommands += cmds.size() - e.drawn;
        e.drawn = cmds.size();
    }
    paintSurface(cr, e.surface.s, e.region, scale);
    if (e.painter.fillOpen()) e.painter.flushOpenFill(cr);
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
    double x = 0;
    if (!f.multiline) {
        if (f.align == rt::TextAlign::Center) x = (f.width - l.logical.width) / 2 - l.logical.x;
        else if (f.align == rt::TextAlign::Right) x = f.width - l.logical.width - l.logical.x;
        else x = -l.logical.x;
    }
    // Vertical centring by ink: Nastaliq's line box is far taller than its letters.
    double y = l.ink.height > 0 ? (f.height - l.ink.height) / 2.0 - l.ink.y : 0;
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
    cairo_set_source_surface(cr, s, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), filter());
    cairo_paint(cr);
    cairo_restore(cr);
}

void Renderer::Impl::drawShadow(cairo_t* cr, rt::DisplayObject& o, const rt::DropShadow& f) {
    rt::Rect b = o.localBounds();
    if (b.empty() || f.alpha <= 0) return;
    double scale = deviceScale(cr);
    double margin = std::max(f.blurX, f.blurY) + 2;
    rt::Rect r{b.x - margin, b.y - margin, b.w + 2 * margin, b.h + 2 * margin};
    int pw = static_cast<int>(std::ceil(r.w * scale)), ph = static_cast<int>(std::ceil(r.h * scale));
    if (std::max(pw, ph) > kMaxCachePixels) return;
    uint64_t rev = subtreeRevision(o);
    bool fresh;
    ShadowCache& e = entryFor(shadows, o, fresh);
    if (fresh || !e.surface.s || e.pw != pw || e.ph != ph || e.revision != rev || e.scale != scale) {
        Surface content;
        content.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pw, ph));
        cairo_t* c2 = cairo_create(content.s);
        setupContext(c2);
        cairo_scale(c2, scale, scale);
        cairo_translate(c2, -r.x, -r.y);
        drawContent(c2, o);
        cairo_destroy(c2);
        e.surface.reset(makeShadow(content.s, f, f.blurX * scale, f.blurY * scale));
        e.pw = pw;
        e.ph = ph;
        e.revision = rev;
        e.scale = scale;
        e.region = r;
        ++stats.shadowsRendered;
    }
    double rad = f.angleDeg * M_PI / 180;
    rt::Rect at{r.x + f.distance * std::cos(rad), r.y + f.distance * std::sin(rad), r.w, r.h};
    paintSurface(cr, e.surface.s, at, scale);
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
        pruneMap(impl_->shadows);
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

bool Renderer::drawIfDirty(cairo_t* cr, rt::Stage& stage) {
    if (!stage.dirty()) return false;
    draw(cr, stage);
    stage.clearDirty();
    return true;
}

const Renderer::Stats& Renderer::stats() const { return impl_->stats; }
void Renderer::resetStats() { impl_->stats = Stats{}; }

}  // namespace backends
