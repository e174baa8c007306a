#include "engine/draw/PictureLoader.h"

#include <algorithm>

namespace wuxia {

PictureLoader::PictureLoader(std::size_t heldPixels, int workers) : m_room(heldPixels)
{
    m_workers.resize(static_cast<std::size_t>(std::max(1, workers)));
}

PictureLoader::~PictureLoader()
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

PictureLoader::JobPtr PictureLoader::ask(Decode decode, std::size_t pixels)
{
    auto job = std::make_shared<Job>();
    job->m_decode = std::move(decode);
    job->m_pixels = pixels;
    {
        const std::scoped_lock lock(m_mutex);
        m_queue.push_back(job);
        // The workers start with the first picture, so that a renderer that never loads one has no threads.
        for (std::thread& worker : m_workers)
            if (!worker.joinable())
                worker = std::thread([this] { work(); });
    }
    m_changed.notify_all();
    return job;
}

bool PictureLoader::isDecoded(const Job& job) const
{
    const std::scoped_lock lock(m_mutex);
    return job.m_state == Job::State::Decoded;
}

std::optional<Image>& PictureLoader::finish(Job& job)
{
    std::unique_lock lock(m_mutex);
    if (job.m_state == Job::State::Queued) {
        std::erase_if(m_queue, [&](const JobPtr& queued) { return queued.get() == &job; });
        job.m_state = Job::State::Decoding;
        job.m_holdsRoom = true;
        m_held += job.m_pixels;
        lock.unlock();
        std::optional<Image> image = job.m_decode();
        lock.lock();
        job.m_image = std::move(image);
        job.m_decode = nullptr;
        job.m_state = Job::State::Decoded;
        m_changed.notify_all();
    }
    m_changed.wait(lock, [&] { return job.m_state != Job::State::Decoding; });
    return job.m_image;
}

std::optional<Image>& PictureLoader::picture(Job& job)
{
    const std::scoped_lock lock(m_mutex);
    return job.m_image;
}

void PictureLoader::letGo(Job& job)
{
    {
        const std::scoped_lock lock(m_mutex);
        switch (job.m_state) {
        case Job::State::Queued:
            std::erase_if(m_queue, [&](const JobPtr& queued) { return queued.get() == &job; });
            break;
        case Job::State::Decoded: release(job); break;
        case Job::State::Decoding:
            // Its worker frees it when done.
        case Job::State::Dropped: break;
        }
        job.m_state = Job::State::Dropped;
    }
    m_changed.notify_all();
}

void PictureLoader::waitUntilIdle()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return isIdle(); });
}

std::size_t PictureLoader::heldPixels() const
{
    const std::scoped_lock lock(m_mutex);
    return m_held;
}

bool PictureLoader::mayStart(const Job& job) const
{
    return m_held == 0 || m_held + job.m_pixels <= m_room;
}

bool PictureLoader::isIdle() const
{
    return m_decoding == 0 && (m_queue.empty() || !mayStart(*m_queue.front()));
}

void PictureLoader::release(Job& job)
{
    job.m_image.reset();
    job.m_decode = nullptr;
    if (std::exchange(job.m_holdsRoom, false))
        m_held -= job.m_pixels;
}

void PictureLoader::work()
{
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_changed.wait(lock, [this] { return m_stopping || (!m_queue.empty() && mayStart(*m_queue.front())); });
        if (m_stopping)
            return;
        // In the order asked, and room is taken before decoding, so that which pictures are decoded when the loader
        // is idle does not depend on how fast each worker was.
        const JobPtr job = m_queue.front();
        m_queue.pop_front();
        job->m_state = Job::State::Decoding;
        job->m_holdsRoom = true;
        m_held += job->m_pixels;
        ++m_decoding;
        const Decode decode = std::exchange(job->m_decode, nullptr);
        lock.unlock();
        std::optional<Image> image = decode();
        lock.lock();
        --m_decoding;
        if (job->m_state == Job::State::Dropped) {
            release(*job);
        } else {
            job->m_image = std::move(image);
            job->m_state = Job::State::Decoded;
        }
        m_changed.notify_all();
    }
}

} // namespace wuxia
