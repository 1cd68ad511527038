#include "text_layouts.h"

#include "backends/fonts.h"

namespace backends {

TextLayouts::TextLayouts() : ctx_(Fonts::shared().newContext()) {}

TextLayouts::~TextLayouts() {
    for (auto& [k, e] : map_) g_object_unref(e.text.layout);
    g_object_unref(ctx_);
}

const TextLayout& TextLayouts::get(rt::TextField& field, uint64_t& built) {
    auto& e = map_[&field];
    bool same = e.text.layout && e.owner.lock().get() == &field;  // not a new field at a freed one's address
    if (same && e.revision == field.revision()) return e.text;
    if (e.text.layout) g_object_unref(e.text.layout);
    const rt::TextData& f = field.format();
    PangoLayout* layout = makeLayout(ctx_, field.text(), f.font, f.size, f.bold);
    if (f.multiline) {
        pango_layout_set_width(layout, static_cast<int>(f.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // Pango mirrors left and right for right-to-left paragraphs; the field's alignment is
        // absolute, so mirror it back.
        bool rtl = pango_find_base_dir(field.text().data(), static_cast<int>(field.text().size())) ==
                   PANGO_DIRECTION_RTL;
        PangoAlignment left = rtl ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
        PangoAlignment right = rtl ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
        pango_layout_set_alignment(layout, f.align == rt::TextAlign::Center  ? PANGO_ALIGN_CENTER
                                           : f.align == rt::TextAlign::Right ? right
                                                                             : left);
    }
    e.text.layout = layout;
    pango_layout_get_pixel_extents(layout, &e.text.ink, &e.text.logical);
    e.owner = field.weakSelf();
    e.revision = field.revision();
    ++built;
    return e.text;
}

void TextLayouts::prune() {
    for (auto it = map_.begin(); it != map_.end();) {
        if (it->second.owner.expired()) {
            g_object_unref(it->second.text.layout);
            it = map_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace backends
