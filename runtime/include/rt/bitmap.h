#pragma once
// A bitmap of premultiplied ARGB32 pixels (the renderer's native format).
#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // row-major, premultiplied 0xAARRGGBB
    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};
using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace rt
