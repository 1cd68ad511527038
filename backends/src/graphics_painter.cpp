/*
 * Replays recorded vector commands onto a Cairo context. run strokes lines and figures at once,
 * but while a fill is open it gathers commands in block_, and drawFillBlock later paints the area
 * with the strokes on top. Pen, line style and open fill stay in the painter between calls, so a
 * growing list can be continued from where the last run stopped. flushOpenFill shows a fill that
 * has not ended yet without closing it.
 */
#include "graphics_painter.h"

#include <cmath>

namespace backends {

using Op = rt::GraphicsCommand::Op;

// Reads red, green and blue from the low 24 bits, so 0xFF8000 gives 1, about 0.5 and 0. Any higher
// bits are ignored.
void setSourceColor(cairo_t* cr, uint32_t rgb, double alpha) {
    cairo_set_source_rgba(cr, ((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha);
}

namespace {

void roundRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
    // The radius is held to half the shorter side: 30 on a 100 by 20 rectangle becomes 10. A
    // negative radius or size ends up as a plain rectangle.
    r = std::min(std::max(r, 0.0), std::min(w, h) / 2);
    if (r <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    // Without a new sub-path the first arc would be joined by a line to the current point. Cairo
    // draws the straight sides itself between the arcs.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry) {
    // Scaling by zero would put the Cairo context into an error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path survives the restore but the scaling does not, so a later stroke keeps an even
    // width around the ellipse.
    cairo_restore(cr);
}

// Adds the closed outline of a rect-like command to the path; false for other commands.
bool closedFigure(cairo_t* cr, const rt::GraphicsCommand& c) {
    switch (c.op) {
        case Op::Rect:
            cairo_rectangle(cr, c.a, c.b, c.c, c.d);
            return true;
        case Op::RoundRect:
            roundRectPath(cr, c.a, c.b, c.c, c.d, c.e);
            return true;
        case Op::Circle:
            ellipsePath(cr, c.a, c.b, c.c, c.c);
            return true;
        case Op::Ellipse:
            // The command holds a bounding box: 10, 20, 40, 20 gives centre 30, 30 and radii 20
            // and 10.
            ellipsePath(cr, c.a + c.c / 2, c.b + c.d / 2, c.c / 2, c.d / 2);
            return true;
        default:
            return false;
    }
}

// A quadratic curve from the current point as Cairo's cubic.
void quadTo(cairo_t* cr, double x0, double y0, double cx, double cy, double ax, double ay) {
    // Each cubic control point lies two thirds of the way from an end to the quadratic one: for x
    // values 0, 3, 6 they are 2 and 4.
    cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), ax + 2.0 / 3 * (cx - ax),
                   ay + 2.0 / 3 * (cy - ay), ax, ay);
}

}  // namespace

void GraphicsPainter::stroke(cairo_t* cr, const Line& line) const {
    double w = line.width;
    if (w <= 0) {  // a hairline: one device pixel whatever the scale
        double dx = 1, dy = 0;
        // One device pixel is converted back to user units, so under a scale of 4 the width is
        // 0.25.
        cairo_device_to_user_distance(cr, &dx, &dy);
        w = std::hypot(dx, dy);
    }
    cairo_set_line_width(cr, w);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    setSourceColor(cr, line.color, line.alpha);
    cairo_stroke(cr);
}

// With strokeNow false only the pen and the line style advance. Every segment is stroked as a path
// of its own, with round caps covering the joints.
void GraphicsPainter::exec(cairo_t* cr, const rt::GraphicsCommand& c, bool strokeNow) {
    switch (c.op) {
        case Op::LineStyle:
            line_.width = c.a;
            line_.color = c.color;
            line_.alpha = c.alpha;
            // Width 0 alone still means a hairline; only width 0 together with alpha 0 turns the
            // line off.
            line_.on = !(c.a == 0 && c.alpha == 0);
            break;
        case Op::MoveTo:
            penX_ = c.a;
            penY_ = c.b;
            break;
        case Op::LineTo:
            if (strokeNow && line_.on) {
                cairo_new_path(cr);
                cairo_move_to(cr, penX_, penY_);
                cairo_line_to(cr, c.a, c.b);
                stroke(cr, line_);
            }
            penX_ = c.a;
            penY_ = c.b;
            break;
        case Op::CurveTo:
            if (strokeNow && line_.on) {
                cairo_new_path(cr);
                cairo_move_to(cr, penX_, penY_);
                quadTo(cr, penX_, penY_, c.a, c.b, c.c, c.d);
                stroke(cr, line_);
            }
            penX_ = c.c;
            penY_ = c.d;
            break;
        case Op::Rect:
        case Op::RoundRect:
        case Op::Circle:
        case Op::Ellipse:
            // Figures leave the pen where it was.
            if (strokeNow && line_.on) {
                cairo_new_path(cr);
                closedFigure(cr, c);
                stroke(cr, line_);
            }
            break;
        case Op::BeginFill:
        case Op::EndFill:
            // run handles fills itself; an EndFill with no fill open ends up here and does
            // nothing.
            break;
    }
}

void GraphicsPainter::drawFillBlock(cairo_t* cr, const std::vector<rt::GraphicsCommand>& block) const {
    // The area first: every outline and every pen path of the block, even-odd.
    cairo_new_path(cr);
    double x = penAtFillX_, y = penAtFillY_;
    bool open = false;
    for (const auto& c : block) {
        if (c.op == Op::MoveTo) {
            if (open) cairo_close_path(cr);
            cairo_move_to(cr, c.a, c.b);
            x = c.a;
            y = c.b;
            open = true;
        } else if (c.op == Op::LineTo || c.op == Op::CurveTo) {
            // A line without a MoveTo before it starts from the tracked pen, which at first is the
            // pen position when the fill began.
            if (!open) {
                cairo_move_to(cr, x, y);
                open = true;
            }
            if (c.op == Op::LineTo) {
                cairo_line_to(cr, c.a, c.b);
                x = c.a;
                y = c.b;
            } else {
                quadTo(cr, x, y, c.a, c.b, c.c, c.d);
                x = c.c;
                y = c.d;
            }
        } else if (closedFigure(cr, c)) {
            // The figure has moved Cairo's current point, so the next line must begin with a move
            // back to the pen.
            open = false;
        }
    }
    if (open) cairo_close_path(cr);
    // Overlaps cancel out: a circle inside a rectangle of the same block becomes a hole.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    setSourceColor(cr, fillColor_, fillAlpha_);
    cairo_fill(cr);
    // Then the block's strokes on top, replayed from the pen state at the fill's start.
    GraphicsPainter replay;
    // The painter's own line and pen already stand at the end of the block, so a separate painter
    // replays it from the saved start.
    replay.line_ = lineAtFill_;
    replay.penX_ = penAtFillX_;
    replay.penY_ = penAtFillY_;
    for (const auto& c : block) replay.exec(cr, c, true);
}

void GraphicsPainter::run(cairo_t* cr, const std::vector<rt::GraphicsCommand>& cmds, size_t from, size_t to) {
    cairo_save(cr);
    for (size_t i = from; i < to && i < cmds.size(); ++i) {
        const auto& c = cmds[i];
        if (c.op == Op::BeginFill || (c.op == Op::EndFill && fillOpen_)) {
            // A BeginFill while another fill is open first paints and closes the earlier one.
            if (fillOpen_) {
                drawFillBlock(cr, block_);
                block_.clear();
                fillOpen_ = false;
            }
            if (c.op == Op::BeginFill) {
                fillOpen_ = true;
                fillColor_ = c.color;
                fillAlpha_ = c.alpha;
                // Saved because the commands in the block go on to change both the line style and
                // the pen.
                lineAtFill_ = line_;
                penAtFillX_ = penX_;
                penAtFillY_ = penY_;
            }
            continue;
        }
        if (fillOpen_) {
            block_.push_back(c);
            exec(cr, c, false);  // keeps pen and line state current
        } else {
            exec(cr, c, true);
        }
    }
    cairo_restore(cr);
}

// The block stays stored, so once the fill ends, or at the next flush, it is painted again in
// full.
void GraphicsPainter::flushOpenFill(cairo_t* cr) const {
    if (!fillOpen_) return;
    cairo_save(cr);
    drawFillBlock(cr, block_);
    cairo_restore(cr);
}

}  // namespace backends
