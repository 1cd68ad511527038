/*
 * Finds the Pango layout of a text field through two caches. The first maps a field's address to
 * the layout and revision it last used; the second maps the content to a shared layout and is kept
 * in order of use. A miss in both builds a new layout. Entries share ownership, so a layout
 * evicted from the second cache lives on while a field's entry holds it.
 */
#include "text_layouts.h"

#include <cstring>

#include "backends/fonts.h"

namespace backends {

namespace {

// Everything of a field that its layout depends on.
std::string contentKey(const rt::TextField& field) {
    const rt::TextData& f = field.format();
    std::string k = field.text();
    k.push_back('\0');
    auto add = [&](const auto& v) { k.append(reinterpret_cast<const char*>(&v), sizeof v); };
    add(f.font);
    add(f.size);
    add(f.bold);
    add(f.multiline);
    // Width and alignment affect a layout just when it wraps, so single-line fields that differ in
    // these alone share one.
    if (f.multiline) {
        add(f.width);
        add(f.align);
    }
    return k;
}

}  // namespace

TextLayouts::TextLayouts() : ctx_(Fonts::shared().newContext()) {}

TextLayouts::~TextLayouts() {
    map_.clear();
    kept_.clear();
    g_object_unref(ctx_);
}

TextLayouts::Shared TextLayouts::make(const rt::TextField& field) const {
    auto text = std::make_shared<TextLayout>();
    const rt::TextData& f = field.format();
    PangoLayout* layout = makeLayout(ctx_, field.text(), f.font, f.size, f.bold);
    if (f.multiline) {
        // Pango measures in units of 1/1024 pixel: a width of 120 becomes 122880.
        pango_layout_set_width(layout, static_cast<int>(f.width * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
        // Pango mirrors left and right for right-to-left paragraphs; the field's alignment is
        // absolute, so mirror it back.
        bool rtl =
            pango_find_base_dir(field.text().data(), static_cast<int>(field.text().size())) == PANGO_DIRECTION_RTL;
        PangoAlignment left = rtl ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_LEFT;
        PangoAlignment right = rtl ? PANGO_ALIGN_LEFT : PANGO_ALIGN_RIGHT;
        pango_layout_set_alignment(layout, f.align == rt::TextAlign::Center  ? PANGO_ALIGN_CENTER
                                           : f.align == rt::TextAlign::Right ? right
                                                                             : left);
    }
    text->layout = layout;
    pango_layout_get_pixel_extents(layout, &text->ink, &text->logical);
    return text;
}

const TextLayout& TextLayouts::get(rt::TextField& field, uint64_t& built) {
    auto& e = map_[&field];
    bool same = e.text && e.owner.lock().get() == &field;  // not a new field at a freed one's address
    if (same && e.revision == field.revision()) return *e.text;
    std::string key = contentKey(field);
    auto it = kept_.find(key);
    if (it != kept_.end()) {
        // Splicing moves the list node without invalidating the iterator stored in the Kept entry.
        uses_.splice(uses_.begin(), uses_, it->second.use);
    } else {
        // The key goes into the list first, so that begin() is its own node when the Kept entry is
        // made.
        uses_.push_front(key);
        it = kept_.emplace(std::move(key), Kept{make(field), uses_.begin()}).first;
        ++built;
        while (kept_.size() > kKept) {
            // The map entry is erased while the list node still holds its key; the newest key is
            // at the front, out of reach of this loop.
            kept_.erase(uses_.back());
            uses_.pop_back();
        }
    }
    e.text = it->second.text;
    e.owner = field.weakSelf();
    e.revision = field.revision();
    return *e.text;
}

void TextLayouts::prune() {
    for (auto it = map_.begin(); it != map_.end();) it = it->second.owner.expired() ? map_.erase(it) : std::next(it);
}

}  // namespace backends
