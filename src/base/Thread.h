#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace wuxia {

/// Recursive, so that code which holds it may call code that takes it too.
using Mutex = std::recursive_mutex;

/// A scoped lock that counts how often it holds its mutex, and gives up at its end as often as it still holds it.
class MutexHandle {
public:
    explicit MutexHandle(Mutex& mutex, bool lockNow = true);
    MutexHandle(const MutexHandle&) = delete;
    MutexHandle& operator=(const MutexHandle&) = delete;
    ~MutexHandle();

    /// Takes the mutex once more.
    void Acquire();
    /// Gives up one of the holds, if the handle has any.
    void Release();

private:
    int m_count = 0;
    Mutex& m_mutex;
};

/// A worker that repeats RepetitionRun() until that returns false or the worker is stopped. It can be started again.
/// A derived class calls StopThread() in its own destructor, since the thread uses its members.
class CServiceThread {
public:
    virtual ~CServiceThread();

    /// Waits for OnThreadStratEvent() and returns its result; false when already running.
    bool StartThread();
    /// Returns whether it was running. The thread has ended afterwards, unless it is the caller.
    bool StopThread();
    bool IsRuning() const { return m_running; }

protected:
    virtual bool OnThreadStratEvent() { return true; }
    virtual bool OnThreadStopEvent() { return true; }
    virtual bool RepetitionRun() = 0;

    /// Sleeps in real time; false when StopThread() cut the sleep short.
    bool sleepFor(std::chrono::milliseconds span);

private:
    void repeatWhileRunning();
    bool clearRunning();

    std::atomic<bool> m_running = false;
    std::mutex m_startMutex;
    std::mutex m_sleepMutex;
    std::condition_variable m_stopped;
    std::thread m_thread;
};

} // namespace wuxia
