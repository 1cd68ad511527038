// The symbol library: loading, lookup, and making instances through linked classes.
#include "rt/library.h"

#include <fstream>

#include "library_parse.h"
#include "rt/button.h"
#include "rt/clip.h"
#include "rt/shape.h"
#include "rt/text.h"

namespace rt {

std::shared_ptr<Library> Library::load(const std::string& path) {
    // One buffer of the file's size, read once: no stream copies of a 5 MB text.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw LibraryError(path + ": cannot be read");
    // The stream was opened at its end, so the position is the file size.
    const std::streamoff size = in.tellg();
    std::string text;
    // An empty file skips the read and goes to the parser as empty text.
    if (size > 0) {
        text.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(text.data(), size);
        // Cuts the buffer to the bytes that really arrived, in case the file became shorter after
        // it was measured.
        text.resize(static_cast<size_t>(in.gcount()));
    }
    if (in.bad() || size < 0) throw LibraryError(path + ": cannot be read");
    auto slash = path.find_last_of('/');
    // The folder of the path: "lib.json" gives ".", "/lib.json" gives "/" and "a/b/lib.json" gives
    // "a/b".
    std::string dir = slash == std::string::npos ? "." : path.substr(0, slash == 0 ? 1 : slash);
    return parse(text, path, dir);
}

std::shared_ptr<Library> Library::parse(const std::string& jsonText, const std::string& origin,
                                        const std::string& baseDir) {
    // A failure thrown here leaves no half-filled library behind, since the object is made
    // afterwards.
    detail::ParsedLibrary parsed = detail::parseLibrary(jsonText, origin);
    auto lib = std::make_shared<Library>();
    lib->symbols_ = std::move(parsed.symbols);
    lib->byClass_ = std::move(parsed.byClass);
    lib->sounds_ = std::move(parsed.sounds);
    lib->facts_ = std::move(parsed.facts);
    lib->baseDir_ = baseDir;
    return lib;
}

// The pointer leads into the library's own map, so it must not outlive the library. An unknown
// name gives null.
const Symbol* Library::symbol(const std::string& name) const {
    auto it = symbols_.find(name);
    return it == symbols_.end() ? nullptr : &it->second;
}

// Goes from class to symbol name to symbol, so it is null when either step finds nothing.
const Symbol* Library::symbolForClass(const std::string& linkage) const {
    auto it = byClass_.find(linkage);
    return it == byClass_.end() ? nullptr : symbol(it->second);
}

const SoundAsset* Library::sound(const std::string& name) const {
    auto it = sounds_.find(name);
    return it == sounds_.end() ? nullptr : &it->second;
}

namespace {
// Builds the built-in type for the symbol's kind. init.symbol must not be null.
DisplayPtr makePlain(const SymbolInit& init) {
    switch (init.symbol->kind) {
        case Symbol::Kind::Clip:
            return std::make_shared<Clip>(init);
        case Symbol::Kind::Button:
            return std::make_shared<Button>(init);
        case Symbol::Kind::Text:
            return std::make_shared<TextField>(init);
        case Symbol::Kind::Shape:
            return std::make_shared<Shape>(init);
        case Symbol::Kind::Picture:
            return std::make_shared<Picture>(init);
    }
    return nullptr;
}
}  // namespace

// Tries the class linked to the symbol first. Without a linkage, without a registered factory, or
// when the factory returns null, the built-in type is made instead. Only an unknown name throws.
DisplayPtr Library::create(const std::string& symbolName) {
    const Symbol* s = symbol(symbolName);
    if (!s) throw LibraryError("unknown symbol \"" + symbolName + "\"");
    SymbolInit init{s, this};
    if (!s->linkage.empty())
        if (const ClassRegistry::Factory* f = classes_.find(s->linkage))
            if (DisplayPtr o = (*f)(init)) return o;
    return makePlain(init);
}

DisplayPtr Library::createByClass(const std::string& linkage) {
    // The symbol route comes first so that the class gets its symbol; the factory call below
    // passes a null symbol.
    if (const Symbol* s = symbolForClass(linkage)) return create(s->name);
    // A class registered without a symbol builds itself in code.
    if (const ClassRegistry::Factory* f = classes_.find(linkage)) return (*f)(SymbolInit{nullptr, this});
    throw LibraryError("no symbol linked to class \"" + linkage + "\"");
}

}  // namespace rt
