/*
 * Plays the cues of a fight's timeline, one per call. The first switch takes those that concern
 * the field, a whole side or the hud. The rest need a fighter, who is looked up by side and slot
 * and handed with the cue to the second switch. Deaths, skill starts and changes of blood have
 * helpers of their own, since they also update the hud or the layer's full-screen art. The anger
 * bar and the wave counter are looked up anew at each use and may be absent.
 */
#include "base/Check.h"
#include "features/battle/FightManager.h"
#include "features/battle/FightScene.h"
#include "features/battle/FightSceneLayer.h"
#include "features/battle/fighter/FightCharacter.h"
#include "features/battle/fighter/FightTextTip.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/battle/hud/FightCounters.h"
#include "features/battle/hud/FightSideInfoLayer.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

/// By quality; 0 for none.
constexpr std::array kSkillShouts{5041, 5041, 5041, 0, 5040, 5039};

} // namespace

// A cue for an empty slot is dropped without a report. An unknown type is reported only when its
// slot has a fighter, since the check sits in playOnFighter().
void FightSceneLayer::PlayFightDes(const FightUiFightDescribed& cue)
{
    switch (cue.type) {
    case FightCue::Flight: return SpawnFlyWeapon(cue.pointA, cue.pointB, cue.file, FlightKind{cue.valueA});
    case FightCue::FormationBroken: return PlayMethodDisappear(cue.side);
    case FightCue::SkillShowEnds: return StopFullScreenAni();
    case FightCue::Anger: return ChangeAngerValue(cue.valueA);
    case FightCue::TeamEffect: return PlayFullTeamEffect(cue.side, cue.file);
    case FightCue::AssistorLink: return PlayCombineSkillFlyEffect(cue.pointA, cue.pointB);
    case FightCue::OwnTurnEnds: return showSkillStates();
    case FightCue::Sound: return playSound(cue.valueA);
    case FightCue::AngerRefund:
        // The cue's point is a design point. It is first placed on the battlefield, then turned
        // into world coordinates, because the bar is not a child of this layer.
        if (AngerSkillNode* bar = AngerSkillNode::getSingletonPtr(); bar && bar->isShown())
            bar->runBackAnger(toWorld(onBattlefield(cue.pointA)), cue.valueA);
        return;
    case FightCue::Effect:
        // With the flag the effect belongs to the whole side and needs no fighter. Without it the
        // case falls through, and playOnFighter() meets the same type again.
        if (cue.flagA)
            return PlayFullTeamEffect(cue.side, cue.file);
        [[fallthrough]];
    default:
        if (FightCharacter* fighter = GetFightCharacter(cue.side, cue.slot))
            playOnFighter(*fighter, cue);
    }
}

void FightSceneLayer::playOnFighter(FightCharacter& fighter, const FightUiFightDescribed& cue)
{
    switch (cue.type) {
    case FightCue::Strike: return fighter.PlayAtk();
    case FightCue::WalkAndStrike: return fighter.PlayGoAtkBack(cue.valueA);
    case FightCue::DashAndStrike: return fighter.PlayRushAtkBack(cue.valueA);
    case FightCue::Cast: return fighter.PlaySkill();
    case FightCue::WalkAndCast: return fighter.PlayGoSkillBack(cue.valueA);
    case FightCue::DashAndCast: return fighter.PlayRushSkillBack(cue.valueA);
    case FightCue::Hit: return fighter.PlayBeAtk();
    case FightCue::Dodge: return fighter.PlayDodge();
    case FightCue::Die: return showDeath(fighter, cue);
    case FightCue::Effect: return fighter.PlayBeatEffect(cue.file, cue.valueA);
    case FightCue::StateEffect: return fighter.AddEffect(StateEffect{cue.valueA}, cue.valueB);
    case FightCue::RoundPasses: return fighter.ReleaseEffects();
    case FightCue::SkillBanner: return showSkillStart(fighter, cue);
    case FightCue::AssistorSteps: return fighter.PlayAssistCombineSkill();
    case FightCue::Number:
        fighter.GetTip().AddTip({.kind = cue.valueA, .value = cue.valueB, .flag = cue.flagA, .restrains = cue.flagB});
        // Both conditions must hold for the shake: a flagged number of another kind, or a plain
        // damage number, leaves the field still.
        if (cue.valueA == kDamageNumber && cue.flagA)
            Shaky();
        return;
    case FightCue::BloodBar:
        // The side totals are read from the fight, not from the cue, so both headers are brought
        // up to date whichever side was hit.
        showSideBlood();
        fighter.SetBloodValue(cue.valueA, cue.valueB);
        // When valueB is below 1 the cue's fraction is ignored: valueB 0 with fraction 0.02 still
        // gives 0.
        return fighter.SetMetaValue(cue.valueB < 1 ? 0 : cue.fraction);
    case FightCue::CombinationStarts: {
        std::vector<Sprite*> shadows;
        // An assistor whose slot is empty is left out, so the list holds none, one or two shadows.
        for (const int slot : {cue.valueA, cue.valueB})
            if (const FightCharacter* assistor = GetFightCharacter(cue.side, slot))
                shadows.push_back(assistor->GetShadow());
        return fighter.PlayCombineSkillEffect(shadows);
    }
    default: failCheck("PlayFightDes");
    }
}

void FightSceneLayer::showDeath(FightCharacter& fighter, const FightUiFightDescribed& cue)
{
    fighter.PlayDisappear();
    if (cue.valueA != 0)
        playSound(cue.valueA);
    // A death on the left only changes the skill states. On the right, only the death that leaves
    // the whole side dead marks a wave: after the first, GetCurGroup() is 2, so 0 is passed on.
    if (cue.side == FightSide::Left)
        return showSkillStates();

    // Waves count from 1, and the simulation has moved on to the next already.
    if (auto* waves = FightGroupCountControl::getSingletonPtr(); waves && sideInfo(FightSide::Right).IsAllDead())
        waves->PlaySuccess(m_visit.manager->fight().GetCurGroup() - 2);
}

void FightSceneLayer::showSkillStart(FightCharacter& fighter, const FightUiFightDescribed& cue)
{
    // Two zeros mark the special skill, which has no full-screen art here. Otherwise valueA is the
    // id by which the art is found.
    if (cue.valueA == 0 && cue.valueB == 0) {
        fighter.SetSpeSkillState(false);
    } else {
        PlayFullScreenAni(cue.side, cue.valueA);
        fighter.SetSkillState(FightCharacter::SkillMark::None);
        fighter.PlayBeforeSkillEffect();
    }
    // The cast turns a negative quality into a huge number, so one comparison guards both ends of
    // the table. Quality 4 plays 5040, and 6 plays nothing.
    const auto quality = static_cast<std::size_t>(fighter.GetQuality());
    if (quality < kSkillShouts.size())
        playSound(kSkillShouts[quality]);
}

void FightSceneLayer::showSideBlood() const
{
    m_screen.getMyInfoNode()->setCurrentHp(_getCurrentBlood(FightSide::Left));
    m_screen.getEnemyInfoNode()->setCurrentHp(_getCurrentBlood(FightSide::Right));
}

void FightSceneLayer::showSkillStates() const
{
    if (AngerSkillNode* bar = AngerSkillNode::getSingletonPtr())
        bar->setSkillState(GetSkillStates(FightSide::Left));
}

} // namespace wuxia
