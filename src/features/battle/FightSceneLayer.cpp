/*
 * Plays the fight on the screen, one step at a time. FightLogic() has the manager compute a step,
 * plays it as an entrance, an exchange of blows or the end, and is called again once that has been
 * shown; the end breaks the loop. The simulation is therefore ahead of the figures while a step
 * plays, and code here must choose which of the two it asks. Waits are actions on the layer's own
 * clock, so slow motion stretches them and Reset() cancels them.
 */
#include "features/battle/FightSceneLayer.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/CharacterManager.h"
#include "config/ContestTables.h"
#include "data/ResourceData.h"
#include "engine/action/Actions.h"
#include "engine/graph/ActionManager.h"
#include "engine/graph/Scheduler.h"
#include "features/battle/FightEnding.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/fighter/CharacterModels.h"
#include "features/battle/fighter/FightCharacter.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/battle/hud/BossTalk.h"
#include "features/battle/hud/FightCounters.h"
#include "features/battle/hud/FightSideInfoLayer.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"

#include <numeric>

namespace wuxia {
namespace {

constexpr int kDarkLayerTag = 1;
constexpr int kFirstBattleSound = 5039;
constexpr int kLastBattleSound = 5049;

/// The formation that everybody starts with. It has no banner.
constexpr int kPlainMethod = 1;

constexpr float kPauseRetrySeconds = 0.5f;
constexpr float kMethodBannerSeconds = 1.25f;
constexpr float kResultDelay = 1;

// Every kind that is not named here counts as stored.
FightCharacter::SkillMark markOf(AttackKind paid)
{
    switch (paid) {
    case AttackKind::Plain: return FightCharacter::SkillMark::None;
    case AttackKind::Unique: return FightCharacter::SkillMark::Unique;
    case AttackKind::Combination: return FightCharacter::SkillMark::Combination;
    default: return FightCharacter::SkillMark::Stored;
    }
}

} // namespace

FightSceneLayer::FightSceneLayer(FightScene& screen) : m_screen(screen)
{
    const auto clock = makeRef<Scheduler>();
    const auto actions = makeRef<ActionManager>();
    // The actions are stepped by the battle's clock, so its time scale governs them as well as
    // scheduled calls.
    clock->schedule(actions.get(), "actions", 0, [actions](float dt) { actions->step(dt); });
    // Set before any child is added, since children take the clock over from the layer.
    setScheduler(clock);
    setActionManager(actions);

    // The one child that stays on the director's clock: it drives the battle's, and stops with the layer.
    auto* ticker = group();
    ticker->schedule("tick", 0, [clock](float dt) { clock->step(dt); });
    // Names the base's version to pass by the one that hands out the battle's clock. On that clock
    // the ticker would wait for itself, and nothing would move.
    Layer::attachChild(ticker, 0, kNoTag);

    // Oversized, so that a shake uncovers nothing.
    add(dimmer(255), {.at = {-20, -20}, .scale = 1.2f});
    m_background = add(sprite(), {.z = 0, .tag = 0});
    add(dimmer(200), {.at = {-20, -20}, .z = 1, .tag = kDarkLayerTag, .scale = 1.2f, .visible = false});

    // Both ends are included, which makes eleven sounds.
    for (int sound = kFirstBattleSound; sound <= kLastBattleSound; ++sound)
        musicPlayer().preloadEffect(sound);
}

void FightSceneLayer::Reset()
{
    // First of all, drops whatever the last fight still had waiting: cues, the next step, the
    // result screen. Otherwise they would go off in the new fight.
    stopAllActions();
    StopFullScreenAni();
    for (const FightSide side : kBothSides)
        RemoveAllCharacter(side);
    m_screen.bossTalk().setVisible(false);
    m_screen.roundCounter().setVisible(false);
    // They still show the last fight until the sides appear.
    m_screen.getMyInfoNode()->setVisible(false);
    m_screen.getEnemyInfoNode()->setVisible(false);

    // A whole new value, so that no field of the last visit, such as the pause, carries over. The
    // manager is null for FightType::None.
    m_visit = {.type = user().fightType, .manager = GetFightManager(user().fightType)};
    showBattlefield(*m_background, m_visit.type);
    // The layer passes itself as the listener, so it must outlive the stepping of this fight.
    if (m_visit.manager)
        m_visit.manager->Reset(this);
}

Node* FightSceneLayer::GetDarkLayer() const
{
    Node* dark = findChild(kDarkLayerTag);
    check(dark, "GetDarkLayer");
    return dark;
}

void FightSceneLayer::SetDark(bool dark)
{
    if (Node* layer = GetDarkLayer())
        layer->setVisible(dark);
}

void FightSceneLayer::RemoveAllCharacter(FightSide side)
{
    // Goes through the slots by reference, so each is emptied along with its figure and
    // GetFightCharacter() finds nobody there.
    for (FightCharacter*& fighter : m_fighters[side])
        if (fighter)
            std::exchange(fighter, nullptr)->removeFromParent();
}

void FightSceneLayer::FightLogic()
{
    if (!m_visit.manager)
        return;
    // A pause takes effect between steps: the one being played runs to its end, and then this asks
    // again every half second.
    if (m_visit.paused)
        return run(act::after(kPauseRetrySeconds, [this] { FightLogic(); }));

    m_visit.manager->Logic();
    // Refers to the manager's own copy, which the next Logic() overwrites.
    const FightUiDescribed& step = m_visit.manager->GetFightUiDescribed();
    m_screen.roundCounter().SetCurRound(m_visit.manager->GetGroupFightManager().round());
    // The round shows only while blows are exchanged, not during an entrance or at the end.
    m_screen.roundCounter().setVisible(std::holds_alternative<FightUiFight>(step) && m_visit.type != FightType::Story);

    if (const auto* fight = std::get_if<FightUiFight>(&step))
        Fight(*fight);
    else if (const auto* entrance = std::get_if<FightUiAppearCharacter>(&step))
        AppearCharacters(*entrance);
    else
        GameEnd(std::get<FightUiGameEnd>(step));
}

void FightSceneLayer::Fight(const FightUiFight& step)
{
    ChangeAngerValue(step.roundAnger);
    // Each cue is copied into its action and waits from the start of the step. With cues at 0.4
    // and 1.1 seconds and a total of 2, they play at those times and the next step begins at 2.
    for (const FightUiFightDescribed& cue : step.actions)
        run(act::after(cue.time, [this, cue] { PlayFightDes(cue); }));
    // The round is closed before the next step is computed, so the figures are idle when new cues
    // arrive.
    run(act::after(step.totalTime, [this] {
        FightRoundFinish();
        FightLogic();
    }));
}

void FightSceneLayer::FightRoundFinish()
{
    for (const FightSide side : kBothSides)
        for (const int slot : sideInfo(side).GetAll())
            if (FightCharacter* fighter = GetFightCharacter(side, slot))
                fighter->SetUiState(FightCharacter::UiState::Idle);
    stepPlayed();
}

void FightSceneLayer::AppearCharacters(const FightUiAppearCharacter& step)
{
    const Encounter* encounter = m_visit.manager->encounter();
    // Groups count from 1 and waves from 0: group 1 reads waves[0]. The other modes have no row,
    // and so no wave.
    const MonsterWave* wave = encounter ? &encounter->waves[m_visit.manager->fight().GetCurGroup() - 1] : nullptr;
    const bool bossSpeaks = wave && wave->boss != 0;
    m_screen.bossTalk().setVisible(bossSpeaks);
    if (bossSpeaks) {
        const bool tower = m_visit.type == FightType::Tower;
        m_screen.bossTalk().setGateInfo(tower ? EGateType::Tower : EGateType::Gate,
                                        tower ? user().tower.fightId : user().campaign.gateId,
                                        m_visit.manager->fight().GetCurGroup() - 1, true);
    }
    if (m_visit.type != FightType::Story)
        fillHeaders();

    float end = 0;
    // The sides enter at the same time, so the slower one sets the wait. If they take 1.5 and 2.25
    // seconds, the figures turn idle at 2.25 and the fight goes on at 2.75.
    for (const AppearSide& side : step.sides)
        end = std::max(end, appear(side));
    run(act::after(end, [this] { CharacterAppearFinish(); }));
    run(act::after(end + 0.5f, [this] { FightLogic(); }));
}

// Returns the seconds until this side has entered, its banner included. Only a side named in the
// step comes through here; the other keeps its figures for the next wave.
float FightSceneLayer::appear(const AppearSide& side)
{
    RemoveAllCharacter(side.side);
    float end = 0;
    for (const AppearCharacter& character : side.getSortAppearList()) {
        FightCharacter* fighter = createFightCharacter(character.modelId);
        if (!check(fighter, "fightCharacter invalide"))
            continue;
        fighter->SetData(side.side, character);
        m_fighters[side.side][character.slot] = add(fighter, {.tag = standingTag(side.side, character.slot)});
        // The action belongs to the fighter itself, so it goes when the fighter is removed and the
        // bare pointer is not used afterwards.
        fighter->run(act::after(character.delay, [fighter] { fighter->PlayAppear(); }));
        // The last to finish counts, not the last to start: a delay of 0.3 and an entrance of 0.8
        // end at 1.1, after one that starts at 0.5 and takes 0.4.
        end = std::max(end, character.delay + fighter->GetAppearTime());
    }
    // The anger bar belongs to the player, who is on the left.
    if (side.side == FightSide::Left)
        ChangeAngerValue(side.anger);
    if (side.methodId == kPlainMethod)
        return end;
    // The banner waits for the last figure: if that is in place at 1.1 seconds, the side is done
    // at 2.35.
    PlayMethodAppear(side.side, side.methodId, end);
    return end + kMethodBannerSeconds;
}

void FightSceneLayer::fillHeaders()
{
    const FightSide first = m_visit.manager->GetGroupFightManager().firstAtkSide();
    const int blood = _getCurrentBlood(FightSide::Left);
    // The same sum serves as full and present blood, so the player's bar starts full even if
    // heroes come in wounded.
    m_screen.getMyInfoNode()->setSideInfo(
        {user().name, user().GetUserIcon(), user().level, blood, blood, sideInfo(FightSide::Left).method().id},
        first == FightSide::Left);
    m_screen.getEnemyInfoNode()->setSideInfo(enemyHeader(), first == FightSide::Right);
}

FightSideInfoStruct FightSceneLayer::enemyHeader() const
{
    const FightSideInfo& enemies = sideInfo(FightSide::Right);
    const int blood = _getCurrentBlood(FightSide::Right);
    // Starts with the side's total as both values; only the boss's case below changes the full
    // one.
    FightSideInfoStruct header{.fullBlood = blood, .blood = blood, .methodId = enemies.method().id};
    if (enemies.IsHero()) {
        const UserFightInfo& opponent = user().opponentSide;
        header.name = opponent.name;
        header.level = opponent.level;
        header.headPicture = ResourceData::GetUserIcon(opponent.sex != 0, opponent.face);
        return header;
    }

    // A side of monsters is shown under the one with the most blood. If there is none, the header
    // keeps the totals and has neither name nor picture.
    const int slot = enemies.withMostBlood();
    if (slot == kNoSlot)
        return header;
    const FighterInfo& leader = enemies.fighters[slot];
    header.level = leader.base.level;
    if (const CharacterData* model = CharacterManager::instance()->GetCharacterDataByModelId(leader.modelId))
        header.headPicture = model->headPicture;
    if (enemies.kind() == CharacterKind::Boss) {
        // A boss is measured against its full blood, so damage from before this fight shows on the
        // bar from the start.
        header.fullBlood = enemies.GetFighterFullBlood(slot);
        if (const auto* boss = BossConfig::instance()->GetBossConfig(leader.base.level))
            header.name = boss->Monster_Name;
    } else if (const auto* monster = MonsterConfig::instance()->GetMonsterConfigData(leader.skills.characterId)) {
        header.name = monster->name;
    }
    return header;
}

void FightSceneLayer::CharacterAppearFinish()
{
    for (const FightSide side : kBothSides)
        for (FightCharacter* fighter : m_fighters[side])
            if (fighter)
                fighter->SetUiState(FightCharacter::UiState::Idle);

    // The bar exists only in the fights where the player gives orders; for the rest, idle figures
    // are all that is needed.
    AngerSkillNode* bar = AngerSkillNode::getSingletonPtr();
    if (!bar)
        return;
    std::vector<AngerSkillHeroInfo> icons;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        // Empty slots get no icon, so an icon's position in the list can differ from its slot,
        // which is why the slot is sent along.
        if (const FightCharacter* hero = GetFightCharacter(FightSide::Left, slot)) {
            icons.push_back({.heroId = sideInfo(FightSide::Left).fighters[slot].skills.characterId,
                             .headPicture = hero->GetCharacterData().headPicture,
                             .slot = slot,
                             .quality = hero->GetQuality()});
        }
    }
    bar->setHeroImg(icons);
    showSkillStates();
}

// The result is reported at once and only the screen waits, so a Reset() during the delay cancels
// the display but not the report. The outcome is copied because the description may be replaced
// meanwhile.
void FightSceneLayer::GameEnd(const FightUiGameEnd& end)
{
    reportFight(m_visit.type, m_visit.manager->fight());
    run(act::after(kResultDelay, [this, won = end.won] { ShowResult(won); }));
}

void FightSceneLayer::ShowResult(bool won)
{
    guide().advance(kSecondGateSkillIcon);
    m_screen.removeControls();
    showFightResult(m_screen, m_visit.type, won);
}

void FightSceneLayer::PlayerUseSkill(int slot)
{
    GroupFightManager& fight = m_visit.manager->GetGroupFightManager();
    // A tap can come at a moment when the hero can't act or pay; it is then ignored, and no anger
    // is taken.
    if (!fight.CanUseSkill(FightSide::Left, slot))
        return;
    const int cost = fight.UseSkill(FightSide::Left, slot);
    ChangeAngerValue(-cost);
    // Paying for one skill can put others out of reach, so all the icons are renewed, not just
    // this one.
    showSkillStates();
    // Has to follow UseSkill(), as the mark is read from what the simulation holds as paid.
    SetShowReadyForSkill(FightSide::Left, slot);
}

void FightSceneLayer::SetShowReadyForSkill(FightSide side, int slot)
{
    if (FightCharacter* fighter = GetFightCharacter(side, slot))
        fighter->SetSkillState(markOf(sideInfo(side).fighters[slot].skills.paid));
}

void FightSceneLayer::SetShowReadyForSpeSkill(FightSide side, int slot)
{
    if (FightCharacter* fighter = GetFightCharacter(side, slot))
        fighter->SetSpeSkillState(sideInfo(side).fighters[slot].skills.specialReady);
}

void FightSceneLayer::ChangeAngerValue(int delta)
{
    // Does nothing without a bar, so callers needn't know whether this type of fight has one.
    if (AngerSkillNode* bar = AngerSkillNode::getSingletonPtr(); bar && delta != 0)
        bar->ChangeAngerValue(delta);
}

FightCharacter* FightSceneLayer::GetFightCharacter(FightSide side, int slot) const
{
    // The bounds are tested before the lookup, so a side of None or a slot such as kNoSlot gives
    // null, as does an empty place.
    return side != FightSide::None && slot >= 0 && slot < kSlotCount ? m_fighters[side][slot] : nullptr;
}

// Leaves out empty slots just as the list of icons does, so the two run in the same order. With
// figures in slots 0, 2 and 5, the third state is that of slot 5.
std::vector<SkillStateData> FightSceneLayer::GetSkillStates(FightSide side) const
{
    std::vector<SkillStateData> states;
    const FightSideInfo& info = sideInfo(side);
    for (int slot = 0; slot < kSlotCount; ++slot) {
        const FightCharacter* fighter = GetFightCharacter(side, slot);
        if (!fighter)
            continue;
        // The simulation is a step ahead: one who is about to fall still stands, but can be given no order.
        const bool free = info.fighters[slot].alive() && info.fighters[slot].skills.paid == AttackKind::Plain;
        // Whether the hero stands is asked of the figure, and what it can afford of the
        // simulation. Plain means that no skill can be ordered now, be it for want of anger or
        // because one is already paid for.
        states.push_back({!fighter->IsDead(), free ? info.affordableAttack(slot) : AttackKind::Plain});
    }
    return states;
}

// Reads the simulation, not the figures, and needs a manager; during a step it already holds the
// state after that step.
const FightSideInfo& FightSceneLayer::sideInfo(FightSide side) const
{
    return m_visit.manager->GetGroupFightManager().side(side);
}

int FightSceneLayer::_getCurrentBlood(FightSide side) const
{
    const auto blood = sideInfo(side).bloodBySlot();
    return std::accumulate(blood.begin(), blood.end(), 0);
}

void FightSceneLayer::SetPlaySpeed(int)
{
    ResumeSpeed();
}

void FightSceneLayer::SlowSpeed()
{
    // Only the battle's clock slows down; the ticker that drives it, and the rest of the game,
    // keep their pace.
    getScheduler().setTimeScale(0.5f);
}

void FightSceneLayer::ResumeSpeed()
{
    getScheduler().setTimeScale(1);
}

void FightSceneLayer::PlaySpeed(float seconds)
{
    SlowSpeed();
    // The wait runs on the slowed clock itself, so it takes twice as long to the eye: PlaySpeed(1)
    // gives two real seconds at half speed.
    run(act::after(seconds, [this] { ResumeSpeed(); }));
}

} // namespace wuxia
