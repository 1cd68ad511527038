// The library file streamed through the parser's events (nlohmann's SAX interface).
#include "library_json.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "json_limits.h"
#include "rt/library.h"

namespace rt::detail {

using Type = JsonValue::Type;
using Node = JsonArena::Node;

// A value is only an arena pointer and a node index. It goes stale once the stream clears the
// arena, so a reader must copy what it keeps before its callback returns.
Type JsonValue::type() const { return arena_->node(index_).type; }

const char* JsonValue::typeName() const {
    switch (type()) {
        case Type::Null:
            return "null";
        case Type::Boolean:
            return "boolean";
        case Type::Integer:
        case Type::Unsigned:
        case Type::Float:
            return "number";
        case Type::String:
            return "string";
        case Type::Array:
            return "array";
        case Type::Object:
            return "object";
    }
    return "value";
}

// Anything that is not a number reads as 0, so a caller that must tell a real 0 apart has to look
// at the type.
double JsonValue::number() const {
    const Node& n = arena_->node(index_);
    switch (n.type) {
        case Type::Integer:
            return static_cast<double>(n.num.i);
        case Type::Unsigned:
            return static_cast<double>(n.num.u);
        case Type::Float:
            return n.num.d;
        default:
            return 0;
    }
}

int64_t JsonValue::integer() const {
    const Node& n = arena_->node(index_);
    if (n.type == Type::Integer) return n.num.i;
    // The parser delivers non-negative whole numbers as unsigned, so this is the usual branch.
    // Values too large are capped: 9223372036854775808 gives 9223372036854775807. A Float falls
    // through to 0, even one written 2.0.
    if (n.type == Type::Unsigned)
        return n.num.u > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())
                   ? std::numeric_limits<int64_t>::max()
                   : static_cast<int64_t>(n.num.u);
    return 0;
}

bool JsonValue::boolean() const { return arena_->node(index_).boolean; }

// A view into the arena's shared text, with the same short life as the value itself.
std::string_view JsonValue::str() const {
    const Node& n = arena_->node(index_);
    return arena_->chars(n.strAt, n.strLen);
}

std::string_view JsonValue::key() const {
    const Node& n = arena_->node(index_);
    return arena_->chars(n.keyAt, n.keyLen);
}

size_t JsonValue::size() const { return arena_->node(index_).count; }

// With no child the result is an empty value that tests false, which is what ends loops over
// first() and next().
JsonValue JsonValue::first() const {
    uint32_t f = arena_->node(index_).first;
    return f == JsonArena::kNone ? JsonValue() : JsonValue(arena_, f);
}

JsonValue JsonValue::next() const {
    uint32_t n = arena_->node(index_).next;
    return n == JsonArena::kNone ? JsonValue() : JsonValue(arena_, n);
}

// Walks the sibling links, so its cost grows with i; use first() and next() to visit a whole list.
// An index past the end gives an empty value.
JsonValue JsonValue::operator[](size_t i) const {
    JsonValue v = first();
    while (v && i--) v = v.next();
    return v;
}

JsonValue JsonValue::find(std::string_view key) const {
    const Node& object = arena_->node(index_);
    if (object.type != Type::Object) return {};
    // Keys are short: compared in place rather than through a library call per member.
    uint32_t found = JsonArena::kNone;
    // Runs to the end even after a match: in {"a":1,"a":2} the key "a" finds 2.
    for (uint32_t i = object.first; i != JsonArena::kNone; i = arena_->node(i).next) {
        const Node& m = arena_->node(i);
        if (m.keyLen != key.size()) continue;
        // The lengths are known to be equal here, so the loop needs to check only one of them.
        const char* k = arena_->chars(m.keyAt, m.keyLen).data();
        size_t c = 0;
        while (c < key.size() && k[c] == key[c]) ++c;
        if (c == key.size()) found = i;  // the last of a repeated key, as a parsed tree keeps it
    }
    return found == JsonArena::kNone ? JsonValue() : JsonValue(arena_, found);
}

std::string JsonValue::dump(size_t limit) const {
    std::string out;
    dumpInto(out, limit);
    // The dots come on top of the limit. The string abcdef with a limit of 5 becomes an opening
    // quote, abcd and three dots.
    if (out.size() > limit) out = out.substr(0, limit) + "...";
    return out;
}

namespace {
void quoted(std::string& out, std::string_view s) {
    out += '"';
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative and
        // be escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
            char esc[8];
            std::snprintf(esc, sizeof esc, "\\u%04x", c);
            out += esc;
        } else {
            out += c;
        }
    }
    out += '"';
}
}  // namespace

// Depth is bounded by the stream's nesting limit, and the text stops growing past `limit`.
void JsonValue::dumpInto(std::string& out, size_t limit) const {
    if (out.size() > limit) return;
    const Node& n = arena_->node(index_);
    switch (n.type) {
        case Type::Null:
            out += "null";
            break;
        case Type::Boolean:
            out += n.boolean ? "true" : "false";
            break;
        case Type::Integer:
            out += std::to_string(n.num.i);
            break;
        case Type::Unsigned:
            out += std::to_string(n.num.u);
            break;
        case Type::Float: {
            char buf[32];
            // Seventeen significant digits are enough to read back the same double, at the price
            // of 0.1 printing as 0.10000000000000001.
            std::snprintf(buf, sizeof buf, "%.17g", n.num.d);
            out += buf;
            break;
        }
        case Type::String:
            quoted(out, str());
            break;
        case Type::Array:
        case Type::Object: {
            const bool object = n.type == Type::Object;
            out += object ? '{' : '[';
            // Stops once the text is past the limit. The closing brackets are still added, and
            // dump() cuts them off.
            for (JsonValue m = first(); m && out.size() <= limit; m = m.next()) {
                // The first child is known by its index, so no separate flag is needed for the
                // comma.
                if (m.index_ != n.first) out += ',';
                if (object) {
                    quoted(out, m.key());
                    out += ':';
                }
                m.dumpInto(out, limit);
            }
            out += object ? '}' : ']';
            break;
        }
    }
}

// The parser's events. Depth 0 is outside the root, 1 inside the root object, 2 inside a
// streamed array.
class LibraryStream : public nlohmann::json_sax<nlohmann::json> {
public:
    // Text, origin and both callbacks are held by reference and must outlive the stream.
    // streamLibrary ensures this by finishing the parse before it returns.
    LibraryStream(const std::string& text, const std::string& origin, size_t maxDepth,
                  const std::function<void(std::string_view, JsonValue)>& onTop,
                  const std::function<void(std::string_view, size_t, JsonValue)>& onElement)
        : text_(text), origin_(origin), maxDepth_(maxDepth), onTop_(onTop), onElement_(onElement) {}

    bool null() override { return scalar(Type::Null); }
    bool boolean(bool v) override {
        uint32_t n = 0;
        if (!begin(Type::Boolean, n)) return true;
        arena_.nodes_[n].boolean = v;
        return done(n);
    }
    // The parser sends negative whole numbers here and the others to number_unsigned, so -7 is
    // stored as Integer and 7 as Unsigned.
    bool number_integer(number_integer_t v) override {
        uint32_t n = 0;
        if (!begin(Type::Integer, n)) return true;
        arena_.nodes_[n].num.i = v;
        return done(n);
    }
    bool number_unsigned(number_unsigned_t v) override {
        uint32_t n = 0;
        if (!begin(Type::Unsigned, n)) return true;
        arena_.nodes_[n].num.u = v;
        return done(n);
    }
    bool number_float(number_float_t v, const string_t&) override {
        uint32_t n = 0;
        if (!begin(Type::Float, n)) return true;
        arena_.nodes_[n].num.d = v;
        return done(n);
    }
    bool string(string_t& v) override {
        uint32_t n = 0;
        if (!begin(Type::String, n)) return true;
        // Offsets are stored rather than pointers because appending may move the text buffer. The
        // start must be taken before the append.
        arena_.nodes_[n].strAt = static_cast<uint32_t>(arena_.chars_.size());
        arena_.nodes_[n].strLen = static_cast<uint32_t>(v.size());
        arena_.chars_ += v;
        return done(n);
    }
    bool binary(binary_t&) override { return scalar(Type::Null); }  // never produced by a JSON text

    bool start_object(std::size_t) override { return open(Type::Object); }
    bool start_array(std::size_t) override { return open(Type::Array); }
    bool end_object() override { return close(); }
    bool end_array() override { return close(); }

    bool key(string_t& k) override {
        // Names of the root's members stay outside the arena, which is cleared after each finished
        // value while the name is still needed for a whole streamed array.
        if (depth_ == 1) {
            topKey_ = k;
            return true;
        }
        // The key waits here until begin() copies it into the node of the value that follows. One
        // slot is enough, since that value begins before another key arrives.
        keyAt_ = static_cast<uint32_t>(arena_.chars_.size());
        keyLen_ = static_cast<uint32_t>(k.size());
        arena_.chars_ += k;
        return true;
    }

    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        const std::string in = where().empty() ? "" : " (in " + where() + ")";
        if (e.id == 406) {  // a number beyond the range of a double
            // The position is taken as the end of the token, so its length is subtracted to point
            // at the first digit or sign.
            const size_t start = position >= token.size() ? position - token.size() : 0;
            throw LibraryError(origin_ + ": " + lineAndColumn(start) + ": the number " + token +
                               " is beyond the range of a double" + in);
        }
        // The parser's own message gives the line and the column.
        throw LibraryError(origin_ + ": not valid JSON" + in + ": " + e.what());
    }

private:
    // "line 3, column 14" of a byte offset, both from 1.
    std::string lineAndColumn(size_t at) const {
        at = std::min(at, text_.size());
        size_t line = 1, lineStart = 0;
        for (size_t i = 0; i < at; ++i)
            if (text_[i] == '\n') line = line + 1, lineStart = i + 1;
        return "line " + std::to_string(line) + ", column " + std::to_string(at - lineStart + 1);
    }

    // The element or top-level member being read, for messages.
    std::string where() const {
        // Gives nothing outside the root, a form like symbols[12] inside a streamed array, and the
        // plain member name elsewhere.
        if (depth_ == 0) return "";
        if (streaming_) return topKey_ + "[" + std::to_string(index_) + "]";
        return topKey_;
    }

    [[noreturn]] void fail(const std::string& what) const {
        throw LibraryError(origin_ + (where().empty() ? "" : ": " + where()) + ": " + what);
    }

    // Starts a value; false when it is outside any value the reader keeps (never: the root
    // object's own members are all kept).
    bool begin(Type t, uint32_t& index) {
        if (depth_ == 0)
            fail(std::string("expected an object, got ") + (t == Type::Array ? "array" : "a single value"));
        // The new node's index is the current node count, known before the node is added.
        index = static_cast<uint32_t>(arena_.nodes_.size());
        Node n;
        n.type = t;
        if (!stack_.empty()) {
            // This reference is good only until push_back below, which may move the nodes, so all
            // linking is done first.
            Node& parent = arena_.nodes_[stack_.back()];
            if (parent.type == Type::Object) {
                n.keyAt = keyAt_;
                n.keyLen = keyLen_;
            }
            // Children form a linked list by index, and `last` lets one be appended without a
            // walk. For [5,6] the array is node 0 with first 1, last 2 and count 2, and node 1 has
            // next 2.
            if (parent.last == JsonArena::kNone)
                parent.first = index;
            else
                arena_.nodes_[parent.last].next = index;
            parent.last = index;
            ++parent.count;
        }
        arena_.nodes_.push_back(n);
        return true;
    }

    bool scalar(Type t) {
        uint32_t n = 0;
        if (!begin(t, n)) return true;
        return done(n);
    }

    // A value is complete: when it is a whole element or member, the reader gets it.
    bool done(uint32_t index) {
        // Inside an open container the value is already linked to its parent and goes out with it
        // later.
        if (!stack_.empty()) return true;
        JsonValue v(&arena_, index);
        if (streaming_)
            onElement_(topKey_, index_++, v);
        else
            onTop_(topKey_, v);
        // Memory thus stays at the size of the largest single value rather than of the whole file.
        // Node indexes start again from 0 for the next one.
        arena_.clear();
        return true;
    }

    bool open(Type t) {
        // The root object gets no node; its members are handed over one at a time.
        if (depth_ == 0) {
            if (t != Type::Object) fail("expected an object, got array");
            depth_ = 1;
            return true;
        }
        // The root counts as level 1. With a maximum of 3, a bracket met at depth 3 would make 4
        // and is refused. The scan below counts the same way, so it stops at the same bracket.
        if (depth_ + 1 > maxDepth_) {
            // The parser does not say where it is; the scan finds the bracket, once.
            const std::string what = "nested deeper than " + std::to_string(maxDepth_) + " levels";
            auto fault = findJsonLimitFault(text_, static_cast<int>(maxDepth_));
            if (!fault) fail(what);
            throw LibraryError(origin_ + ": " + fault->where() + ": " + what + " (in " + where() + ")");
        }
        // Only these two arrays directly under the root are streamed element by element. An array
        // of the same name deeper down is built as part of its parent.
        if (depth_ == 1 && t == Type::Array && stack_.empty() && !streaming_ &&
            (topKey_ == "symbols" || topKey_ == "sounds")) {
            streaming_ = true;
            index_ = 0;
            ++depth_;
            return true;
        }
        uint32_t n = 0;
        // The result can be ignored: begin() either returns true or throws.
        begin(t, n);
        // From here on, new values link to this container until close() removes it.
        stack_.push_back(n);
        ++depth_;
        return true;
    }

    bool close() {
        --depth_;
        if (depth_ == 0) return true;  // the root object ends
        // Containers under construction are on the stack, so an empty stack means this bracket
        // ends the streamed array itself and not one of its elements.
        if (streaming_ && stack_.empty()) {
            streaming_ = false;  // the streamed array ends
            return true;
        }
        uint32_t n = stack_.back();
        // Must come before done(), which hands a value over only when the stack is empty.
        // Otherwise the outermost container would never reach the reader.
        stack_.pop_back();
        return done(n);
    }

    const std::string& text_;
    const std::string& origin_;
    size_t maxDepth_;
    const std::function<void(std::string_view, JsonValue)>& onTop_;
    const std::function<void(std::string_view, size_t, JsonValue)>& onElement_;
    JsonArena arena_;
    std::vector<uint32_t> stack_;  // open containers of the value being built
    // Not the size of stack_: the root and a streamed array count here but are not on the stack.
    // Inside an object in "symbols" the depth is 3 and the stack holds one entry.
    size_t depth_ = 0;
    bool streaming_ = false;
    size_t index_ = 0;
    std::string topKey_;
    uint32_t keyAt_ = 0, keyLen_ = 0;
};

// The callbacks run during the parse, in file order. When a later part of the text is faulty, the
// exception comes after earlier values were already delivered, so the caller must be ready to drop
// them.
void streamLibrary(const std::string& text, const std::string& origin, size_t maxDepth,
                   const std::function<void(std::string_view, JsonValue)>& onTop,
                   const std::function<void(std::string_view, size_t, JsonValue)>& onElement) {
    LibraryStream stream(text, origin, maxDepth, onTop, onElement);
    // The returned flag is not needed, since the handlers either go on or throw.
    nlohmann::json::sax_parse(text, &stream);
}

}  // namespace rt::detail
