#include "features/growth/passing/PassExpRules.h"

#include "base/HeroAttributeData.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

/// Level n takes 100 × n to pass.
const LevelExp kLevels = [](int level) { return 100 * level; };

TEST(PassExpRules, TotalsAndLevelsFollowTheTable)
{
    EXPECT_EQ(totalExp(1, 40, kLevels), 40);
    EXPECT_EQ(totalExp(4, 40, kLevels), 100 + 200 + 300 + 40);
    EXPECT_EQ(levelOfTotal(0, 10, kLevels), 1);
    EXPECT_EQ(levelOfTotal(299, 10, kLevels), 2);
    EXPECT_EQ(levelOfTotal(300, 10, kLevels), 3);
    EXPECT_EQ(levelOfTotal(1'000'000, 10, kLevels), 10);
    EXPECT_EQ(atRate(101, 5000), 51);
    EXPECT_EQ(atRate(100, 5000), 50);
}

TEST(PassExpRules, TheReceiverTakesTheSendersSkillProgressInItsOwnChain)
{
    const std::vector<int> sender{11, 12, 13};
    const std::vector<int> receiver{21, 22};
    // Sender at step 2, level 4: progress 14, so the receiver's step 2 at level 4.
    EXPECT_EQ(skillAfter(sender, 12, 4, receiver, 21, 9), (SkillStep{22, 4, false}));
    // A receiver that is as far on keeps its skill.
    EXPECT_EQ(skillAfter(sender, 11, 5, receiver, 21, 5), (SkillStep{21, 5, true}));
    // Progress 10 is the first step at level 10.
    EXPECT_EQ(skillAfter(sender, 11, 10, receiver, 21, 3), (SkillStep{21, 10, false}));
    // A sender further on than the receiver's chain is long stops at its last step, at the top level.
    EXPECT_EQ(skillAfter(sender, 13, 6, receiver, 21, 1), (SkillStep{22, 10, false}));
    EXPECT_EQ(skillAfter(sender, 13, 6, {}, 0, 0), (SkillStep{0, 0, true}));
}

TEST(PassExpRules, AptitudeStarsCountFromTheStartOfTheirLevelAndTheTopLevelHasNoPartialStar)
{
    // Rows 1 to 3, cumulative: 0, 100, 300.
    const auto expNeed = [](int level) -> std::optional<int> {
        constexpr int kNeeds[] = {0, 100, 300};
        return level >= 1 && level <= 3 ? std::optional(kNeeds[level - 1]) : std::nullopt;
    };
    EXPECT_EQ(aptitudeStars(2, 150, expNeed), (AptitudeStars{2, 50, 100, 300}));
    EXPECT_EQ(aptitudeStars(3, 320, expNeed), (AptitudeStars{3, 20, 300, std::nullopt}));
}

TEST(PassExpRules, EachModeAsksForAGainAndTheSupremeOneAcceptsEquals)
{
    const PassMode normal{5000, 0, 0}, high{8000, 5000, 100}, super{10000, 10000, 500};
    // A gain of experience.
    EXPECT_TRUE(canSend(1, normal, 1000, 499, 0, 0));
    EXPECT_FALSE(canSend(1, normal, 1000, 500, 0, 0));
    // No experience to gain, but rank.
    EXPECT_TRUE(canSend(2, high, 1000, 900, 10, 4));
    EXPECT_FALSE(canSend(2, high, 1000, 900, 10, 5));
    // Equal totals.
    EXPECT_TRUE(canSend(3, super, 1000, 1000, 0, 5));
    EXPECT_FALSE(canSend(3, super, 1000, 1001, 4, 5));
    EXPECT_FALSE(canSend(4, super, 1000, 0, 0, 0));
}

TEST(PassExpRules, ThePreviewGivesTheGainsThatAModeBrings)
{
    const PassMode high{8000, 5000, 100};
    // Sender total 1000 → 800 for the receiver, who has 150 at level 2 (100 passed, 50 into it).
    const SendPreview preview = sendPreview(high, 1000, 150, 2, 10, 9, 3, 30, kLevels);
    EXPECT_EQ(preview.newTotal, 800);
    EXPECT_EQ(preview.gain, 650);
    EXPECT_EQ(preview.level, 4);
    EXPECT_EQ(preview.rank, 5);
    // Nothing to gain: no gain, level or rank; and none at the top.
    const SendPreview none = sendPreview(high, 100, 5000, 5, 10, 2, 3, 30, kLevels);
    EXPECT_THAT(std::tuple(none.gain, none.level, none.rank), FieldsAre(0, 0, 0));
    EXPECT_EQ(sendPreview(high, 1000, 150, 10, 10, 9, 30, 30, kLevels).level, 0);
    EXPECT_EQ(sendPreview(high, 1000, 150, 10, 10, 9, 30, 30, kLevels).rank, 0);
}

TEST(PassExpRules, TheGainsAreTheLevelsTimesTheGrowthThenExperienceAndRank)
{
    const HeroAttributeData growth{.blood = 10, .phyAttack = 2, .phyDF = 3, .uniAttack = 4, .uniDF = 5};
    EXPECT_THAT(passGains({7, 0, 3, 5, 1, 4}, growth),
                ElementsAre(Field(&HeroAtrInfo::value, 20), Field(&HeroAtrInfo::value, 4),
                            Field(&HeroAtrInfo::value, 6), Field(&HeroAtrInfo::value, 8),
                            Field(&HeroAtrInfo::value, 10),
                            AllOf(Field(&HeroAtrInfo::kind, HeroAtrType::Rank), Field(&HeroAtrInfo::value, 3))));
    EXPECT_THAT(passGains({7, 90, 3, 3, 1, 1}, growth),
                ElementsAre(AllOf(Field(&HeroAtrInfo::kind, HeroAtrType::Exp), Field(&HeroAtrInfo::value, 90))));
}

} // namespace
} // namespace wuxia::test
