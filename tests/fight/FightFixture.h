#pragma once

#include "tests/fight/FightTables.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace wuxia::test {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

inline constexpr FightSide kLeftSide = FightSide::Left;
inline constexpr FightSide kRightSide = FightSide::Right;
/// A crit or dodge value that outweighs every other outcome of the roll.
inline constexpr int kCertain = 100'000'000;

/// Fails on any failed check that a test has not cleared.
class FightFixture : public testing::Test {
protected:
    void TearDown() override { EXPECT_THAT(log.failedChecks(), IsEmpty()); }

    static FightHeroSetup hero(int blood = 1000, int attack = 100, int id = 1)
    {
        return {.heroId = id, .attributes = {.blood = blood, .phyAttack = attack}};
    }

    /// Uses the skill as soon as it can pay for it.
    FightHeroSetup caster(const SkillEffect& effect, int priority = 0, UniConfigData row = {})
    {
        FightHeroSetup setup = hero();
        setup.priority = priority;
        setup.unique = tables.addSkill(effect, std::move(row));
        return setup;
    }

    FightSideInfo side(const std::map<int, FightHeroSetup>& heroes, int anger = 0,
                       int method = FightTables::kPlainMethod) const
    {
        HeroSideSetup setup{.level = 10, .method = {method, 1}, .autoSkill = true};
        for (const auto& [slot, hero] : heroes)
            setup.heroes[slot] = hero;
        FightSideInfo info = heroSide(tables, setup);
        info.anger += anger;
        return info;
    }

    /// Leaves the sides standing ready.
    void start(FightSetup setup, FightListener* listener = nullptr)
    {
        fight.emplace(tables, std::move(setup), Random(1), FightObservers{listener});
        fight->Logic();
    }

    void start(FightSideInfo left, FightSideInfo right)
    {
        start({.left = std::move(left), .waves = {std::move(right)}});
    }

    /// Takes steps, and gives the first action of the last.
    FightDescribed step(int count = 1)
    {
        while (count-- > 0)
            EXPECT_EQ(fight->Logic(), FightStep::Fight);
        return group().actions().at(0);
    }

    GroupFightManager& group() { return fight->GetGroupFightManager(); }

    LogCapture log;
    FightTables tables;
    std::optional<Fight> fight;
};

} // namespace wuxia::test
