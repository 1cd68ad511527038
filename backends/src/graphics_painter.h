#pragma once
// Executes shape drawing commands on a Cairo context, one at a time, keeping the pen between
// calls so that a cache can resume where it stopped. Strokes have round caps and joins; a
// fill block (BeginFill..EndFill) is filled first and its strokes drawn over it.
#include <cstddef>
#include <vector>

#include <cairo.h>

#include "rt/graphics.h"

namespace backends {

class GraphicsPainter {
public:
    // Draws commands [from, to) of `cmds`. Commands inside an open fill block are held until
    // its EndFill; flushOpenFill() draws such a block as it stands (without ending it).
    void run(cairo_t* cr, const std::vector<rt::GraphicsCommand>& cmds, size_t from, size_t to);
    void flushOpenFill(cairo_t* cr) const;
    bool fillOpen() const { return fillOpen_; }
    void reset() { *this = GraphicsPainter(); }

private:
    struct Line {
        double width = 0;
        uint32_t color = 0;
        double alpha = 0;
        bool on = false;
    };
    void exec(cairo_t* cr, const rt::GraphicsCommand& c, bool strokeNow);
    void stroke(cairo_t* cr, const Line& line) const;
    void drawFillBlock(cairo_t* cr, const std::vector<rt::GraphicsCommand>& block) const;

    Line line_;
    double penX_ = 0, penY_ = 0;
    bool fillOpen_ = false;
    uint32_t fillColor_ = 0;
    double fillAlpha_ = 1;
    Line lineAtFill_;
    double penAtFillX_ = 0, penAtFillY_ = 0;
    std::vector<rt::GraphicsCommand> block_;
};

void setSourceColor(cairo_t* cr, uint32_t rgb, double alpha);

}  // namespace backends
