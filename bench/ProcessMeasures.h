#pragma once

#include <ctime>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>

namespace wuxia::bench {

/// The processor time that this thread spends on `work`, in milliseconds. Other programs disturb it far less than
/// they do the wall clock.
inline double cpuMilliseconds(const std::function<void()>& work)
{
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return time.tv_sec * 1e3 + time.tv_nsec / 1e6;
    };
    const double start = now();
    work();
    return now() - start;
}

/// The processor time of the whole process so far, in seconds.
inline double processSeconds()
{
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// A line of /proc/self/status in megabytes, such as "VmRSS:".
inline double statusMegabytes(std::string_view field)
{
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word && word != field;) {
    }
    double kilobytes = 0;
    status >> kilobytes;
    return kilobytes / 1024;
}

} // namespace wuxia::bench
