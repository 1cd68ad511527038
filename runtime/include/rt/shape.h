/*
 * Both classes answer bounds and hit questions for content that never becomes a pointer target
 * itself. A shape asks its graphics, so only its fill takes a point, while a picture takes its
 * whole rectangle. Because interactive() is false, Container::hitTarget credits a hit on either to
 * the container holding it.
 */
#pragma once
// Shapes (vector surfaces) and pictures (SVG art or emoji).
#include "rt/display.h"
#include "rt/graphics.h"
#include "rt/library.h"

namespace rt {

class Shape : public DisplayObject {
public:
    Shape();
    explicit Shape(const SymbolInit& init);
    Graphics& graphics() { return g_; }
    const Graphics& graphics() const { return g_; }
    Rect localBounds() const override { return g_.bounds(); }
    bool hitsLocal(Point p) const override { return g_.hitsFill(p); }
    bool interactive() const override { return false; }

private:
    Graphics g_;
};

class Picture : public DisplayObject {
public:
    explicit Picture(const SymbolInit& init);
    Picture(PictureData data, std::string baseDir);
    const PictureData& data() const { return data_; }
    // Absolute path of the SVG file, or "".
    std::string svgPath() const;
    Rect localBounds() const override { return {0, 0, data_.width, data_.height}; }
    // The full width by height box counts, including parts where the art draws nothing.
    bool hitsLocal(Point p) const override { return localBounds().contains(p); }
    bool interactive() const override { return false; }

private:
    PictureData data_;
    std::string baseDir_;
};

}  // namespace rt
