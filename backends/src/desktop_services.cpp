/*
 * Supplies the desktop side of the runtime's services, which makeDesktopServices bundles into one
 * rt::Services. Web and mail addresses go to an opener program in a detached process, the launch
 * count lives in a key-value store, and sharing uses the clipboard plus a PNG file. Screen saver
 * control and the clipboard go through SDL.
 */
#include "backends/desktop_services.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>

#include <SDL.h>

#include "backends/snapshot.h"
#include "backends/spawn.h"

namespace backends {

namespace fs = std::filesystem;

bool DesktopBrowser::open(const std::string& url) {
    // An address that fails the check returns false before any process is started.
    if (!isWebAddress(url)) return false;
    return spawnDetached({opener_, url});
}

// This is a switch and not a count: one call with false lets the screen saver run again, however
// many calls with true came before.
void DesktopAppControl::keepAwake(bool on) {
    if (on)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void DesktopRating::recordLaunch() {
    auto store = stores_ ? stores_->open("rating") : nullptr;
    if (!store) return;
    const int n = launches();
    // The count stays at the largest int, where adding one would overflow. A damaged entry reads
    // as 0, so the next launch stores 1.
    store->set("launches", n < std::numeric_limits<int>::max() ? n + 1 : n);
    store->flush();
}

int DesktopRating::launches() const {
    auto store = stores_ ? stores_->open("rating") : nullptr;
    const nlohmann::json* n = store ? store->get("launches") : nullptr;
    // A missing store, a missing entry, text or a fraction such as 2.5 all count as no launches.
    if (!n || !n->is_number_integer()) return 0;
    // The file may have been edited or damaged: a count below zero reads as none, one beyond
    // the int range as the largest.
    if (n->is_number_unsigned())
        return static_cast<int>(std::min<uint64_t>(n->get<uint64_t>(), std::numeric_limits<int>::max()));
    // Only signed values get here. The unsigned case has to be handled first: a value above the
    // int64 range would turn negative in this conversion and read as 0.
    return static_cast<int>(std::clamp<int64_t>(n->get<int64_t>(), 0, std::numeric_limits<int>::max()));
}

// Takes the first that applies: a non-empty XDG_PICTURES_DIR, an existing Pictures folder under
// HOME, then the data directory. The error code keeps a failing lookup from throwing.
std::string DesktopShare::pictureDir() const {
    if (const char* p = std::getenv("XDG_PICTURES_DIR"); p && *p) return p;
    std::error_code ec;
    if (const char* h = std::getenv("HOME"); h && *h && fs::is_directory(fs::path(h) / "Pictures", ec))
        return (fs::path(h) / "Pictures").string();
    return dataDir_;
}

// The clipboard and the picture are handled independently: a clipboard failure does not stop the
// saving, but either failure makes the result false. With nothing to share the result is true.
bool DesktopShare::share(const std::string& text, const rt::BitmapPtr& image, const std::string& link) {
    bool ok = true;
    std::string clip = text;
    // Text and link go on separate lines; a link alone gets no leading newline.
    if (!link.empty()) clip += (clip.empty() ? "" : "\n") + link;
    if (!clip.empty()) ok = SDL_SetClipboardText(clip.c_str()) == 0;
    if (image && !image->empty()) {
        std::string dir = pictureDir();
        std::error_code ec;
        fs::create_directories(dir, ec);
        // Named by the second, with a number added when that name is taken: a second share
        // within the same second must not overwrite the picture of the first.
        const long long now = static_cast<long long>(std::time(nullptr));
        std::string path;
        // If the second is 1000, the names tried end in -1000.png, then -1000-2.png, up to
        // -1000-100.png. If all are taken, path stays empty and the share reports failure.
        for (int n = 1; n <= 100 && path.empty(); ++n) {
            char name[64];
            if (n == 1)
                std::snprintf(name, sizeof name, "tovrika-%lld.png", now);
            else
                std::snprintf(name, sizeof name, "tovrika-%lld-%d.png", now, n);
            fs::path candidate = fs::path(dir) / name;
            if (!fs::exists(candidate, ec)) path = candidate.string();
        }
        // lastSaved_ changes only on success, so after a failure it still names the earlier
        // picture.
        if (!path.empty() && savePng(*image, path))
            lastSaved_ = path;
        else
            ok = false;
    }
    return ok;
}

bool DesktopMail::compose(const std::string& subject, const std::string& body, const std::vector<std::string>& to) {
    return spawnDetached({opener_, mailtoAddress(subject, body, to)});
}

void StderrTrace::line(const std::string& text) {
    std::fprintf(stderr, "%s\n", text.c_str());
    std::fflush(stderr);
}

rt::Services makeDesktopServices(const DesktopServiceOptions& o) {
    rt::Services s;
    s.browser = std::make_shared<DesktopBrowser>();
    s.app = std::make_shared<DesktopAppControl>(o.onExit);
    s.native = std::make_shared<NoNativeCore>();
    s.rating = std::make_shared<DesktopRating>(o.stores);
    s.share = std::make_shared<DesktopShare>(o.dataDir);
    s.mail = std::make_shared<DesktopMail>();
    s.trace = std::make_shared<StderrTrace>();
    s.snapshot = std::make_shared<CairoSnapshotter>();
    s.platform = o.platform;
    return s;
}

}  // namespace backends
