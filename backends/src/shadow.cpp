/*
 * Turns the alpha of a drawn image into a blurred shadow mask, finds the solid area in its middle,
 * and keeps finished masks in a store bounded by bytes. A mask is a copy of the source alpha,
 * blurred by running-sum box passes along rows and then columns, and finally scaled by the
 * shadow's strength. The store pairs a list in order of use with a map of iterators into it, so
 * both must change together, and it holds one cairo reference per entry.
 */
#include "shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace backends {

namespace {

// One box pass of radius r over `n` values spaced `step` apart, from `in` to `out`.
void boxLine(const unsigned char* in, unsigned char* out, int n, int step, int r) {
    // The divisor stays the full window width at the ends of the line, so values beyond them count
    // as zero and edges fade. With r = 1, a lone 255 becomes 85, 85, 85.
    const uint32_t d = 2 * r + 1;
    const uint32_t inv = ((1u << 16) + d / 2) / d;  // sum / d as a multiply and a shift
    uint32_t sum = 0;
    for (int i = 0; i <= r && i < n; ++i) sum += in[i * step];
    for (int i = 0; i < n; ++i) {
        // The clamp matters for wide windows, where the reciprocal may be rounded up: r = 195
        // gives d = 391 and inv = 168, and an all-255 window comes out as 256, which the cast
        // would wrap to 0.
        out[i * step] = static_cast<unsigned char>(std::min<uint32_t>(255, (sum * inv + (1u << 15)) >> 16));
        int add = i + r + 1, drop = i - r;
        if (add < n) sum += in[add * step];
        if (drop >= 0) sum -= in[drop * step];
    }
}

void rowPasses(unsigned char* data, int w, int h, int stride, int r, int passes) {
    std::vector<unsigned char> line(w);
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int p = 0; p < passes; ++p) {
            // Each pass reads from a copy, because the running sum later subtracts inputs whose
            // places in the row are already overwritten.
            std::copy(row, row + w, line.begin());
            boxLine(line.data(), row, w, 1, r);
        }
    }
}

// Columns are run all at once, row by row, so memory is read in order.
void columnPass(unsigned char* data, int w, int h, int stride, int r) {
    std::vector<unsigned char> src(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        std::copy(data + static_cast<size_t>(y) * stride, data + static_cast<size_t>(y) * stride + w,
                  src.begin() + static_cast<size_t>(y) * w);
    const uint32_t d = 2 * r + 1;
    const uint32_t inv = ((1u << 16) + d / 2) / d;
    // One running sum per column; the window slides down a whole row at a time, with the same
    // rounding and edge rule as boxLine.
    std::vector<uint32_t> sum(w, 0);
    for (int y = 0; y <= r && y < h; ++y)
        for (int x = 0; x < w; ++x) sum[x] += src[static_cast<size_t>(y) * w + x];
    for (int y = 0; y < h; ++y) {
        unsigned char* row = data + static_cast<size_t>(y) * stride;
        for (int x = 0; x < w; ++x)
            row[x] = static_cast<unsigned char>(std::min<uint32_t>(255, (sum[x] * inv + (1u << 15)) >> 16));
        int add = y + r + 1, drop = y - r;
        if (add < h) {
            const unsigned char* a = &src[static_cast<size_t>(add) * w];
            for (int x = 0; x < w; ++x) sum[x] += a[x];
        }
        if (drop >= 0) {
            const unsigned char* s = &src[static_cast<size_t>(drop) * w];
            for (int x = 0; x < w; ++x) sum[x] -= s[x];
        }
    }
}

}  // namespace

// Blurs in place; a radius of zero or less skips that axis. Two box passes give a tapered falloff
// reaching 2 * r pixels, and whatever would spread past the buffer is lost.
void blurAlpha(unsigned char* data, int w, int h, int stride, int rx, int ry) {
    if (w <= 0 || h <= 0) return;
    if (rx > 0) rowPasses(data, w, h, stride, rx, 2);
    if (ry > 0)
        for (int p = 0; p < 2; ++p) columnPass(data, w, h, stride, ry);
}

// Returns a rectangle in which every pixel is 255, or an empty one when the centre pixel is not.
cairo_rectangle_int_t opaqueMiddle(const unsigned char* data, int w, int h, int stride) {
    const int cx = w / 2, cy = h / 2;
    auto at = [&](int x, int y) { return data[static_cast<size_t>(y) * stride + x]; };
    if (w <= 0 || h <= 0 || at(cx, cy) != 255) return {0, 0, 0, 0};
    int y0 = cy, y1 = cy;
    while (y0 > 0 && at(cx, y0 - 1) == 255) --y0;
    while (y1 < h - 1 && at(cx, y1 + 1) == 255) ++y1;
    // Each row's opaque run through the middle column.
    std::vector<int> left(y1 - y0 + 1), right(y1 - y0 + 1);
    for (int y = y0; y <= y1; ++y) {
        int l = cx, r = cx;
        while (l > 0 && at(l - 1, y) == 255) --l;
        while (r < w - 1 && at(r + 1, y) == 255) ++r;
        left[y - y0] = l;
        right[y - y0] = r;
    }
    // Rows cut off equally at top and bottom (rounded corners narrow the runs there).
    cairo_rectangle_int_t best{0, 0, 0, 0};
    // Tall shapes try only some of the cuts: 200 rows give a step of 3 and 34 tries. A skipped cut
    // may cost some area, but the result is still fully opaque.
    const int rows = y1 - y0 + 1, step = std::max(1, rows / 64);
    for (int k = 0; 2 * k < rows; k += step) {
        // The columns shared by all the kept rows. If 10 rows are 10 wide except for the first and
        // last, which are 4, k = 0 gives 4 x 10 = 40 and k = 1 gives 10 x 8 = 80, which wins.
        int l = 0, r = w - 1;
        for (int i = k; i < rows - k; ++i) {
            l = std::max(l, left[i]);
            r = std::min(r, right[i]);
        }
        const int rw = r - l + 1, rh = rows - 2 * k;
        if (rw > 0 && static_cast<long>(rw) * rh > static_cast<long>(best.width) * best.height)
            best = {l, y0 + k, rw, rh};
    }
    return best;
}

// Reads one byte per pixel, so `content` must be an 8-bit alpha image surface. The caller owns the
// returned mask, which has the same size. A blur of 8 gives radius 2 and so reaches 4 pixels each
// way; a blur below 2 rounds to radius 0 and leaves that axis sharp.
cairo_surface_t* makeShadowMask(cairo_surface_t* content, const rt::DropShadow& f, double blurX, double blurY) {
    cairo_surface_flush(content);
    const int w = cairo_image_surface_get_width(content), h = cairo_image_surface_get_height(content);
    const int stride = cairo_image_surface_get_stride(content);
    cairo_surface_t* out = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_surface_flush(out);
    unsigned char* dst = cairo_image_surface_get_data(out);
    const int ostride = cairo_image_surface_get_stride(out);
    const unsigned char* src = cairo_image_surface_get_data(content);
    for (int y = 0; y < h; ++y)
        std::copy(src + static_cast<size_t>(y) * stride, src + static_cast<size_t>(y) * stride + w,
                  dst + static_cast<size_t>(y) * ostride);
    // Each of the two passes per axis takes half the blur.
    blurAlpha(dst, w, h, ostride, static_cast<int>(std::lround(blurX / 4)), static_cast<int>(std::lround(blurY / 4)));
    // A negative strength counts as 0 and clears the mask; a strength of 2 turns 100 into 200 and
    // caps 200 at 255.
    const double strength = std::max(0.0, f.strength);
    if (strength != 1) {
        for (int y = 0; y < h; ++y) {
            unsigned char* row = dst + static_cast<size_t>(y) * ostride;
            for (int x = 0; x < w; ++x)
                row[x] = static_cast<unsigned char>(std::min(255.0, std::round(row[x] * strength)));
        }
    }
    // Cairo must be told that the pixels were written directly, behind its back.
    cairo_surface_mark_dirty(out);
    return out;
}

ShadowStore::~ShadowStore() {
    for (auto& e : lru_) cairo_surface_destroy(e.mask);
}

// The mask is lent without a new reference, so a later put() may destroy it. A miss returns a
// default Found.
ShadowStore::Found ShadowStore::find(const Key& k) {
    auto it = map_.find(k);
    if (it == map_.end()) return {};
    // Splicing moves the node without invalidating its iterator, so the map needs no update.
    lru_.splice(lru_.begin(), lru_, it->second);
    return {it->second->mask, it->second->covered};
}

// Takes over the caller's reference to `mask`; an entry already under the key is released first.
void ShadowStore::put(const Key& k, cairo_surface_t* mask, cairo_rectangle_int_t covered) {
    if (auto it = map_.find(k); it != map_.end()) {
        bytes_ -= it->second->bytes;
        cairo_surface_destroy(it->second->mask);
        lru_.erase(it->second);
        map_.erase(it);
    }
    const size_t b = static_cast<size_t>(cairo_image_surface_get_stride(mask)) * cairo_image_surface_get_height(mask);
    lru_.push_front({k, mask, covered, b});
    map_[k] = lru_.begin();
    bytes_ += b;
    // The newest always stays, even when it alone is over the bound.
    while (bytes_ > maxBytes_ && lru_.size() > 1) {
        Entry& old = lru_.back();
        bytes_ -= old.bytes;
        // The map entry goes before pop_back(), since `old.key` lives in the list node.
        map_.erase(old.key);
        cairo_surface_destroy(old.mask);
        lru_.pop_back();
    }
}

}  // namespace backends
