// A fresh process that walks the whole book the way a child does and prints what it holds.
// It launches the app headless on the real library (recording audio: no sound is made or
// kept, so sound memory is not part of these figures), taps Play, opens the book on its first
// page (the chapter list), then taps Next at the centre of what it shows until the last page,
// letting each page settle (100 ms) and drawing it with the real renderer into a 750 x 1334
// image surface.
// Prints one line of `key=value` pairs:
//   rss_loaded_kb   resident memory once the library is loaded, before the app starts
//   rss_walked_kb   resident memory after the walk, with the last page on stage
//   hwm_kb          the process's peak resident memory
//   rss_without_renderer_kb  resident memory once the renderer (with its caches) is gone and
//                   the allocator has returned its free memory: the library, the app's tree
//                   and the fonts
//   pages           the page the walk ended on
#include <cairo.h>
#include <malloc.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "app/register_classes.h"
#include "backends/renderer.h"
#include "rt/rt.h"
#include "rt/testing/harness.h"
#include "status_kb.h"

using benchutil::statusKb;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: walk_all_pages LIBRARY\n");
        return 2;
    }
    std::shared_ptr<rt::Library> library;
    try {
        library = rt::Library::load(argv[1]);
    } catch (const rt::LibraryError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    app::registerClasses(library->classes());
    const long loaded = statusKb("VmRSS");

    rt::testing::HarnessOptions options;
    options.library = library;
    options.registerClasses = &app::registerClasses;
    rt::testing::Harness h(options);
    auto rendererOwner = std::make_unique<backends::Renderer>();
    backends::Renderer& renderer = *rendererOwner;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
    cairo_t* cr = cairo_create(surface);
    auto draw = [&] {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        renderer.draw(cr, h.stage());
        cairo_surface_flush(surface);
        h.stage().clearDirty();
    };

    h.start("Tarvel");
    h.advanceMs(200);
    draw();
    if (!h.tap("btnPlay")) {
        std::fprintf(stderr, "walk: no Play button on the title screen\n");
        return 1;
    }
    h.advanceMs(300);
    h.tap("mcSelectionForChildren.mcSelection2");  // the chapter list, with Next and Previous on
    h.advanceMs(100);
    draw();
    auto* con = h.findAs<rt::Clip>("mcCon");
    if (!con) {
        std::fprintf(stderr, "walk: no page container on the book screen\n");
        return 1;
    }
    for (int turn = 0; turn < 400 && con->currentFrame() < con->totalFrames(); ++turn) {
        rt::DisplayObject* next = h.find("btnNext");
        if (!next || !next->visible()) break;
        h.tap(h.centreOf(*next));
        h.advanceMs(100);
        draw();
    }
    const int page = con->currentFrame();
    const long walked = statusKb("VmRSS"), peak = statusKb("VmHWM");
    // What the renderer's caches held: the memory left once they and the free heap are returned.
    rendererOwner.reset();
    malloc_trim(0);
    std::printf("rss_loaded_kb=%ld rss_walked_kb=%ld hwm_kb=%ld rss_without_renderer_kb=%ld pages=%d\n", loaded, walked,
                peak, statusKb("VmRSS"), page);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
    return 0;
}
