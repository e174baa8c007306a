#include "base/AllocatorPolicy.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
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

TEST(AllocatorPolicy, OtherThreadsAllocateFromTheOneHeap)
{
    setAllocatorPolicy();
    std::thread([] {
        std::vector<std::unique_ptr<char[]>> blocks;
        for (int i = 0; i < 1000; ++i)
            blocks.push_back(std::make_unique<char[]>(1000));
    }).join();
    char* report = nullptr;
    std::size_t size = 0;
    FILE* out = open_memstream(&report, &size);
    malloc_info(0, out);
    std::fclose(out);
    const std::string text(report, size);
    std::free(report);
    std::size_t heaps = 0;
    for (auto at = text.find("<heap nr="); at != text.npos; at = text.find("<heap nr=", at + 1))
        ++heaps;
    EXPECT_EQ(heaps, 1u) << text;
}
#endif

} // namespace
} // namespace wuxia::test
