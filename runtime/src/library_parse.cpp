// The library file's reader. Every fault names its place, for example
// `library.json: symbols[3] "Foo": children[2]: unknown symbol "Bar"`.
// The file is streamed one symbol at a time (library_json.h); places are spelled out only
// when a fault is reported.
#include "library_parse.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <cstdio>

#include "library_json.h"
#include "rt/stage_size.h"

namespace rt::detail {

namespace {

using json = JsonValue;

// Where a value sits in the file: a chain of steps from the file's name, kept on the reader's
// stack and turned into text only for a message.
class Place {
public:
    // Keeps the address of the string, not a copy, so the string must outlive this place and every
    // place chained to it. The same holds for parents, keys and names in the other constructors.
    explicit Place(const std::string& origin) : text_(&origin) {}
    // "<parent>: <key>"
    Place(const Place& parent, const char* key) : parent_(&parent), key_(key) {}
    // "<parent>: <key>[<index>]", optionally followed by ` "<name>"`
    Place(const Place& parent, const char* key, size_t index, std::string_view name = {})
        : parent_(&parent), key_(key), index_(index), name_(name), indexed_(true) {}
    // "<parent>: "<label>""
    static Place quoted(const Place& parent, std::string_view label) {
        // With no key, the label alone becomes the step, so a label such as intro prints as
        // "intro" in quotes, with nothing before it.
        Place p(parent, nullptr);
        p.name_ = label;
        return p;
    }

    // Climbs to the root first and appends on the way back, so steps read from the outermost in.
    // Key children with index 2 under library.json gives `library.json: children[2]`, and a name
    // adds a quoted part after it. A quoted step prints its quotes even when the label is empty,
    // because the missing key is what selects that form.
    std::string str() const {
        if (text_) return *text_;
        std::string s = parent_->str() + ": ";
        if (key_) s += key_;
        if (indexed_) s += "[" + std::to_string(index_) + "]";
        if (!name_.empty() || !key_) s += (key_ ? " \"" : "\"") + std::string(name_) + "\"";
        return s;
    }

private:
    // Set only on the root of a chain, and it ends the climb in str(); a place has either this or
    // a parent.
    const std::string* text_ = nullptr;
    const Place* parent_ = nullptr;
    const char* key_ = nullptr;
    size_t index_ = 0;
    // A view into text owned elsewhere, often the arena, so a Place must not be kept once the
    // value being read is gone.
    std::string_view name_;
    bool indexed_ = false;
};

// Bounds far above what an authored library holds, so a hostile file cannot make the reader's
// stacks grow without end: JSON nesting (the stream's stack, printing a value in a message),
// and inline symbols (reading recurses once per level).
constexpr size_t kMaxJsonDepth = 256;
// The top-level symbol counts as the first level, so 32 nested levels are read and the 33rd is
// refused.
constexpr int kMaxSymbolDepth = 32;

// Being marked as never returning, it lets callers use a value straight after their check without
// an else branch.
[[noreturn]] void fail(const Place& place, const std::string& what) { throw LibraryError(place.str() + ": " + what); }

// Only a missing member gives the default. A member that is present but null is still a value, so
// it fails the type check instead of counting as absent.
double number(const json& o, const char* key, const Place& place, double def) {
    json v = o.find(key);
    if (!v) return def;
    if (!v.isNumber()) fail(Place(place, key), std::string("expected a number, got ") + v.typeName());
    return v.number();
}

// Judges the value, not the spelling: 3 and 3.0 both give 3, while 2.5 is refused. The range test
// is written as a negated "inside" test so that a NaN would fail it as well.
int integer(const json& v, const Place& place) {
    if (!v.isNumber()) fail(place, std::string("expected an integer, got ") + v.typeName());
    double d = v.number();
    // The range first: converting a number beyond it to an integer is undefined.
    if (!(d >= -1e9 && d <= 1e9) || d != std::trunc(d)) fail(place, "expected an integer, got " + v.dump());
    return static_cast<int>(d);
}

int integer(const json& o, const char* key, const Place& place, int def) {
    json v = o.find(key);
    return !v ? def : integer(v, Place(place, key));
}

bool boolean(const json& o, const char* key, const Place& place, bool def) {
    json v = o.find(key);
    if (!v) return def;
    if (!v.isBoolean()) fail(Place(place, key), std::string("expected true or false, got ") + v.typeName());
    return v.boolean();
}

// The result is a copy, so unlike the view it comes from it stays valid after the arena is cleared
// for the next element.
std::string string(const json& o, const char* key, const Place& place, const std::string& def = "") {
    json v = o.find(key);
    if (!v) return def;
    if (!v.isString()) fail(Place(place, key), std::string("expected a string, got ") + v.typeName());
    return std::string(v.str());
}

// An integer keeps its low 24 bits, so 16711680 gives 0xFF0000. A string must be a # and exactly
// six hex digits: "#FF8000" gives 0xFF8000, and the short form "#F80" is refused.
uint32_t color(const json& v, const Place& place) {
    if (v.isInteger()) return static_cast<uint32_t>(v.integer()) & 0xFFFFFF;
    if (!v.isString()) fail(place, std::string("expected a colour \"#RRGGBB\", got ") + v.typeName());
    std::string_view s = v.str();
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        fail(place, "expected a colour \"#RRGGBB\", got \"" + std::string(s) + "\"");
    // The digits must be checked beforehand: stoul alone would accept leading spaces or a sign and
    // stop quietly at the first character it cannot use. Six hex digits always fit the result.
    return static_cast<uint32_t>(std::stoul(std::string(s.substr(1)), nullptr, 16));
}

// 750, 1000.5: a number as a person writes it.
std::string shortNumber(double v) {
    // %g writes at most six significant digits and drops trailing zeros, so 750.0 becomes 750. The
    // longest such text fits well inside the buffer.
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Hands back the very reference it was given so a check can be written inline. The argument must
// therefore be a named value that outlives the result, not a temporary.
const json& object(const json& v, const Place& place) {
    if (!v.isObject()) fail(place, std::string("expected an object, got ") + v.typeName());
    return v;
}

// A missing member gives an empty value, which tests false, while an empty array in the file tests
// true and simply has no elements to loop over. Callers rely on this to treat absence as nothing
// to read.
json array(const json& o, const char* key, const Place& place) {
    json v = o.find(key);
    if (!v) return {};
    if (!v.isArray()) fail(Place(place, key), std::string("expected an array, got ") + v.typeName());
    return v;
}

// Reads one library in three passes: streaming fills the symbols and sounds and collects
// references by name, then the names are resolved to addresses, then the resolved references are
// searched for cycles. An instance serves a single read, because the result is moved out at the
// end while the collected references stay behind.
class Reader {
public:
    explicit Reader(std::string origin) : origin_(std::move(origin)), root_(origin_) {}

    // Whatever goes wrong below, the caller gets a LibraryError naming the file.
    ParsedLibrary read(const std::string& text) {
        // A LibraryError already names its place and passes through unchanged. Other standard
        // exceptions, such as a failed allocation, know nothing of the file and get its name put
        // in front.
        try {
            return readChecked(text);
        } catch (const LibraryError&) {
            throw;
        } catch (const std::exception& e) {
            throw LibraryError(origin_ + ": cannot be read: " + e.what());
        }
    }

private:
    ParsedLibrary readChecked(const std::string& text) {
        streamLibrary(
            text, origin_, kMaxJsonDepth, [&](std::string_view key, json v) { readTop(key, v); },
            [&](std::string_view key, size_t i, json v) {
                if (key == "symbols")
                    readTopSymbol(i, v);
                else
                    readSound(i, v);
            });
        // Resolving waits until the whole file is streamed, so a symbol may refer to one that
        // appears later. References are tried in the order they were read, and the first unknown
        // name is the one reported.
        for (auto& r : refs_) {
            auto to = out_.symbols.find(r.name);
            if (to == out_.symbols.end()) throw LibraryError(r.place + ": unknown symbol \"" + r.name + "\"");
            r.to = &to->second;
        }
        // Needs every reference resolved, since it looks symbols up by the address stored just
        // above.
        refuseSymbolsContainingThemselves();
        return std::move(out_);
    }

    // A reference from one symbol (a placement or a button state) to another.
    struct Ref {
        // Finished text rather than a Place: the reference is checked after streaming, when the
        // places on the stack and the arena text they view are gone.
        std::string place;
        const Symbol* from;  // the symbol's own slot in out_.symbols (map nodes stay put)
        std::string name;
        const Symbol* to = nullptr;  // found once every symbol is read
    };

    // Takes the members in whatever order the file has them, so no branch may depend on another
    // having run. A key that matches no branch is ignored.
    void readTop(std::string_view key, const json& v) {
        if (key == "format") {
            if (!v.isString()) fail(Place(root_, "format"), std::string("expected a string, got ") + v.typeName());
            if (v.str() != "tovrika-library")
                fail(Place(root_, "format"), "expected \"tovrika-library\", got \"" + std::string(v.str()) + "\"");
        } else if (key == "version") {
            if (integer(v, Place(root_, "version")) != 1)
                fail(Place(root_, "version"), "unsupported version " + v.dump());
        } else if (key == "facts") {
            readFacts(v);
        } else if (key == "symbols" || key == "sounds") {
            // Streamed arrays never come here; anything else under these keys is wrong.
            fail(Place(root_, key == "symbols" ? "symbols" : "sounds"),
                 std::string("expected an array, got ") + v.typeName());
        }
    }

    // The numbers the library states for the layers that read it to agree with. The runtime
    // holds the stage size; a library drawn for another stage is refused.
    void readFacts(const json& facts) {
        Place place(root_, "facts");
        object(facts, place);
        // A fact stated twice keeps its last value, which agrees with how find() picks among
        // repeated keys, but every occurrence must be a number.
        for (json v = facts.first(); v; v = v.next()) {
            const std::string name(v.key());
            if (!v.isNumber()) fail(Place(place, name.c_str()), std::string("expected a number, got ") + v.typeName());
            out_.facts[name] = v.number();
        }
        // Compared only after all facts are in, so the final value of a repeated fact is the one
        // judged. A stage size the library does not state is not compared. The match is exact:
        // 750.5 against 750 is refused.
        const std::pair<const char*, double> stage[] = {{"stageWidth", STAGE_WIDTH}, {"stageHeight", STAGE_HEIGHT}};
        for (const auto& [name, mine] : stage) {
            auto f = out_.facts.find(name);
            if (f != out_.facts.end() && f->second != mine)
                fail(Place(place, name), "the library is drawn for " + shortNumber(f->second) +
                                             ", the runtime's stage has " + shortNumber(mine) +
                                             "; author the library from the same checkout as the runtime");
        }
    }

    // Uses two places: one with only the index while the name is still unproven, and one that also
    // shows the name for faults found deeper in the symbol. The name is copied to a local string
    // because the second place only views it.
    void readTopSymbol(size_t i, const json& s) {
        Place at(root_, "symbols", i);
        object(s, at);
        json name = s.find("name");
        if (!name) fail(at, "missing name");
        if (!name.isString() || name.str().empty()) fail(Place(at, "name"), "expected a non-empty string");
        std::string n(name.str());
        readSymbol(s, n, Place(root_, "symbols", i, n));
    }

    // The name is read before the other fields so that their faults can show it. A missing name
    // and an empty one are reported separately.
    void readSound(size_t i, const json& v) {
        Place at(root_, "sounds", i);
        const json& s = object(v, at);
        SoundAsset a;
        if (!s.find("name")) fail(at, "missing name");
        a.name = string(s, "name", at);
        if (a.name.empty()) fail(Place(at, "name"), "expected a non-empty string");
        Place place(root_, "sounds", i, a.name);
        a.script = string(s, "script", place);
        a.lang = string(s, "lang", place, "ur");
        a.file = string(s, "file", place);
        // Checked explicitly because emplace would keep the first sound and drop the second
        // without a word.
        if (out_.sounds.count(a.name)) fail(place, "duplicate sound name \"" + a.name + "\"");
        // The key is a separate copy, since moving the sound into the table takes its own name
        // along.
        std::string key = a.name;
        out_.sounds.emplace(std::move(key), std::move(a));
    }

    // A symbol that holds itself, directly or through others, could never be made: every
    // instance would make another inside it. Depth first, without recursion.
    void refuseSymbolsContainingThemselves() const {
        // Symbols are numbered so that the search can use plain vectors; this map turns the
        // addresses held by the references into those numbers, and names turns numbers back into
        // text for the message.
        std::unordered_map<const Symbol*, size_t> index;
        std::vector<const std::string*> names;
        index.reserve(out_.symbols.size());
        for (auto& [name, symbol] : out_.symbols) {
            index.emplace(&symbol, names.size());
            names.push_back(&name);
        }
        std::vector<std::vector<std::pair<size_t, const Ref*>>> uses(names.size());
        // One entry per reference, so a symbol placed twice in the same clip appears twice. The
        // reference is kept beside its target so that a fault can name the exact placement or
        // button state.
        for (auto& r : refs_) uses[index.at(r.from)].push_back({index.at(r.to), &r});
        // OnPath marks the symbols between the start and the current one, and meeting one of these
        // again is a cycle. Done marks symbols whose uses are all explored, so a symbol shared by
        // many parents is walked once and is not mistaken for a cycle.
        enum State : unsigned char { Unseen, OnPath, Done };
        std::vector<State> state(names.size(), Unseen);
        for (size_t start = 0; start < names.size(); ++start) {
            if (state[start] != Unseen) continue;
            std::vector<std::pair<size_t, size_t>> path{{start, 0}};  // symbol, next use
            state[start] = OnPath;
            while (!path.empty()) {
                // Copies the pair rather than referring to it, because the push further down may
                // move the vector's storage.
                auto [at, next] = path.back();
                if (next == uses[at].size()) {
                    state[at] = Done;
                    path.pop_back();
                    continue;
                }
                // Advanced before descending, so that when the child is popped this symbol carries
                // on with its next use instead of repeating the same one.
                ++path.back().second;
                auto [to, ref] = uses[at][next];
                if (state[to] == OnPath) {
                    // Prints only the loop, not the way to it. With a path Root, A, B where B uses
                    // A, printing starts at A and gives "A > B > A"; Root is left out because it
                    // is not part of the cycle.
                    std::string chain;
                    bool on = false;
                    for (auto& step : path) {
                        on = on || step.first == to;
                        if (on) chain += *names[step.first] + " > ";
                    }
                    throw LibraryError(ref->place + ": symbol \"" + ref->name + "\" contains itself (" + chain +
                                       ref->name + ")");
                }
                if (state[to] == Unseen) {
                    state[to] = OnPath;
                    path.push_back({to, 0});
                }
            }
        }
    }

    // Builds the symbol in a local and moves it into its reserved slot at the end. Inline children
    // call back into this method through readPlacement, so their symbols are complete while the
    // parent's slot is still blank.
    void readSymbol(const json& j, const std::string& name, const Place& place) {
        if (symbolDepth_ == kMaxSymbolDepth)
            fail(place, "inline symbols nested deeper than " + std::to_string(kMaxSymbolDepth) + " levels");
        ++symbolDepth_;
        // A destructor does the counting down so that the depth is restored on every way out,
        // including a thrown fault.
        struct Leave {
            int& depth;
            ~Leave() { --depth; }
        } leave{symbolDepth_};
        Symbol s;
        s.name = name;
        json kind = j.find("kind");
        if (!kind) fail(place, "missing kind");
        if (!kind.isString()) fail(Place(place, "kind"), std::string("expected a string, got ") + kind.typeName());
        std::string_view k = kind.str();
        s.linkage = string(j, "class", place);
        // Reserve the name now so inline children cannot take it.
        auto [slot, fresh] = out_.symbols.try_emplace(name);
        if (!fresh) fail(place, "duplicate symbol name \"" + name + "\"");
        // References must record the slot's address, not that of the local symbol, which
        // disappears on return. The cycle search looks symbols up by this same address.
        const Symbol* self = &slot->second;
        if (k == "clip") {
            s.kind = Symbol::Kind::Clip;
            readClip(j, s, self, place);
        } else if (k == "button") {
            s.kind = Symbol::Kind::Button;
            readButton(j, s, self, place);
        } else if (k == "text") {
            s.kind = Symbol::Kind::Text;
            readText(j, s.text, place);
        } else if (k == "shape") {
            s.kind = Symbol::Kind::Shape;
            readShape(j, s.shape, place);
        } else if (k == "picture") {
            s.kind = Symbol::Kind::Picture;
            readPicture(j, s.picture, place);
        } else
            fail(Place(place, "kind"), "unknown kind \"" + std::string(k) + "\"");
        // The first symbol to get here keeps a class name that several share; later ones do not
        // replace it. Inline children finish before their parent, so a child with the same class
        // comes first.
        if (!s.linkage.empty()) out_.byClass.try_emplace(s.linkage, name);
        // Assigns into the existing slot instead of inserting again, which keeps the address
        // already given out to references valid.
        slot->second = std::move(s);
    }

    // The transform passed in supplies the value of every field the object leaves out. A placement
    // starts from the defaults, and a key starts from the key before it.
    static Transform readTransform(const json& j, const Place& place, Transform t) {
        t.x = number(j, "x", place, t.x);
        t.y = number(j, "y", place, t.y);
        t.scaleX = number(j, "scaleX", place, t.scaleX);
        t.scaleY = number(j, "scaleY", place, t.scaleY);
        t.rotation = number(j, "rotation", place, t.rotation);
        t.alpha = number(j, "alpha", place, t.alpha);
        t.visible = boolean(j, "visible", place, t.visible);
        return t;
    }

    // The frame count is read first because labels, sounds and children are all checked against
    // it. Frames count from 1, so a clip of 10 accepts 1 to 10 and refuses 0 and 11.
    void readClip(const json& j, Symbol& s, const Symbol* self, const Place& place) {
        ClipData& c = s.clip;
        c.frames = integer(j, "frames", place, 1);
        if (c.frames < 1) fail(Place(place, "frames"), "a clip has at least 1 frame, got " + std::to_string(c.frames));
        c.autoplay = boolean(j, "autoplay", place, true);
        if (json labels = j.find("labels")) {
            Place lp(place, "labels");
            if (!labels.isObject()) fail(lp, std::string("expected an object, got ") + labels.typeName());
            for (json frame = labels.first(); frame; frame = frame.next()) {
                Place at = Place::quoted(lp, frame.key());
                int f = integer(frame, at);
                if (f < 1 || f > c.frames)
                    fail(at, "frame " + std::to_string(f) + " is outside 1.." + std::to_string(c.frames));
                c.labels[std::string(frame.key())] = f;
            }
        }
        if (json sounds = array(j, "sounds", place)) {
            size_t i = 0;
            for (json v = sounds.first(); v; v = v.next(), ++i) {
                Place sp(place, "sounds", i);
                const json& o = object(v, sp);
                FrameSound fs;
                fs.frame = integer(o, "frame", sp, 1);
                if (fs.frame < 1 || fs.frame > c.frames)
                    fail(Place(sp, "frame"),
                         "frame " + std::to_string(fs.frame) + " is outside 1.." + std::to_string(c.frames));
                if (!o.find("sound")) fail(sp, "missing sound");
                fs.sound = string(o, "sound", sp);
                c.sounds.push_back(std::move(fs));
            }
        }
        if (json children = array(j, "children", place)) {
            c.children.reserve(children.size());
            size_t i = 0;
            for (json v = children.first(); v; v = v.next(), ++i)
                c.children.push_back(
                    readPlacement(v, s.name, self, static_cast<int>(i), c.frames, Place(place, "children", i)));
            // Runs after all children are read, since a mask may name a sibling that comes later
            // in the list.
            for (size_t i = 0; i < c.children.size(); ++i) {
                const std::string& m = c.children[i].maskedBy;
                if (m.empty()) continue;
                // The child itself is skipped, by address rather than by name, so a child cannot
                // mask itself. Another child with the same name still satisfies the check.
                bool found = std::any_of(c.children.begin(), c.children.end(),
                                         [&](const Placement& p) { return &p != &c.children[i] && p.name == m; });
                if (!found) fail(Place(Place(place, "children", i), "mask"), "no sibling named \"" + m + "\"");
            }
        }
    }

    Placement readPlacement(const json& j, const std::string& parent, const Symbol* self, int index, int frames,
                            const Place& place) {
        object(j, place);
        Placement p;
        json sym = j.find("symbol");
        if (!sym) fail(place, "missing symbol");
        if (sym.isString()) {
            // Only the name is stored here. Whether such a symbol exists is decided once the file
            // has been streamed.
            p.symbol = std::string(sym.str());
            refs_.push_back({place.str(), self, p.symbol});
        } else if (sym.isObject()) {
            // An inline symbol is named after its parent and position: the child at index 2 of
            // "Foo" becomes "Foo/2", and its own first child "Foo/2/0". These names share one
            // table with ordinary symbols, so a symbol in the file called "Foo/2" would clash and
            // be refused as a duplicate.
            p.symbol = parent + "/" + std::to_string(index);
            Place sp(place, "symbol");
            refs_.push_back({sp.str(), self, p.symbol});
            readSymbol(sym, p.symbol, sp);
        } else {
            fail(Place(place, "symbol"), std::string("expected a symbol name or object, got ") + sym.typeName());
        }
        p.name = string(j, "name", place);
        p.from = 1;
        p.to = frames;
        // Without this member the child spans the whole clip. A single number such as 5 means 5 to
        // 5, and [3, 8] includes both ends.
        if (json range = j.find("frames")) {
            Place fp(place, "frames");
            if (range.isNumber()) {
                p.from = p.to = integer(range, fp);
            } else if (range.isArray() && range.size() == 2) {
                p.from = integer(range.first(), fp);
                p.to = integer(range.first().next(), fp);
            } else {
                fail(fp, "expected a frame or [first, last], got " + range.dump());
            }
            // One test covers both forms. In a clip of 10 frames, [4, 12] ends too late, [6, 4]
            // runs backwards and a lone 0 starts too early.
            if (p.from < 1 || p.to < p.from || p.to > frames)
                fail(fp, "bad frame range [" + std::to_string(p.from) + ", " + std::to_string(p.to) +
                             "] in a clip of " + std::to_string(frames) + " frames");
        }
        p.t = readTransform(j, place, Transform{});
        if (json keys = array(j, "keys", place)) {
            // Carries the position in the file through the sort, so a fault in a key's fields
            // still points at the entry as it was written.
            struct Key {
                int frame;
                json j;
                size_t index;
            };
            std::vector<Key> order;
            size_t i = 0;
            for (json k = keys.first(); k; k = k.next(), ++i) {
                Place kp(place, "keys", i);
                object(k, kp);
                if (!k.find("frame")) fail(kp, "missing frame");
                int f = integer(k, "frame", kp, 1);
                if (f < p.from || f > p.to)
                    fail(Place(kp, "frame"), "frame " + std::to_string(f) + " is outside the child's frames " +
                                                 std::to_string(p.from) + ".." + std::to_string(p.to));
                order.push_back({f, k, i});
            }
            // Sorting comes before the fields are read because each key builds on the one earlier
            // in time, not earlier in the file. Being stable, it leaves keys on the same frame in
            // file order.
            std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
            Transform t = p.t;  // fields a key leaves out keep their earlier value
            for (auto& [f, k, i] : order) {
                Place kp(place, "keys", i);
                TransformKey key;
                key.frame = f;
                // The result becomes both this key's transform and the base for the next. If frame
                // 1 sets x to 10 and frame 5 sets only y to 20, the key at frame 5 holds x 10 and
                // y 20.
                key.t = t = readTransform(k, kp, t);
                // Not carried over like the transform: a key that does not ask for tweening has
                // none, whatever the key before it said.
                key.tween = boolean(k, "tween", kp, false);
                p.keys.push_back(key);
            }
        }
        // Stored unchecked, as the siblings are not all known yet; readClip looks the name up
        // afterwards.
        p.maskedBy = string(j, "mask", place);
        if (json filters = array(j, "filters", place)) {
            size_t i = 0;
            for (json v = filters.first(); v; v = v.next(), ++i) {
                Place fp(place, "filters", i);
                const json& f = object(v, fp);
                std::string type = string(f, "type", fp);
                if (type != "dropShadow") fail(fp, "unknown filter type \"" + type + "\"");
                // The fresh shadow's own values serve as the defaults for every field the filter
                // leaves out.
                DropShadow d;
                d.distance = number(f, "distance", fp, d.distance);
                d.angleDeg = number(f, "angle", fp, d.angleDeg);
                if (json c = f.find("color")) d.color = color(c, Place(fp, "color"));
                d.alpha = number(f, "alpha", fp, d.alpha);
                d.blurX = number(f, "blurX", fp, d.blurX);
                d.blurY = number(f, "blurY", fp, d.blurY);
                d.strength = number(f, "strength", fp, d.strength);
                p.filters.push_back(d);
            }
        }
        return p;
    }

    void readButton(const json& j, Symbol& s, const Symbol* self, const Place& place) {
        ButtonData& b = s.button;
        if (!j.find("up")) fail(place, "missing up");
        b.up = string(j, "up", place);
        b.over = string(j, "over", place);
        b.down = string(j, "down", place);
        b.hit = string(j, "hit", place);
        // Each named state becomes a reference under its own key, so an unknown symbol is reported
        // at "over" or "down" and not just at the button. These references also take part in the
        // cycle search, so a state that contains its own button is refused.
        for (auto [key, name] : {std::pair{"up", &b.up}, {"over", &b.over}, {"down", &b.down}, {"hit", &b.hit}})
            if (!name->empty()) refs_.push_back({Place(place, key).str(), self, *name});
    }

    // Missing fields fall back to a default, but an unrecognised font or alignment is a fault and
    // is not replaced by one.
    static void readText(const json& j, TextData& t, const Place& place) {
        t.text = string(j, "text", place);
        std::string font = string(j, "font", place, "latin");
        if (font == "urdu")
            t.font = FontRole::Urdu;
        else if (font == "latin")
            t.font = FontRole::Latin;
        else if (font == "hindi")
            t.font = FontRole::Hindi;
        else if (font == "emoji")
            t.font = FontRole::Emoji;
        else
            fail(Place(place, "font"), "unknown font \"" + font + "\"");
        t.size = number(j, "size", place, t.size);
        if (json c = j.find("color")) t.color = color(c, Place(place, "color"));
        std::string align = string(j, "align", place, "left");
        if (align == "left")
            t.align = TextAlign::Left;
        else if (align == "center")
            t.align = TextAlign::Center;
        else if (align == "right")
            t.align = TextAlign::Right;
        else
            fail(Place(place, "align"), "unknown alignment \"" + align + "\"");
        t.width = number(j, "width", place, t.width);
        t.height = number(j, "height", place, t.height);
        t.bold = boolean(j, "bold", place, false);
        t.multiline = boolean(j, "multiline", place, false);
        t.input = boolean(j, "input", place, false);
        t.restrict = string(j, "restrict", place);
        t.maxChars = integer(j, "maxChars", place, 0);
        if (t.maxChars < 0) fail(Place(place, "maxChars"), "expected 0 or more");
        t.border = boolean(j, "border", place, false);
        if (json c = j.find("background")) {
            t.background = color(c, Place(place, "background"));
            // A separate flag is needed because every colour value, black included, is a possible
            // background.
            t.hasBackground = true;
        }
    }

    // Turns each entry, an array led by the operation's name, into one command, in file order. A
    // shape without ops leaves the list empty.
    static void readShape(const json& j, std::vector<GraphicsCommand>& out, const Place& place) {
        using Op = GraphicsCommand::Op;
        json ops = array(j, "ops", place);
        if (!ops) return;
        out.reserve(ops.size());
        size_t i = 0;
        for (json o = ops.first(); o; o = o.next(), ++i) {
            Place op(place, "ops", i);
            if (!o.isArray() || o.size() == 0 || !o.first().isString())
                fail(op, "expected [\"operation\", arguments...], got " + o.dump());
            // The operation's arguments, at most six of them.
            json args[7];
            size_t n = 0;
            for (json a = o.first(); a && n < 7; a = a.next()) args[n++] = a;
            const std::string_view name = args[0].str();
            const std::string nameText(name);
            // An argument that was left out gives the default, while one that is present must be a
            // number. ["fill", "#FF0000"] therefore gets alpha 1.
            auto num = [&](size_t k, double def = 0) {
                if (k >= n) return def;
                if (!args[k].isNumber())
                    fail(op, "argument " + std::to_string(k) + " of \"" + nameText + "\": expected a number");
                return args[k].number();
            };
            // Compares with one more than the count because the name is an element too: ["rect",
            // 0, 0, 50] has 4 elements where 5 are needed, and is reported as 3 arguments.
            auto need = [&](size_t count) {
                if (o.size() < count + 1)
                    fail(op, "\"" + nameText + "\" takes " + std::to_string(count) + " arguments, got " +
                                 std::to_string(o.size() - 1));
            };
            GraphicsCommand c{Op::EndFill};
            if (name == "fill") {
                need(1);
                c = {Op::BeginFill};
                c.color = color(args[1], op);
                c.alpha = num(2, 1);
            } else if (name == "end") {
                c = {Op::EndFill};
            } else if (name == "line") {
                need(1);
                // The values fill the command's fields by position, so these lists depend on the
                // order in which GraphicsCommand declares them. Assigning a whole command also
                // resets the fields not listed.
                c = {Op::LineStyle, num(1)};
                // Guarded because the colour is optional here: color() would reject the empty slot
                // as having the wrong type.
                if (n > 2) c.color = color(args[2], op);
                c.alpha = num(3, 1);
            } else if (name == "move" || name == "to") {
                need(2);
                c = {name == "move" ? Op::MoveTo : Op::LineTo, num(1), num(2)};
            } else if (name == "curve") {
                need(4);
                c = {Op::CurveTo, num(1), num(2), num(3), num(4)};
            } else if (name == "rect" || name == "ellipse") {
                need(4);
                c = {name == "rect" ? Op::Rect : Op::Ellipse, num(1), num(2), num(3), num(4)};
            } else if (name == "rrect") {
                need(5);
                c = {Op::RoundRect, num(1), num(2), num(3), num(4), num(5)};
            } else if (name == "circle") {
                need(3);
                c = {Op::Circle, num(1), num(2), num(3)};
            } else {
                fail(op, "unknown operation \"" + nameText + "\"");
            }
            out.push_back(c);
        }
    }

    static void readPicture(const json& j, PictureData& p, const Place& place) {
        p.svg = string(j, "svg", place);
        p.emoji = string(j, "emoji", place);
        p.width = number(j, "width", place, p.width);
        p.height = number(j, "height", place, p.height);
    }

    // Must be declared before root_, which is built from it and keeps its address. Copying or
    // moving a Reader would leave the new root_ pointing at the old object's string.
    std::string origin_;
    Place root_;
    ParsedLibrary out_;
    // Grows during streaming and is only read afterwards, which is why the cycle search can hold
    // pointers to its elements.
    std::vector<Ref> refs_;
    int symbolDepth_ = 0;
};

}  // namespace

// Makes a new Reader for every call, so no symbols or references carry over from one library to
// the next.
ParsedLibrary parseLibrary(const std::string& jsonText, const std::string& origin) {
    return Reader(origin).read(jsonText);
}

}  // namespace rt::detail
