#pragma once

#include "engine/draw/Image.h"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace wuxia {

/// Decodes pictures on worker threads, in the order asked. What it has decoded waits for the main thread, which takes
/// it row by row; until it is let go of, its pixels count against what the loader may hold, and no worker starts on
/// a picture that would hold more (but for the first). A worker runs only the decoding function that it is given.
class PictureLoader {
public:
    /// Gives nothing for a file that is gone or damaged.
    using Decode = std::function<std::optional<Image>()>;

    class Job {
    public:
        std::size_t pixels() const { return m_pixels; }

    private:
        friend class PictureLoader;
        enum class State { Queued, Decoding, Decoded, Dropped };

        Decode m_decode;
        std::size_t m_pixels = 0;
        State m_state = State::Queued;
        std::optional<Image> m_image;
        bool m_holdsRoom = false;
    };
    using JobPtr = std::shared_ptr<Job>;

    /// Four megabytes of pixels.
    static constexpr std::size_t kHeldPixels = 1 << 20;

    explicit PictureLoader(std::size_t heldPixels = kHeldPixels, int workers = 2);
    /// Waits for the pictures being decoded and drops the rest.
    ~PictureLoader();
    PictureLoader(const PictureLoader&) = delete;
    PictureLoader& operator=(const PictureLoader&) = delete;

    /// `pixels` is what the picture will hold once decoded.
    JobPtr ask(Decode decode, std::size_t pixels);
    /// Whether its picture is decoded and waits to be taken.
    bool isDecoded(const Job& job) const;
    /// Its picture, decoded here when no worker has started on it, or else once the worker is done. Nothing for a
    /// damaged file.
    std::optional<Image>& finish(Job& job);
    /// The picture of a decoded job, for the main thread to read until it lets go.
    std::optional<Image>& picture(Job& job);
    /// Frees the picture and its room, or drops the job if no worker has started on it yet.
    void letGo(Job& job);

    /// Returns once every picture asked for is decoded, or the pictures waiting to be taken fill the room: what the
    /// frames of the stepped clock rely on to be the same on every machine.
    void waitUntilIdle();
    /// The pixels of the pictures that are decoded or being decoded and not let go of yet.
    std::size_t heldPixels() const;

private:
    void work();
    bool mayStart(const Job& job) const;
    bool isIdle() const;
    void release(Job& job);

    const std::size_t m_room;
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<JobPtr> m_queue;
    std::size_t m_held = 0;
    int m_decoding = 0;
    bool m_stopping = false;
    std::vector<std::thread> m_workers;
};

} // namespace wuxia
