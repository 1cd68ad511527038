#pragma once
// Runs a program as a fresh child process (no shell) and returns what it printed on stdout,
// for the benchmarks that measure a whole process: start-up and memory.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace benchutil {

struct ChildResult {
    int status = -1;  // exit status, -1 when it did not start or exit normally
    std::string out;
};

inline ChildResult runChild(const std::vector<std::string>& argv) {
    ChildResult r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (rc == 0) {
        char buf[4096];
        ssize_t n;
        while ((n = read(fds[0], buf, sizeof buf)) > 0) r.out.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (rc != 0) return r;
    int st = 0;
    if (waitpid(pid, &st, 0) == pid && WIFEXITED(st)) r.status = WEXITSTATUS(st);
    return r;
}

// The number after "key=" in a line of key=value pairs, or -1.
inline double field(const std::string& line, const std::string& key) {
    auto at = line.find(key + "=");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + key.size() + 1));
}

// Runs a memory walker as a fresh child and reports the kB figures it printed as MB counters
// (`counters` maps each printed key to its counter's name; counts other than kB go in `plain`).
// False, with the benchmark skipped, when the child fails.
template <class State>
bool reportChildMemory(State& state, const std::vector<std::string>& argv,
                       const std::vector<std::pair<std::string, std::string>>& kbCounters,
                       const std::vector<std::pair<std::string, std::string>>& plain = {}) {
    ChildResult r;
    for (auto _ : state) {
        r = runChild(argv);
        if (r.status != 0) {
            state.SkipWithError("the memory walker failed");
            return false;
        }
    }
    for (const auto& [key, counter] : kbCounters) state.counters[counter] = field(r.out, key) / 1024;
    for (const auto& [key, counter] : plain) state.counters[counter] = field(r.out, key);
    return true;
}

}  // namespace benchutil
