// Entry point: loads the symbol library, wires the app's classes to the runtime with the
// desktop backends (window, drawing, sound, speech, services) and runs the loop.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "app/register_classes.h"
#include "app/shell/library_facts.h"
#include "backends/desktop_services.h"
#include "backends/prepare_fonts.h"
#include "backends/sdl_audio.h"
#include "backends/window.h"
#include "rt/rt.h"

#ifndef TOVRIKA_LIBRARY
#define TOVRIKA_LIBRARY "assets/library.json"
#endif

namespace {

namespace fs = std::filesystem;

struct Options {
    std::string platform = "Android";
    std::string library;  // empty: looked up by findLibrary
    std::string document = "Tarvel";
    std::string screenshot;
    double after = -1;
    double quitAfter = -1;
    int quitAfterDraws = -1;
    bool traceInput = false;
};

void usage() {
    std::fprintf(stderr,
                 "usage: tovrika [--platform iOS|Android] [--library PATH] [--document NAME]\n"
                 "               [--screenshot PATH --after MS] [--quit-after MS] [--quit-after-draws N]\n"
                 "               [--trace-input]\n");
}

bool parseNumber(const char* s, double& out) {
    char* end = nullptr;
    double v = std::strtod(s, &end);
    if (!end || *end || v < 0) return false;
    out = v;
    return true;
}

// Returns false (after a message) on a bad command line.
bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        const char* v = nullptr;
        if (a == "--trace-input") {
            o.traceInput = true;
        } else if (a == "--platform" && (v = value())) {
            o.platform = v;
            if (o.platform != "iOS" && o.platform != "Android") return false;
        } else if (a == "--library" && (v = value())) {
            o.library = v;
        } else if (a == "--document" && (v = value())) {
            o.document = v;
        } else if (a == "--screenshot" && (v = value())) {
            o.screenshot = v;
        } else if (a == "--after" && (v = value())) {
            if (!parseNumber(v, o.after)) return false;
        } else if (a == "--quit-after" && (v = value())) {
            if (!parseNumber(v, o.quitAfter)) return false;
        } else if (a == "--quit-after-draws" && (v = value())) {
            double n = 0;
            if (!parseNumber(v, n) || n > 1e6 || n != std::floor(n)) return false;
            o.quitAfterDraws = static_cast<int>(n);
        } else {
            return false;
        }
    }
    if (!o.screenshot.empty() && o.after < 0) o.after = 0;
    return true;
}

// Traces every click with the instance path of its target, so a test can see what a click hit.
// A touch tap and its click come from one release; the first of them that arrives is traced
// (the tap's handler may take the target off the stage before the click is sent).
class InputTracer : public rt::Object {
public:
    explicit InputTracer(rt::Runtime& rt) : rt_(rt) {}
    void attach() {
        for (const char* type : {rt::events::TOUCH_TAP, rt::events::CLICK}) {
            rt_.stage().on(type, this, &InputTracer::onCapture, true);
            rt_.stage().on(type, this, &InputTracer::onStage, false);
        }
    }

private:
    void onCapture(rt::PointerEvent& e) { report(e); }
    void onStage(rt::PointerEvent& e) {
        if (e.target() == &rt_.stage()) report(e);  // descendants were reported while capturing
    }
    void report(rt::PointerEvent& e) {
        if (rt_.now() == lastMs_ && e.stageX() == lastX_ && e.stageY() == lastY_) return;
        lastMs_ = rt_.now();
        lastX_ = e.stageX();
        lastY_ = e.stageY();
        std::string path;
        for (rt::DisplayObject* o = e.target(); o && o != &rt_.stage(); o = o->parent())
            path = (o->name().empty() ? std::string("*") : o->name()) + (path.empty() ? "" : "." + path);
        char at[64];
        std::snprintf(at, sizeof at, " at %.0f,%.0f", e.stageX(), e.stageY());
        rt_.trace("input: click " + (path.empty() ? std::string("stage") : path) + at);
    }
    rt::Runtime& rt_;
    double lastMs_ = -1, lastX_ = 0, lastY_ = 0;
};

bool isFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Where the library is: --library, else $TOVRIKA_LIBRARY (both taken as given, so a wrong one
// is reported rather than passed over), else the installed copy beside the binary
// (<prefix>/bin/../share/tovrika), else the build tree's. Empty, after a message, when none is there.
std::string findLibrary(const std::string& given) {
    if (!given.empty()) return given;
    if (const char* env = std::getenv("TOVRIKA_LIBRARY"); env && *env) return env;
    std::vector<fs::path> tried;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        fs::path installed = exe.parent_path().parent_path() / "share" / "tovrika" / "library.json";
        if (isFile(installed)) return installed.string();
        tried.push_back(installed.lexically_normal());
    }
    fs::path built = TOVRIKA_LIBRARY;
    if (isFile(built)) return built.string();
    tried.push_back(built);
    std::fprintf(stderr, "tovrika: cannot find the symbol library (library.json). Looked in:\n");
    for (const auto& p : tried) std::fprintf(stderr, "  %s\n", p.c_str());
    std::fprintf(stderr, "Pass --library PATH or set TOVRIKA_LIBRARY.\n");
    return {};
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parse(argc, argv, opt)) {
        usage();
        return 2;
    }
    opt.library = findLibrary(opt.library);
    if (opt.library.empty()) return 1;
    std::shared_ptr<rt::Library> library;
    try {
        // The library loads on a worker while this thread readies the fonts the first frame
        // draws with; neither waits for the other.
        auto loading = std::async(std::launch::async, [path = opt.library] { return rt::Library::load(path); });
        backends::prepareFonts();
        library = loading.get();
        app::checkLibraryFacts(*library);
    } catch (const rt::LibraryError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    app::registerClasses(library->classes());

    auto stores = std::make_shared<rt::FileStoreProvider>(rt::FileStoreProvider::defaultDirectory("tovrika"));
    rt::Runtime* running = nullptr;
    backends::DesktopServiceOptions so;
    so.stores = stores;
    so.dataDir = stores->directory();
    so.onExit = [&running] {
        if (running) running->requestQuit();
    };
    so.platform = opt.platform;

    rt::RuntimeConfig config;
    config.library = library;
    config.audio = std::make_shared<backends::SdlAudio>(library);
    config.stores = stores;
    config.services = backends::makeDesktopServices(so);
    rt::Runtime runtime(std::move(config));
    running = &runtime;

    backends::DesktopWindow window(runtime);
    auto tracer = std::make_shared<InputTracer>(runtime);
    if (opt.traceInput) tracer->attach();
    // The document is authored art with a class linked to it; a library without that symbol
    // is the wrong library, not a reason to start an empty screen.
    if (!library->symbolForClass(opt.document)) {
        std::fprintf(stderr, "no document class \"%s\" in %s\n", opt.document.c_str(), opt.library.c_str());
        return 1;
    }
    try {
        if (!runtime.startDocument(opt.document)) {
            std::fprintf(stderr, "no document class \"%s\" in %s\n", opt.document.c_str(), opt.library.c_str());
            return 1;
        }
        // The document's first frame only sets up (input mode, the device kept awake) and its
        // timeline plays on to the title screen. Both ticks run before the loop draws, so the
        // first frame drawn shows the title rather than an empty stage one tick early.
        runtime.advanceFrames(1);
        if (auto* doc = dynamic_cast<rt::Clip*>(runtime.document());
            doc && doc->currentFrame() == 1 && doc->isPlaying())
            runtime.advanceFrames(1);
    } catch (const rt::LibraryError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    backends::LoopOptions loop;
    loop.screenshotPath = opt.screenshot;
    loop.screenshotAfterMs = opt.screenshot.empty() ? -1 : opt.after;
    loop.quitAfterMs = opt.quitAfter;
    loop.quitAfterDraws = opt.quitAfterDraws;
    int status = window.run(loop);
    if (opt.quitAfterDraws >= 0) {
        // For start-up timing from outside: the moment the frames were drawn, on the clock every
        // process shares, before the teardown.
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        std::printf("drawn_at_monotonic_ns=%lld\n", static_cast<long long>(ts.tv_sec) * 1000000000LL + ts.tv_nsec);
        std::fflush(stdout);
    }
    return status;
}
