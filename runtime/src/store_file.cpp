// Stores as JSON files. A flush writes a temporary file beside the real one, syncs it and
// renames it over the old file, then syncs the directory: a crash at any moment leaves
// either the old or the new contents, never a mix.
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "rt/store.h"
#include "store_names.h"

namespace rt {
namespace {

// Anything but a readable file holding a JSON object counts as an empty store.
nlohmann::json loadObject(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nlohmann::json::object();
    std::stringstream text;
    text << in.rdbuf();
    auto parsed = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
    return parsed.is_object() ? parsed : nlohmann::json::object();
}

// mkdir -p; true when the directory exists afterwards.
bool makeDirectories(const std::string& dir) {
    if (dir.empty()) return false;
    for (size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        std::string part = dir.substr(0, pos);
        if (::mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st{};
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
        if (!makeDirectories(dir_)) return false;
        // Invalid UTF-8 in a stored text is replaced rather than thrown on.
        std::string bytes = data_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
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
