#pragma once

#include "protocol/MessageId.h"

#include <string_view>

namespace wuxia::test {

/// One way in for bytes from outside. No input may crash it, hang it, leak or fail one of its expectations.
struct FuzzTarget {
    void (*run)(BodyView input);
    /// Where the fuzzer starts from, and what the ordinary tests replay: sound inputs, and those that once did harm.
    std::vector<Body> (*samples)();
    /// Drops what the target keeps from one input to the next.
    void (*finish)() = [] {};
};

/// Each is defined in the file of its name.
extern const FuzzTarget kPackets, kMessages, kSavedFiles, kFightRecords, kDataFiles, kPackages;

inline std::string_view asText(BodyView bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Body asBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace wuxia::test
