#pragma once

#include <string>

namespace wuxia::test {

/// Where the build puts the demo pack. A test program that reads it depends on the target `demo_pack`.
std::string demoPackFolder();
/// Makes the pack the last search path, until the Sandbox ends. A file in the sandbox's resources still comes first.
void useDemoPack();

} // namespace wuxia::test
