#pragma once

#include "fight/FightSide.h"
#include "fight/sides/SlotList.h"
#include "protocol/messages/FightResults.h"

#include <optional>
#include <vector>

namespace wuxia {

class FightLog;

struct FightAiRecordEnemyData {
    int position = kNoSlot;
    bool dodged = false;
    bool crit = false;
    bool stunned = false;
};

/// One recorded action, with the sides as the player sees them.
struct FightAiRecordData {
    FightSide side = FightSide::Left;
    int position = kNoSlot;
    msg::AttackCode attack = msg::AttackCode::None;
    /// As recorded; a replay looks the assistors up itself.
    SlotList assistors;
    SlotList ownTouched;
    std::vector<FightAiRecordEnemyData> enemies;
    /// After the action, of the actor and of everyone it touched.
    PerSide<std::array<std::optional<int>, kSlotCount>> blood;
};

/// A record from the server that is safe to play: every side and position in it exists.
struct FightReplay {
    /// Never empty.
    std::vector<FightAiRecordData> steps;
    /// The record's first side is shown on the right.
    bool swapped = false;

    /// Boss records only: the boss's blood before the attack, and two values that nothing reads.
    int bossBlood = 0;
    int secondBossValue = 0;
    bool bossFlag = false;
};

constexpr FightSide ChangeByMySide(FightSide side, bool swapped)
{
    return swapped ? opposite(side) : side;
}

/// Reads a msg::ReplayBody, the tail of a melee detail or an arena report. Pass `swapped` when its first participant is
/// not the player. A damaged record fails a check that names the damage, and gives nothing.
std::optional<FightReplay> SetQunYingFightRecord(utilNet::MessageIn& in, bool swapped, FightLog* log = nullptr);

/// The same for a msg::BossReplayBody.
std::optional<FightReplay> SetBossFightRecord(utilNet::MessageIn& in, FightLog* log = nullptr);

} // namespace wuxia
