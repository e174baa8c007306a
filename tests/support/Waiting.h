#pragma once

#include <chrono>
#include <thread>

namespace wuxia::test {

/// Asks again and again, in real time, until another thread has made the condition true. False after a patience that
/// only a failing test uses up.
bool eventually(auto&& condition, std::chrono::seconds patience = std::chrono::seconds(30))
{
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

} // namespace wuxia::test
