#pragma once

#include "config/GameFormula.h"
#include "fight/FightSide.h"
#include "fight/sides/FighterInfo.h"
#include "fight/sides/SlotList.h"

#include <vector>

namespace wuxia {

using GameFormula::TriggerState;

/// What an over-time buff did at the start of its bearer's turn.
struct FightBufEffect {
    /// Blood or Anger.
    BufKind kind = BufKind::Blood;
    int value = 0;
};

/// How an attribute of the actor changed when its buffs ran down.
struct FightRemoveBuf {
    BufKind kind = BufKind::None;
    int change = 0;
};

/// What a blood bar shows.
struct FighterVitals {
    int fullBlood = 0;
    int blood = 0;
    float metaShare = 0;
};

/// One blow at a fighter of the defending side.
struct FightHurtData {
    int target = kNoSlot;
    TriggerState trigger = TriggerState::Normal;
    int hurt = 0;
    /// Not filled for a dodge.
    FighterVitals after;
    /// The attacker's career restrains the target's.
    bool restrained = false;

    bool dodged() const { return trigger == TriggerState::Dodge; }
};

/// One buff or stun given to one fighter.
struct FightBufData {
    FightSide side = FightSide::None;
    int position = kNoSlot;
    BufKind kind = BufKind::None;
    int rounds = 0;
    /// As configured: an enemy gets the opposite. The scale is in ten-thousandths.
    int value = 0;
    float scale = 0;
    /// The blood or anger that it gave at once; 1 for an attribute.
    int immediate = 0;
    FighterVitals after;
};

/// Anger given back for a skill that its fighter paid for and did not live to use.
struct FightBackAngerData {
    int position = kNoSlot;
    int change = 0;
};

/// A fighter that an action hurt, missed or buffed, as the action left it.
struct FightRecordCharacterData {
    FightSide side = FightSide::None;
    int characterId = 0;
    int position = kNoSlot;
    int blood = 0;
    int metaRemain = 0;
    bool dodged = false;
    bool crit = false;
    bool stunned = false;
};

/// One fighter's turn. Changes of anger are those that took effect, within 0 to 100.
struct FightDescribed {
    int attacker = kNoSlot;
    std::vector<FightBufEffect> turnEffects;
    /// The actor after its turn effects.
    FighterVitals before;
    std::vector<FightRemoveBuf> expiredBufs;
    FighterVitals after;

    AttackKind kind = AttackKind::None;
    std::vector<FightHurtData> hurts;
    std::vector<FightBufData> bufs;
    SlotList assistors;

    /// The own side's anger from turn effects, from the skill's buffs and from a plain attack.
    int turnAnger = 0;
    int skillAnger = 0;
    int attackAnger = 0;
    /// The defending side's anger from the attack or the skill.
    int otherAnger = 0;
    std::vector<FightBackAngerData> ownRefunds;
    std::vector<FightBackAngerData> otherRefunds;

    /// Ordered by side, then by position.
    std::vector<FightRecordCharacterData> touched;

    /// Empties it for another turn. Its lists keep their storage, so that a fight allocates little after its first
    /// steps.
    void restart(int actor)
    {
        attacker = actor;
        before = after = {};
        kind = AttackKind::None;
        assistors = {};
        turnAnger = skillAnger = attackAnger = otherAnger = 0;
        turnEffects.clear();
        expiredBufs.clear();
        hurts.clear();
        bufs.clear();
        ownRefunds.clear();
        otherRefunds.clear();
        touched.clear();
    }

    /// The blow at that slot, or null.
    const FightHurtData* GetFightDstData(int position) const
    {
        const auto found = std::ranges::find(hurts, position, &FightHurtData::target);
        return found != hurts.end() ? &*found : nullptr;
    }

    bool includeAssistor(int position) const { return assistors.contains(position); }

    /// A blow at that slot was not dodged.
    bool hits(int position) const
    {
        const FightHurtData* blow = GetFightDstData(position);
        return blow && !blow->dodged();
    }

    SlotList hurtSlots() const
    {
        SlotList slots;
        for (const FightHurtData& blow : hurts)
            slots.add(blow.target);
        return slots;
    }

    SlotList buffedSlots(FightSide side) const
    {
        SlotList slots;
        for (const FightBufData& buf : bufs) {
            if (buf.side == side)
                slots.add(buf.position);
        }
        return slots;
    }
};

} // namespace wuxia
