/*
 * Checks the difficulty of the demo pack by playing its gates to the end. party builds a side from
 * the hero tables, fight sets it against a gate's waves, and wins counts the victories over a
 * fixed run of seeds. As the seeds are fixed, a changed result points to changed tables or fight
 * rules, not to luck.
 */
#include "config/CampaignTables.h"
#include "config/HeroTables.h"
#include "config/PlayerTables.h"
#include "config/SkillTables.h"
#include "fight/Fight.h"
#include "fight/sides/SideBuilders.h"
#include "fight/timeline/Timeline.h"
#include "tests/pack/PackFixture.h"

#include <ranges>

namespace wuxia::test {
namespace {

constexpr int kTries = 20;

class DemoBalance : public PackFixture {
protected:
    /// Heroes as they are recruited, at a level, with no gear, hearts or spirits.
    HeroSideSetup party(std::span<const int> heroes, int level) const
    {
        // The place of each hero in turn: the first stands in slot 1, the second in slot 4. A
        // sixth hero would make at() throw.
        constexpr std::array kSlots{1, 4, 0, 7, 3};
        HeroSideSetup side{.level = level, .method = {.id = 1, .level = 1}, .autoSkill = true};
        for (std::size_t i = 0; i < heroes.size(); ++i) {
            const HeroConfigData& hero = rows<HeroConfig>().at(heroes[i]);
            // Grade and skills come from the hero's own row, and both skill lists must have at
            // least one entry for front() to be valid.
            side.heroes[kSlots.at(i)] = {.heroId = hero.Hero_ID,
                                         .grade = hero.Hero_Qua,
                                         .attributes = hero.atLevel(level, hero.Hero_Qua),
                                         .unique = {hero.Hero_SkillID.front(), 1},
                                         .special = {hero.Special_Uni_ID.front(), 1}};
        }
        return side;
    }

    Fight fight(const HeroSideSetup& side, int gate, int seed) const
    {
        return {tables,
                {.left = heroSide(tables, side), .waves = gateWaves(tables, rows<GateConfig>().at(gate))},
                Random(seed)};
    }

    int wins(const HeroSideSetup& side, int gate) const
    {
        int count = 0;
        // Seeds 0 to 19 are played, so a result equal to kTries means that not one attempt was
        // lost.
        for (int seed = 0; seed < kTries; ++seed) {
            Fight attempt = fight(side, gate, seed);
            attempt.playToEnd();
            count += attempt.won();
        }
        return count;
    }

    /// The two whom the guides bring, then the commonest.
    static constexpr std::array kCompanions{140009, 150007, 110004, 110002, 120003};
};

TEST_F(DemoBalance, TheFirstHeroWinsTheFirstGateAloneWithPlainAttacks)
{
    HeroSideSetup alone = party(std::span(kCompanions).first(1), 1);
    alone.autoSkill = false;
    EXPECT_EQ(wins(alone, 10011), kTries);
}

TEST_F(DemoBalance, TwoHeroesWinTheFirstChapterAtTheLevelsThatItBrings)
{
    // Both carry over from gate to gate, so the order in which the table gives the copies and
    // their gates matters.
    int level = 1, prestige = 0;
    for (const CopyConfigData* copy : tables.get<CopyConfig>().GetCopyConfigDatByTypeLocal(kNormalCopy, 0)) {
        // What the earlier gates paid must be enough to enter this copy.
        EXPECT_GE(level, copy->CopyLevel);
        // The filter skips gate entries of 0.
        for (const int gate : copy->gates | std::views::filter(std::identity())) {
            HeroSideSetup pair = party(std::span(kCompanions).first(2), level);
            // A newcomer may not find the skills at once.
            pair.autoSkill = copy->CopyID > 2;
            EXPECT_EQ(wins(pair, gate), kTries) << gate;
            // Credited after the fight, so a gate is fought at the level reached before it.
            prestige += rows<GateConfig>().at(gate).prestige;
            // One gate may bring several levels, and the rest is kept. If the next two levels cost
            // 30 and 50, a prestige of 70 buys the first and leaves 40, which is too little for
            // the second.
            while (prestige >= rows<BanneretConfig>().at(level + 1).LevelPrestige)
                prestige -= rows<BanneretConfig>().at(++level).LevelPrestige;
        }
    }
    // The guide that follows the chapter waits for this.
    EXPECT_GT(level, 8);
}

TEST_F(DemoBalance, TheLastGateTakesMoreThanLevels)
{
    constexpr int kLastGate = 20205;
    constexpr std::array kMasters{150004, 150007, 150001, 150003, 140009};
    // Half of the tries is 10, so the companions may win 9 at most, while the masters on the next
    // line need at least 11.
    EXPECT_LT(wins(party(kCompanions, 41), kLastGate), kTries / 2);
    EXPECT_GT(wins(party(kMasters, 50), kLastGate), kTries / 2);
}

TEST_F(DemoBalance, EveryHeroAndEveryGateCanBeFoughtAndShown)
{
    auto hero = rows<HeroConfig>().begin();
    for (const auto& [id, gate] : rows<GateConfig>()) {
        // Moves on before use, so the first gate gets the second hero, and the first hero comes up
        // after the wrap. All heroes get a turn only if there are at least as many gates as
        // heroes.
        if (++hero == rows<HeroConfig>().end())
            hero = rows<HeroConfig>().begin();
        // The party takes its level from one monster of the first wave, which keeps the sides
        // roughly matched at every gate.
        const int level = rows<MonsterConfig>().at(gate.waves[0].monsters[1]).level;
        // The gate's id also serves as the seed, so each gate has its own fight that can be
        // repeated.
        Fight battle = fight(party(std::array{hero->first, 150004, 130003}, level), id, id);
        // Who wins doesn't matter here; each step must be describable and the fight must end.
        while (battle.Logic() != FightStep::End)
            describeStep(battle);
    }
}

} // namespace
} // namespace wuxia::test
