#pragma once

#include "base/Check.h"
#include "fight/sides/FightBufManager.h"
#include "fight/sides/FightMetaManager.h"
#include "fight/sides/FightSkillManager.h"

namespace wuxia {

struct CharacterData;

/// The row that a plain attack goes for.
enum class AttackReach { Near = 1, Far = 2 };

/// A fighter before any bonus.
struct FightAttribute {
    int level = 0;
    int career = 0;
    AttackReach reach = AttackReach::Near;
    HeroAttributeData values;
};

enum class FighterCheck { Present, Alive, CanAct, Awake, Finished, Stunned };

/// One slot of a side: a hero, a monster, the boss or nobody. The dead stay in their slots.
struct FighterInfo {
    bool valid = false;
    /// Has had its turn in this round.
    bool acted = false;
    /// Has joined another's combination in this round.
    bool assisted = false;
    int blood = 0;
    int modelId = 0;
    FightAttribute base;
    EquipRateData equipRates;
    XinfaRateData xinfaRates;
    FightMetaManager meta;
    FightSkillManager skills;
    FightBufManager bufs;

    /// Inline, since a side asks it of every fighter several times a step.
    bool Check(FighterCheck what) const
    {
        switch (what) {
        case FighterCheck::Present: return valid;
        case FighterCheck::Alive: return alive();
        case FighterCheck::CanAct: return !assisted && Check(FighterCheck::Awake);
        case FighterCheck::Awake: return alive() && !Check(FighterCheck::Stunned);
        case FighterCheck::Finished: return !alive() || acted;
        case FighterCheck::Stunned: return bufs.IsBufAttribute(BufKind::Stun);
        }
        failCheck("type invalide");
        return false;
    }
    bool alive() const { return valid && blood > 0; }

    /// Between waves: blood, spirits, buffs and a skill that is paid for stay.
    void ResetForNextFight();

    /// Null when the tables have no model at all.
    const CharacterData* GetCharacterData(const ConfigTables& tables) const;
};

} // namespace wuxia
