#include "shell/guide/GuideRules.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using enum OpenNewButtonType;

/// Every condition of every rule holds, and no guide has been passed.
GuideFacts readyForAll(bool inCity)
{
    return {.inCity = inCity,
            .inCampaign = !inCity,
            .level = 9,
            .openBuildings = {4, 5, 7, 9, 14, 17, 18, 100},
            .clearedCopies = {2, 3, 6},
            .gatesClearedInFourthCopy = 5,
            .heroesInFormation = 1,
            .someoneWearsArmour = true,
            .someoneCanBeRecruited = true};
}

std::vector<int> passInTurn(GuideFacts facts)
{
    std::vector<int> order;
    for (GuideId id; (id = dueGuide(facts)) != GuideId::None; facts.passed.insert(id))
        order.push_back(static_cast<int>(id));
    return order;
}

TEST(GuideRules, GuidesComeInTheirOrderAndSomeOnlyWhereTheirFirstStepShows)
{
    EXPECT_THAT(passInTurn(readyForAll(true)), ElementsAre(1001, 1004, 1017, 1005, 1006, 1007, 1008, 1009, 1010, 1012,
                                                           1013, 1014, 1015, 1016, 1011, 1018, 1021, 1022));
    EXPECT_THAT(passInTurn(readyForAll(false)), ElementsAre(1001, 1005, 1011, 1026, 1034, 1031, 1029));

    // Those of the campaign wait in the city, and the city's go first.
    GuideFacts facts = readyForAll(true);
    for (const int id : passInTurn(facts))
        facts.passed.insert(GuideId{id});
    facts.inCity = false;
    facts.inCampaign = true;
    EXPECT_THAT(passInTurn(facts), ElementsAre(1026, 1034, 1031, 1023, 1029, 1033, 1024));
    facts.passed.insert({GuideId::Promote, GuideId::AfterPromote, GuideId::AfterFourthCopy, GuideId::SecondSkill,
                         GuideId::Market, GuideId::NextGate, GuideId::AfterSecondCopy});
    facts.inCity = true;
    facts.inCampaign = false;
    // The guide to the third copy after the letter rings the city's way out too.
    EXPECT_THAT(passInTurn(facts), ElementsAre(1020, 1032, 1025));
}

TEST(GuideRules, AGuideWaitsForTheScreenOfItsFirstStep)
{
    // The merchant's first step is on the city map, and the combining guide's on the hero screen.
    GuideFacts facts = readyForAll(false);
    facts.passed = {GuideId::FirstGate, GuideId::Equip, GuideId::BuyStamina, GuideId::Promote, GuideId::AfterPromote};
    EXPECT_EQ(dueGuide(facts), GuideId::AfterFourthCopy);
    facts.passed.insert(GuideId::AfterFourthCopy);
    EXPECT_EQ(dueGuide(facts), GuideId::Market);
    facts.onHeroScreen = true;
    EXPECT_EQ(dueGuide(facts), GuideId::Combine);
    facts.onHeroScreen = false;
    facts.inCity = true;
    facts.passed.insert(GuideId::Inn);
    facts.passed.insert(GuideId::Formation);
    facts.passed.insert(GuideId::Strengthen);
    facts.passed.insert(GuideId::Hearts);
    facts.passed.insert(GuideId::Arena);
    EXPECT_EQ(dueGuide(facts), GuideId::Merchant);

    // The mail guide begins at the menu bar's left toggle, which only the city shows.
    facts = readyForAll(false);
    for (const int id : {1001, 1005, 1011, 1026, 1034, 1031, 1029, 1024})
        facts.passed.insert(GuideId{id});
    EXPECT_EQ(dueGuide(facts), GuideId::None);
    facts.inCity = true;
    for (GuideId id; (id = dueGuide(facts)) != GuideId::Mail && id != GuideId::None;)
        facts.passed.insert(id);
    EXPECT_EQ(dueGuide(facts), GuideId::Mail);
}

TEST(GuideRules, TheStrengtheningWaitsForTheArmourThatItStrengthens)
{
    GuideFacts facts = readyForAll(true);
    facts.passed = {GuideId::FirstGate, GuideId::Inn, GuideId::Formation, GuideId::Equip};
    facts.someoneWearsArmour = false;
    EXPECT_EQ(dueGuide(facts), GuideId::Hearts);
    facts.someoneWearsArmour = true;
    EXPECT_EQ(dueGuide(facts), GuideId::Strengthen);
}

TEST(GuideRules, AGuideWaitsForItsLevel)
{
    GuideFacts facts{.inCity = true, .level = 3, .stamina = 1, .someoneWearsArmour = true};
    facts.openLevels.Equip = 4;
    facts.openLevels.Unity = facts.openLevels.Aptitude = facts.openLevels.Exercise = 5;
    EXPECT_THAT(passInTurn(facts), ElementsAre(1001));
    facts.level = 4;
    EXPECT_THAT(passInTurn(facts), ElementsAre(1001, 1005, 1006));
}

TEST(GuideRules, TheCityAnnouncesNewFeaturesBeforeAnyGuide)
{
    GuideFacts facts{.unannounced = {Good, Synthe, Daily, Xinfa, Friend, Pvp, Boss, Shop, Tower, Gang}};
    EXPECT_EQ(dueGuide(facts), GuideId::FirstGate);

    facts.inCity = true;
    EXPECT_EQ(dueGuide(facts, true), GuideId{10002});
    std::vector<OpenNewButtonType> order;
    while (const auto feature = announcedFeature(dueGuide(facts))) {
        order.push_back(*feature);
        facts.unannounced.erase(*feature);
    }
    EXPECT_THAT(order, ElementsAre(Good, Pvp, Xinfa, Friend, Daily, Boss, Gang, Tower));
}

TEST(GuideRules, AGuideStartsWhereItsFirstButtonIs)
{
    struct Case {
        GuideId id;
        bool inCity;
        bool rightRowUnfolded;
        int step;
    };
    // The first guide from the city goes by the campaign building; one on the bar skips unfolding an unfolded bar.
    for (const auto& [id, inCity, unfolded, step] :
         {Case{GuideId::FirstGate, false, false, 2}, Case{GuideId::FirstGate, true, true, 1},
          Case{GuideId::Strengthen, true, true, 2}, Case{GuideId::Strengthen, true, false, 1},
          Case{GuideId::Inn, true, true, 1}})
        EXPECT_EQ(firstStepOf(id, inCity, unfolded), step) << static_cast<int>(id) << " in city " << inCity;
}

} // namespace
} // namespace wuxia::test
