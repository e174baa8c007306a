#pragma once

#include "base/Random.h"
#include "config/HeroFormula.h"
#include "config/SkillTables.h"

namespace wuxia {

enum class CharacterKind { Monster, Hero, Boss, None };

enum class AttackKind { Plain, Unique, Special, Combination, None };

/// Whom a skill picks on a side. "Front" and "back" mean the first and the last row with a living fighter.
enum class TargetRange {
    None,
    FrontOne,
    BackOne,
    FrontRow,
    MiddleRow,
    BackRow,
    All,
    RandomOne,
    LeastBlood,
    MostBlood,
    BornDoor,
    Self,
    LowestBloodShare,
    Line,
};

/// Priorities below this one are served in their order; those above it never use a skill by themselves.
inline constexpr int kPriorityByChance = 5;
/// The animation kind of a skill that is cast in place and flies to its targets.
inline constexpr int kProjectileSkill = 2;

/// A skill's rows, which the tables own.
struct FightSkill {
    const UniConfigData* row = nullptr;
    const UniEffectConfigData* effect = nullptr;

    explicit operator bool() const { return row && effect; }
};

/// Who a fighter is, its two skills, and how soon it can use them.
class FightSkillManager {
public:
    /// For a monster, whose row names its skill.
    void Init(const ConfigTables& tables, int monsterId, int priority, int grade);
    void InitByHero(const ConfigTables& tables, int heroId, SkillAtLevel unique, int priority, SkillAtLevel special,
                    int grade);
    void InitByBoss(const ConfigTables& tables, SkillAtLevel unique, int priority);

    bool IsSkillValide() const { return static_cast<bool>(unique); }
    /// The skill behind an attack, and what it does; empty for a plain one.
    FightSkill skillFor(AttackKind attack) const;
    const SkillEffect* effectFor(AttackKind attack) const;

    /// Marks a Unique or Combination attack as paid for.
    void UseSkill(AttackKind attack);
    /// The unique skill is still resting.
    bool IsInInter() const;
    /// Draws whether a fighter of kPriorityByChance wants its skill at that anger.
    bool RandAutoSkill(int anger, Random& random) const;
    bool IsAddBloodSkill(AttackKind attack) const { return healingSlot(attack) != nullptr; }
    TargetRange GetAddBloodRange(AttackKind attack) const;

    /// The rounds that the special skill takes to charge; 0 when the grade has none.
    int GetSpeInterRound() const;
    /// The special skill is not available yet.
    bool IsSpeInInter() const;
    bool IsHaveSpeFirstSkill() const;
    /// Sets the rounds charged, and clears specialReady.
    void ResetSpeInter(int rounds);
    void spendSpecial();
    /// Counts a round for both skills.
    void passRound();

    /// Animation kinds.
    int GetUniType() const;
    int GetSpeUniType() const;
    int GetChimaeraUniType() const;

    CharacterKind kind = CharacterKind::None;
    int characterId = 0;
    int priority = kPriorityByChance;
    int grade = 0;
    /// The hero's sect: three of one sect can combine.
    int group = 3;
    FightSkill unique;
    FightSkill special;
    /// What the fighter's next turn will be: Plain until anger is paid for Unique or Combination.
    AttackKind paid = AttackKind::Plain;
    bool specialReady = false;

private:
    const BuffSlot* healingSlot(AttackKind attack) const;

    int m_roundsSinceUse = 999;
    int m_specialCharge = 0;
    bool m_specialUsed = false;
};

} // namespace wuxia
