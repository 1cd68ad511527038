#pragma once
// Pango layouts of text fields. A layout depends only on the text and the format it is set in,
// so fields that read the same (on this page, on another, on the next visit) share one; each
// field looks its layout up again only when its revision moves. Layouts no field holds are kept
// up to a bound, the least recently used going first.
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include <pango/pango.h>

#include "rt/text.h"

namespace backends {

struct TextLayout {
    PangoLayout* layout = nullptr;
    PangoRectangle ink{}, logical{};  // pixels
    TextLayout() = default;
    TextLayout(const TextLayout&) = delete;
    TextLayout& operator=(const TextLayout&) = delete;
    ~TextLayout() {
        if (layout) g_object_unref(layout);
    }
};

class TextLayouts {
public:
    static constexpr size_t kKept = 2048;
    TextLayouts();
    ~TextLayouts();
    // The field's layout (looked up again when its revision moved); `built` counts layouts made.
    const TextLayout& get(rt::TextField& field, uint64_t& built);
    // Drops the entries of fields that are gone.
    void prune();
    size_t size() const { return kept_.size(); }

private:
    using Shared = std::shared_ptr<const TextLayout>;
    Shared make(const rt::TextField& field) const;
    struct Entry {
        std::weak_ptr<rt::Object> owner;
        uint64_t revision = 0;
        Shared text;
    };
    struct Kept {
        Shared text;
        std::list<std::string>::iterator use;
    };
    PangoContext* ctx_;
    std::unordered_map<const void*, Entry> map_;
    std::unordered_map<std::string, Kept> kept_;
    std::list<std::string> uses_;  // most recent first
};

}  // namespace backends
