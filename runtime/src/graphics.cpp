// Vector command lists: recording, bounds and the filled-area hit test.
#include "rt/graphics.h"

#include <cmath>

namespace rt {

using Op = GraphicsCommand::Op;

// The recording methods append through here. The callback, when set, runs after the command is
// stored, so it can already measure the new list.
void Graphics::push(GraphicsCommand c) {
    cmds_.push_back(c);
    if (onChange_) onChange_(ctx_);
}

void Graphics::lineStyle(double width, uint32_t color, double alpha) {
    push({Op::LineStyle, width, 0, 0, 0, 0, color, alpha});
}
void Graphics::moveTo(double x, double y) { push({Op::MoveTo, x, y}); }
void Graphics::lineTo(double x, double y) { push({Op::LineTo, x, y}); }
// The control point goes in a and b, the end point in c and d. The pen therefore moves to c and d
// after a curve, but to a and b after a line.
void Graphics::curveTo(double cx, double cy, double ax, double ay) { push({Op::CurveTo, cx, cy, ax, ay}); }
void Graphics::beginFill(uint32_t color, double alpha) { push({Op::BeginFill, 0, 0, 0, 0, 0, color, alpha}); }
void Graphics::endFill() { push({Op::EndFill}); }
void Graphics::drawRect(double x, double y, double w, double h) { push({Op::Rect, x, y, w, h}); }
void Graphics::drawRoundRect(double x, double y, double w, double h, double radius) {
    push({Op::RoundRect, x, y, w, h, radius});
}
void Graphics::drawCircle(double x, double y, double r) { push({Op::Circle, x, y, r}); }
// Recorded by the corner and size of its box, unlike a circle, whose a and b hold the centre and c
// the radius.
void Graphics::drawEllipse(double x, double y, double w, double h) { push({Op::Ellipse, x, y, w, h}); }

// A list emptied and refilled to the same length looks unchanged by size alone; the raised
// generation tells the two apart.
void Graphics::clear() {
    cmds_.clear();
    ++generation_;
    if (onChange_) onChange_(ctx_);
}

namespace {

// Negative sizes are turned round, so a rectangle at x 10 with width -4 becomes x 6, width 4.
// Commands that are not closed figures give a default Rect.
Rect figureRect(const GraphicsCommand& c) {
    switch (c.op) {
        case Op::Rect:
        case Op::RoundRect:
        case Op::Ellipse:
            return {std::min(c.a, c.a + c.c), std::min(c.b, c.b + c.d), std::abs(c.c), std::abs(c.d)};
        case Op::Circle:
            return {c.a - c.c, c.b - c.c, 2 * c.c, 2 * c.c};
        default:
            return {};
    }
}

Rect inflate(Rect r, double by) { return {r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// Bounds of a segment that may be a single point (zero size): grown by the half line width.
Rect spanOf(std::initializer_list<Point> pts, double half) {
    // The extremes start reversed so that the first point replaces all four. Points (0,0) and
    // (10,0) with a half width of 1 give x -1, y -1, width 12, height 2, so a flat line still has
    // an area.
    double l = 1e300, t = 1e300, r = -1e300, b = -1e300;
    for (auto p : pts) {
        l = std::min(l, p.x);
        t = std::min(t, p.y);
        r = std::max(r, p.x);
        b = std::max(b, p.y);
    }
    return {l - half, t - half, r - l + 2 * half, b - t + 2 * half};
}

bool inFigure(const GraphicsCommand& c, Point p) {
    Rect r = figureRect(c);
    switch (c.op) {
        case Op::Rect:
            return r.contains(p);
        case Op::Circle: {
            double dx = p.x - c.a, dy = p.y - c.b;
            return dx * dx + dy * dy <= c.c * c.c;
        }
        case Op::Ellipse: {
            // A box without area would make one of the radii below zero and divide by it.
            if (r.empty()) return false;
            // Scales the offset from the centre so the ellipse becomes a unit circle. In a 20 by
            // 10 box at the origin, the point (15,5) gives dx 0.5 and dy 0, which is inside.
            double rx = r.w / 2, ry = r.h / 2, dx = (p.x - r.x - rx) / rx, dy = (p.y - r.y - ry) / ry;
            return dx * dx + dy * dy <= 1;
        }
        case Op::RoundRect: {
            if (!r.contains(p)) return false;
            // At most half the shorter side: a 40 by 10 box with radius 30 uses 5. This also keeps
            // the lower bound of the next clamps from passing the upper one.
            double rad = std::clamp(c.e, 0.0, std::min(r.w, r.h) / 2);
            // Distance to the nearest corner centre, only in the corner squares.
            double cx = std::clamp(p.x, r.x + rad, r.x + r.w - rad), cy = std::clamp(p.y, r.y + rad, r.y + r.h - rad);
            // Outside the corner squares at least one of these is zero and the other is no longer
            // than the radius, so such points pass.
            double dx = p.x - cx, dy = p.y - cy;
            return dx * dx + dy * dy <= rad * rad;
        }
        default:
            return false;
    }
}

// Even-odd test of a closed polygon.
bool inPolygon(const std::vector<Point>& poly, Point p) {
    bool in = false;
    // j starts at the last point, so the edge that closes the polygon is tested without the first
    // point being repeated.
    for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const Point &a = poly[i], &b = poly[j];
        // Counts the edges that a ray going right from p crosses; an odd count means inside. The
        // first test passes only when the ends lie on different sides of p.y, so the division
        // never meets a zero height. In a square from (0,0) to (10,10), the point (5,5) crosses
        // only the edge at x 10.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
    }
    return in;
}

}  // namespace

Rect Graphics::bounds() const { return boundsOf(0, nullptr); }

// Measures just the commands from index `first` on, so a caller can extend bounds it already has.
// The flag goes false as soon as a fill is involved in them.
Rect Graphics::boundsFrom(size_t first, bool& onlyThese) const { return boundsOf(first, &onlyThese); }

Rect Graphics::boundsOf(size_t first, bool* onlyThese) const {
    if (onlyThese) *onlyThese = true;
    bool filling = false;
    Rect out;
    bool have = false;
    double half = 0;  // half the current line width; 0 without a line
    Point pen;
    auto add = [&](Rect r) {
        // Dropped only when both sizes are zero or less: a horizontal line without a line width
        // has no height but still widens the bounds.
        if (r.w <= 0 && r.h <= 0) return;
        if (!have) {
            out = r;
            have = true;
            return;
        }
        double l = std::min(out.x, r.x), t = std::min(out.y, r.y);
        double rr = std::max(out.x + out.w, r.x + r.w), bb = std::max(out.y + out.h, r.y + r.h);
        out = {l, t, rr - l, bb - t};
    };
    for (size_t i = 0; i < cmds_.size(); ++i) {
        const GraphicsCommand& c = cmds_[i];
        if (c.op == Op::BeginFill) filling = true;
        // Placed between the two updates of `filling`, so BeginFill, EndFill and what lies between
        // them clear the flag. A fill opened before `first` and still open clears it too.
        if (onlyThese && i >= first && (filling || c.op == Op::EndFill)) *onlyThese = false;
        if (c.op == Op::EndFill) filling = false;
        if (i < first) {
            // Only the pen and the line width carry over to the commands measured.
            if (c.op == Op::LineStyle)
                half = (c.a <= 0 && c.alpha <= 0) ? 0 : std::max(c.a, 1.0) / 2;
            else if (c.op == Op::MoveTo || c.op == Op::LineTo)
                pen = {c.a, c.b};
            else if (c.op == Op::CurveTo)
                pen = {c.c, c.d};
            continue;
        }
        switch (c.op) {
            case Op::LineStyle:
                // Only zero width together with zero alpha means no line. Other widths count as at
                // least 1: width 0 with alpha 1 gives 0.5, width 4 gives 2.
                half = (c.a <= 0 && c.alpha <= 0) ? 0 : std::max(c.a, 1.0) / 2;
                break;
            case Op::MoveTo:
                pen = {c.a, c.b};
                break;
            case Op::LineTo:
                add(spanOf({pen, {c.a, c.b}}, half));
                pen = {c.a, c.b};
                break;
            case Op::CurveTo:
                // A quadratic curve stays within the box of its three points, so the box may be
                // larger than the curve. From (0,0) over (5,10) to (10,0) it is 10 high, though
                // the curve peaks at 5.
                add(spanOf({pen, {c.a, c.b}, {c.c, c.d}}, half));
                pen = {c.c, c.d};
                break;
            case Op::Rect:
            case Op::RoundRect:
            case Op::Circle:
            case Op::Ellipse:
                add(inflate(figureRect(c), half));
                break;
            default:
                break;
        }
    }
    return out;
}

// Replays the commands, building a polygon for each filled path and testing closed figures
// directly. The first hit ends the search.
bool Graphics::hitsFill(Point p) const {
    bool anyFill = false, filling = false;
    std::vector<Point> poly;
    Point pen;
    bool hit = false;
    // Each path is tested alone and one hit is enough, so overlapping paths add up rather than
    // cancel. Fewer than three points enclose nothing.
    auto closePath = [&] {
        if (poly.size() >= 3 && inPolygon(poly, p)) hit = true;
        poly.clear();
    };
    for (auto& c : cmds_) {
        switch (c.op) {
            case Op::BeginFill:
                closePath();
                filling = true;  // a fully transparent fill still takes input
                anyFill = true;
                break;
            case Op::EndFill:
                closePath();
                filling = false;
                break;
            case Op::MoveTo:
                if (filling) {
                    closePath();
                    poly.push_back({c.a, c.b});
                }
                pen = {c.a, c.b};
                break;
            case Op::LineTo:
                if (filling) {
                    // A path begun without a moveTo starts where the pen was left, which is why
                    // the pen is tracked outside fills too.
                    if (poly.empty()) poly.push_back(pen);
                    poly.push_back({c.a, c.b});
                }
                pen = {c.a, c.b};
                break;
            case Op::CurveTo:
                if (filling) {
                    if (poly.empty()) poly.push_back(pen);
                    // Flattens the curve into eight segments. The start is skipped because the
                    // polygon already holds it. From (0,0) over (5,10) to (10,0), step 4 has t 0.5
                    // and adds (5,5).
                    for (int i = 1; i <= 8; ++i) {
                        double t = i / 8.0, u = 1 - t;
                        poly.push_back({u * u * pen.x + 2 * u * t * c.a + t * t * c.c,
                                        u * u * pen.y + 2 * u * t * c.b + t * t * c.d});
                    }
                }
                pen = {c.c, c.d};
                break;
            case Op::Rect:
            case Op::RoundRect:
            case Op::Circle:
            case Op::Ellipse:
                if (filling && inFigure(c, p)) hit = true;
                break;
            default:
                break;
        }
        if (hit) return true;
    }
    // A fill that was never ended still has its last path waiting here.
    closePath();
    if (hit) return true;
    // A drawing with no fill at all, such as bare lines, is hit anywhere in its bounds. Once there
    // is a fill, lines no longer count.
    if (!anyFill) return bounds().contains(p);
    return false;
}

}  // namespace rt
