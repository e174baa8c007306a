/*
 * Turns the finished actions of one group into timed cues for the screen. The actions are cut into
 * batches that may play together; each member's turn is laid out by functions that pass a start
 * time along and append cues to one shared list. Cues stand in the order of the calls and not of
 * their times, because the turns in a batch overlap. The group already holds the state after the
 * step, so blood along the way comes from the snapshots in each action.
 */
#include "base/Check.h"
#include "config/CharacterManager.h"
#include "fight/rounds/GroupFightManager.h"
#include "fight/timeline/Timeline.h"

#include <span>

namespace wuxia {

namespace {

// Seconds.
constexpr float kRunTime = 0.2F;
// Serves three gaps: between batches, between the starts of acting members of a batch, and between
// their blows.
constexpr float kBeat = 0.3F;
constexpr float kDodgeTime = 0.3F;
// Also added after each turn in a batch and after a plain attack, whether or not somebody falls.
constexpr float kDeathTime = 0.946F;
constexpr float kFormationBreakDelay = 0.5F;
constexpr float kBannerTime = 1.5F;
constexpr float kShowLingers = 0.2F;
constexpr float kLinkTime = 0.6F;

constexpr std::string_view kHealEffect = "texiao/hpup_01/hpup_01.ani";
constexpr std::string_view kAssistEffect = "texiao/ui/zd_hezhao_01/zd_hezhao_01.ani";
constexpr std::string_view kCombineEffect = "texiao/ui/zd_hezhao_01/zd_hezhao_02.ani";

// The state effects of a fighter on screen.
constexpr int kStunLooksBase = 1;
// Stun looks are 1 plus the effect row's VH, so a VH of 6 would run into this state.
constexpr int kBurning = 7;
constexpr int kPoisoned = 8;
// The effect row's BE is added to this, and 0 there means no aura; a BE of 1 gives state 10.
constexpr int kAuraBase = 9;

/// The value of UniConfigData::UER for an effect that covers the whole side.
constexpr int kOverWholeSide = 2;

/// CharacterData::phyMode and skillMode.
enum class Approach { OnFoot, InPlace, Dash };

using Batch = std::span<const FightDescribed>;

// The tables write a missing file either as an empty name or as the word null.
bool namesFile(std::string_view name)
{
    return !name.empty() && name != "null";
}

std::string effectFile(const std::string& name)
{
    return Strprintf("texiao/%s/%s.ani", name, name);
}

// Three effects take 3 * 0.2 + 0.3 + 0.8 = 1.7 seconds, and none take 0. showBatch and
// showTurnEffects both rely on this value, so the estimated impact and the real one shift
// together.
float turnEffectTime(const FightDescribed& action)
{
    return action.turnEffects.empty() ? 0 : static_cast<float>(action.turnEffects.size()) * 0.2F + 0.3F + 0.8F;
}

// The blood in `before` is what the bar shows once the turn effects have played, so this catches a
// fighter whom those effects brought down. A turn without an attack but with blood left is merely
// passed.
bool fellBeforeActing(const FightDescribed& action)
{
    return action.kind == AttackKind::None && action.before.blood <= 0;
}

/// Whether `next` can be shown while `member` still plays.
bool overlaps(const FightDescribed& member, const FightDescribed& next)
{
    // A unique or special skill lets only plain attacks join it, and a combination only those of
    // its own assistors. After a plain attack or a passed turn anything may follow, except a
    // combination that needs this same fighter as an assistor while it is still busy.
    switch (member.kind) {
    case AttackKind::Unique:
    case AttackKind::Special: return next.kind == AttackKind::Plain;
    case AttackKind::Combination: return next.kind == AttackKind::Plain && member.includeAssistor(next.attacker);
    default: return next.kind != AttackKind::Combination || !next.includeAssistor(member.attacker);
    }
}

/// The leading actions that are all shown together.
Batch firstBatch(Batch actions)
{
    // Needs at least one action, and then returns at least one, which keeps the loop in build
    // moving. A newcomer must overlap with all members so far, not just the last: after a unique
    // skill and a plain attack, a second unique skill starts a new batch.
    std::size_t size = 1;
    while (size < actions.size() && std::ranges::all_of(actions.first(size), [&](const auto& member) {
               return overlaps(member, actions[size]);
           }))
        ++size;
    return actions.first(size);
}

/// Functions that show something take the time at which it starts, and return the time at which it is over.
class ActionTimeline {
public:
    // Keeps references to both arguments, so they must outlive the timeline.
    ActionTimeline(const GroupFightManager& group, const AnimationTimes& animations)
        : m_group(group), m_animations(animations), m_own(group.GetAtkSide()), m_other(group.GetBeAtkSide())
    {}

    // Callable on a temporary only, because it moves the cues out. The time returned includes the
    // beat after the last batch, and is 0 when there are no actions.
    FightUiFight build() &&
    {
        float time = 0;
        for (Batch rest = m_group.actions(); !rest.empty(); rest = rest.subspan(m_batch.size())) {
            // The batch is a member because showLanding looks through all of it when a target
            // dodges.
            m_batch = firstBatch(rest);
            time = showBatch(time) + kBeat;
        }
        return {std::move(m_cues), time, m_group.roundAnger(FightSide::Left)};
    }

private:
    float showBatch(float start)
    {
        float end = start;
        // Holds each member back until its blow lands a beat after the one before.
        float mark = 0;
        for (const FightDescribed& action : m_batch) {
            const bool acts = action.kind != AttackKind::None;
            const float impact = start + turnEffectTime(action) + timeToImpact(action);
            const float wait = acts ? std::max(0.0F, mark - impact) : 0;
            end = std::max(end, showTurn(action, start + wait) + kDeathTime);
            // Example with impacts estimated at 1.0 and 1.1: the first sets the mark to 1.3, so
            // the second waits 0.2 and lands at 1.3, and the mark moves to 1.6. Taking the larger
            // of mark and impact gives the time after waiting.
            mark = std::max(mark, impact) + kBeat;
            // Only a member that acts pushes the next one back; a passed turn shares its start
            // with its successor.
            if (acts)
                start += kBeat;
        }
        return end;
    }

    /// An estimate: every skill counts with a banner and with the unique skill's animation kind.
    float timeToImpact(const FightDescribed& action) const
    {
        const CharacterData& model = modelOf(m_own, action.attacker);
        if (action.kind == AttackKind::Plain)
            return strikeTime(model) + (throwsWeapon(model) ? weaponFlightTime(model) : 0);

        const FightSkillManager& skills = m_group.GetAtkFighterInfo(action.attacker).skills;
        const FightSkill skill = skills.skillFor(action.kind);
        if (!skill)
            return 0;
        float time = kBannerTime;
        // The same three spans that showAssistors spends before it returns; a change to one needs
        // the other.
        if (action.kind == AttackKind::Combination)
            time += m_animations.total(kAssistEffect) + kLinkTime + m_animations.total(kCombineEffect);
        if (skills.GetUniType() == kProjectileSkill)
            return time + model.skillHitTime + projectileFlightTime(*skill.row);
        switch (Approach{model.skillMode}) {
        case Approach::OnFoot: return time + model.skillHitTime + kRunTime;
        case Approach::Dash: return time + model.skillHitTime;
        default: return time;
        }
    }

    float showTurn(const FightDescribed& action, float time)
    {
        const int actor = action.attacker;
        time = showTurnEffects(action, time);
        // Death comes after the turn effects that caused it, and the turn ends here, without the
        // cues for a passed round or expired buffs.
        if (fellBeforeActing(action)) {
            showDeath(time, m_own, actor, action.ownRefunds);
            return time;
        }

        if (action.kind == AttackKind::Plain)
            time = showPlainAttack(action, time);
        else if (action.kind != AttackKind::None)
            time = showSkill(action, time);
        // Covers an attacker who falls during its own action. If showDeaths has already added this
        // death, showDeath replaces it instead of showing a second one.
        if (action.after.blood <= 0)
            showDeath(time, m_own, actor, {});

        add({time, FightCue::RoundPasses, m_own, actor});
        for (const FightRemoveBuf& expired : action.expiredBufs)
            showNumber(time, m_own, actor, expired.kind, expired.change, expired.change > 0);
        if (!action.expiredBufs.empty())
            showBlood(time, m_own, actor, action.after);
        if (m_own == FightSide::Left)
            add({time, FightCue::OwnTurnEnds});
        return time;
    }

    // All numbers start at once, but the time returned grows with their count. An effect of
    // another kind is skipped on screen and still counted in that time.
    float showTurnEffects(const FightDescribed& action, float time)
    {
        if (action.turnEffects.empty())
            return time;
        for (const FightBufEffect& effect : action.turnEffects) {
            if (!check(effect.kind == BufKind::Blood || effect.kind == BufKind::Anger, "no turn effect of kind %d",
                       effect.kind))
                continue;
            showNumber(time, m_own, action.attacker, effect.kind, effect.value, false);
            if (effect.kind == BufKind::Blood && effect.value > 0)
                showEffect(time, m_own, action.attacker, kHealEffect, 0);
        }
        showBlood(time, m_own, action.attacker, action.before);
        showAnger(time, m_own, action.turnAnger);
        return time + turnEffectTime(action);
    }

    float showPlainAttack(const FightDescribed& action, float time)
    {
        // A plain attack has exactly one target; everything below reads that single blow.
        if (!check(action.hurts.size() == 1, "fightHurtDatas invalide"))
            return time;
        const int actor = action.attacker;
        const FightHurtData& blow = action.hurts.front();
        const CharacterData& model = modelOf(m_own, actor);
        const Approach approach{model.phyMode};

        switch (approach) {
        case Approach::OnFoot: add({time, FightCue::WalkAndStrike, m_own, actor}).valueA = blow.target; break;
        case Approach::InPlace: add({time, FightCue::Strike, m_own, actor}); break;
        case Approach::Dash: add({time, FightCue::DashAndStrike, m_own, actor}).valueA = blow.target; break;
        default: add({time, FightCue::Nothing, m_own, actor});
        }
        // From here on `time` is the moment of the blow, later still if a thrown weapon has to fly
        // first.
        time += strikeTime(model);
        if (throwsWeapon(model)) {
            showFlight(time, actor, model.shootPos, blow.target, FlightKind{model.itemPlayMode}, model.itemFile);
            time += weaponFlightTime(model);
        }

        showSound(time, GetPhyAtkSoundEffectId(m_group.GetAtkFighterInfo(actor).base.career));
        if (approach == Approach::InPlace && namesFile(model.beatEffectFile))
            showEffect(time, m_other, blow.target, model.beatEffectFile, model.beatEffectPos);
        showLanding(time, blow);
        showAnger(time, m_own, action.attackAnger);
        showAnger(time, m_other, action.otherAnger);
        showBlowNumber(time, blow);

        // The attacker's recovery and the target's reaction run side by side, and deaths wait for
        // the longer. With an attackHitTime of 0.9, an attackTime of 0.4 and a beatTime of 0.5,
        // that is max(0.7, 0.5) = 0.7 seconds after the blow.
        const float reeling = blow.dodged() ? kDodgeTime : modelOf(m_other, blow.target).beatTime;
        time += std::max(model.attackHitTime - model.attackTime + kRunTime, reeling);
        showDeaths(action, time);
        return time + kDeathTime;
    }

    float showSkill(const FightDescribed& action, float time)
    {
        const FightSkillManager& skills = m_group.GetAtkFighterInfo(action.attacker).skills;
        const FightSkill skill = skills.skillFor(action.kind);
        // Without a skill there is nothing to animate, but those who fell must still leave the
        // screen.
        if (!check(skill, "srcAction invalide"))
            return time + showDeaths(action, time);

        int animation = skills.GetSpeUniType();
        if (action.kind == AttackKind::Special) {
            // The special skill's banner carries no skill values and costs no time: the cast
            // starts along with it. The other skills hold the cast back until their banner is
            // over.
            add({time, FightCue::SkillBanner, m_own, action.attacker});
        } else {
            const bool combined = action.kind == AttackKind::Combination;
            animation = combined ? skills.GetChimaeraUniType() : skills.GetUniType();
            if (combined)
                time = showAssistors(action, time);
            add({.time = time,
                 .type = FightCue::SkillBanner,
                 .side = m_own,
                 .slot = action.attacker,
                 .valueA = skill.row->ID,
                 .valueB = skill.row->UC});
            time += kBannerTime;
        }

        // The animation type alone picks the kind of cast. Either one reports when the blows land
        // and when the caster is back, and all that follows hangs on those two times.
        const Cast cast = animation == kProjectileSkill
                              ? showProjectileCast(action, skill, time)
                              : showCloseCast(action, skill, *skills.effectFor(action.kind), time);
        for (const FightHurtData& blow : action.hurts)
            showBlow(cast.impact, blow);
        showDebuffs(action, *skill.effect, cast.impact);
        showAnger(cast.impact, m_other, action.otherAnger);

        // A long flight can land after the caster has recovered, and deaths can outlast both, so
        // the later of the two ends counts.
        const float end = std::max(cast.impact + showDeaths(action, cast.impact), cast.end) + kShowLingers;
        add({end, FightCue::SkillShowEnds});
        return end;
    }

    // Plays three stages in a row: the assistors step forward, links run from their hit points to
    // the attacker's, and the combination starts. With animations of 1.0 and 0.8 seconds it
    // returns 1.0 + 0.6 + 0.8 = 2.4 seconds after the start.
    float showAssistors(const FightDescribed& action, float time)
    {
        for (int assistor : action.assistors)
            add({time, FightCue::AssistorSteps, m_own, assistor});
        time += m_animations.total(kAssistEffect);
        for (int assistor : action.assistors)
            add({time, FightCue::AssistorLink, m_own, assistor, hitPoint(m_own, assistor),
                 hitPoint(m_own, action.attacker)});
        time += kLinkTime;
        add({.time = time,
             .type = FightCue::CombinationStarts,
             .side = m_own,
             .slot = action.attacker,
             .valueA = action.assistors[0],
             .valueB = action.assistors[1]});
        return time + m_animations.total(kCombineEffect);
    }

    struct Cast {
        float impact = 0;
        /// When the caster stands in its place again.
        float end = 0;
    };

    // The caster's recovery does not wait for the projectile. With a skillHitTime of 0.8, a flight
    // of 0.4 and a skillTime of 1.0, the impact is at 1.2 and the end at 1.0.
    Cast showProjectileCast(const FightDescribed& action, const FightSkill& skill, float time)
    {
        const CharacterData& model = modelOf(m_own, action.attacker);
        const float release = time + model.skillHitTime;
        add({time, FightCue::Cast, m_own, action.attacker});
        showSkillSound(release, action.attacker);
        showBuffs(action, *skill.effect, release);
        // A skill without a flight file shows no flight, and its flight time is 0, so the impact
        // falls on the release.
        if (namesFile(skill.row->UF)) {
            for (const FightHurtData& blow : action.hurts) {
                showFlight(release, action.attacker, model.shootPosSkill, blow.target, FlightKind{skill.row->UFL},
                           effectFile(skill.row->UF));
            }
        }
        return {release + projectileFlightTime(*skill.row), time + model.skillTime};
    }

    Cast showCloseCast(const FightDescribed& action, const FightSkill& skill, const SkillEffect& effect, float time)
    {
        const CharacterData& model = modelOf(m_own, action.attacker);
        // A skill that only weakens has no blows, so its targets are the enemies that it gave
        // buffs.
        const SlotList targets = action.hurts.empty() ? action.buffedSlots(m_other) : action.hurtSlots();
        const int aim = aimOf(effect, targets);
        showBuffs(action, *skill.effect, time);

        Cast cast{time + model.skillHitTime, time + model.skillTime};
        if (aim == kNoSlot) {
            add({time, FightCue::Cast, m_own, action.attacker});
        } else if (Approach{model.skillMode} == Approach::Dash) {
            add({time, FightCue::DashAndCast, m_own, action.attacker}).valueA = aim;
            // A dash adds only the way back, as its impact is not delayed.
            cast.end += kRunTime;
        } else {
            add({time, FightCue::WalkAndCast, m_own, action.attacker}).valueA = aim;
            // One run there delays the impact, and the run back delays the end again: a hit at 0.5
            // and an end at 1.2 become 0.7 and 1.6.
            cast = {cast.impact + kRunTime, cast.end + 2 * kRunTime};
        }

        showSkillSound(cast.impact, action.attacker);
        if (!namesFile(skill.row->UE))
            return cast;
        const std::string file = effectFile(skill.row->UE);
        if (skill.row->UER == kOverWholeSide) {
            // One effect without a slot stands for the whole side, and the flag marks it as such.
            showEffect(cast.impact, m_other, kNoSlot, file, skill.row->EP).flagA = true;
        } else {
            for (int target : targets)
                showEffect(cast.impact, m_other, target, file, skill.row->EP);
        }
        return cast;
    }

    /// kNoSlot when there is nobody, or no single place, to go to.
    static int aimOf(const SkillEffect& effect, SlotList targets)
    {
        if (targets.empty())
            return kNoSlot;
        // Range 0 names no area to aim at, so the caster goes forward only for a single target and
        // otherwise casts from its place.
        if (effect.damageRange == 0)
            return targets.size() == 1 ? targets[0] : kNoSlot;
        return FightSideInfo::GetAtkTargetPos(TargetRange{effect.damageRange}, targets);
    }

    void showBuffs(const FightDescribed& action, const UniEffectConfigData& looks, float time)
    {
        showAnger(time, m_own, action.skillAnger);
        // The aura appears once, on the caster, and only if the action gave somebody on its own
        // side a buff.
        if (looks.BE != 0 && !action.buffedSlots(m_own).empty())
            showState(time, m_own, action.attacker, kAuraBase + looks.BE, looks.BT + 1);
        for (const FightBufData& buf : action.bufs) {
            if (buf.side != m_own)
                continue;
            // A change of full blood by 0 would show an empty number; the bar below is still
            // refreshed.
            if (buf.kind != BufKind::FullBlood || buf.immediate != 0)
                showNumber(time, m_own, buf.position, buf.kind, buf.immediate, true);
            if (buf.kind == BufKind::Blood)
                showEffect(time, m_own, buf.position, kHealEffect, 0);
            showBlood(time, m_own, buf.position, buf.after);
        }
    }

    void showDebuffs(const FightDescribed& action, const UniEffectConfigData& looks, float time)
    {
        for (const FightBufData& buf : action.bufs) {
            if (buf.side != m_other)
                continue;
            showNumber(time, m_other, buf.position, buf.kind, buf.immediate, false);
            if (buf.kind == BufKind::Poison || buf.kind == BufKind::Burn)
                showState(time, m_other, buf.position, buf.kind == BufKind::Poison ? kPoisoned : kBurning, buf.rounds);
            else if (buf.kind == BufKind::Stun)
                showState(time, m_other, buf.position, kStunLooksBase + looks.VH, buf.rounds);
            // When the action has blows, the bars are left to showLanding, which takes the blood
            // from the blow itself.
            if (action.hurts.empty())
                showBlood(time, m_other, buf.position, buf.after);
        }
    }

    void showBlow(float time, const FightHurtData& blow)
    {
        showLanding(time, blow);
        showBlowNumber(time, blow);
    }

    /// The target dodges, or is hit and bleeds.
    void showLanding(float time, const FightHurtData& blow)
    {
        if (!blow.dodged()) {
            add({time, FightCue::Hit, m_other, blow.target});
            // Uses the blood recorded with this blow; the group knows only the blood after the
            // whole step, which would give later blows away.
            showBlood(time, m_other, blow.target, blow.after);
        } else if (std::ranges::none_of(m_batch,
                                        [&](const FightDescribed& member) { return member.hits(blow.target); })) {
            // A target that another member of the batch hits cannot dodge on screen at the same
            // time, so the movement is dropped. The dodge number is shown all the same.
            add({time, FightCue::Dodge, m_other, blow.target});
        }
    }

    void showBlowNumber(float time, const FightHurtData& blow)
    {
        if (blow.dodged()) {
            add({time, FightCue::Number, m_other, blow.target}).valueA = kDodgeNumber;
            return;
        }
        // Damage goes out negative: a hurt of 120 gives -120. The first flag means a critical hit
        // here, but a gain in the numbers from showNumber, so it can be read only together with
        // valueA.
        add({.time = time,
             .type = FightCue::Number,
             .side = m_other,
             .slot = blow.target,
             .flagA = blow.trigger == TriggerState::Crit,
             .flagB = blow.restrained,
             .valueA = kDamageNumber,
             .valueB = -blow.hurt});
    }

    /// For all whom the action touched and who do not survive the step. Returns how long that takes.
    float showDeaths(const FightDescribed& action, float time)
    {
        float duration = 0;
        for (const FightRecordCharacterData& touched : action.touched) {
            // A friend who falls later in the step has not fallen by this action.
            const bool falls =
                touched.side == m_own ? touched.blood <= 0 : !m_group.GetBeAtkFighterInfo(touched.position).alive();
            // Deaths of one action start together, so the longest counts and not the sum.
            if (falls)
                duration = std::max(duration, showDeath(time, touched.side, touched.position, action.otherRefunds));
        }
        return duration;
    }

    /// A fighter dies once, at the latest time given. Returns how long that takes.
    float showDeath(float time, FightSide side, int slot, std::span<const FightBackAngerData> refunds)
    {
        const FightSideInfo& info = m_group.side(side);
        // The formation breaks with the fighter on its born door, but not when nobody is left to
        // stand in it.
        const bool breaksFormation = slot == info.GetMethodBornDoorPos() && !info.IsAllDead();
        const auto isDeath = [&](const FightUiFightDescribed& cue) {
            return cue.type == FightCue::Die && cue.side == side && cue.slot == slot;
        };
        // An earlier death at 1.0 and a new one at 1.9 leave one at 1.9; a new one at 0.8 keeps
        // 1.0 but still moves to the end of the list.
        if (const auto shown = std::ranges::find_if(m_cues, isDeath); shown != m_cues.end()) {
            // Moved behind the blow as well, which may share its time.
            time = std::max(time, shown->time);
            // The cue for the broken formation directly follows the death that caused it, so both
            // go. Adding any cue between the two below would make this erase the wrong one.
            m_cues.erase(shown, shown + (breaksFormation ? 2 : 1));
        }
        add({.time = time,
             .type = FightCue::Die,
             .side = side,
             .slot = slot,
             .flagA = breaksFormation,
             .valueA = GetDeadSoundEffectId(m_group.tables(), info.fighters[slot].modelId)});
        if (breaksFormation)
            add({time + kFormationBreakDelay, FightCue::FormationBroken, side});

        for (const FightBackAngerData& refund : refunds) {
            // The list may hold refunds for several of the fallen; each takes only its own, and
            // only on the left side, which has the anger bar.
            if (side == FightSide::Left && refund.position == slot) {
                const Point head = slotPosition(side, slot) + Point(0, modelOf(side, slot).headPosY);
                add({time, FightCue::AngerRefund, side, slot, head}).valueA = refund.change;
            }
        }
        return kDeathTime + (breaksFormation ? kFormationBreakDelay : 0);
    }

    void showFlight(float time, int actor, Point offset, int target, FlightKind kind, std::string file)
    {
        const bool onGround = kind == FlightKind::GroundTrail;
        // Offsets are given for a fighter on the left, so the right side mirrors x: 30 becomes
        // -30. A ground trail ignores the hand and the target's height and runs between the two
        // slot positions.
        const Point hand(m_own == FightSide::Left ? offset.x : -offset.x, offset.y);
        add({.time = time,
             .type = FightCue::Flight,
             .side = m_own,
             .slot = actor,
             .pointA = slotPosition(m_own, actor) + (onGround ? Point() : hand),
             .pointB = onGround ? slotPosition(m_other, target) : hitPoint(m_other, target),
             .valueA = static_cast<int>(kind),
             .file = std::move(file)});
    }

    FightUiFightDescribed& showEffect(float time, FightSide side, int slot, std::string_view file, int placement)
    {
        return add({.time = time,
                    .type = FightCue::Effect,
                    .side = side,
                    .slot = slot,
                    .valueA = placement,
                    .file = std::string(file)});
    }

    void showState(float time, FightSide side, int slot, int state, int rounds)
    {
        add({.time = time,
             .type = FightCue::StateEffect,
             .side = side,
             .slot = slot,
             .valueA = state,
             .valueB = rounds});
    }

    void showNumber(float time, FightSide side, int slot, BufKind kind, int amount, bool gain)
    {
        add({.time = time,
             .type = FightCue::Number,
             .side = side,
             .slot = slot,
             .flagA = gain,
             .valueA = static_cast<int>(kind),
             .valueB = amount});
    }

    // Takes the vitals from the caller because the fighter in the group has already moved on to
    // the end of the step.
    void showBlood(float time, FightSide side, int slot, const FighterVitals& vitals)
    {
        add({.time = time,
             .type = FightCue::BloodBar,
             .side = side,
             .slot = slot,
             .valueA = vitals.fullBlood,
             .valueB = vitals.blood,
             .fraction = vitals.metaShare});
    }

    /// Only the left side has an anger bar.
    void showAnger(float time, FightSide side, int change)
    {
        if (side == FightSide::Left && change != 0)
            add({time, FightCue::Anger}).valueA = change;
    }

    void showSound(float time, int sound) { add({time, FightCue::Sound}).valueA = sound; }

    void showSkillSound(float time, int actor)
    {
        showSound(time, GetSkillAtkSoundEffectId(m_group.tables(), m_group.GetAtkFighterInfo(actor).modelId));
    }

    // The reference holds only until the next add, which may move the whole list; callers set a
    // field on it at once and let it go.
    FightUiFightDescribed& add(FightUiFightDescribed cue) { return m_cues.emplace_back(std::move(cue)); }

    // Never null: a fighter without a model gets a shared default one, so that the callers can
    // read times and offsets without a test.
    const CharacterData& modelOf(FightSide side, int slot) const
    {
        static const CharacterData kNoModel;
        const CharacterData* model = m_group.side(side).fighters[slot].GetCharacterData(m_group.tables());
        return model ? *model : kNoModel;
    }

    Point hitPoint(FightSide side, int slot) const
    {
        return slotPosition(side, slot) + Point(0, modelOf(side, slot).centerPosY);
    }

    /// From the start of a plain attack to its blow: the whole swing, after the walk of one who goes on foot.
    static float strikeTime(const CharacterData& model)
    {
        return model.attackTime + (Approach{model.phyMode} == Approach::OnFoot ? kRunTime : 0);
    }

    static bool throwsWeapon(const CharacterData& model)
    {
        return Approach{model.phyMode} == Approach::InPlace && model.hasItem;
    }

    float weaponFlightTime(const CharacterData& model) const
    {
        return GetItemFlyTime(FlightKind{model.itemPlayMode}, model.itemFile, m_animations);
    }

    float projectileFlightTime(const UniConfigData& skill) const
    {
        return namesFile(skill.UF) ? GetItemFlyTime(FlightKind{skill.UFL}, effectFile(skill.UF), m_animations) : 0;
    }

    const GroupFightManager& m_group;
    const AnimationTimes& m_animations;
    FightSide m_own;
    FightSide m_other;
    Batch m_batch;
    std::vector<FightUiFightDescribed> m_cues;
};

} // namespace

// The timeline lives only for this call, so the references that it keeps to both arguments cannot
// outlast them.
FightUiFight describeActions(const GroupFightManager& group, const AnimationTimes& animations)
{
    return ActionTimeline(group, animations).build();
}

} // namespace wuxia
