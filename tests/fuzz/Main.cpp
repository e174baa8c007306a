#include "base/Files.h"
#include "base/Format.h"
#include "tests/fuzz/FuzzTarget.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

const wuxia::test::FuzzTarget& target = wuxia::test::WUXIA_FUZZ_TARGET;

} // namespace

/// Puts the samples into the corpus, if the last argument names a folder.
extern "C" int LLVMFuzzerInitialize(int* count, char*** arguments)
{
    GTEST_FLAG_SET(throw_on_failure, true);
    if (const std::string corpus = (*arguments)[*count - 1]; std::filesystem::is_directory(corpus)) {
        int number = 0;
        for (const wuxia::Body& sample : target.samples())
            wuxia::saveFile(fmt::format("{}/sample-{}", corpus, ++number), wuxia::test::asText(sample));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    target.run({data, size});
    // Registered this late, it runs before the statics that the first input has made are destroyed.
    [[maybe_unused]] static const int registered = std::atexit(target.finish);
    return 0;
}
