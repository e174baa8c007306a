// Keeps the demo server idle over a state folder of a few thousand veteran accounts, and measures the processor time
// and the memory that this costs it. Nobody is logged in, so all of it is upkeep.

#include "base/Files.h"
#include "bench/ProcessMeasures.h"
#include "demo/server/DemoServer.h"
#include "tests/support/DemoPack.h"
#include "tests/support/TempDir.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <ctime>
#include <fstream>
#include <thread>

namespace wuxia::bench {
namespace {

using namespace std::chrono_literals;

constexpr int kAccounts = 2900;
constexpr int kFirstId = 1001;
constexpr auto kIdleSpan = 20s;

/// One veteran as the server makes it, and copies of it under other names.
void fillRealm(const std::filesystem::path& folder)
{
    {
        demo::DemoServer server({.packFolder = test::demoPackFolder(), .stateFolder = folder, .seed = 1});
        server.createAccount("master");
    }
    const auto first = nlohmann::json::parse(readFile(folder / fmt::format("accounts/{}.json", kFirstId)).value());
    for (int id = kFirstId + 1; id < kFirstId + kAccounts; ++id) {
        nlohmann::json account = first;
        account["name"] = fmt::format("master{}", id);
        account["player"]["user"]["userId"] = id;
        account["player"]["user"]["name"] = fmt::format("侠客{}", id);
        saveFile(folder / fmt::format("accounts/{}.json", id), account.dump(1, '\t'));
    }
}

} // namespace
} // namespace wuxia::bench

/// With a folder's name, only fills that folder, for a look at the server on its own.
int main(int argc, char** argv)
{
    using namespace wuxia;
    if (argc == 2) {
        wuxia::bench::fillRealm(argv[1]);
        return 0;
    }
    const test::TempDir folder;
    bench::fillRealm(folder.path("state"));

    const double memoryBefore = bench::statusMegabytes("VmRSS:");
    const demo::DemoServer server({.packFolder = test::demoPackFolder(), .stateFolder = folder.path("state")});
    // Past the loading, and past the first rounds of upkeep.
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double cpuBefore = bench::processSeconds();
    const auto wallBefore = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(bench::kIdleSpan);
    const double cpu = bench::processSeconds() - cpuBefore;
    const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallBefore;

    fmt::print(stderr, "{} accounts, idle for {:.0f} s\n", bench::kAccounts, wall.count());
    std::fflush(stderr);
    fmt::print("server_idle_cpu_percent {:.1f}\n", 100 * cpu / wall.count());
    fmt::print("server_idle_memory_mb {:.0f}\n", bench::statusMegabytes("VmRSS:") - memoryBefore);
}
