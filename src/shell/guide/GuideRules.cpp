/*
 * Picks the guide a player should see next, working from a snapshot of the player's state.
 * currentGuideFacts gathers the snapshot, and dueGuide reads only that and the constant tables: in
 * the city it first looks for a feature to announce, then it takes the first row of kRules that
 * applies. The other functions answer questions about an id or a step from tables alone. Nothing
 * here keeps state or starts a guide, so changing the behaviour mostly means changing a table, and
 * there the order of the entries counts.
 */
#include "shell/guide/GuideRules.h"

#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "shell/guide/GuideSteps.h"
#include "shell/scene/Scenes.h"

#include <algorithm>

namespace wuxia {
namespace {

using enum GuideId;
using Feature = OpenNewButtonType;
using Facts = const GuideFacts&;

constexpr int kFourthCopy = 4;

/// By id, from FirstAnnouncement on.
constexpr Feature kAnnouncedFeatures[] = {Feature::Good,  Feature::Synthe, Feature::Pvp,   Feature::Shop,
                                          Feature::Xinfa, Feature::Friend, Feature::Daily, Feature::Boss,
                                          Feature::Gang,  Feature::Tower};

// Synthe and Shop give false whatever `skipSome` says. They still hold their places in
// kAnnouncedFeatures, because an announcement's id is FirstAnnouncement plus its index there, and
// taking them out would shift the ids of the features behind them.
bool isAnnounced(Feature feature, bool skipSome)
{
    if (feature == Feature::Good || feature == Feature::Friend)
        return !skipSome;
    return feature != Feature::Synthe && feature != Feature::Shop;
}

// A template rather than a parameter, so that built<building::kInn> is itself a plain function
// whose address fits Rule::holds.
template <int Building>
bool built(Facts facts)
{
    return facts.openBuildings.contains(Building);
}

template <int Copy>
bool cleared(Facts facts)
{
    return facts.clearedCopies.contains(Copy);
}

// The comparison is inclusive: with a threshold of 10, level 10 holds and level 9 does not.
template <int NewOpenLevelConfigData::*Threshold>
bool reached(Facts facts)
{
    return facts.level >= facts.openLevels.*Threshold;
}

using Opens = NewOpenLevelConfigData;

struct Rule {
    // An id may have several rows, which then work as alternatives: SecondGate is listed once
    // after Formation and once after Inn, so either of the two is enough.
    GuideId id;
    /// Only while the city's scene runs.
    bool cityOnly;
    /// Must have been passed.
    GuideId after = None;
    bool (*holds)(Facts) = nullptr;
};

constexpr bool kCity = true;
constexpr bool kAnywhere = false;

/// The first rule that holds, of a guide not yet passed, wins.
// clang-format off
constexpr Rule kRules[] = {
    {FirstGate,       kAnywhere},
    {Inn,             kCity,     None,            built<building::kInn>},
    {Formation,       kCity,     Inn,             [](Facts facts) { return facts.heroesInFormation == 1; }},
    {Equip,           kAnywhere, None,            reached<&Opens::Equip>},
    {Strengthen,      kCity,     None,            reached<&Opens::Equip>},
    {Hearts,          kCity,     None,            built<building::kHeartHill>},
    {Combine,         kAnywhere, AfterFourthCopy, [](Facts facts) { return reached<&Opens::Synthe>(facts) && facts.someoneWearsArmour; }},
    {Arena,           kCity,     None,            built<building::kArena>},
    {Merchant,        kAnywhere, None,            built<building::kMerchant>},
    {SkillUpgrade,    kCity,     None,            reached<&Opens::Unity>},
    {Tower,           kCity,     None,            built<building::kTower>},
    {Aptitude,        kCity,     None,            reached<&Opens::Aptitude>},
    {Methods,         kCity,     None,            built<building::kMethodHall>},
    {Spirits,         kCity,     None,            built<building::kSpiritHall>},
    {RankUp,          kCity,     None,            reached<&Opens::Exercise>},
    {BuyStamina,      kAnywhere, None,            [](Facts facts) { return facts.stamina < 1; }},
    {Recruit,         kCity,     None,            [](Facts facts) { return facts.someoneCanBeRecruited; }},
    {HeartUpgrade,    kCity,     Market},
    {Poem,            kCity,     None,            built<building::kPoemPavilion>},
    {AfterSecondCopy, kAnywhere, NextGate,        cleared<2>},
    {AfterMail,       kAnywhere, Mail},
    {SecondGate,      kAnywhere, Formation},
    {SecondGate,      kAnywhere, Inn},
    {Promote,         kAnywhere, None,            cleared<3>},
    {AfterPromote,    kAnywhere, Promote},
    {AfterFourthCopy, kAnywhere, None,            [](Facts facts) { return facts.gatesClearedInFourthCopy == 5 && facts.level > 8; }},
    {SecondSkill,     kAnywhere, SecondGate},
    {Market,          kAnywhere, None,            cleared<6>},
    {NextGate,        kAnywhere, Strengthen},
    {AfterCombine,    kAnywhere, Combine},
    {Mail,            kAnywhere, AfterSecondCopy},
};

// clang-format on

/// The steps whose buttons take the player to another scene, so that leaving the scene does not end the guide.
constexpr GuideStep kSceneChangingSteps[] = {
    kFirstGateCampaignBuilding,
    kFirstGateFirstCopy,
    kFirstTaskLeaveCampaign,
    kStrengthenSecondCopy,
    kStrengthenFightButton,
    kArenaBuilding,
    kBuyStaminaPlus,
    kTowerBuilding,
    kSecondGateCampaignBuilding,
    kSecondGateFirstCopy,
    kMarketLeaveCampaign,
    kMailCampaignBuilding,
    kAfterPromoteFourthCopy,
    kAfterCombineFifthCopy,
    kAfterCombineLeaveCampaign,
};

constexpr GuideId kMenuBarGuides[] = {Strengthen, SkillUpgrade, Aptitude, RankUp, Formation, Recruit};
// FirstTask and HeroCare stand here although kRules has no row for them: a guide can also become
// current as another's successor, without being chosen by dueGuide.
constexpr GuideId kCampaignGuides[] = {
    FirstGate, FirstTask, Equip,    Strengthen,      Combine, SecondGate, SecondSkill,  AfterSecondCopy, AfterMail,
    Promote,   Market,    HeroCare, AfterFourthCopy, Mail,    NextGate,   AfterPromote, AfterCombine};
// currentGuideFacts asks about these buildings and no others, so a `built` rule for a building
// that is absent here would never hold.
constexpr int kGuidedBuildings[] = {building::kInn,          building::kMethodHall, building::kSpiritHall,
                                    building::kHeartHill,    building::kTower,      building::kArena,
                                    building::kPoemPavilion, building::kMerchant};

bool isAmong(const auto& list, const auto& value)
{
    return std::ranges::find(list, value) != std::end(list);
}

// A passed guide is out at once, which lets the search in dueGuide move on to later rows. A
// prerequisite of None counts as met, and so does a null `holds`.
bool applies(const Rule& rule, Facts facts)
{
    return !facts.passed.contains(rule.id) && (!rule.cityOnly || facts.inCity) &&
           (rule.after == None || facts.passed.contains(rule.after)) && (!rule.holds || rule.holds(facts));
}

} // namespace

GuideFacts currentGuideFacts()
{
    GuideFacts facts{.inCity = GetCurSceneState() == sceneState::City,
                     .level = user().level,
                     .stamina = user().stamina,
                     .openLevels = NewOpenLevelConfig::instance()->GetNewOpenLevelConfigData(),
                     .heroesInFormation = methods().getMethodHeroNum(),
                     .someoneWearsArmour = heroes().GetHeroEquipToNewGuide() != 0,
                     .someoneCanBeRecruited = heroes().getIsSomeoneCanInvite()};
    for (const int id : user().passedGuides)
        facts.passed.insert(GuideId{id});
    // Both conditions are needed: the level alone would go on announcing a feature after its
    // button has appeared.
    for (const Feature feature : kAnnouncedFeatures)
        if (facts.level >= OpenUiButtonManager::getLevelWithType(feature) && !uiButtons().getIsUiButtonOpened(feature))
            facts.unannounced.insert(feature);
    for (const int id : kGuidedBuildings)
        if (gameData().CheckBuildOpen(id))
            facts.openBuildings.insert(id);
    for (const auto& [id, copy] : gameData().GetCopyInfos())
        if (copy.isCleared())
            facts.clearedCopies.insert(id);
    // Without a record of the fourth copy the count stays 0, so the AfterFourthCopy rule, which
    // wants 5, does not hold.
    if (const CopyInfo* fourth = gameData().GetCopyInfo(kFourthCopy))
        facts.gatesClearedInFourthCopy = fourth->gatesCleared;
    return facts;
}

GuideId dueGuide(const GuideFacts& facts, bool skipSome)
{
    for (int index = 0; facts.inCity && index < std::ssize(kAnnouncedFeatures); ++index) {
        const Feature feature = kAnnouncedFeatures[index];
        if (facts.unannounced.contains(feature) && isAnnounced(feature, skipSome))
            return GuideId{static_cast<int>(FirstAnnouncement) + index};
    }
    // Row order is priority. With FirstGate passed and both the inn and the arena open in the
    // city, Inn wins because its row comes first; Arena gets its turn in a later call.
    const auto rule = std::ranges::find_if(kRules, [&](const Rule& each) { return applies(each, facts); });
    return rule == std::end(kRules) ? None : rule->id;
}

std::optional<OpenNewButtonType> announcedFeature(GuideId id)
{
    // Reverses the sum made in dueGuide: FirstAnnouncement + 2 gives index 2, which is Pvp. An id
    // below the block gives a negative index and is turned away like one beyond its end.
    const int index = static_cast<int>(id) - static_cast<int>(FirstAnnouncement);
    if (index < 0 || index >= std::ssize(kAnnouncedFeatures))
        return std::nullopt;
    return kAnnouncedFeatures[index];
}

int firstStepOf(GuideId id, bool inCity, bool rightRowUnfolded)
{
    if (id == FirstGate)
        return inCity ? kFirstGateCampaignBuilding.step : kFirstGateFirstCopy.step;
    // With the row unfolded, Strengthen starts at step 2, while Inn, which is not in the list,
    // still starts at step 1.
    return rightRowUnfolded && isAmong(kMenuBarGuides, id) ? 2 : 1;
}

// The step counts as well as the guide: step 8 of Strengthen is listed, step 7 is not.
bool leadsToAnotherScene(GuideStep at)
{
    return isAmong(kSceneChangingSteps, at);
}

// None is not in the list, so having no current guide counts as not playing there.
bool playsInCampaign(GuideId id)
{
    return isAmong(kCampaignGuides, id);
}

} // namespace wuxia
