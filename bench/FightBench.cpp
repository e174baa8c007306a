// Computes five-against-five fights with skills, buffs and spirits on one core, from setup to record.

#include "bench/ProcessMeasures.h"
#include "fight/FightLog.h"
#include "tests/fight/FightTables.h"

#include <benchmark/benchmark.h>

namespace wuxia {
namespace {

constexpr int kSetups = 500;

double fightsPerSecond(const ConfigTables& tables, const std::vector<FightSetup>& setups, int fights, FightLog* log)
{
    const double milliseconds = bench::cpuMilliseconds([&] {
        for (int seed = 0; seed < fights; ++seed) {
            if (log)
                log->Clear();
            Fight fight(tables, setups[seed % kSetups], Random(seed), {.log = log});
            fight.playToEnd();
            benchmark::DoNotOptimize(fight);
        }
    });
    return fights * 1000 / milliseconds;
}

double actionsPerFight(const ConfigTables& tables, const std::vector<FightSetup>& setups)
{
    std::size_t actions = 0;
    for (int seed = 0; seed < kSetups; ++seed) {
        Fight fight(tables, setups[seed], Random(seed));
        while (fight.Logic() != FightStep::End)
            actions += fight.GetGroupFightManager().actions().size();
    }
    return static_cast<double>(actions) / kSetups;
}

} // namespace
} // namespace wuxia

int main()
{
    using namespace wuxia;
    Random random(1);
    test::FightTables tables;
    tables.addRandomSkills(random, 200);
    std::vector<FightSetup> setups;
    for (int i = 0; i < kSetups; ++i)
        setups.push_back({tables.randomSide(random, 5), {tables.randomSide(random, 5)}, FightRules::duel()});

    FightLog log;
    fmt::print("fight_actions {:.1f}\n", actionsPerFight(tables, setups));
    fmt::print("fights_per_second {:.0f}\n", fightsPerSecond(tables, setups, 20'000, nullptr));
    fmt::print("fights_per_second_logged {:.0f}\n", fightsPerSecond(tables, setups, 2'000, &log));
}
