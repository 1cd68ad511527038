#pragma once
// Reads what a process has used from /proc: CPU time of all its threads, their context
// switches (each one a wake-up of a thread), and its resident memory.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace benchutil {

struct ProcessSample {
    double cpuSeconds = 0;   // user + system, all threads, in clock ticks (10 ms steps)
    double runSeconds = 0;   // time on a CPU from the scheduler, in nanoseconds, threads alive now
    uint64_t switches = 0;   // voluntary + involuntary, summed over the threads alive now
};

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
            if (i == 15) { stime = std::stoull(field); break; }
        }
        s.cpuSeconds = static_cast<double>(utime + stime) / hz;
    }
    std::error_code ec;
    for (auto& task : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ec)) {
        std::ifstream sched(task.path() / "schedstat");
        unsigned long long ns = 0;
        if (sched >> ns) s.runSeconds += static_cast<double>(ns) * 1e-9;
        std::ifstream status(task.path() / "status");
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 || line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                s.switches += std::stoull(line.substr(line.find(':') + 1));
        }
    }
    return s;
}

// A "Vm...:" line of /proc/self/status in megabytes (VmRSS: resident now; VmHWM: its peak).
inline double selfMemoryMb(const std::string& key) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}

}  // namespace benchutil
