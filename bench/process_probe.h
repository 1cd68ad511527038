#pragma once
// Reads what a process has used from /proc: CPU time of all its threads and their context
// switches (each one a wake-up of a thread).
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace benchutil {

struct ProcessSample {
    double cpuSeconds = 0;  // user + system, all threads (those ended too), in 10 ms clock ticks
    struct Thread {
        double runSeconds = 0;  // time on a CPU, from the scheduler's nanosecond count
        uint64_t switches = 0;  // voluntary + involuntary context switches: its wake-ups
    };
    std::map<std::string, Thread> threads;  // by thread id, the threads alive at the sample
};

// What the threads did between two samples: those alive at the second, from the first sample
// or from their start.
struct ProcessDelta {
    double runSeconds = 0;
    uint64_t switches = 0;
};
inline ProcessDelta between(const ProcessSample& a, const ProcessSample& b) {
    ProcessDelta d;
    for (auto& [tid, t] : b.threads) {
        auto was = a.threads.find(tid);
        d.runSeconds += t.runSeconds - (was == a.threads.end() ? 0 : was->second.runSeconds);
        d.switches += t.switches - (was == a.threads.end() ? 0 : was->second.switches);
    }
    return d;
}

inline ProcessSample sampleProcess(pid_t pid) {
    ProcessSample s;
    const double hz = static_cast<double>(sysconf(_SC_CLK_TCK));
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (std::getline(stat, line)) {
        // Fields after the command name, which is in parentheses and may hold spaces.
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        unsigned long long utime = 0, stime = 0;
        for (int i = 3; rest >> field; ++i) {
            if (i == 14) utime = std::stoull(field);
            if (i == 15) {
                stime = std::stoull(field);
                break;
            }
        }
        s.cpuSeconds = static_cast<double>(utime + stime) / hz;
    }
    std::error_code ec;
    for (auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        ProcessSample::Thread& t = s.threads[task.path().filename().string()];
        std::ifstream sched(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (sched >> ns) t.runSeconds = static_cast<double>(ns) * 1e-9;
        std::ifstream status(task.path() / "status");
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                t.switches += std::stoull(line.substr(line.find(':') + 1));
        }
    }
    return s;
}

}  // namespace benchutil
