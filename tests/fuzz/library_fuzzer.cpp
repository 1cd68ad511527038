// Any bytes as a library file: loading either succeeds or throws LibraryError; anything else
// escaping (another exception, a crash, a sanitizer report) is a fault.
#include <cstdint>
#include <string>

#include "rt/library.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        auto library = rt::Library::parse(text, "fuzz.json", "");
        (void)library;
    } catch (const rt::LibraryError&) {
    }
    return 0;
}
