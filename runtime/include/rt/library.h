#pragma once
// The symbol library: authored clips, buttons, text, shapes, pictures and sounds, loaded from
// the JSON file the authoring tool writes (format: docs/library-format.md), and the class
// registry that links app classes to symbols by linkage name.
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "rt/display.h"
#include "rt/graphics.h"

namespace rt {

class Library;

struct LibraryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Transform {
    double x = 0, y = 0, scaleX = 1, scaleY = 1, rotation = 0, alpha = 1;
    bool visible = true;
};

// A transform the timeline gives a placed child from `frame` on; with `tween` it moves
// linearly towards the next key.
struct TransformKey {
    int frame = 1;
    Transform t;
    bool tween = false;
};

struct Placement {
    std::string symbol;    // symbol name (inline symbols get a generated name)
    std::string name;      // instance name, may be empty
    int from = 1, to = 1;  // frames on which the child exists, inclusive
    Transform t;
    std::vector<TransformKey> keys;
    std::string maskedBy;  // instance name of a sibling that masks this child
    std::vector<Filter> filters;
};

struct FrameSound {
    int frame = 1;
    std::string sound;  // sound asset name
};

struct ClipData {
    int frames = 1;
    std::map<std::string, int> labels;
    std::vector<Placement> children;  // in depth order, bottom first
    std::vector<FrameSound> sounds;
    bool autoplay = true;  // clips play from frame 1 unless a script stops them
};

struct ButtonData {
    std::string up, over, down, hit;  // symbol names; empty over/down fall back to up, hit to up
};

enum class FontRole { Urdu, Latin, Hindi, Emoji };
enum class TextAlign { Left, Center, Right };

struct TextData {
    std::string text;
    FontRole font = FontRole::Latin;
    double size = 24;
    uint32_t color = 0x000000;
    TextAlign align = TextAlign::Left;
    double width = 100, height = 30;
    bool bold = false;
    bool multiline = false;
    bool input = false;
    std::string restrict;  // e.g. "0-9"; empty: any character
    int maxChars = 0;      // 0: no limit
    bool border = false;
    uint32_t background = 0xFFFFFF;
    bool hasBackground = false;
};

struct PictureData {
    std::string svg;    // path relative to the library's folder, or empty
    std::string emoji;  // text drawn in the emoji font, or empty
    double width = 100, height = 100;
};

struct SoundAsset {
    std::string name;
    std::string script;       // what the voice says
    std::string lang = "ur";  // "ur" or "hi"
    std::string file;         // recorded file relative to the library's folder, may be empty
};

struct Symbol {
    enum class Kind { Clip, Button, Text, Shape, Picture };
    std::string name;
    Kind kind = Kind::Clip;
    std::string linkage;  // class linked to the symbol; empty: plain runtime class
    ClipData clip;
    ButtonData button;
    TextData text;
    std::vector<GraphicsCommand> shape;
    PictureData picture;
};

// What a factory receives; pass it on to the base class constructor.
struct SymbolInit {
    const Symbol* symbol = nullptr;
    Library* library = nullptr;
};

class ClassRegistry {
public:
    using Factory = std::function<std::shared_ptr<DisplayObject>(const SymbolInit&)>;
    void add(const std::string& linkage, Factory f) { factories_[linkage] = std::move(f); }
    template <class T>
    void add(const std::string& linkage) {
        add(linkage, [](const SymbolInit& i) { return std::make_shared<T>(i); });
    }
    const Factory* find(const std::string& linkage) const {
        auto it = factories_.find(linkage);
        return it == factories_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, Factory> factories_;
};

class Library {
public:
    // Reads a library file. Throws LibraryError naming the file and the place of the fault.
    static std::shared_ptr<Library> load(const std::string& path);
    static std::shared_ptr<Library> parse(const std::string& jsonText, const std::string& origin,
                                          const std::string& baseDir);

    const Symbol* symbol(const std::string& name) const;
    // The symbol linked to a class name, or null.
    const Symbol* symbolForClass(const std::string& linkage) const;
    const SoundAsset* sound(const std::string& name) const;
    const std::map<std::string, Symbol>& symbols() const { return symbols_; }
    const std::map<std::string, SoundAsset>& sounds() const { return sounds_; }
    // A number the library states for its readers to agree with ("stageWidth", ...), or null
    // where the library states none (format: docs/library-format.md).
    const double* fact(const std::string& name) const {
        auto it = facts_.find(name);
        return it == facts_.end() ? nullptr : &it->second;
    }
    const std::string& baseDir() const { return baseDir_; }

    ClassRegistry& classes() { return classes_; }

    // Creates an instance of a symbol, through its linked class when one is registered.
    // Throws LibraryError for an unknown symbol.
    DisplayPtr create(const std::string& symbolName);
    // Creates the symbol linked to `linkage` (for code that builds a clip by its class).
    DisplayPtr createByClass(const std::string& linkage);
    template <class T>
    std::shared_ptr<T> createAs(const std::string& linkage) {
        return std::dynamic_pointer_cast<T>(createByClass(linkage));
    }

private:
    std::map<std::string, Symbol> symbols_;
    std::map<std::string, std::string> byClass_;
    std::map<std::string, SoundAsset> sounds_;
    std::map<std::string, double> facts_;
    std::string baseDir_;
    ClassRegistry classes_;
};

}  // namespace rt
