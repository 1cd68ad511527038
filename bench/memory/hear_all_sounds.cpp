// A fresh process that hears every sound of the book once and prints what it holds. It loads
// the book's library, opens the desktop sound on the dummy driver with no disk cache (every
// voice is spoken anew), then for each of the library's sounds in turn makes it, starts it and
// stops it, the way page after page of taps would.
// Prints one line of `key=value` pairs:
//   rss_loaded_kb   resident memory once the library is loaded and the mixer is open
//   rss_heard_kb    resident memory after every sound was heard
//   hwm_kb          the process's peak resident memory
//   sounds          how many sounds were heard
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "backends/sdl_audio.h"
#include "rt/library.h"
#include "status_kb.h"

using benchutil::statusKb;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: hear_all_sounds LIBRARY\n");
        return 2;
    }
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto library = rt::Library::load(argv[1]);
    backends::SdlAudio::Options o;
    o.cacheDir = "-";
    backends::SdlAudio audio(library, o);
    long loaded = statusKb("VmRSS");
    size_t sounds = 0;
    for (auto& [name, sound] : library->sounds()) {
        audio.preload(name);
        audio.stop(audio.play(name));
        audio.update();
        ++sounds;
    }
    std::printf("rss_loaded_kb=%ld rss_heard_kb=%ld hwm_kb=%ld sounds=%zu\n", loaded, statusKb("VmRSS"),
                statusKb("VmHWM"), sounds);
    return 0;
}
