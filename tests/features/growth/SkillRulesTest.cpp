/*
 * Checks the texts and star positions of the skill display: an effect's name, value and side, the
 * line of an attack's damage, and the centring of a row of stars. Rates are stored in
 * ten-thousandths, so 1500 is shown as 15%.
 */
#include "features/growth/skills/SkillRules.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

TEST(SkillRules, AnEffectsValueShowsItsFlatPartItsShareAndItsTurns)
{
    const auto value = [](int kind, int v, int p, int turns = 2) {
        // The label and the word for turns are single letters, which makes them easy to find in
        // the result.
        return skillEffectLine({kind, v, p, turns, 1, 1}, "L", "T").value;
    };
    EXPECT_EQ(value(1, 30, 1500), "30+15% 2T");
    EXPECT_EQ(value(1, 30, 0), "30 2T");
    // Kind 5 reads its first number as a share, where kind 1 reads it as a flat amount.
    EXPECT_EQ(value(5, 1500, 0), "15% 2T");
    EXPECT_EQ(value(3, 0, 2500), "25% 2T");
    // Kind 10 shows no turns although two were passed.
    EXPECT_EQ(value(10, 400, 0), "400");
}

TEST(SkillRules, TheNameAndVerbFollowTheTypeAndSide)
{
    EXPECT_EQ(skillEffectLine({5, 100, 0, 1, 1, 1}, "L", "T").name.back(), 'L');
    EXPECT_TRUE(skillEffectLine({1, 100, 0, 1, 2, 1}, "L", "T").name.find('L') == std::string::npos);
    // The fifth number selects the side: 1 is the own side, 2 the other.
    EXPECT_FALSE(skillEffectLine({1, 1, 0, 1, 2, 1}, "L", "T").ownSide);
    EXPECT_TRUE(skillEffectLine({1, 1, 0, 1, 1, 1}, "L", "T").ownSide);
}

TEST(SkillRules, TheAttackLineLeavesOutWhatIsZero)
{
    SkillEffect effect;
    effect.uniRate = 5000;
    // A zero part takes its plus sign with it.
    EXPECT_EQ(skillAttackLine(effect, "A", "P", "U"), "A : U50%");
    effect.baseDamage = 30;
    effect.phyRate = 1200;
    EXPECT_EQ(skillAttackLine(effect, "A", "P", "U"), "A : 30 + P12% + U50%");
}

TEST(SkillRules, StarsAreCentredOnTheRow)
{
    // Stars stand 19 apart. Half the row's width is rounded down, so two stars lie at -9 and 10
    // rather than evenly around 0.
    EXPECT_EQ(starOffset(0, 1), 0);
    EXPECT_EQ(starOffset(0, 2), -9);
    EXPECT_EQ(starOffset(1, 2), 10);
    EXPECT_EQ(starOffset(0, 3), -19);
}

} // namespace
} // namespace wuxia::test
