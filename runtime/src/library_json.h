#pragma once
// The library file streamed element by element: the parser's events build one top-level value,
// or one entry of the "symbols" or "sounds" array, at a time into a small reusable arena, hand
// it to the reader, and clear it. The whole file is never held as a tree, and the arena's few
// large buffers are all the parse allocates.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::detail {

class JsonArena;

// A read-only view of one value in the arena.
class JsonValue {
public:
    enum class Type : uint8_t { Null, Boolean, Integer, Unsigned, Float, String, Array, Object };

    JsonValue() = default;
    JsonValue(const JsonArena* arena, uint32_t index) : arena_(arena), index_(index) {}
    explicit operator bool() const { return arena_ != nullptr; }

    Type type() const;
    bool isNumber() const { return type() == Type::Integer || type() == Type::Unsigned || type() == Type::Float; }
    bool isInteger() const { return type() == Type::Integer || type() == Type::Unsigned; }
    bool isString() const { return type() == Type::String; }
    bool isBoolean() const { return type() == Type::Boolean; }
    bool isArray() const { return type() == Type::Array; }
    bool isObject() const { return type() == Type::Object; }
    const char* typeName() const;  // "null", "boolean", "number", "string", "array", "object"

    double number() const;    // any number, as a double
    int64_t integer() const;  // an integer, clamped to the range of int64
    bool boolean() const;
    std::string_view str() const;
    std::string_view key() const;  // the member's key, inside an object

    size_t size() const;  // members or elements
    JsonValue first() const;
    JsonValue next() const;                      // the next sibling, or an empty value
    JsonValue operator[](size_t i) const;        // element i (walks the siblings; for short arrays)
    JsonValue find(std::string_view key) const;  // the last member of that key, or empty

    // Compact JSON text of the value, cut after `limit` bytes (for messages).
    std::string dump(size_t limit = 80) const;

private:
    void dumpInto(std::string& out, size_t limit) const;
    const JsonArena* arena_ = nullptr;
    uint32_t index_ = 0;
};

class JsonArena {
public:
    struct Node {
        JsonValue::Type type = JsonValue::Type::Null;
        bool boolean = false;
        uint32_t count = 0;  // members or elements
        uint32_t first = kNone, last = kNone, next = kNone;
        uint32_t keyAt = 0, keyLen = 0;  // in chars_
        uint32_t strAt = 0, strLen = 0;
        union {
            int64_t i;
            uint64_t u;
            double d;
        } num{};
    };
    static constexpr uint32_t kNone = 0xFFFFFFFF;

    void clear() {
        nodes_.clear();
        chars_.clear();
    }
    const Node& node(uint32_t i) const { return nodes_[i]; }
    std::string_view chars(uint32_t at, uint32_t len) const { return {chars_.data() + at, len}; }

private:
    friend class LibraryStream;
    std::vector<Node> nodes_;
    std::string chars_;
};

// Streams a library file's text. `onTop(key, value)` receives each top-level member other than
// the elements of "symbols" and "sounds"; `onElement(arrayKey, index, value)` each of those
// elements. Values are valid only during the call. Throws LibraryError "<origin>: ..." for text
// that is not JSON, a root that is not an object, or nesting deeper than `maxDepth`.
void streamLibrary(const std::string& text, const std::string& origin, size_t maxDepth,
                   const std::function<void(std::string_view, JsonValue)>& onTop,
                   const std::function<void(std::string_view, size_t, JsonValue)>& onElement);

}  // namespace rt::detail
