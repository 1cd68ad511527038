// The library file's reader. Every fault names its place, for example
// `library.json: symbols[3] "Foo": children[2]: unknown symbol "Bar"`.
#include "library_parse.h"
#include "json_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unordered_map>
#include <nlohmann/json.hpp>

#include "rt/stage_size.h"

namespace rt::detail {

namespace {

using json = nlohmann::json;

[[noreturn]] void fail(const std::string& place, const std::string& what) { throw LibraryError(place + ": " + what); }

std::string at(const std::string& place, const std::string& key) { return place + ": " + key; }

const char* typeName(const json& v) { return v.type_name(); }

double number(const json& o, const char* key, const std::string& place, double def) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_number()) fail(at(place, key), std::string("expected a number, got ") + typeName(*it));
    return it->get<double>();
}

int integer(const json& v, const std::string& place) {
    if (!v.is_number()) fail(place, std::string("expected an integer, got ") + typeName(v));
    double d = v.get<double>();
    // The range first: converting a number beyond it to an integer is undefined.
    if (!(d >= -1e9 && d <= 1e9) || d != std::trunc(d)) fail(place, "expected an integer, got " + v.dump());
    return static_cast<int>(d);
}

int integer(const json& o, const char* key, const std::string& place, int def) {
    auto it = o.find(key);
    return it == o.end() ? def : integer(*it, at(place, key));
}

bool boolean(const json& o, const char* key, const std::string& place, bool def) {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_boolean()) fail(at(place, key), std::string("expected true or false, got ") + typeName(*it));
    return it->get<bool>();
}

std::string string(const json& o, const char* key, const std::string& place, const std::string& def = "") {
    auto it = o.find(key);
    if (it == o.end()) return def;
    if (!it->is_string()) fail(at(place, key), std::string("expected a string, got ") + typeName(*it));
    return it->get<std::string>();
}

uint32_t color(const json& v, const std::string& place) {
    if (v.is_number_unsigned() || v.is_number_integer()) return static_cast<uint32_t>(v.get<long long>()) & 0xFFFFFF;
    if (!v.is_string()) fail(place, std::string("expected a colour \"#RRGGBB\", got ") + typeName(v));
    std::string s = v.get<std::string>();
    if (s.size() != 7 || s[0] != '#' ||
        !std::all_of(s.begin() + 1, s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        fail(place, "expected a colour \"#RRGGBB\", got \"" + s + "\"");
    return static_cast<uint32_t>(std::stoul(s.substr(1), nullptr, 16));
}

// 750, 1000.5: a number as a person writes it.
std::string shortNumber(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

const json& object(const json& v, const std::string& place) {
    if (!v.is_object()) fail(place, std::string("expected an object, got ") + typeName(v));
    return v;
}

const json* array(const json& o, const char* key, const std::string& place) {
    auto it = o.find(key);
    if (it == o.end()) return nullptr;
    if (!it->is_array()) fail(at(place, key), std::string("expected an array, got ") + typeName(*it));
    return &*it;
}

class Reader {
public:
    explicit Reader(std::string origin) : origin_(std::move(origin)) {}

    // Whatever goes wrong below, the caller gets a LibraryError naming the file.
    ParsedLibrary read(const std::string& text) {
        try {
            return readChecked(text);
        } catch (const LibraryError&) {
            throw;
        } catch (const std::exception& e) {
            fail(origin_, std::string("cannot be read: ") + e.what());
        }
    }

private:
    ParsedLibrary readChecked(const std::string& text) {
        if (auto fault = findJsonLimitFault(text, kMaxJsonDepth)) fail(origin_ + ": " + fault->where(), fault->what);
        json root;
        try {
            root = json::parse(text);
        } catch (const json::exception& e) {
            fail(origin_, std::string("not valid JSON: ") + e.what());
        }
        object(root, origin_);
        std::string format = string(root, "format", origin_, "tovrika-library");
        if (format != "tovrika-library") fail(at(origin_, "format"), "expected \"tovrika-library\", got \"" + format + "\"");
        if (root.contains("version") && integer(root, "version", origin_, 1) != 1)
            fail(at(origin_, "version"), "unsupported version " + root["version"].dump());
        readFacts(root);
        if (const json* syms = array(root, "symbols", origin_)) {
            for (size_t i = 0; i < syms->size(); ++i) {
                const json& s = (*syms)[i];
                std::string place = origin_ + ": symbols[" + std::to_string(i) + "]";
                object(s, place);
                auto name = s.find("name");
                if (name == s.end()) fail(place, "missing name");
                if (!name->is_string() || name->get<std::string>().empty())
                    fail(at(place, "name"), "expected a non-empty string");
                place += " \"" + name->get<std::string>() + "\"";
                readSymbol(s, name->get<std::string>(), place);
            }
        }
        if (const json* sounds = array(root, "sounds", origin_)) {
            for (size_t i = 0; i < sounds->size(); ++i) {
                std::string place = origin_ + ": sounds[" + std::to_string(i) + "]";
                const json& s = object((*sounds)[i], place);
                SoundAsset a;
                if (!s.contains("name")) fail(place, "missing name");
                a.name = string(s, "name", place);
                if (a.name.empty()) fail(at(place, "name"), "expected a non-empty string");
                place += " \"" + a.name + "\"";
                a.script = string(s, "script", place);
                a.lang = string(s, "lang", place, "ur");
                a.file = string(s, "file", place);
                if (out_.sounds.count(a.name)) fail(place, "duplicate sound name \"" + a.name + "\"");
                out_.sounds[a.name] = std::move(a);
            }
        }
        for (auto& r : refs_)
            if (!out_.symbols.count(r.name)) fail(r.place, "unknown symbol \"" + r.name + "\"");
        refuseSymbolsContainingThemselves();
        return std::move(out_);
    }

    // Reading recurses once per level of an inline symbol, and printing a value in a message
    // once per level of JSON: both are bounded far above what an authored library holds.
    static constexpr int kMaxJsonDepth = 256;
    static constexpr int kMaxSymbolDepth = 32;

    // The numbers the library states for the layers that read it to agree with. The runtime
    // holds the stage size; a library drawn for another stage is refused.
    void readFacts(const json& root) {
        auto it = root.find("facts");
        if (it == root.end()) return;
        const std::string place = at(origin_, "facts");
        for (const auto& [name, v] : object(*it, place).items()) {
            if (!v.is_number()) fail(at(place, name), std::string("expected a number, got ") + typeName(v));
            out_.facts[name] = v.get<double>();
        }
        const std::pair<const char*, double> stage[] = {{"stageWidth", STAGE_WIDTH}, {"stageHeight", STAGE_HEIGHT}};
        for (const auto& [name, mine] : stage) {
            auto f = out_.facts.find(name);
            if (f != out_.facts.end() && f->second != mine)
                fail(at(place, name), "the library is drawn for " + shortNumber(f->second) + ", the runtime's stage has " +
                                          shortNumber(mine) + "; author the library from the same checkout as the runtime");
        }
    }

    // A reference from one symbol (a placement or a button state) to another.
    struct Ref { std::string place, from, name; };

    // A symbol that holds itself, directly or through others, could never be made: every
    // instance would make another inside it. Depth first, without recursion.
    void refuseSymbolsContainingThemselves() const {
        std::unordered_map<std::string, size_t> index;
        std::vector<const std::string*> names;
        for (auto& [name, symbol] : out_.symbols) {
            index.emplace(name, names.size());
            names.push_back(&name);
        }
        std::vector<std::vector<std::pair<size_t, const Ref*>>> uses(names.size());
        for (auto& r : refs_) uses[index.at(r.from)].push_back({index.at(r.name), &r});
        enum State : unsigned char { Unseen, OnPath, Done };
        std::vector<State> state(names.size(), Unseen);
        for (size_t start = 0; start < names.size(); ++start) {
            if (state[start] != Unseen) continue;
            std::vector<std::pair<size_t, size_t>> path{{start, 0}};  // symbol, next use
            state[start] = OnPath;
            while (!path.empty()) {
                auto [at, next] = path.back();
                if (next == uses[at].size()) {
                    state[at] = Done;
                    path.pop_back();
                    continue;
                }
                ++path.back().second;
                auto [to, ref] = uses[at][next];
                if (state[to] == OnPath) {
                    std::string chain;
                    bool on = false;
                    for (auto& step : path) {
                        on = on || step.first == to;
                        if (on) chain += *names[step.first] + " > ";
                    }
                    fail(ref->place, "symbol \"" + ref->name + "\" contains itself (" + chain + ref->name + ")");
                }
                if (state[to] == Unseen) {
                    state[to] = OnPath;
                    path.push_back({to, 0});
                }
            }
        }
    }

    void readSymbol(const json& j, const std::string& name, const std::string& place) {
        if (symbolDepth_ == kMaxSymbolDepth)
            fail(place, "inline symbols nested deeper than " + std::to_string(kMaxSymbolDepth) + " levels");
        ++symbolDepth_;
        struct Leave { int& depth; ~Leave() { --depth; } } leave{symbolDepth_};
        Symbol s;
        s.name = name;
        auto kind = j.find("kind");
        if (kind == j.end()) fail(place, "missing kind");
        if (!kind->is_string()) fail(at(place, "kind"), std::string("expected a string, got ") + typeName(*kind));
        std::string k = kind->get<std::string>();
        s.linkage = string(j, "class", place);
        if (out_.symbols.count(name)) fail(place, "duplicate symbol name \"" + name + "\"");
        // Reserve the name now so inline children cannot take it.
        out_.symbols[name];
        if (k == "clip") { s.kind = Symbol::Kind::Clip; readClip(j, s, place); }
        else if (k == "button") { s.kind = Symbol::Kind::Button; readButton(j, s, place); }
        else if (k == "text") { s.kind = Symbol::Kind::Text; readText(j, s.text, place); }
        else if (k == "shape") { s.kind = Symbol::Kind::Shape; readShape(j, s.shape, place); }
        else if (k == "picture") { s.kind = Symbol::Kind::Picture; readPicture(j, s.picture, place); }
        else fail(at(place, "kind"), "unknown kind \"" + k + "\"");
        if (!s.linkage.empty() && !out_.byClass.count(s.linkage)) out_.byClass[s.linkage] = name;
        out_.symbols[name] = std::move(s);
    }

    static Transform readTransform(const json& j, const std::string& place, Transform t) {
        t.x = number(j, "x", place, t.x);
        t.y = number(j, "y", place, t.y);
        t.scaleX = number(j, "scaleX", place, t.scaleX);
        t.scaleY = number(j, "scaleY", place, t.scaleY);
        t.rotation = number(j, "rotation", place, t.rotation);
        t.alpha = number(j, "alpha", place, t.alpha);
        t.visible = boolean(j, "visible", place, t.visible);
        return t;
    }

    void readClip(const json& j, Symbol& s, const std::string& place) {
        ClipData& c = s.clip;
        c.frames = integer(j, "frames", place, 1);
        if (c.frames < 1) fail(at(place, "frames"), "a clip has at least 1 frame, got " + std::to_string(c.frames));
        c.autoplay = boolean(j, "autoplay", place, true);
        if (auto it = j.find("labels"); it != j.end()) {
            if (!it->is_object()) fail(at(place, "labels"), std::string("expected an object, got ") + typeName(*it));
            for (auto& [label, frame] : it->items()) {
                std::string lp = at(place, "labels") + ": \"" + label + "\"";
                int f = integer(frame, lp);
                if (f < 1 || f > c.frames)
                    fail(lp, "frame " + std::to_string(f) + " is outside 1.." + std::to_string(c.frames));
                c.labels[label] = f;
            }
        }
        if (const json* sounds = array(j, "sounds", place)) {
            for (size_t i = 0; i < sounds->size(); ++i) {
                std::string sp = place + ": sounds[" + std::to_string(i) + "]";
                const json& o = object((*sounds)[i], sp);
                FrameSound fs;
                fs.frame = integer(o, "frame", sp, 1);
                if (fs.frame < 1 || fs.frame > c.frames)
                    fail(at(sp, "frame"), "frame " + std::to_string(fs.frame) + " is outside 1.." + std::to_string(c.frames));
                if (!o.contains("sound")) fail(sp, "missing sound");
                fs.sound = string(o, "sound", sp);
                c.sounds.push_back(fs);
            }
        }
        if (const json* children = array(j, "children", place)) {
            for (size_t i = 0; i < children->size(); ++i)
                c.children.push_back(readPlacement((*children)[i], s.name, static_cast<int>(i), c.frames,
                                                   place + ": children[" + std::to_string(i) + "]"));
            for (size_t i = 0; i < c.children.size(); ++i) {
                const std::string& m = c.children[i].maskedBy;
                if (m.empty()) continue;
                bool found = std::any_of(c.children.begin(), c.children.end(),
                                         [&](const Placement& p) { return &p != &c.children[i] && p.name == m; });
                if (!found) fail(place + ": children[" + std::to_string(i) + "]: mask", "no sibling named \"" + m + "\"");
            }
        }
    }

    Placement readPlacement(const json& j, const std::string& parent, int index, int frames, const std::string& place) {
        object(j, place);
        Placement p;
        auto sym = j.find("symbol");
        if (sym == j.end()) fail(place, "missing symbol");
        if (sym->is_string()) {
            p.symbol = sym->get<std::string>();
            refs_.push_back({place, parent, p.symbol});
        } else if (sym->is_object()) {
            p.symbol = parent + "/" + std::to_string(index);
            refs_.push_back({at(place, "symbol"), parent, p.symbol});
            readSymbol(*sym, p.symbol, at(place, "symbol"));
        } else {
            fail(at(place, "symbol"), std::string("expected a symbol name or object, got ") + typeName(*sym));
        }
        p.name = string(j, "name", place);
        p.from = 1;
        p.to = frames;
        if (auto it = j.find("frames"); it != j.end()) {
            std::string fp = at(place, "frames");
            if (it->is_number()) {
                p.from = p.to = integer(*it, fp);
            } else if (it->is_array() && it->size() == 2) {
                p.from = integer((*it)[0], fp);
                p.to = integer((*it)[1], fp);
            } else {
                fail(fp, "expected a frame or [first, last], got " + it->dump());
            }
            if (p.from < 1 || p.to < p.from || p.to > frames)
                fail(fp, "bad frame range [" + std::to_string(p.from) + ", " + std::to_string(p.to) +
                             "] in a clip of " + std::to_string(frames) + " frames");
        }
        p.t = readTransform(j, place, Transform{});
        if (const json* keys = array(j, "keys", place)) {
            struct Key { int frame; const json* j; std::string place; };
            std::vector<Key> order;
            for (size_t i = 0; i < keys->size(); ++i) {
                std::string kp = place + ": keys[" + std::to_string(i) + "]";
                const json& k = object((*keys)[i], kp);
                if (!k.contains("frame")) fail(kp, "missing frame");
                int f = integer(k, "frame", kp, 1);
                if (f < p.from || f > p.to)
                    fail(at(kp, "frame"), "frame " + std::to_string(f) + " is outside the child's frames " +
                                              std::to_string(p.from) + ".." + std::to_string(p.to));
                order.push_back({f, &k, kp});
            }
            std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.frame < b.frame; });
            Transform t = p.t;  // fields a key leaves out keep their earlier value
            for (auto& [f, k, kp] : order) {
                TransformKey key;
                key.frame = f;
                key.t = t = readTransform(*k, kp, t);
                key.tween = boolean(*k, "tween", kp, false);
                p.keys.push_back(key);
            }
        }
        p.maskedBy = string(j, "mask", place);
        if (const json* filters = array(j, "filters", place)) {
            for (size_t i = 0; i < filters->size(); ++i) {
                std::string fp = place + ": filters[" + std::to_string(i) + "]";
                const json& f = object((*filters)[i], fp);
                std::string type = string(f, "type", fp);
                if (type != "dropShadow") fail(fp, "unknown filter type \"" + type + "\"");
                DropShadow d;
                d.distance = number(f, "distance", fp, d.distance);
                d.angleDeg = number(f, "angle", fp, d.angleDeg);
                if (auto c = f.find("color"); c != f.end()) d.color = color(*c, at(fp, "color"));
                d.alpha = number(f, "alpha", fp, d.alpha);
                d.blurX = number(f, "blurX", fp, d.blurX);
                d.blurY = number(f, "blurY", fp, d.blurY);
                d.strength = number(f, "strength", fp, d.strength);
                p.filters.push_back(d);
            }
        }
        return p;
    }

    void readButton(const json& j, Symbol& s, const std::string& place) {
        ButtonData& b = s.button;
        if (!j.contains("up")) fail(place, "missing up");
        b.up = string(j, "up", place);
        b.over = string(j, "over", place);
        b.down = string(j, "down", place);
        b.hit = string(j, "hit", place);
        for (auto [key, name] : {std::pair{"up", &b.up}, {"over", &b.over}, {"down", &b.down}, {"hit", &b.hit}})
            if (!name->empty()) refs_.push_back({at(place, key), s.name, *name});
    }

    static void readText(const json& j, TextData& t, const std::string& place) {
        t.text = string(j, "text", place);
        std::string font = string(j, "font", place, "latin");
        if (font == "urdu") t.font = FontRole::Urdu;
        else if (font == "latin") t.font = FontRole::Latin;
        else if (font == "hindi") t.font = FontRole::Hindi;
        else if (font == "emoji") t.font = FontRole::Emoji;
        else fail(at(place, "font"), "unknown font \"" + font + "\"");
        t.size = number(j, "size", place, t.size);
        if (auto c = j.find("color"); c != j.end()) t.color = color(*c, at(place, "color"));
        std::string align = string(j, "align", place, "left");
        if (align == "left") t.align = TextAlign::Left;
        else if (align == "center") t.align = TextAlign::Center;
        else if (align == "right") t.align = TextAlign::Right;
        else fail(at(place, "align"), "unknown alignment \"" + align + "\"");
        t.width = number(j, "width", place, t.width);
        t.height = number(j, "height", place, t.height);
        t.bold = boolean(j, "bold", place, false);
        t.multiline = boolean(j, "multiline", place, false);
        t.input = boolean(j, "input", place, false);
        t.restrict = string(j, "restrict", place);
        t.maxChars = integer(j, "maxChars", place, 0);
        if (t.maxChars < 0) fail(at(place, "maxChars"), "expected 0 or more");
        t.border = boolean(j, "border", place, false);
        if (auto c = j.find("background"); c != j.end()) {
            t.background = color(*c, at(place, "background"));
            t.hasBackground = true;
        }
    }

    static void readShape(const json& j, std::vector<GraphicsCommand>& out, const std::string& place) {
        using Op = GraphicsCommand::Op;
        const json* ops = array(j, "ops", place);
        if (!ops) return;
        for (size_t i = 0; i < ops->size(); ++i) {
            std::string op = place + ": ops[" + std::to_string(i) + "]";
            const json& o = (*ops)[i];
            if (!o.is_array() || o.empty() || !o[0].is_string())
                fail(op, "expected [\"operation\", arguments...], got " + o.dump());
            std::string name = o[0].get<std::string>();
            auto num = [&](size_t k, double def = 0) {
                if (k >= o.size()) return def;
                if (!o[k].is_number()) fail(op, "argument " + std::to_string(k) + " of \"" + name + "\": expected a number");
                return o[k].get<double>();
            };
            auto need = [&](size_t n) {
                if (o.size() < n + 1)
                    fail(op, "\"" + name + "\" takes " + std::to_string(n) + " arguments, got " + std::to_string(o.size() - 1));
            };
            GraphicsCommand c{Op::EndFill};
            if (name == "fill") {
                need(1);
                c = {Op::BeginFill};
                c.color = color(o[1], op);
                c.alpha = num(2, 1);
            } else if (name == "end") {
                c = {Op::EndFill};
            } else if (name == "line") {
                need(1);
                c = {Op::LineStyle, num(1)};
                if (o.size() > 2) c.color = color(o[2], op);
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
                fail(op, "unknown operation \"" + name + "\"");
            }
            out.push_back(c);
        }
    }

    static void readPicture(const json& j, PictureData& p, const std::string& place) {
        p.svg = string(j, "svg", place);
        p.emoji = string(j, "emoji", place);
        p.width = number(j, "width", place, p.width);
        p.height = number(j, "height", place, p.height);
    }

    std::string origin_;
    ParsedLibrary out_;
    std::vector<Ref> refs_;
    int symbolDepth_ = 0;
};

}  // namespace

ParsedLibrary parseLibrary(const std::string& jsonText, const std::string& origin) {
    return Reader(origin).read(jsonText);
}

}  // namespace rt::detail
