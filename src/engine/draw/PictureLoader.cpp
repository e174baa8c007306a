/*
 * Turns requests to decode pictures into jobs for OrderedWorkers, whose workers need no state of
 * their own here.
 */
#include "engine/draw/PictureLoader.h"

namespace wuxia {

PictureLoader::PictureLoader(std::size_t heldBytes, int workers) : OrderedWorkers(workers, heldBytes) {}

PictureLoader::JobPtr PictureLoader::ask(Decode decode, std::size_t pixels, std::size_t encoded)
{
    // Pixels count as bytes: 100 by 100 make 40000.
    return queue([decode = std::move(decode)](std::monostate&) { return decode(); }, encoded, pixels * sizeof(Pixel));
}

DecodedPicture PictureLoader::finish(Job& job)
{
    std::monostate none;
    return OrderedWorkers::finish(job, none);
}

} // namespace wuxia
