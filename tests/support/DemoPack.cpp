/*
 * Reads the search paths in force, appends the pack's folder and sets them again, so a Sandbox
 * made afterwards drops it.
 */
#include "tests/support/DemoPack.h"

#include "base/Files.h"

namespace wuxia::test {

std::string demoPackFolder()
{
    return WUXIA_DEMO_PACK;
}

void useDemoPack()
{
    std::vector<std::string> folders = searchPaths();
    folders.push_back(demoPackFolder());
    setSearchPaths(std::move(folders));
}

} // namespace wuxia::test
