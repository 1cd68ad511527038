// Shapes built from a library symbol's drawing operations, and pictures.
#include "rt/shape.h"

namespace rt {

namespace {
// Drawing commands stored in a symbol are replayed in order as calls on a shape's Graphics, with
// the operands passed on by position, so their meaning depends on the op. Shape's symbol
// constructor runs the default one first, so the change hook is already set when the replay draws.
// Pictures draw nothing here; they keep their data and the folder their path is relative to.
void replay(Graphics& g, const std::vector<GraphicsCommand>& cmds) {
    using Op = GraphicsCommand::Op;
    for (auto& c : cmds) {
        switch (c.op) {
            case Op::LineStyle:
                g.lineStyle(c.a, c.color, c.alpha);
                break;
            case Op::MoveTo:
                g.moveTo(c.a, c.b);
                break;
            case Op::LineTo:
                g.lineTo(c.a, c.b);
                break;
            case Op::CurveTo:
                g.curveTo(c.a, c.b, c.c, c.d);
                break;
            case Op::BeginFill:
                g.beginFill(c.color, c.alpha);
                break;
            case Op::EndFill:
                g.endFill();
                break;
            case Op::Rect:
                g.drawRect(c.a, c.b, c.c, c.d);
                break;
            case Op::RoundRect:
                g.drawRoundRect(c.a, c.b, c.c, c.d, c.e);
                break;
            case Op::Circle:
                g.drawCircle(c.a, c.b, c.c);
                break;
            case Op::Ellipse:
                g.drawEllipse(c.a, c.b, c.c, c.d);
                break;
        }
    }
}
}  // namespace

Shape::Shape() {
    // The lambda captures nothing; the shape reaches it through the second argument, so g_ holds
    // this object's address.
    g_.setOnChange([](void* self) { static_cast<Shape*>(self)->touchRevision(); }, this);
}

Shape::Shape(const SymbolInit& init) : Shape() {
    if (init.symbol) replay(g_, init.symbol->shape);
}

Picture::Picture(const SymbolInit& init) {
    if (init.symbol) data_ = init.symbol->picture;
    // Without a library the base folder stays empty, and svgPath() then returns the path as
    // stored.
    if (init.library) baseDir_ = init.library->baseDir();
}

Picture::Picture(PictureData data, std::string baseDir) : data_(std::move(data)), baseDir_(std::move(baseDir)) {}

std::string Picture::svgPath() const {
    if (data_.svg.empty()) return "";
    // With base folder "lib", "a.svg" becomes "lib/a.svg", while "/a.svg" is kept.
    if (data_.svg.front() == '/' || baseDir_.empty()) return data_.svg;
    return baseDir_ + "/" + data_.svg;
}

}  // namespace rt
