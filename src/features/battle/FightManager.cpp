/*
 * Turns stored player data and configuration rows into a fight, then steps it. Reset() is the
 * fixed frame: it asks the mode for the left side, for the waves on the right, and last for its
 * rules, and builds the fight from the three. The modes differ only in what they override. Logic()
 * then advances the fight and describes the step, which the battle layer reads to play it.
 * GetFightManager() picks the mode's single instance.
 */
#include "features/battle/FightManager.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/MethodManager.h"
#include "fight/FightLog.h"
#include "fight/sides/SideBuilders.h"
#include "fight/timeline/Timeline.h"

namespace wuxia {
namespace {

const ConfigTables& tables()
{
    return *ConfigTables::instance();
}

// Null if the table has no such gate. createRightCharacter() checks for that, while encounter()
// passes the null on, and the screen then shows no wave counter.
const GateConfigData* currentGate()
{
    return GateConfig::instance()->GetGateConfigData(user().campaign.gateId);
}

const TowerCopyConfigData* currentTowerFight()
{
    return TowerCopyConfig::instance()->GetTowerCopyConfigData(user().tower.fightId);
}

// Joins three sources: the hero gives the kind and the count, the player the technique level, and
// the rank the most it can carry. If the kind or the rank is unknown, the hero fights with empty
// spirits.
CarriedMeta spiritsOf(const HeroInfo& hero)
{
    const MetaInfo* kind = gameData().GetMetaInfo(hero.metaId);
    const auto* rank = XuanRankConfig::instance()->GetXuanRankConfigData(hero.xuanRank);
    if (!kind || !rank)
        return {};
    return {hero.metaId, kind->level, gameData().GetMetaTecLevel(), hero.metaCount, rank->Meta_Num};
}

// Builds the side from the live hero and formation data, unlike sideOf(), which reads a finished
// record. Without a formation the side has the player's level but no heroes.
FightSideInfo currentFormation()
{
    HeroSideSetup side{.level = user().level};
    const HoldMethodInfo* method = methods().GetCurMethod();
    if (!check(method, "no current formation"))
        return heroSide(tables(), side);

    side.method = {method->methodId, method->level, gameData().GetMethodTecLevel()};
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Zero marks an empty slot, which keeps its default setup, so heroes keep their places and
        // are not moved up.
        if (method->heroAt(slot) == 0)
            continue;
        const HeroInfo* hero = heroes().GetHeroByID(method->heroAt(slot));
        if (!check(hero, "heroInfo invalide"))
            continue;
        side.heroes[slot] = {.heroId = hero->heroId,
                             .grade = hero->quality,
                             .attributes = hero->getHeroAttributeToFight(),
                             .equipRates = hero->getEquipRateData(),
                             .xinfaRates = hero->getXinfaRateData(),
                             .meta = spiritsOf(*hero),
                             .priority = method->GetPosSkillPriorityLevel(slot),
                             .unique = {hero->skillId, hero->skillLevel},
                             .special = {hero->passiveSkillId, hero->passiveSkillLevel}};
    }
    return heroSide(tables(), side);
}

// The level is passed separately because the boss fight uses the player's present level instead of
// the one in the record.
FightSideInfo sideOf(const UserFightInfo& player, int level, bool autoSkill)
{
    HeroSideSetup side{
        .level = level, .method = {player.methodId, player.methodLevel, player.methodTecLevel}, .autoSkill = autoSkill};
    // Copies slot for slot, empty ones too, so a hero's index is its place in the formation;
    // side.heroes must be at least as long as player.slots.
    std::ranges::transform(player.slots, side.heroes.begin(), [&](const UserFightInfo::Slot& hero) {
        return FightHeroSetup{
            .heroId = hero.heroId,
            .grade = hero.quality,
            .attributes = hero.attributes,
            .equipRates = hero.equipRates,
            .xinfaRates = hero.xinfaRates,
            .meta = {hero.metaId, hero.metaLevel, player.metaTecLevel, hero.metaCount, hero.metaMaxCount},
            .priority = hero.skillPriority,
            .unique = hero.skill,
            .special = hero.passiveSkill};
    });
    return heroSide(tables(), side);
}

} // namespace

void FightManager::Reset(FightListener* listener)
{
    FightSetup setup{.left = createLeftCharacter(), .waves = createRightCharacter()};
    // Comes after the sides are made and before the fight is built, so a mode can still set the
    // rules, the first attacker or a replay.
    prepare(setup);
    // Replaces the previous fight, so references taken from fight() before this line are dead. The
    // description of the last step stays until Logic() runs.
    m_fight.emplace(tables(), std::move(setup), Random(utilRandom::generator().next()),
                    FightObservers{listener, FightLog::instance()});
}

// Needs a Reset() first, as there is no fight before it. The new description overwrites the old
// one in place, so whatever must outlive the step has to be copied.
void FightManager::Logic()
{
    m_fight->Logic();
    m_described = describeStep(*m_fight);
}

FightSideInfo FightManager::createLeftCharacter() const
{
    return sideOf(user().ownSide, user().ownSide.level, user().GetAutoSkill());
}

std::vector<FightSideInfo> FightManager::createRightCharacter() const
{
    // The opponent uses skills automatically, since nobody is there to give it orders; it comes as
    // a single wave.
    return {sideOf(user().opponentSide, user().opponentSide.level, true)};
}

const Encounter* GateFightManager::encounter() const
{
    return currentGate();
}

FightSideInfo GateFightManager::createLeftCharacter() const
{
    return currentFormation();
}

std::vector<FightSideInfo> GateFightManager::createRightCharacter() const
{
    const GateConfigData* gate = currentGate();
    return check(gate, "gateConfigData invalide") ? gateWaves(tables(), *gate) : std::vector<FightSideInfo>();
}

void GateFightManager::prepare(FightSetup&) const
{
    // Emptied before Reset() builds the fight that will write to it.
    FightLog::instance()->Clear();
}

const Encounter* TowerFightManager::encounter() const
{
    return currentTowerFight();
}

FightSideInfo TowerFightManager::createLeftCharacter() const
{
    return currentFormation();
}

std::vector<FightSideInfo> TowerFightManager::createRightCharacter() const
{
    const TowerCopyConfigData* row = currentTowerFight();
    if (!check(row, "no tower fight %d", user().tower.fightId))
        return {};
    // The stored blood goes in with the row, so the enemies can start as an earlier attempt left
    // them.
    return towerWaves(tables(), *row, user().tower.fightBlood);
}

void PvpFightManager::prepare(FightSetup& setup) const
{
    setup.rules = FightRules::duel();
    // Both totals come from the records that the two sides are built from.
    setup.firstAttack = firstToAttack(user().ownSide.GetTotalFirstAtkVal(), user().opponentSide.GetTotalFirstAtkVal());
}

void ReplayFightManager::prepare(FightSetup& setup) const
{
    setup.rules = FightRules::duel();
    // Whose row acts is the engine's choice, as in a fight computed here: the record's order does not change it.
    setup.firstAttack = firstToAttack(user().ownSide.GetTotalFirstAtkVal(), user().opponentSide.GetTotalFirstAtkVal());
    // The record is copied, so it is still here for another Reset(). An empty one fails the check
    // and leaves the setup without a replay.
    if (check(!replay.steps.empty(), "no record to replay"))
        setup.replay = replay;
}

FightSideInfo BossFightManager::createLeftCharacter() const
{
    // Takes the present level where the default takes the record's.
    return sideOf(user().ownSide, user().level, user().GetAutoSkill());
}

std::vector<FightSideInfo> BossFightManager::createRightCharacter() const
{
    // The boss's blood is read from the replay, so the replay must be handed over before Reset().
    return {bossSide(tables(), user().boss.level, replay.bossBlood)};
}

void BossFightManager::prepare(FightSetup& setup) const
{
    // The base goes first for the sake of the replay; its duel rules and its first attacker are
    // then overwritten. In the other order the boss fight would run as a duel.
    ReplayFightManager::prepare(setup);
    setup.rules = FightRules::bossAttack(user().GetBossFightHurtAdvance());
    setup.firstAttack = FightSide::Left;
}

FightManager* GetFightManager(FightType type)
{
    switch (type) {
    case FightType::Gate: return GateFightManager::instance();
    case FightType::Tower: return TowerFightManager::instance();
    case FightType::Arena: return PvpFightManager::instance();
    case FightType::Boss: return BossFightManager::instance();
    case FightType::MeleeReplay:
    // The two types share one instance, and with it one replay: whichever starts must set its own
    // record first.
    case FightType::Story: return QunYingFightManager::instance();
    case FightType::ArenaReplay: return PvpVideoFightManger::instance();
    case FightType::None: break;
    }
    failCheck("no fight of type %d", type);
    return nullptr;
}

} // namespace wuxia
