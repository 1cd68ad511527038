#pragma once
// Shared by the tests that start the real binary: run a shell command line, read what it
// wrote, and look at the screenshot it saved.
#include <cairo.h>

#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace betest {

// Whether a command-line tool is on the PATH.
inline bool have(const char* tool) {
    return std::system(("command -v " + std::string(tool) + " >/dev/null 2>&1").c_str()) == 0;
}

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The exit status of a shell command line, or -1 when it did not exit normally.
inline int run(const std::string& cmd) {
    int st = std::system(cmd.c_str());
    return WIFEXITED(st) ? WEXITSTATUS(st) : -1;
}

inline std::string quote(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A saved screenshot's size and the colours of every third pixel each way: a drawn screen
// has many, a blank or one-colour picture one.
struct PngSummary {
    bool loaded = false;
    int width = 0, height = 0;
    std::set<uint32_t> colours;
};

inline PngSummary summarisePng(const std::filesystem::path& png) {
    PngSummary s;
    cairo_surface_t* img = cairo_image_surface_create_from_png(png.c_str());
    if (cairo_surface_status(img) == CAIRO_STATUS_SUCCESS) {
        s.loaded = true;
        s.width = cairo_image_surface_get_width(img);
        s.height = cairo_image_surface_get_height(img);
        const unsigned char* data = cairo_image_surface_get_data(img);
        const int stride = cairo_image_surface_get_stride(img);
        for (int y = 0; y < s.height; y += 3)
            for (int x = 0; x < s.width; x += 3)
                s.colours.insert(reinterpret_cast<const uint32_t*>(data + y * stride)[x]);
    }
    cairo_surface_destroy(img);
    return s;
}

}  // namespace betest
