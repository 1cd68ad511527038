#pragma once
// The app's own font set: an app-private fontconfig configuration holding exactly the Noto
// files the book uses, and a Pango font map that sees only those. Asking fontconfig by family
// name alone would pick the Bold Nastaliq file, and by language would never give Nastaliq.
#include <functional>
#include <string>

#include <pango/pango.h>

#include "rt/library.h"

namespace backends {

class Fonts {
public:
    // The process-wide font set (made on first use, main thread only).
    static Fonts& shared();

    // The set of the font files in `directory`; `trace` gets one line for each that cannot be
    // read.
    Fonts(const std::string& directory, const std::function<void(const std::string&)>& trace);
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // False when a font file was missing; text then falls back to whatever the map finds.
    bool complete() const { return complete_; }
    const std::string& missing() const { return missing_; }

    PangoFontMap* fontMap() const { return map_; }
    // A context on the font map without hinting, so a layout keeps its size at any scale.
    PangoContext* newContext() const;

    static const char* family(rt::FontRole role);

private:
    PangoFontMap* map_ = nullptr;
    bool complete_ = true;
    std::string missing_;
};

// A layout of `text` in the font of `role` at `pixelSize`, set as the renderer sets a text
// field (bold only where the set has a bold file, direction from the text); for drawing and
// for measuring a text against its box alike.
PangoLayout* makeLayout(PangoContext* ctx, const std::string& text, rt::FontRole role, double pixelSize, bool bold);

}  // namespace backends
