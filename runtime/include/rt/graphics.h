#pragma once
// Vector drawing commands of a shape. The list only grows until clear(), so a renderer that
// has drawn the first n commands can draw just the ones added since (finger painting adds one
// segment per move).
#include <cstdint>
#include <vector>

#include "rt/geometry.h"

namespace rt {

struct GraphicsCommand {
    enum class Op {
        LineStyle,  // width (a), color, alpha; width 0 with alpha 0 means no line
        MoveTo,     // a, b
        LineTo,     // a, b
        CurveTo,    // control a,b; anchor c,d
        BeginFill,  // color, alpha
        EndFill,
        Rect,       // a, b, c (w), d (h)
        RoundRect,  // a, b, c (w), d (h), e (corner radius)
        Circle,     // a, b (centre), c (radius)
        Ellipse,    // a, b, c (w), d (h) of the bounding box
    };
    Op op;
    double a = 0, b = 0, c = 0, d = 0, e = 0;
    uint32_t color = 0;
    double alpha = 1;
};

class Graphics {
public:
    void lineStyle(double width, uint32_t color = 0, double alpha = 1);
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double cx, double cy, double ax, double ay);
    void beginFill(uint32_t color, double alpha = 1);
    void endFill();
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double radius);
    void drawCircle(double x, double y, double r);
    void drawEllipse(double x, double y, double w, double h);
    void clear();

    const std::vector<GraphicsCommand>& commands() const { return cmds_; }
    // Counts clear() calls, so a cache can tell "cleared and redrawn" from "appended to".
    uint64_t generation() const { return generation_; }
    Rect bounds() const;  // fills and strokes (half the line width around lines)
    // Bounds of what the commands from index `first` on add (a line from the pen position before
    // them included). `onlyThese` tells whether they change nothing else: a command that opens,
    // closes or extends a fill reshapes the fill as a whole.
    Rect boundsFrom(size_t first, bool& onlyThese) const;
    bool hitsFill(Point p) const;  // inside a filled area (or, lacking fills, within the bounds of strokes)

    // Set by the owning shape so that every change marks it for drawing.
    void setOnChange(void (*fn)(void*), void* ctx) {
        onChange_ = fn;
        ctx_ = ctx;
    }

private:
    Rect boundsOf(size_t first, bool* onlyThese) const;
    void push(GraphicsCommand c);
    std::vector<GraphicsCommand> cmds_;
    uint64_t generation_ = 0;
    void (*onChange_)(void*) = nullptr;
    void* ctx_ = nullptr;
};

}  // namespace rt
