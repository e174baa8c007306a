#pragma once

#include <ctime>
#include <functional>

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

} // namespace wuxia::bench
