#pragma once
// Shared set-up of the benchmarks: where the libraries are, and a stage-sized surface.
#include <cairo.h>
#include <rt/stage_size.h>

#include <filesystem>
#include <string>

namespace benchutil {

inline std::string demoLibrary() {
    return (std::filesystem::path(__FILE__).parent_path().parent_path() / "tests/data/demo_library.json").string();
}

// The built book when it exists, else the demo scene.
inline std::string libraryForColdStart(std::string& document) {
#ifdef LIBRARY_FILE
    if (std::filesystem::exists(LIBRARY_FILE)) {
        document = "Tarvel";
        return LIBRARY_FILE;
    }
#endif
    document = "Demo";
    return demoLibrary();
}

struct StageSurface {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(rt::STAGE_WIDTH),
                                                          static_cast<int>(rt::STAGE_HEIGHT));
    cairo_t* cr = cairo_create(surface);
    ~StageSurface() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    void clear() {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
};

}  // namespace benchutil
