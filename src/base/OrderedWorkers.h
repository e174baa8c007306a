#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <variant>
#include <vector>

namespace wuxia {

template <class Result, class Context>
class OrderedWorkers;

/// A piece of work for OrderedWorkers, and then its result. Only its workers touch it, under their lock.
template <class Result, class Context = std::monostate>
class OrderedJob {
public:
    using Work = std::function<Result(Context&)>;

    OrderedJob(Work work, std::size_t input, std::size_t output)
        : m_work(std::move(work)), m_input(input), m_output(output)
    {}

private:
    friend class OrderedWorkers<Result, Context>;
    enum class State { Queued, Running, Done, Taken, Dropped };

    Work m_work;
    /// What it holds while it waits to run, and what it holds from its start until it is let go of.
    std::size_t m_input = 0;
    std::size_t m_output = 0;
    State m_state = State::Queued;
    std::optional<Result> m_result;
};

/// A few threads of its own that run jobs in the order queued. A worker takes the first job waiting once it fits in
/// the room: the inputs of the jobs waiting and the outputs of those started and not let go of count against it, and
/// a job starts only when its output fits too (but for the first, which always may). So which jobs have run once the
/// workers are idle does not depend on how fast each one was.
///
/// Each worker makes a context of its own on its thread as it starts (a font's face, say); one that gets none ends,
/// leaving the jobs queued for the asking thread. The workers start with the first job queued, so an owner that never
/// queues one has no threads. No lock is held while a job runs, or while what it leaves behind is freed.
template <class Result, class Context = std::monostate>
class OrderedWorkers {
public:
    using Job = OrderedJob<Result, Context>;
    using JobPtr = std::shared_ptr<Job>;
    using Work = typename Job::Work;
    /// Null where the worker cannot work.
    using MakeContext = std::function<std::unique_ptr<Context>()>;

    explicit OrderedWorkers(
        int workers, std::size_t room = SIZE_MAX, MakeContext makeContext = [] { return std::make_unique<Context>(); })
        : m_room(room), m_makeContext(std::move(makeContext))
    {
        m_workers.resize(static_cast<std::size_t>(std::max(1, workers)));
    }
    /// Waits for the jobs running and drops the rest.
    ~OrderedWorkers()
    {
        {
            const std::scoped_lock lock(m_mutex);
            m_stopping = true;
        }
        m_changed.notify_all();
        for (std::thread& worker : m_workers)
            if (worker.joinable())
                worker.join();
    }
    OrderedWorkers(const OrderedWorkers&) = delete;
    OrderedWorkers& operator=(const OrderedWorkers&) = delete;

    /// A job to queue, which holds `input` while it waits and `output` from its start until it is let go of.
    static JobPtr job(Work work, std::size_t input = 0, std::size_t output = 0)
    {
        return std::make_shared<Job>(std::move(work), input, output);
    }
    JobPtr queue(Work work, std::size_t input = 0, std::size_t output = 0)
    {
        JobPtr queued = job(std::move(work), input, output);
        queue(std::span(&queued, 1));
        return queued;
    }
    void queue(std::span<const JobPtr> jobs)
    {
        {
            const std::scoped_lock lock(m_mutex);
            for (const JobPtr& queued : jobs) {
                m_inputs += queued->m_input;
                m_queue.push_back(queued);
            }
            for (std::thread& worker : m_workers)
                if (!worker.joinable()) {
                    ++m_working;
                    worker = std::thread([this] { work(); });
                }
        }
        m_changed.notify_all();
    }

    /// The result of a job that is done, once; nothing while it waits or runs.
    std::optional<Result> take(Job& job)
    {
        const std::scoped_lock lock(m_mutex);
        if (job.m_state != Job::State::Done)
            return std::nullopt;
        job.m_state = Job::State::Taken;
        return std::exchange(job.m_result, std::nullopt);
    }
    /// Its result: run here, with `context`, if no worker has started on it, or else once its worker is done. An empty
    /// one for a job that was let go of or whose result was taken.
    Result finish(Job& job, Context& context)
    {
        std::unique_lock lock(m_mutex);
        if (job.m_state == Job::State::Queued) {
            // Left in the queue, where the workers pass over it.
            start(job);
            Work work = std::exchange(job.m_work, nullptr);
            lock.unlock();
            Result result = work(context);
            work = nullptr;
            lock.lock();
            m_inputs -= job.m_input;
            job.m_state = Job::State::Taken;
            m_changed.notify_all();
            return result;
        }
        m_changed.wait(lock, [&] { return job.m_state != Job::State::Running; });
        if (job.m_state != Job::State::Done)
            return Result{};
        job.m_state = Job::State::Taken;
        return *std::exchange(job.m_result, std::nullopt);
    }
    /// Frees what the job holds, or makes sure that no worker starts on it; one running is freed when it is done.
    void letGo(Job& job)
    {
        Work work;
        std::optional<Result> result;
        {
            const std::scoped_lock lock(m_mutex);
            switch (job.m_state) {
            case Job::State::Queued:
                work = std::exchange(job.m_work, nullptr);
                m_inputs -= job.m_input;
                break;
            case Job::State::Done:
            case Job::State::Taken:
                result = std::exchange(job.m_result, std::nullopt);
                m_outputs -= job.m_output;
                break;
            case Job::State::Running:
            case Job::State::Dropped: break;
            }
            job.m_state = Job::State::Dropped;
        }
        m_changed.notify_all();
    }

    /// Returns once no worker runs a job and the next one waiting, if any, does not fit in the room.
    void waitUntilIdle()
    {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return isIdle(); });
    }
    /// What the jobs hold, as counted against the room.
    std::size_t held() const
    {
        const std::scoped_lock lock(m_mutex);
        return m_inputs + m_outputs;
    }

private:
    void work()
    {
        const std::unique_ptr<Context> context = m_makeContext();
        std::unique_lock lock(m_mutex);
        if (!context) {
            --m_working;
            m_changed.notify_all();
            return;
        }
        for (;;) {
            m_changed.wait(lock, [this] { return m_stopping || next(); });
            if (m_stopping)
                return;
            const JobPtr job = std::move(m_queue.front());
            m_queue.pop_front();
            start(*job);
            ++m_running;
            Work work = std::exchange(job->m_work, nullptr);
            lock.unlock();
            std::optional<Result> result = work(*context);
            work = nullptr;
            lock.lock();
            --m_running;
            m_inputs -= job->m_input;
            if (job->m_state == Job::State::Dropped) {
                m_outputs -= job->m_output;
                lock.unlock();
                result.reset();
                lock.lock();
            } else {
                job->m_result = std::move(result);
                job->m_state = Job::State::Done;
            }
            m_changed.notify_all();
        }
    }

    void start(Job& job)
    {
        job.m_state = Job::State::Running;
        m_outputs += job.m_output;
    }

    /// Whether the first job waiting may start; those that were let go of, or run by the asker, go from the queue.
    bool next()
    {
        while (!m_queue.empty() && m_queue.front()->m_state != Job::State::Queued)
            m_queue.pop_front();
        if (m_queue.empty())
            return false;
        const Job& first = *m_queue.front();
        return m_outputs == 0 || m_inputs + m_outputs + first.m_output <= m_room;
    }

    bool isIdle() { return m_working == 0 || (m_running == 0 && !next()); }

    const std::size_t m_room;
    const MakeContext m_makeContext;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<JobPtr> m_queue;
    std::size_t m_inputs = 0;
    std::size_t m_outputs = 0;
    /// The workers that have a context, and those among them that run a job.
    int m_working = 0;
    int m_running = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace wuxia
