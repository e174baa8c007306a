/*
 * Runs a derived class's hooks on a worker thread and provides a counting lock handle.
 * StartThread() waits on a promise for the start hook's result, the worker then repeats its round
 * while m_running holds, and StopThread() clears that flag, wakes a sleeper and joins.
 * m_startMutex keeps starts and stops from outside apart.
 */
#include "base/Thread.h"

#include <future>

namespace wuxia {

namespace {

// Lets a worker recognise a call from itself: it cannot join itself, and would wait forever for
// m_startMutex while another thread joins it.
thread_local const CServiceThread* currentWorker = nullptr;

// An exception that left the thread's function would end the program, so it becomes a result.
bool attempt(auto step, bool resultOnException)
{
    try {
        return step();
    } catch (...) {
        return resultOnException;
    }
}

} // namespace

MutexHandle::MutexHandle(Mutex& mutex, bool lockNow) : m_mutex(mutex)
{
    if (lockNow)
        Acquire();
}

MutexHandle::~MutexHandle()
{
    while (m_count > 0)
        Release();
}

void MutexHandle::Acquire()
{
    m_mutex.lock();
    ++m_count;
}

void MutexHandle::Release()
{
    if (m_count == 0)
        return;
    --m_count;
    m_mutex.unlock();
}

CServiceThread::~CServiceThread()
{
    StopThread();
}

bool CServiceThread::StartThread()
{
    if (currentWorker == this)
        return false;
    const std::scoped_lock lock(m_startMutex);
    if (m_running)
        return false;
    // A worker that ended by itself is still joinable, and assigning over it would end the
    // program.
    if (m_thread.joinable())
        m_thread.join();

    std::promise<bool> started;
    auto outcome = started.get_future();
    // Set before the thread exists, so that a StopThread() from the start hook is not overwritten.
    m_running = true;
    try {
        m_thread = std::thread([this, started = std::move(started)]() mutable {
            currentWorker = this;
            const bool ready = attempt([this] { return OnThreadStratEvent(); }, false);
            started.set_value(ready);
            if (ready)
                repeatWhileRunning();
            attempt([this] { return OnThreadStopEvent(); }, false);
        });
        if (outcome.get())
            return true;
        m_thread.join();
    } catch (const std::system_error&) {
        // The system has no thread to give.
    }
    m_running = false;
    return false;
}

bool CServiceThread::StopThread()
{
    if (currentWorker == this)
        return clearRunning();
    const std::scoped_lock lock(m_startMutex);
    const bool wasRunning = clearRunning();
    if (m_thread.joinable())
        m_thread.join();
    return wasRunning;
}

bool CServiceThread::sleepFor(std::chrono::milliseconds span)
{
    std::unique_lock lock(m_sleepMutex);
    return !m_stopped.wait_for(lock, span, [this] { return !m_running; });
}

void CServiceThread::repeatWhileRunning()
{
    while (m_running) {
        if (!attempt([this] { return RepetitionRun(); }, true))
            m_running = false;
    }
}

bool CServiceThread::clearRunning()
{
    // Under the sleeper's mutex the flag cannot change between its test and its wait, so the
    // notification is not lost.
    const std::scoped_lock lock(m_sleepMutex);
    m_stopped.notify_all();
    return m_running.exchange(false);
}

} // namespace wuxia
