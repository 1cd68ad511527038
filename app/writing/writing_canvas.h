#pragma once
// What every writing page shares: the finger canvas in the shared pen, Clear, Hide and the
// practice prompt. The canvas is `mcContainer` with the hit area `mcClick` and the drawing
// surface `mcBlankCon`; strokes pile up on the surface until it is cleared and are never stored.
#include <string>

#include "rt/clip.h"
#include "rt/event.h"
#include "rt/graphics.h"

namespace app::writing {

class WritingCanvasPage : public rt::Clip {
public:
    explicit WritingCanvasPage(const rt::SymbolInit& init);

    // The embedded sound played once, 500 ms after a writing page is entered.
    static constexpr const char* PRACTICE_PROMPT = "musk";
    static constexpr double TOOLS_DELAY_MS = 500;

    void clearHandler();
    void hideHandler();
    void startPencilTool(rt::PointerEvent& e);
    void continuePencilTool(rt::PointerEvent& e);
    void stopPencilTool();

    // The vector surface the strokes go to (made on first use), or null without `mcBlankCon`.
    rt::Graphics* canvas();

protected:
    // The practice prompt, then Clear, Hide and the pencil. The prompt's channel is kept
    // nowhere: only a stop of every sound cuts it short.
    void wireTools();

private:
    rt::Container* drawingContainer() const;
    rt::Container* hitArea() const;
    rt::Point pointerIn(const rt::PointerEvent& e) const;
};

}  // namespace app::writing
