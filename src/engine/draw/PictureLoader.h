#pragma once

#include "base/OrderedWorkers.h"
#include "engine/draw/Image.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace wuxia {

/// What a decoding gives: no image for a file that is gone or damaged, and whether every pixel is opaque, where the
/// decoding was asked to look.
struct DecodedPicture {
    std::optional<Image> image;
    bool opaque = false;
};

/// Decodes pictures on worker threads, in the order asked. What it has decoded waits for the main thread, which takes
/// it and hands it to GL row by row; until it is let go of, its pixels count against what the loader may hold, as do
/// the encoded bytes that a decoding waiting in the queue holds, and no worker starts on a picture that would hold more
/// (but for the first). A worker runs only the decoding function that it is given.
class PictureLoader : public OrderedWorkers<DecodedPicture> {
public:
    /// It owns what it decodes, such as the bytes of the file read on the main thread.
    using Decode = std::function<DecodedPicture()>;

    static constexpr std::size_t kHeldBytes = 4 << 20;

    explicit PictureLoader(std::size_t heldBytes = kHeldBytes, int workers = 2);

    /// `pixels` is what the picture will hold once decoded, and `encoded` what `decode` holds until it runs.
    JobPtr ask(Decode decode, std::size_t pixels, std::size_t encoded = 0);
    /// Its picture, decoded here when no worker has started on it, or else once the worker is done.
    DecodedPicture finish(Job& job);
};

} // namespace wuxia
