#include "app/writing/writing_canvas.h"

#include <memory>

#include "app/shell/tarvel.h"
#include "rt/runtime.h"
#include "rt/shape.h"

namespace app::writing {

namespace {
constexpr const char* SURFACE_NAME = "surface";
}

WritingCanvasPage::WritingCanvasPage(const rt::SymbolInit& init) : rt::Clip(init) {}

rt::Container* WritingCanvasPage::drawingContainer() const { return requireAs<rt::Container>("mcContainer"); }

rt::Container* WritingCanvasPage::hitArea() const {
    auto* box = drawingContainer();
    return box ? box->requireAs<rt::Container>("mcClick") : nullptr;
}

rt::Graphics* WritingCanvasPage::canvas() {
    auto* box = drawingContainer();
    auto* blank = box ? box->requireAs<rt::Container>("mcBlankCon") : nullptr;
    if (!blank) return nullptr;
    auto* surface = blank->child<rt::Shape>(SURFACE_NAME);
    if (!surface) {
        auto made = std::make_shared<rt::Shape>();
        made->setName(SURFACE_NAME);
        // Ink must never catch the finger: presses and moves belong to the hit area.
        made->setMouseEnabled(false);
        surface = made.get();
        blank->addChild(made);
    }
    return &surface->graphics();
}

// The surface sits at the container's origin unscaled, so container coordinates draw as they are.
rt::Point WritingCanvasPage::pointerIn(const rt::PointerEvent& e) const {
    auto* box = drawingContainer();
    return box ? box->globalToLocal(e.stagePoint()) : e.stagePoint();
}

void WritingCanvasPage::wireTools() {
    rt::Runtime& runtime = rt::current();
    runtime.audio().play(PRACTICE_PROMPT);
    if (auto* clear = require("btnClear")) clear->on(rt::events::CLICK, this, &WritingCanvasPage::clearHandler);
    if (auto* hide = require("btnHide")) hide->on(rt::events::CLICK, this, &WritingCanvasPage::hideHandler);
    if (auto* click = hitArea()) {
        click->on(rt::events::MOUSE_DOWN, this, &WritingCanvasPage::startPencilTool);
        click->on(rt::events::MOUSE_UP, this, &WritingCanvasPage::stopPencilTool);
    }
    // A page left before its tools were wired binds no stage release.
    auto* box = drawingContainer();
    if (box && box->onStage()) box->stage()->on(rt::events::MOUSE_UP, this, &WritingCanvasPage::stopPencilTool);
}

void WritingCanvasPage::clearHandler() {
    if (auto* g = canvas()) g->clear();
}

void WritingCanvasPage::hideHandler() {
    if (auto* overlay = require("mcHide")) overlay->setVisible(!overlay->visible());
}

void WritingCanvasPage::startPencilTool(rt::PointerEvent& e) {
    auto* click = hitArea();
    rt::Graphics* g = canvas();
    if (!click || !g) return;
    click->on(rt::events::MOUSE_MOVE, this, &WritingCanvasPage::continuePencilTool);
    rt::Point p = pointerIn(e);
    g->moveTo(p.x, p.y);
    // The pen is read at every press: a pick between two strokes applies to the next one only.
    g->lineStyle(Tarvel::iLine, Tarvel::iColor, 1);
}

void WritingCanvasPage::continuePencilTool(rt::PointerEvent& e) {
    rt::Graphics* g = canvas();
    if (!g) return;
    rt::Point p = pointerIn(e);
    g->lineTo(p.x, p.y);
}

// A release over the hit area arrives twice (there and on the stage); the second finds no
// move binding left.
void WritingCanvasPage::stopPencilTool() {
    auto* click = hitArea();
    if (click && click->hasEventListener(rt::events::MOUSE_MOVE))
        click->off(rt::events::MOUSE_MOVE, this, &WritingCanvasPage::continuePencilTool);
}

}  // namespace app::writing
