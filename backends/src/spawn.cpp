/*
 * Starts programs without waiting for them and collects their exit status later, so ended ones do
 * not linger as zombies. spawnDetached records each pid in a list guarded by the mutex, and
 * reapChildren polls that list without blocking.
 */
#include "backends/spawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <mutex>

extern char** environ;

namespace backends {

namespace {
std::mutex mutex;
std::vector<pid_t>& children() {
    static std::vector<pid_t> pids;
    return pids;
}
}  // namespace

void reapChildren() {
    std::lock_guard<std::mutex> lock(mutex);
    auto& pids = children();
    pids.erase(std::remove_if(pids.begin(), pids.end(),
                              [](pid_t p) {
                                  int status;
                                  pid_t r = waitpid(p, &status, WNOHANG);
                                  return r == p || r < 0;  // ended, or not ours to wait for any more
                              }),
               pids.end());
}

// Counts recorded pids, so a child that has ended still counts until the next reapChildren.
size_t runningChildren() {
    std::lock_guard<std::mutex> lock(mutex);
    return children().size();
}

bool spawnDetached(const std::vector<std::string>& argv) {
    // Must run before the lock below: reapChildren takes the same non-recursive mutex.
    reapChildren();
    if (argv.empty()) return false;
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    std::lock_guard<std::mutex> lock(mutex);
    children().push_back(pid);
    return true;
}

}  // namespace backends
