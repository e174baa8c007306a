/*
 * Checks the rules that choose the next guide from a plain set of facts, with no scene or driver
 * involved. The facts say where the player is, what is open and which guides have been passed;
 * dueGuide answers with one guide or None. Marking the answer as passed and asking again plays
 * through a whole sequence, which is how order and dependencies are tested. The last two tests
 * cover the steps inside a guide: where it starts, and which steps lead to another scene.
 */
#include "shell/guide/GuideRules.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using enum OpenNewButtonType;

/// Every condition of every rule holds, and no guide has been passed.
GuideFacts readyForAll(bool inCity)
{
    // A rule that gains a new condition needs a matching fact here, or its guide drops out of the
    // sequences expected below.
    return {.inCity = inCity,
            .level = 9,
            .openBuildings = {4, 5, 7, 9, 14, 17, 18, 100},
            .clearedCopies = {2, 3, 6},
            .gatesClearedInFourthCopy = 5,
            .heroesInFormation = 1,
            .someoneWearsArmour = true,
            .someoneCanBeRecruited = true};
}

// Works on its own copy of the facts, so the caller can play the same ones again. The loop ends
// because a passed guide is not due a second time; a rule that ignored the passed set would keep
// it running forever.
std::vector<int> passInTurn(GuideFacts facts)
{
    std::vector<int> order;
    for (GuideId id; (id = dueGuide(facts)) != GuideId::None; facts.passed.insert(id))
        order.push_back(static_cast<int>(id));
    return order;
}

TEST(GuideRules, GuidesComeInTheirOrderAndThoseOfTheCityOnlyThere)
{
    EXPECT_THAT(passInTurn(readyForAll(true)),
                ElementsAre(1001, 1004, 1017, 1005, 1006, 1007, 1008, 1009, 1010, 1012, 1013, 1014, 1015, 1016, 1011,
                            1018, 1021, 1022, 1026, 1034, 1031, 1019, 1023, 1029, 1020, 1033, 1024, 1035, 1032, 1025));
    // Outside the city 1022, 1023, 1024, 1025, 1032 and 1033 are absent although their rules do
    // not name the city, as the next test shows. They wait for other guides, and that chain leads
    // back to ones the city alone gives.
    EXPECT_THAT(passInTurn(readyForAll(false)),
                ElementsAre(1001, 1005, 1009, 1011, 1026, 1034, 1031, 1019, 1029, 1035));
}

TEST(GuideRules, AGuideIsChosenWhereverThePlayerIsUnlessItsRuleNamesTheCity)
{
    // With every other guide passed, each comes due in the city; outside it, only those whose rule does not ask for it.
    const std::set<int> cityOnly = {1004, 1006, 1007, 1008, 1010, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1020, 1021};
    const int selected[] = {1001, 1004, 1005, 1006, 1007, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017,
                            1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1029, 1031, 1032, 1033, 1034, 1035};
    for (const bool inCity : {true, false})
        for (const int id : selected) {
            // Built anew for each guide, so that exactly one is left unpassed and its own
            // conditions decide the answer.
            GuideFacts facts = readyForAll(inCity);
            for (const int other : selected)
                if (other != id)
                    facts.passed.insert(GuideId{other});
            const bool due = inCity || !cityOnly.contains(id);
            EXPECT_EQ(dueGuide(facts), due ? GuideId{id} : GuideId::None) << id << " in city " << inCity;
        }
}

TEST(GuideRules, OnlyTheCombiningWaitsForSomeoneToWearTheArmour)
{
    GuideFacts facts = readyForAll(true);
    // Strengthening must come due even though nobody wears armour.
    facts.someoneWearsArmour = false;
    facts.passed = {GuideId::FirstGate, GuideId::Inn, GuideId::Formation, GuideId::Equip};
    EXPECT_EQ(dueGuide(facts), GuideId::Strengthen);

    facts = readyForAll(false);
    facts.passed = {GuideId::FirstGate, GuideId::Equip,        GuideId::Merchant,       GuideId::BuyStamina,
                    GuideId::Promote,   GuideId::AfterPromote, GuideId::AfterFourthCopy};
    EXPECT_EQ(dueGuide(facts), GuideId::Combine);
    // The same facts without the armour skip the combining and go on to the next guide, so a
    // waiting guide does not block those behind it.
    facts.someoneWearsArmour = false;
    EXPECT_EQ(dueGuide(facts), GuideId::Market);
}

TEST(GuideRules, AGuideWaitsForItsLevel)
{
    GuideFacts facts{.inCity = true, .level = 3, .stamina = 1};
    facts.openLevels.Equip = 4;
    // These stay one level above the 4 reached below, so their guides must be absent from both
    // sequences.
    facts.openLevels.Unity = facts.openLevels.Aptitude = facts.openLevels.Exercise = 5;
    EXPECT_THAT(passInTurn(facts), ElementsAre(1001));
    facts.level = 4;
    EXPECT_THAT(passInTurn(facts), ElementsAre(1001, 1005, 1006, 1033));
}

TEST(GuideRules, TheCityAnnouncesNewFeaturesBeforeAnyGuide)
{
    GuideFacts facts{.unannounced = {Good, Synthe, Daily, Xinfa, Friend, Pvp, Boss, Shop, Tower, Gang}};
    // Outside the city the waiting announcements are passed over and the first guide is due.
    EXPECT_EQ(dueGuide(facts), GuideId::FirstGate);

    facts.inCity = true;
    EXPECT_EQ(dueGuide(facts, true), GuideId{10002});
    std::vector<OpenNewButtonType> order;
    // Ends when the due id is a guide and no longer an announcement. Erasing the feature is what
    // moves the loop on. Synthe and Shop are among the unannounced too, yet they do not hold up
    // the end.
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

TEST(GuideRules, OnlyTheStepsThatChangeTheSceneOutliveIt)
{
    const std::set<std::pair<int, int>> changing = {{1001, 1}, {1001, 2}, {1003, 2}, {1006, 8}, {1006, 9},
                                                    {1008, 1}, {1011, 1}, {1012, 1}, {1022, 1}, {1022, 2},
                                                    {1029, 1}, {1032, 9}, {1034, 1}, {1035, 1}, {1035, 2}};
    // Tries all 455 pairs, so the 440 that are not listed are checked to answer false as well.
    for (int id = 1001; id <= 1035; ++id)
        for (int step = 0; step <= 12; ++step)
            EXPECT_EQ(leadsToAnotherScene({GuideId{id}, step}), changing.contains({id, step})) << id << "/" << step;
}

} // namespace
} // namespace wuxia::test
