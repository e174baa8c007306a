/*
 * Checks the rules behind the formation screen on the demo tables: placing and dropping heroes
 * along with their skill settings, filling heroes from the reserve, and the pictures and texts of
 * spirits. Where a rule depends on stored heroes or spirits, the test puts them into the shared
 * managers first, then calls the rule and compares what it changed or returned.
 */
#include "features/formation/FormationRules.h"

#include "base/Text.h"
#include "data/GameData.h"
#include "data/heroes/HeroManager.h"
#include "features/formation/spirits/SpiritStore.h"
#include "tests/support/DemoPack.h"
#include "tests/support/Sandbox.h"
#include "widgets/spirits/CMetaBottle.h"
#include "widgets/spirits/SpiritRules.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class FormationRules : public testing::Test {
protected:
    // Members are built before this body runs, so the demo pack is loaded with the sandbox already
    // in place.
    FormationRules() { useDemoPack(); }

    Sandbox sandbox;
};

TEST_F(FormationRules, SkillSettingsFollowTheBoardAndKeepTheirGaps)
{
    HoldMethodInfo method{.methodId = 1,
                          .positions = {11, 12, 13, 14},
                          .setting = {.normal = {0, 12, 99}, .priority = {0, 0, 11}, .forbidden = {13}}};
    // Hero 15 takes the first gap of the normal list, and 99, who is not on the board, goes: {0,
    // 12, 99} becomes {15, 12}. The zeros before 11 stay, since an entry's index carries meaning.
    EXPECT_EQ(placeHero(method, 3, 15, 4), Placing::Placed);
    // Four heroes already stand on the board and the limit is 4, so a fifth on a free position is
    // refused. The settings are compared after both calls, which shows that the refusal left them
    // alone.
    EXPECT_EQ(placeHero(method, 8, 16, 4), Placing::LimitReached);
    EXPECT_EQ(method.setting, (SBuzhenSetting{.normal = {15, 12}, .priority = {0, 0, 11}, .forbidden = {13}}));
}

TEST_F(FormationRules, ADismissedHeroLeavesTheBoardAndTheSettings)
{
    heroes().LoadUsrHeroInfo({.heroId = 11});
    heroes().LoadUsrHeroInfo({.heroId = 12, .fired = true});
    HoldMethodInfo method{.methodId = 1, .positions = {11, 12, 13}, .setting = {.priority = {12, 11, 13}}};
    // Hero 12 is fired and 13 was never loaded, so both go. The board is padded to nine positions;
    // in the priorities a gap before 11 stays as 0, while the one after it is cut off.
    dropInactiveHeroes(method);
    EXPECT_THAT(method.positions, ElementsAre(11, 0, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(method.setting, (SBuzhenSetting{.priority = {0, 11}}));
}

TEST_F(FormationRules, AnOverfullHeroTakesNothingFromTheReserve)
{
    heroes().LoadUsrHeroInfo({.heroId = 11, .metaId = 1, .metaCount = spiritCapacity(0) + 3});
    gameData().CreateMetaInfo(1).stock = 4;
    SpiritReserve reserve;
    reserve.ResetFillMetaInfo();
    // The hero's free room would be -3, which must count as 0 and not flow back into the reserve.
    EXPECT_EQ(reserve.ImitationFillMeta(11), 0);
    EXPECT_TRUE(reserve.filledHeroIds().empty());
    EXPECT_TRUE(reserve.runsLow());
}

TEST_F(FormationRules, TheLiquidFollowsTheFillAndTheKind)
{
    // Percentages round down (2 of 3 is 66) and stop at 100; a capacity of 0 gives 0 instead of a
    // division by zero.
    for (const auto& [count, capacity, percent] : {std::tuple{19, 100, 19}, {2, 3, 66}, {5, 0, 0}, {150, 100, 100}})
        EXPECT_EQ(fillPercent(count, capacity), percent) << count << "/" << capacity;
    // Buckets are named by their upper end, and a bound belongs to the next one: 19.9 gives 20,
    // but 20 gives 40. Only 100 stays in its own; 0 and anything above 100 give 0.
    for (const auto& [percent, bucket] :
         {std::pair{0.f, 0}, {0.5f, 20}, {19.9f, 20}, {20, 40}, {80, 100}, {100, 100}, {101, 0}})
        EXPECT_EQ(liquidBucket(percent), bucket) << percent;
    EXPECT_EQ(CMetaBottle::GetMetaLiquidActionFile(1, 20), "texiao/ui/tx_yuanshen/tx_yuanshen_020105.ani");
    EXPECT_EQ(CMetaBottle::GetMetaLiquidActionFile(5, 80), "texiao/ui/tx_yuanshen/tx_yuanshen_020403.ani");
    // The joined text is empty only if both are: kind 6 has no file, and 30 is not a bucket.
    EXPECT_EQ(CMetaBottle::GetMetaLiquidActionFile(6, 20) + CMetaBottle::GetMetaLiquidActionFile(1, 30), "");
}

TEST_F(FormationRules, TheBubbleNamesTheFirstTwoAttributes)
{
    // Hit is set as well but left out, because crit comes before it in the order of the lines.
    // Crit counts in hundredths of a percent, so 25 reads 0.25%.
    EXPECT_THAT(attributeLines({.uniDF = 3, .hit = 7, .crit = 25}),
                ElementsAre(text("juefang") + "+3/" + text("ge"), text("baoji") + "+0.25%/" + text("ge")));
}

} // namespace
} // namespace wuxia::test
