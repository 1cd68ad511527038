// Named stores: sharing, durability across a relaunch, tolerance of damaged files, and
// crash safety of the file flush.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>
#include <thread>

#include "rt/store.h"

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A fresh directory under the system temp dir, removed afterwards.
class TempDir {
public:
    explicit TempDir(std::string parent = "") {
        if (parent.empty()) parent = fs::temp_directory_path().string();
        std::string tmpl = parent + "/rt-store-XXXXXX";
        path_ = ::mkdtemp(tmpl.data());
    }
    ~TempDir() {
        std::error_code ec;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}  // namespace

TEST(FileStore, EveryOpeningOfANameSharesOneObject) {
    TempDir dir;
    rt::FileStoreProvider stores(dir.path());
    auto a = stores.open("prefs");
    auto b = stores.open("prefs");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    a->set("lang", "en");
    EXPECT_EQ(*b->get("lang"), "en");
    EXPECT_NE(stores.open("other"), a);
}

TEST(FileStore, FlushedContentsReachTheNextLaunch) {
    TempDir dir;
    std::string where = dir.path() + "/not/yet/there";  // created by the first flush
    {
        rt::FileStoreProvider stores(where);
        auto s = stores.open("prefs");
        s->set("lang", "hi");
        s->set("arrBookMe", json::array({false, true, false}));
        s->set("bad", std::string("\xff\xfe"));  // invalid UTF-8 must not make the flush throw
        ASSERT_TRUE(s->flush());
        s->set("unflushed", 1);
    }
    rt::FileStoreProvider next(where);
    auto s = next.open("prefs");
    EXPECT_EQ(*s->get("lang"), "hi");
    EXPECT_EQ(*s->get("arrBookMe"), json::array({false, true, false}));
    EXPECT_FALSE(s->has("unflushed"));
    EXPECT_TRUE(fs::exists(where + "/prefs.json"));
}

TEST(FileStore, DamagedFilesLoadAsEmpty) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"truncated", R"({"lang": "en", "arrBookMe": [true, fa)"},
        {"malformed", "lang=en"},
        {"empty file", ""},
        {"array", R"(["lang", "en"])"},
        {"string", R"("lang")"},
        {"number", "42"},
        {"null", "null"},
        {"binary", std::string("\0\x01\x02\xff", 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir.path() + "/prefs.json", c.bytes);
        rt::FileStoreProvider stores(dir.path());
        std::shared_ptr<rt::Store> s;
        ASSERT_NO_THROW(s = stores.open("prefs"));
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->data().is_object());
        EXPECT_TRUE(s->data().empty());
        // And the store is usable: a flush replaces the damaged file.
        s->set("lang", "ur");
        EXPECT_TRUE(s->flush());
        EXPECT_EQ(json::parse(readFile(dir.path() + "/prefs.json")), json({{"lang", "ur"}}));
    }
}

TEST(FileStore, UnreadableFileLoadsAsEmpty) {
    TempDir dir;
    fs::create_directory(dir.path() + "/prefs.json");  // a directory where the file should be
    rt::FileStoreProvider stores(dir.path());
    auto s = stores.open("prefs");
    ASSERT_TRUE(s);
    EXPECT_TRUE(s->data().empty());
    s->set("lang", "en");
    EXPECT_FALSE(s->flush());
}

TEST(FileStore, NamesThatCouldLeaveTheDirectoryAreRefused) {
    TempDir dir;
    rt::FileStoreProvider stores(dir.path());
    for (std::string bad : {std::string(""), std::string("a/b"), std::string("/etc/x"), std::string(".."),
                            std::string("x..y"), std::string("a\0b", 3)}) {
        EXPECT_EQ(stores.open(bad), nullptr) << "name: " << bad;
    }
    EXPECT_NE(stores.open("so.Bookmark-1"), nullptr);
    rt::MemoryStoreProvider memory;
    EXPECT_EQ(memory.open("a/b"), nullptr);
    EXPECT_EQ(memory.open(""), nullptr);
}

TEST(FileStore, FailedFlushReportsFalseAndKeepsTheOldFile) {
    TempDir dir;
    rt::FileStoreProvider stores(dir.path());
    auto s = stores.open("prefs");
    s->set("lang", "en");
    ASSERT_TRUE(s->flush());
    const std::string old = readFile(dir.path() + "/prefs.json");
    s->set("lang", "hi");

    if (::geteuid() != 0) {  // permission bits do not stop root
        fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
        EXPECT_FALSE(s->flush());
        fs::permissions(dir.path(), fs::perms::owner_all);
        EXPECT_EQ(readFile(dir.path() + "/prefs.json"), old);
    }

    // The temporary file cannot be made: a directory holds its name.
    const std::string tmp = dir.path() + "/prefs.json.tmp-" + std::to_string(::getpid());
    fs::create_directories(tmp + "/x");
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(readFile(dir.path() + "/prefs.json"), old);
    fs::remove_all(tmp);
    EXPECT_TRUE(s->flush());

    // The directory cannot be created: a plain file is in the way.
    writeFile(dir.path() + "/blocker", "x");
    rt::FileStoreProvider blocked(dir.path() + "/blocker/sub");
    auto b = blocked.open("prefs");
    b->set("k", 1);
    EXPECT_FALSE(b->flush());
}

// A process killed at any moment during a flush leaves a file holding the old or the new
// contents. The child flushes two large, different contents in turn until it is killed at a
// random moment of its flush cycle.
TEST(FileStore, KillDuringFlushLeavesOldOrNewContents) {
    // On a memory file system fsync costs nothing, so a kill lands in the writing itself far
    // more often; the property under test is the same.
    TempDir dir(fs::is_directory("/dev/shm") ? "/dev/shm" : "");
    json a = json::object(), b = json::object();
    for (int i = 0; i < 16; ++i) {
        a["key" + std::to_string(i)] = std::string(16000, 'a');
        b["key" + std::to_string(i)] = std::string(16000 + i, 'b');
    }
    rt::FileStoreProvider stores(dir.path());
    auto s = stores.open("prefs");
    s->set("all", a);
    auto t0 = std::chrono::steady_clock::now();
    ASSERT_TRUE(s->flush());
    const auto cycle = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - t0);

    std::mt19937 rng(12345);
    std::uniform_int_distribution<long> waitUs(0, 3 * cycle.count() + 200);
    for (int round = 0; round < 40; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rt::FileStoreProvider own(dir.path());
            auto mine = own.open("prefs");
            char go = 1;
            (void)!::write(ready[1], &go, 1);
            for (int n = 0;; ++n) {
                mine->set("all", (n % 2) ? a : b);
                mine->flush();
            }
        }
        ::close(ready[1]);
        char go;
        ASSERT_EQ(::read(ready[0], &go, 1), 1);
        ::close(ready[0]);
        std::this_thread::sleep_for(std::chrono::microseconds(waitUs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));

        rt::FileStoreProvider after(dir.path());
        const json* got = after.open("prefs")->get("all");
        ASSERT_TRUE(got && (*got == a || *got == b)) << "round " << round << ": neither old nor new contents";
        // The killed flush's temporary file does not outlive the next opening.
        for (const auto& e : fs::directory_iterator(dir.path()))
            ASSERT_EQ(e.path().filename(), "prefs.json") << "round " << round << ": left behind";
    }
}

namespace {

// The id of a process that has exited and been reaped.
pid_t deadProcessId() {
    pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

}  // namespace

TEST(FileStore, OpeningRemovesTemporaryFilesOfGoneProcesses) {
    TempDir dir;
    const std::string dead = std::to_string(deadProcessId());
    const std::string self = std::to_string(::getpid());
    const std::string alive = std::to_string(::getppid());
    for (const std::string f :
         {"prefs.json.tmp-" + dead, "other.json.tmp-" + dead, "prefs.json.tmp-" + self, "prefs.json.tmp-" + alive,
          "other.json.tmp-" + self, "notes.tmp-" + dead, "prefs.json.tmp-x" + dead})
        writeFile(dir.path() + "/" + f, "{}");
    rt::FileStoreProvider stores(dir.path());
    ASSERT_TRUE(stores.open("prefs"));
    std::set<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.path())) left.insert(e.path().filename().string());
    // A living process may still rename its file into place; this process's own file of a
    // store not yet open is from a killed run that had the same id. Other files are not ours.
    EXPECT_EQ(left, (std::set<std::string>{"prefs.json.tmp-" + alive, "other.json.tmp-" + self, "notes.tmp-" + dead,
                                           "prefs.json.tmp-x" + dead}));
}

// However large or deep the file, loading it neither crashes nor takes it in: a store holds
// a few settings.
TEST(FileStore, HugeOrDeepFilesLoadAsEmpty) {
    auto deep = [](int levels) {
        return R"({"x":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']') + "}";
    };
    const std::string big = R"({"lang":"en","pad":")" + std::string(1 << 20, 'a') + "\"}";
    struct Case {
        const char* what;
        std::string bytes;
        bool empty;
    };
    const Case cases[] = {
        {"200,000 levels", deep(200000), true},
        {"65 levels", deep(65), true},
        {"64 levels", deep(64), false},
        {"over 1 MiB", big, true},
        {"number beyond a double", R"({"lang":"en","n":1e999})", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        writeFile(dir.path() + "/prefs.json", c.bytes);
        rt::FileStoreProvider stores(dir.path());
        auto s = stores.open("prefs");
        ASSERT_TRUE(s);
        EXPECT_TRUE(s->data().is_object());
        EXPECT_EQ(s->data().empty(), c.empty);
        if (!c.empty) EXPECT_EQ(s->data(), json::parse(c.bytes));
        EXPECT_TRUE(s->flush());
    }
}

// What a flush writes must load again; contents the loader would take as empty are refused
// and the file keeps the last contents it can give back.
TEST(FileStore, FlushRefusesContentsTheLoaderCouldNotTakeBack) {
    // Built by moves: copying or printing a very deep value would itself recurse per level.
    auto value = [](int levels, size_t textBytes) {
        json v = std::string(textBytes, 'a');
        for (int i = 0; i < levels; ++i) {
            json outer = json::array();
            outer.push_back(std::move(v));
            v = std::move(outer);
        }
        return v;
    };
    struct Case {
        const char* what;
        int levels;
        size_t textBytes;
        bool written;
    };
    const Case cases[] = {
        {"64 levels with the store", 63, 1, true},
        {"65 levels with the store", 64, 1, false},
        {"200,000 levels", 200000, 1, false},
        {"1 MiB of text", 0, 1 << 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        rt::FileStoreProvider stores(dir.path());
        auto s = stores.open("prefs");
        s->set("lang", "en");
        ASSERT_TRUE(s->flush());
        s->set("x", value(c.levels, c.textBytes));
        EXPECT_EQ(s->flush(), c.written);
        rt::FileStoreProvider next(dir.path());
        json expected = {{"lang", "en"}};
        if (c.written) expected["x"] = value(c.levels, c.textBytes);
        EXPECT_TRUE(next.open("prefs")->data() == expected);
    }
}

TEST(MemoryStore, RestartKeepsOnlyWhatWasFlushed) {
    rt::MemoryStoreProvider stores;
    auto s = stores.open("prefs");
    EXPECT_EQ(stores.open("prefs"), s);
    EXPECT_TRUE(stores.flushed("prefs").is_null());
    s->set("lang", "en");
    ASSERT_TRUE(s->flush());
    s->set("lang", "hi");  // not flushed
    EXPECT_EQ(stores.flushed("prefs"), json({{"lang", "en"}}));

    stores.restart();
    auto next = stores.open("prefs");
    EXPECT_NE(next, s);
    EXPECT_EQ(*next->get("lang"), "en");
}

TEST(MemoryStore, FailingFlushKeepsTheLastFlushedContents) {
    rt::MemoryStoreProvider stores;
    auto s = stores.open("prefs");
    s->set("lang", "en");
    ASSERT_TRUE(s->flush());
    stores.setFailFlush(true);
    s->set("lang", "hi");
    EXPECT_FALSE(s->flush());
    EXPECT_EQ(stores.flushed("prefs"), json({{"lang", "en"}}));
    stores.setFailFlush(false);
    EXPECT_TRUE(s->flush());
    EXPECT_EQ(stores.flushed("prefs"), json({{"lang", "hi"}}));
}

TEST(MemoryStore, StoreOutlivingItsProviderFailsToFlush) {
    std::shared_ptr<rt::Store> s;
    {
        rt::MemoryStoreProvider stores;
        s = stores.open("prefs");
    }
    s->set("lang", "en");
    EXPECT_FALSE(s->flush());
}

TEST(StoreDirectory, FollowsXdgDataHomeElseHome) {
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";

    ::setenv("XDG_DATA_HOME", "/data/home", 1);
    ::setenv("HOME", "/home/kid", 1);
    EXPECT_EQ(rt::FileStoreProvider::defaultDirectory("tovrika"), "/data/home/tovrika");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(rt::FileStoreProvider::defaultDirectory("tovrika"), "/home/kid/.local/share/tovrika");
    ::setenv("XDG_DATA_HOME", "relative/dir", 1);  // ignored, as the XDG rules say
    EXPECT_EQ(rt::FileStoreProvider::defaultDirectory("tovrika"), "/home/kid/.local/share/tovrika");

    if (oldXdg)
        ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    if (oldHome)
        ::setenv("HOME", savedHome.c_str(), 1);
    else
        ::unsetenv("HOME");
}
