/*
 * Walks a display subtree and folds what affects its drawing into one 64-bit value. hashLook takes
 * an object's own content and recurses into children, while hashPlacement takes how a child or
 * mask sits and which filters it carries. One Hasher runs through the whole walk, so the order of
 * the add calls is part of the result.
 */
#include "look_hash.h"

#include <cstring>
#include <string>

#include "rt/shape.h"
#include "rt/stage.h"
#include "rt/text.h"

namespace backends {

namespace {

struct Hasher {
    uint64_t h = 1469598103934665603ull;  // FNV-1a
    void bytes(const void* p, size_t n) {
        auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    // Hashes raw bytes, so pass scalars one by one: padding inside a struct could make equal
    // values hash apart. 0.0 and -0.0 also differ here.
    template <class T>
    void add(const T& v) {
        bytes(&v, sizeof v);
    }
    // The length goes first so that neighbouring strings cannot run together: "ab" then "c"
    // differs from "a" then "bc".
    void add(const std::string& s) {
        add(s.size());
        bytes(s.data(), s.size());
    }
};

void hashLook(Hasher& k, const rt::DisplayObject& o, int depth);

void hashPlacement(Hasher& k, const rt::DisplayObject& c, int depth) {
    const rt::Matrix m = c.localMatrix();
    k.add(m.a);
    k.add(m.b);
    k.add(m.c);
    k.add(m.d);
    k.add(m.tx);
    k.add(m.ty);
    k.add(c.alpha());
    k.add(c.visible());
    k.add(c.isMaskOfSomething());
    for (const auto& f : c.filters()) {
        k.add(f.distance);
        k.add(f.angleDeg);
        k.add(f.color);
        k.add(f.alpha);
        k.add(f.blurX);
        k.add(f.blurY);
        k.add(f.strength);
    }
    // A mask shapes the pixels without having to be a child in this subtree, so its placement and
    // content are both folded in here.
    if (const auto& mask = c.mask()) {
        k.add('m');
        hashPlacement(k, *mask, depth + 1);
        hashLook(k, *mask, depth + 1);
    }
}

void hashLook(Hasher& k, const rt::DisplayObject& o, int depth) {
    if (depth > 64) {  // never deeper in a real tree; the object itself keeps it apart
        k.add(&o);
        return;
    }
    if (auto* c = dynamic_cast<const rt::Container*>(&o)) {
        k.add('c');
        // The count marks where this list ends, so moving a grandchild up a level changes the
        // bytes hashed.
        k.add(c->children().size());
        for (const auto& ch : c->children()) {
            hashPlacement(k, *ch, depth);
            hashLook(k, *ch, depth + 1);
        }
    } else if (auto* s = dynamic_cast<const rt::Shape*>(&o)) {
        k.add('s');
        for (const auto& cmd : s->graphics().commands()) {
            k.add(cmd.op);
            k.add(cmd.a);
            k.add(cmd.b);
            k.add(cmd.c);
            k.add(cmd.d);
            k.add(cmd.e);
            k.add(cmd.color);
            k.add(cmd.alpha);
        }
    } else if (auto* t = dynamic_cast<const rt::TextField*>(&o)) {
        const rt::TextData& f = t->format();
        k.add('t');
        k.add(t->text());
        k.add(f.font);
        k.add(f.size);
        k.add(f.color);
        k.add(f.align);
        k.add(f.width);
        k.add(f.height);
        k.add(f.bold);
        k.add(f.multiline);
        k.add(f.border);
        k.add(f.background);
        k.add(f.hasBackground);
        const rt::Stage* stage = t->stage();
        k.add(t->isInput() && stage && stage->focus() == t);  // the caret
    } else if (auto* p = dynamic_cast<const rt::Picture*>(&o)) {
        const rt::PictureData& d = p->data();
        k.add('p');
        // SVG art is known by its path; the file is not read here.
        k.add(p->svgPath());
        k.add(d.emoji);
        k.add(d.width);
        k.add(d.height);
    } else {
        // The renderer draws nothing for other types, so they may all hash alike.
        k.add('o');
    }
}

}  // namespace

uint64_t lookHash(const rt::DisplayObject& o) {
    Hasher k;
    hashLook(k, o, 0);
    return k.h;
}

}  // namespace backends
