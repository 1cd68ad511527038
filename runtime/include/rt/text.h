#pragma once
// Text fields: dynamic text and input text with a character restriction and a maximum length.
#include <string>

#include "rt/display.h"
#include "rt/library.h"

namespace rt {

class TextField : public DisplayObject {
public:
    TextField();
    explicit TextField(const SymbolInit& init);

    const std::string& text() const { return text_; }
    void setText(std::string utf8);
    const TextData& format() const { return fmt_; }
    void setFormat(const TextData& f);
    bool isInput() const { return fmt_.input; }
    void setInput(bool v) {
        fmt_.input = v;
        touchRevision();
    }
    void setRestrict(std::string r) { fmt_.restrict = std::move(r); }
    void setMaxChars(int n) { fmt_.maxChars = n; }
    void setColor(uint32_t c);

    // Input editing, applied by the runtime to the focused field: the restriction and the
    // maximum length filter what is typed (code may still set any text).
    void insertTyped(const std::string& utf8);
    void backspace();
    bool accepts(char32_t c) const;  // the restriction allows c

    Rect localBounds() const override { return {0, 0, fmt_.width, fmt_.height}; }
    bool hitsLocal(Point p) const override { return localBounds().contains(p); }
    // A text that is not input, and on which nothing listens for pointer events (neither on it
    // nor on a container holding it, below the stage), is a label: it lets the point through to
    // what lies below, so a label laid over a control never takes its taps.
    DisplayObject* hitTarget(Point stagePoint) override;
    bool takesInput() const;  // input, or listened on: not a label

private:
    std::string text_;
    TextData fmt_;
};

}  // namespace rt
