#pragma once

#include "fight/FightDescribed.h"
#include "fight/FightListener.h"
#include "fight/FightRules.h"
#include "fight/sides/FightSideInfo.h"

#include <optional>

namespace wuxia {

class FightLog;
struct ActionLines;

inline constexpr int kLastRound = 50;

/// Who follows a fight. Either may be absent; both must outlive it.
struct FightObservers {
    FightListener* listener = nullptr;
    FightLog* log = nullptr;
};

/// Fights one wave at a time: the sides take turns, one row to a step. Every action runs through one pipeline, which
/// asks the virtual functions below for each decision; here the dice answer them.
class GroupFightManager {
public:
    GroupFightManager(const ConfigTables& tables, PerSide<FightSideInfo> sides, FightRules rules, Random random,
                      FightObservers observers = {});
    GroupFightManager(const GroupFightManager&) = delete;
    GroupFightManager& operator=(const GroupFightManager&) = delete;
    virtual ~GroupFightManager() = default;

    /// The side that opens every round; the left unless set before the first step.
    void SetFirstAtkSide(FightSide side);
    /// One step: changes the round if it is over, then lets the next row act.
    void FightNext();
    /// Starts the next wave against these. The left side keeps its blood, anger, spirits and buffs.
    void ResetForNextFight(FightSideInfo enemies);

    // The player's choices, between steps.
    void SetAutoSkill(FightSide side, bool on) { m_sides[side].autoSkill = on; }
    bool CanUseSkill(FightSide side, int slot) const { return m_sides[side].CanUseSkill(slot); }
    /// Returns the anger paid. The listener is not told.
    int UseSkill(FightSide side, int slot);

    const FightSideInfo& side(FightSide side) const { return m_sides[side]; }
    /// Both sides have been built.
    bool IsValid() const;
    bool ended() const { return m_winner != FightSide::None; }
    FightSide winner() const { return m_winner; }
    /// From 1 in each wave. An opening round of special skills does not count.
    int round() const { return m_round; }
    FightSide firstAtkSide() const { return m_firstAtkSide; }
    /// Somebody has a special skill that opens the fight.
    bool IsHaveFirstRound() const;

    // The last step.
    FightSide GetAtkSide() const { return m_atkSide; }
    FightSide GetBeAtkSide() const { return opposite(m_atkSide); }
    const FightSideInfo& GetAtkSideInfo() const { return m_sides[GetAtkSide()]; }
    const FightSideInfo& GetBeAtkSideInfo() const { return m_sides[GetBeAtkSide()]; }
    const FighterInfo& GetAtkFighterInfo(int slot) const { return GetAtkSideInfo().fighters[slot]; }
    const FighterInfo& GetBeAtkFighterInfo(int slot) const { return GetBeAtkSideInfo().fighters[slot]; }
    const std::vector<FightDescribed>& actions() const { return m_actions; }
    /// What the side gained because a new round began with it.
    int roundAnger(FightSide side) const { return m_roundAnger[side]; }
    bool IsFightDstBeHit(int slot) const;

    const ConfigTables& tables() const { return m_tables; }
    const Random& random() const { return m_random; }

protected:
    virtual const ActionLines& lines() const;
    /// Without decisions the wave ends as it would after the last round.
    virtual bool hasDecisions() const { return true; }
    virtual FightSide winnerOnTime() const { return FightSide::Right; }
    virtual void CheckAutoSkill(FightSide side);
    /// Follows the blood that over-time buffs gave or took.
    virtual void afterTurnBlood(int /*actor*/) {}
    /// Sets the action's kind and assistors, and spends what the attack uses up.
    virtual void chooseAttack(FightDescribed& action);
    virtual int plainTarget(int actor);
    virtual SlotList enemyTargets(TargetRange range, int actor);
    virtual SlotList ownTargets(TargetRange range, int actor);
    /// Those whom a stun without damage may stun; a record lists only those it stunned, and may list none.
    virtual SlotList stunTargets(TargetRange range, int actor);
    /// Who gets the debuffs of a skill that stunned these.
    virtual SlotList debuffedWith(SlotList stunned) { return stunned; }
    virtual TriggerState GetTriggerState(const FightDescribed& action, int target);
    virtual bool stuns(int target, int chance);
    /// Follows the attack, before the actor's buffs run down.
    virtual void settle(FightDescribed& action);

    FightSideInfo& sideInfo(FightSide side) { return m_sides[side]; }
    FighterInfo& actingFighter(int slot) { return m_sides[m_atkSide].fighters[slot]; }
    /// Only those with an opening special skill act in it.
    bool inOpeningRound() const { return m_firstRoundPending && IsHaveFirstRound(); }

private:
    void finishRound();
    void NextRound(FightSide side);
    void CheckSpeSkill(FightSide side);
    /// Pays for the skill unless it would heal nobody in need, or the fighter leaves it to chance and loses.
    void considerSkill(FightSide side, int slot);
    void decideWinner();

    void Action();
    /// One that waits aside, or a new one.
    FightDescribed spareAction();
    void takeTurn(FightDescribed& action);
    void applyTurnEffects(FightDescribed& action);
    void plainAttack(FightDescribed& action);
    void gainAttackAnger(FightDescribed& action, const FightHurtData& blow);
    void FillUniFightDescribed(FightDescribed& action, const SkillEffect& skill);
    void strikeWithSkill(FightDescribed& action, const SkillEffect& skill);
    SlotList stunWithSkill(FightDescribed& action, const SkillEffect& skill);
    void castBuffs(FightDescribed& action, const SkillEffect& skill, std::optional<SlotList> enemies);
    void landBlow(FightDescribed& action, int target, TriggerState trigger, int hurt);
    int GetPhyHitBlood(int actor, int target, bool crit) const;
    int GetUniHitBlood(int actor, const SkillEffect& skill, int target, bool crit) const;
    int restrainedInjury(int injury, int actor, int target) const;
    bool tryStun(FightDescribed& action, const SkillEffect& skill, int target, const char* line);
    void applySlot(FightDescribed& action, const BuffSlot& slot, FightSide side, int target, const char* line);
    void AddBuf(FightDescribed& action, FightBufData data);
    void refund(FightSide side, int slot, std::vector<FightBackAngerData>& refunds, const char* line);
    void runBuffsDown(FightDescribed& action);
    void listTouched(FightDescribed& action);

    FighterVitals vitals(FightSide side, int slot) const;
    void traceAnger(const char* line) const;

    const ConfigTables& m_tables;
    PerSide<FightSideInfo> m_sides;
    FightRules m_rules;
    Random m_random;
    FightListener* m_listener;
    FightLog* m_log;

    FightSide m_winner = FightSide::None;
    int m_round = 1;
    FightSide m_firstAtkSide = FightSide::Left;
    FightSide m_atkSide = FightSide::Right;
    bool m_firstRoundPending = true;
    /// Automatic skills have not been chosen in this wave yet.
    bool m_newFight = true;
    std::vector<FightDescribed> m_actions;
    /// Those that earlier steps had and the last one did not need, kept for the storage of their lists.
    std::vector<FightDescribed> m_spareActions;
    PerSide<int> m_roundAnger;
};

} // namespace wuxia
