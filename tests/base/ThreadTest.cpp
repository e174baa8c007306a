/*
 * Tests the restartable service thread and the counting mutex handle. Worker supplies the thread's
 * start, stop and pass hooks and counts the calls in atomics, since the passes run on the other
 * thread. Tests set pass before starting, then wait with eventually for a state instead of
 * assuming how fast the thread runs.
 */
#include "base/Thread.h"

#include "tests/support/Waiting.h"

#include <gmock/gmock.h>

#include <future>

namespace wuxia::test {
namespace {

struct Worker : CServiceThread {
    // Stops the thread while this type's overrides and members still exist; a pass running later
    // would use a destroyed function.
    ~Worker() override { StopThread(); }

    bool OnThreadStratEvent() override { return ready; }
    bool OnThreadStopEvent() override { return ++stops > 0; }
    bool RepetitionRun() override { return pass(++passes); }
    using CServiceThread::sleepFor;

    bool ready = true;
    std::function<bool(int)> pass;
    std::atomic<int> passes = 0;
    std::atomic<int> stops = 0;
};

TEST(ServiceThread, RepeatsPastExceptionsUntilAPassSaysNoAndStartsAgain)
{
    Worker worker;
    // Pass 1 throws and the loop goes on, 2 says yes, 3 says no. Passes are counted on across the
    // restart, so the second run ends at 6.
    worker.pass = [](int number) { return number == 1 ? throw std::runtime_error("swallowed") : number % 3 != 0; };
    for (const int passes : {3, 6}) {
        ASSERT_TRUE(worker.StartThread());
        ASSERT_TRUE(eventually([&] { return !worker.IsRuning(); }));
        EXPECT_EQ(worker.passes, passes);
    }
    // Nothing is running any more, so there is nothing to stop, and the count stays at one stop
    // event per run.
    EXPECT_FALSE(worker.StopThread());
    EXPECT_EQ(worker.stops, 2);
}

TEST(ServiceThread, ARefusedStartRunsNoPass)
{
    Worker worker;
    worker.ready = false;
    EXPECT_FALSE(worker.StartThread());
    EXPECT_FALSE(worker.IsRuning());
    // The stop event comes even after a refused start.
    EXPECT_EQ(std::pair(worker.passes.load(), worker.stops.load()), std::pair(0, 1));
}

TEST(ServiceThread, StoppingCutsASleepShort)
{
    Worker worker;
    worker.pass = [&](int) {
        EXPECT_FALSE(worker.sleepFor(std::chrono::seconds(30)));
        return true;
    };
    ASSERT_TRUE(worker.StartThread());
    EXPECT_FALSE(worker.StartThread());
    // Waits until the pass has begun, so that stopping has a sleep to interrupt.
    ASSERT_TRUE(eventually([&] { return worker.passes == 1; }));
    EXPECT_TRUE(worker.StopThread());
    EXPECT_EQ(worker.stops, 1);
}

TEST(MutexHandle, CountsItsHoldsAndGivesUpWhatItStillHoldsAtItsEnd)
{
    Mutex mutex;
    // Tries the lock from another thread, because the holding thread could simply take it again.
    const auto isFree = [&] {
        return std::async(std::launch::async, [&] { return std::unique_lock(mutex, std::try_to_lock).owns_lock(); })
            .get();
    };
    {
        MutexHandle handle(mutex);
        handle.Acquire();
        {
            // The same thread may take the mutex again while it holds it.
            const MutexHandle inner(mutex);
        }
        handle.Release();
        EXPECT_FALSE(isFree());
        handle.Release();
        EXPECT_TRUE(isFree());
        // One release more than was acquired changes nothing; the count does not fall below zero,
        // or the two acquires below would not hold the mutex.
        handle.Release();
        EXPECT_TRUE(isFree());
        handle.Acquire();
        handle.Acquire();
        EXPECT_FALSE(isFree());
    }
    EXPECT_TRUE(isFree());
}

} // namespace
} // namespace wuxia::test
