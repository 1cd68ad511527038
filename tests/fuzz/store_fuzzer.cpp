// Any bytes as a store file: opening takes them as a JSON object or as empty, never crashes,
// and what a flush writes reads back as the same contents.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "rt/store.h"

namespace {

// One scratch folder for the whole run, on a memory file system where there is one (a flush
// syncs). Never destroyed, so the exit handler that removes the folder can still name it.
const std::string& directory() {
    static const std::string* dir = [] {
        const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
        auto* made = new std::string(std::string(base) + "/store-fuzz-XXXXXX");
        if (!::mkdtemp(made->data())) std::abort();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(directory(), ec);
        });
        return made;
    }();
    return *dir;
}

void check(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "store fuzzer: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file = directory() + "/prefs.json";
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    rt::FileStoreProvider first(directory());
    auto store = first.open("prefs");
    check(store && store->data().is_object(), "a store that is not an object");
    // Touch what the app reads and writes, then write it all back.
    if (const nlohmann::json* lang = store->get("lang"); lang && lang->is_string()) store->set("lang", *lang);
    store->set("arrBookMe", nlohmann::json::array({false, true}));
    check(store->flush(), "flush failed");
    rt::FileStoreProvider second(directory());
    check(second.open("prefs")->data() == store->data(), "the flushed contents read back differently");
    return 0;
}
