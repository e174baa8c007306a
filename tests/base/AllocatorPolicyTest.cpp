#include "base/AllocatorPolicy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace wuxia::test {
namespace {

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
TEST(AllocatorPolicy, BlocksOfAMegabyteAreMappedOnTheirOwnEvenAfterALargerOneWasFreed)
{
    setAllocatorPolicy();
    // Freeing a mapped block of 4 MB, a picture of 1024 by 1024, would otherwise raise glibc's threshold for mapping
    // to that size.
    std::make_unique<std::vector<std::uint8_t>>(4 << 20).reset();
    // Once the heap has no hole left to give, the next block of a picture of 560 by 560 is mapped.
    const std::size_t mapped = mallinfo2().hblkhd;
    std::vector<std::vector<std::uint8_t>> pictures;
    while (pictures.size() < 40 && mallinfo2().hblkhd == mapped)
        pictures.emplace_back(560 * 560 * 4);
    EXPECT_GT(mallinfo2().hblkhd, mapped);
}
#endif

} // namespace
} // namespace wuxia::test
