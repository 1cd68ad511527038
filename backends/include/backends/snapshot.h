#pragma once
// Snapshots of the tree as bitmaps, and PNG files of bitmaps.
#include <string>

#include "backends/renderer.h"
#include "rt/services.h"

namespace backends {

class CairoSnapshotter : public rt::Snapshotter {
public:
    CairoSnapshotter() : renderer_(Renderer::Quality::Best) {}
    // Opaque white, then what `root` holds, drawn in its own coordinates (its own transform
    // and alpha left out), clipped to width × height, at best quality.
    rt::BitmapPtr snapshot(rt::DisplayObject& root, int width, int height) override;

private:
    Renderer renderer_;
};

// Writes the bitmap as a PNG; false on failure.
bool savePng(const rt::Bitmap& bitmap, const std::string& path);

}  // namespace backends
