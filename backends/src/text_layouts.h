#pragma once
// Pango layouts of text fields, built once per field revision.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include <pango/pango.h>

#include "rt/text.h"

namespace backends {

struct TextLayout {
    PangoLayout* layout = nullptr;
    PangoRectangle ink{}, logical{};  // pixels
};

class TextLayouts {
public:
    TextLayouts();
    ~TextLayouts();
    // The field's layout (rebuilt when its revision moved); `built` counts rebuilds.
    const TextLayout& get(rt::TextField& field, uint64_t& built);
    // Drops layouts of fields that are gone.
    void prune();
    size_t size() const { return map_.size(); }

private:
    struct Entry {
        std::weak_ptr<rt::Object> owner;
        uint64_t revision = 0;
        TextLayout text;
    };
    PangoContext* ctx_;
    std::unordered_map<const void*, Entry> map_;
};


}  // namespace backends
