// Stores as JSON files. A flush writes a temporary file beside the real one, syncs it and
// renames it over the old file, then syncs the directory: a crash at any moment leaves
// either the old or the new contents, never a mix.
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "json_limits.h"
#include "rt/store.h"
#include "store_names.h"

namespace rt {
namespace {

// A store holds a few settings; a file far larger or deeper than that is damage (or hostile),
// and the parsed tree is copied and printed recursively, so its depth must stay small.
constexpr size_t kMaxStoreBytes = 1 << 20;
constexpr int kMaxStoreDepth = 64;

// Anything but a readable file holding a JSON object within those bounds counts as an
// empty store.
nlohmann::json loadObject(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nlohmann::json::object();
    std::string text(kMaxStoreBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<size_t>(in.gcount()));
    if (text.size() > kMaxStoreBytes || detail::findJsonLimitFault(text, kMaxStoreDepth))
        return nlohmann::json::object();
    auto parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object()) return nlohmann::json::object();
    return parsed;
}

// Whether a value is nested deeper than `limit` levels (the store object itself is level 1);
// without recursion, so no value can exhaust the stack here.
bool deeperThan(const nlohmann::json& value, int limit) {
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&value, 1}};
    while (!todo.empty()) {
        auto [v, depth] = todo.back();
        todo.pop_back();
        if (!v->is_structured()) continue;
        if (depth > limit) return true;
        for (const auto& child : *v) todo.push_back({&child, depth + 1});
    }
    return false;
}

// mkdir -p; true when the directory exists afterwards.
bool makeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool writeAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

bool syncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

class FileStore : public Store {
public:
    FileStore(std::string name, std::string dir) : Store(std::move(name)), dir_(std::move(dir)) {
        data_ = loadObject(path());
    }

    bool flush() override {
        // Contents the loader would not take back are not written: the file keeps the last
        // contents it can give back. The depth check also bounds the printer's recursion.
        if (deeperThan(data_, kMaxStoreDepth)) return false;
        // Invalid UTF-8 in a stored text is replaced rather than thrown on.
        std::string bytes = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        if (bytes.size() > kMaxStoreBytes) return false;
        if (!makeDirectories(dir_)) return false;
        std::string tmp = path() + ".tmp-" + std::to_string(::getpid());
        int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) return false;
        bool ok = writeAll(fd, bytes) && ::fsync(fd) == 0;
        ok = (::close(fd) == 0) && ok;
        if (!ok || ::rename(tmp.c_str(), path().c_str()) != 0) {
            ::unlink(tmp.c_str());
            return false;
        }
        return syncDirectory(dir_);
    }

private:
    std::string path() const { return dir_ + "/" + name_ + ".json"; }
    std::string dir_;
};

// The process id a flush's temporary file "<name>.json.tmp-<pid>" carries, or -1.
pid_t temporaryOwner(const std::string& file, std::string& storeName) {
    const std::string mark = ".json.tmp-";
    const size_t at = file.rfind(mark);
    if (at == std::string::npos || at == 0) return -1;
    const std::string digits = file.substr(at + mark.size());
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos) return -1;
    storeName = file.substr(0, at);
    return static_cast<pid_t>(std::stol(digits));
}

// A flush killed between writing its temporary file and renaming it leaves the file behind.
// Its process being gone, nobody will finish it: removed. This process's own file of a store
// not yet open is as stale (a killed run had the same process id), since only an open store
// flushes.
void removeStaleTemporaries(const std::string& dir, const std::string& opening) {
    DIR* d = ::opendir(dir.c_str());
    if (!d) return;
    const pid_t self = ::getpid();
    while (const dirent* e = ::readdir(d)) {
        std::string storeName;
        const pid_t owner = temporaryOwner(e->d_name, storeName);
        if (owner <= 0) continue;
        const bool gone = owner == self ? storeName == opening : ::kill(owner, 0) != 0 && errno == ESRCH;
        if (gone) ::unlinkat(::dirfd(d), e->d_name, 0);
    }
    ::closedir(d);
}

std::string homeDirectory() {
    if (const char* home = std::getenv("HOME"); home && *home) return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return ".";
}

}  // namespace

FileStoreProvider::FileStoreProvider(std::string directory) : dir_(std::move(directory)) {}

std::shared_ptr<Store> FileStoreProvider::open(const std::string& name) {
    if (!detail::usableStoreName(name)) return nullptr;
    if (auto it = open_.find(name); it != open_.end()) return it->second;
    removeStaleTemporaries(dir_, name);
    auto store = std::make_shared<FileStore>(name, dir_);
    open_[name] = store;
    return store;
}

std::string FileStoreProvider::defaultDirectory(const std::string& appFolder) {
    // The XDG rules ignore a relative XDG_DATA_HOME.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return std::string(xdg) + "/" + appFolder;
    return homeDirectory() + "/.local/share/" + appFolder;
}

}  // namespace rt
