#pragma once
// Drop shadows: the content's alpha, blurred, kept as an 8-bit mask that is painted in the
// filter's colour; and the store that shares one mask among every object of the same look.
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include <cairo.h>

#include "rt/display.h"

namespace backends {

// Blurs an 8-bit alpha image in place: two box passes of radius rx along rows and two of
// radius ry along columns (close to a Gaussian), in integers. Outside the image counts as clear.
void blurAlpha(unsigned char* data, int w, int h, int stride, int rx, int ry);

// The largest rectangle found about the middle of an 8-bit alpha image where it is fully opaque
// (empty when the middle is not): where content covers its own shadow.
cairo_rectangle_int_t opaqueMiddle(const unsigned char* data, int w, int h, int stride);

// A new A8 surface of the size of `content` (A8): its alpha blurred by (blurX, blurY) device
// pixels and scaled by the filter's strength.
cairo_surface_t* makeShadowMask(cairo_surface_t* content, const rt::DropShadow& f, double blurX, double blurY);

// Shadow masks by what they were made from; the least recently used go once the store holds
// more than its bound.
class ShadowStore {
public:
    struct Key {
        uint64_t look = 0;      // fingerprint of the drawn content
        int pw = 0, ph = 0;     // mask size in device pixels
        uint64_t settings = 0;  // blur, strength and device scale
        bool operator==(const Key& o) const {
            return look == o.look && pw == o.pw && ph == o.ph && settings == o.settings;
        }
    };
    explicit ShadowStore(size_t maxBytes) : maxBytes_(maxBytes) {}
    ~ShadowStore();
    ShadowStore(const ShadowStore&) = delete;
    ShadowStore& operator=(const ShadowStore&) = delete;

    struct Found {
        cairo_surface_t* mask = nullptr;
        cairo_rectangle_int_t covered{};  // mask pixels that the opaque content covers
    };
    Found find(const Key& k);
    // Takes ownership of `mask`.
    void put(const Key& k, cairo_surface_t* mask, cairo_rectangle_int_t covered);
    size_t bytes() const { return bytes_; }
    size_t size() const { return map_.size(); }

private:
    struct Hash {
        size_t operator()(const Key& k) const {
            return static_cast<size_t>(k.look ^ (k.settings * 0x9E3779B97F4A7C15ull) ^ (uint64_t(k.pw) << 32) ^ k.ph);
        }
    };
    struct Entry {
        Key key;
        cairo_surface_t* mask;
        cairo_rectangle_int_t covered;
        size_t bytes;
    };
    size_t maxBytes_;
    size_t bytes_ = 0;
    std::list<Entry> lru_;  // most recent first
    std::unordered_map<Key, std::list<Entry>::iterator, Hash> map_;
};

}  // namespace backends
