// Computes five-against-five fights on one core, from setup to record: the demo pack's heroes, with their skills,
// formations and spirits, against five of the monsters of one of its gates, at those monsters' level.

#include "bench/ProcessMeasures.h"
#include "config/CampaignTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/SpiritTables.h"
#include "fight/Fight.h"
#include "fight/FightLog.h"
#include "fight/sides/SideBuilders.h"
#include "tests/support/DemoPack.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <ranges>
#include <set>

namespace wuxia {
namespace {

constexpr int kSetups = 500;
constexpr int kFighters = 5;
constexpr int kRuns = 5;

// The list must not be empty: the index is drawn from 0 to size - 1.
template <class T>
const T& pickFrom(Random& random, const std::vector<T>& values)
{
    return values[static_cast<std::size_t>(random.randInt(0, static_cast<int>(values.size()) - 1))];
}

/// Five free slots of the nine, by chance.
std::vector<int> slotsFor(Random& random)
{
    std::vector<int> slots;
    // Draws again whenever a slot is already taken. This ends only while kFighters is no more than
    // kSlotCount.
    while (slots.size() < kFighters) {
        const int slot = random.randInt(0, kSlotCount - 1);
        if (std::ranges::find(slots, slot) == slots.end())
            slots.push_back(slot);
    }
    return slots;
}

// Gathers the usable ids of the tables once, then draws any number of random setups from them. It
// keeps a reference to the tables, which must outlive it.
class PackSetups {
public:
    explicit PackSetups(const ConfigTables& tables) : m_tables(tables)
    {
        // heroes() takes the front of Hero_SkillID, so a hero without a skill must not get into
        // the list.
        for (const HeroConfigData& hero : std::views::values(tables.get<HeroConfig>().rows()))
            if (!hero.Hero_SkillID.empty())
                m_heroes.push_back(hero.Hero_ID);
        for (const GateConfigData& gate : std::views::values(tables.get<GateConfig>().rows())) {
            // The set drops repeats across the waves, and zeros are skipped: waves holding 7, 0, 7
            // and 9 leave 7 and 9, each equally likely to be picked. A gate left with no monster
            // is passed over, since pickFrom needs at least one.
            std::set<int> monsters;
            for (const MonsterWave& wave : gate.waves)
                for (const int monster : wave.monsters)
                    if (monster != 0)
                        monsters.insert(monster);
            if (!monsters.empty())
                m_gates.push_back({gate.waves[0].method, {monsters.begin(), monsters.end()}});
        }
        for (const MethodConfigData& method : std::views::values(tables.get<MethodConfig>().rows()))
            m_methods.push_back(method.Method_ID);
        for (const int aptitude : std::views::keys(tables.get<AptitudeConfig>().rows()))
            m_aptitudes.push_back(aptitude);
        // Keeps only those with a MetaPro row for 1, the same 1 that heroes() puts after the id in
        // CarriedMeta.
        for (const MetaConfigData& meta : std::views::values(tables.get<MetaConfig>().rows()))
            if (tables.get<MetaProConfig>().GetMetaProData(meta.Meta_ID, 1))
                m_metas.push_back(meta.Meta_ID);
        fmt::print(stderr, "fights over {} heroes, {} gates, {} formations and {} spirits of the demo pack\n",
                   m_heroes.size(), m_gates.size(), m_methods.size(), m_metas.size());
    }

    // The gate, the monsters' places and kinds, and then the heroes are drawn from one generator
    // in this order. Changing the order or number of the draws changes every later setup, and with
    // it the figures.
    FightSetup setup(Random& random) const
    {
        const Gate& gate = pickFrom(random, m_gates);
        MonsterWave wave{.method = gate.method};
        int level = 0;
        for (const int slot : slotsFor(random)) {
            // The same monster may stand in several slots, as a gate can have fewer than five
            // kinds.
            wave.monsters[static_cast<std::size_t>(slot)] = pickFrom(random, gate.monsters);
            level += m_tables.get<MonsterConfig>().GetMonsterConfigData(wave.monsters[slot])->level;
        }
        // The heroes get the monsters' average level, rounded down: levels 10, 11, 12, 12 and 13
        // add up to 58 and give 11. It is never below 1.
        level = std::max(1, level / kFighters);
        return {.left = heroSide(m_tables, heroes(random, level)),
                .waves = {monsterSide(m_tables, wave)},
                .rules = FightRules::campaign()};
    }

private:
    struct Gate {
        int method;
        std::vector<int> monsters;
    };

    HeroSideSetup heroes(Random& random, int level) const
    {
        const HeroFormula formula(m_tables);
        HeroSideSetup side{.level = level, .method = {pickFrom(random, m_methods), 1}, .autoSkill = true};
        std::vector<int> chosen;
        for (const int slot : slotsFor(random)) {
            int id = 0;
            // Picks again while the hero is already on the side. Once every hero has been chosen a
            // repeat is accepted, or a pack of fewer than five heroes would loop forever: with
            // three, the fourth pick stands whatever it is.
            do
                id = pickFrom(random, m_heroes);
            while (std::ranges::find(chosen, id) != chosen.end() && chosen.size() < m_heroes.size());
            chosen.push_back(id);
            const HeroConfigData& row = *m_tables.get<HeroConfig>().GetHeroConfig(id);
            const int quality = random.randInt(1, 5);
            // Members are initialised in the order written, so the aptitude is drawn before the
            // spirit. Without spirits nothing is drawn for one. The front of Hero_SkillID exists
            // because the constructor filtered the heroes, while Special_Uni_ID may be empty and
            // then gives 0.
            side.heroes[static_cast<std::size_t>(slot)] = {
                .heroId = id,
                .grade = quality,
                .attributes = formula.innateLayers(id, level, quality, 0, pickFrom(random, m_aptitudes)).toFight(),
                .meta = m_metas.empty() ? CarriedMeta{} : CarriedMeta{pickFrom(random, m_metas), 1, 0, 5, 10},
                .unique = {row.Hero_SkillID.front(), 1},
                .special = {row.Special_Uni_ID.empty() ? 0 : row.Special_Uni_ID.front(), 1}};
        }
        return side;
    }

    const ConfigTables& m_tables;
    std::vector<int> m_heroes;
    std::vector<Gate> m_gates;
    std::vector<int> m_methods;
    std::vector<int> m_aptitudes;
    std::vector<int> m_metas;
};

// Fight number n uses setup n % 500 and seed n, so 20'000 fights play each setup 40 times with
// different chances, and every run repeats the same fights. A null log measures them without a
// record.
double fightsPerSecond(const ConfigTables& tables, const std::vector<FightSetup>& setups, int fights, FightLog* log)
{
    const double milliseconds = bench::cpuMilliseconds([&] {
        for (int seed = 0; seed < fights; ++seed) {
            // One log serves all the fights, so it is emptied before each; that cost counts in the
            // time.
            if (log)
                log->Clear();
            Fight fight(tables, setups[seed % kSetups], Random(seed), {.log = log});
            fight.playToEnd();
            // Keeps the compiler from dropping a fight whose outcome nobody reads.
            benchmark::DoNotOptimize(fight);
        }
    });
    // Fights over milliseconds, times 1000: 20'000 fights in 4000 ms make 5000 a second.
    return fights * 1000 / milliseconds;
}

// Plays each setup once, untimed, stepping with Logic() instead of playToEnd() so that the actions
// of each step can be counted. The win count goes to stderr, apart from the figures on stdout.
void describe(const ConfigTables& tables, const std::vector<FightSetup>& setups)
{
    std::size_t actions = 0;
    int won = 0;
    for (int seed = 0; seed < kSetups; ++seed) {
        Fight fight(tables, setups[seed], Random(seed));
        while (fight.Logic() != FightStep::End)
            actions += fight.GetGroupFightManager().actions().size();
        won += fight.won();
    }
    fmt::print(stderr, "the heroes win {} of {} fights\n", won, kSetups);
    fmt::print("fight_actions {:.1f}\n", static_cast<double>(actions) / kSetups);
}

/// The best and the median of several runs.
void printRuns(std::string_view name, const std::function<double()>& run)
{
    std::vector<double> runs;
    for (int i = 0; i < kRuns; ++i)
        runs.push_back(run());
    // In ascending order the highest rate, which is the best, comes last, and of five runs the one
    // at index 2 is the median.
    std::ranges::sort(runs);
    fmt::print("{} {:.0f}\n", name, runs.back());
    fmt::print("{}_median {:.0f}\n", name, runs[runs.size() / 2]);
}

} // namespace
} // namespace wuxia

int main()
{
    using namespace wuxia;
    const ConfigTables tables(test::demoPackFolder());
    const PackSetups pack(tables);
    // A fixed seed gives the same 500 setups on every start, so that figures can be compared.
    Random random(1);
    std::vector<FightSetup> setups;
    for (int i = 0; i < kSetups; ++i)
        setups.push_back(pack.setup(random));

    FightLog log;
    describe(tables, setups);
    printRuns("fights_per_second", [&] { return fightsPerSecond(tables, setups, 20'000, nullptr); });
    // A tenth of the fights is enough here, as the result is a rate.
    printRuns("fights_per_second_logged", [&] { return fightsPerSecond(tables, setups, 2'000, &log); });
}
