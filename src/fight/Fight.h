#pragma once

#include "fight/record/FightRecord.h"
#include "fight/record/FightReplay.h"
#include "fight/rounds/GroupFightManager.h"

#include <memory>

namespace wuxia {

/// "fight/sides/SideBuilders.h" makes the sides.
struct FightSetup {
    FightSideInfo left;
    /// The right side of each wave.
    std::vector<FightSideInfo> waves;
    FightRules rules;
    /// Opens the first wave, in a replay too: the record does not choose who acts.
    FightSide firstAttack = FightSide::Left;
    /// With it the fight is replayed, not computed.
    std::optional<FightReplay> replay;
};

/// Who opens a fight between players, by their total first-attack values.
constexpr FightSide firstToAttack(int left, int right)
{
    return left < right ? FightSide::Right : FightSide::Left;
}

enum class FightStep { End, Fight, Appear };

/// A whole fight, step by step: a function of its setup, its seed and the player's choices.
///
///     Fight fight(tables, {.left = heroSide(tables, heroes), .waves = gateWaves(tables, gate)}, Random(seed));
///     fight.Logic();
///     play(describeStep(fight)); // "fight/timeline/Timeline.h"; and so on, to a FightUiGameEnd
///     send(msg::GateFightResult{.won = fight.won(), .victory = fight.record().GetGateRes(fight.left())});
class Fight {
public:
    /// The tables must outlive the fight. One without a wave fails a check, and is lost.
    Fight(const ConfigTables& tables, FightSetup setup, Random random, FightObservers observers = {});

    /// Takes one step: each wave appears and is then fought row by row. After the last it keeps giving End.
    FightStep Logic();
    /// Takes all the steps that are left.
    void playToEnd();

    /// The kind of the last step.
    FightStep step() const { return m_step; }
    /// None until the step that decides the fight.
    FightSide GetWinerSide() const { return m_winner; }
    bool won() const { return m_winner == FightSide::Left; }
    /// From 1. It moves on with the step that wins a wave, even the last one.
    int GetCurGroup() const { return m_wave; }
    int waveCount() const { return static_cast<int>(m_waves.size()); }
    bool IsCurFightValid() const { return m_group->IsValid(); }

    /// The current wave, there from the start: its sides, its round and the player's choices. A beaten side stays
    /// until the next one appears.
    GroupFightManager& GetGroupFightManager() { return *m_group; }
    const GroupFightManager& GetGroupFightManager() const { return *m_group; }
    const FightSideInfo& left() const { return m_group->side(FightSide::Left); }
    const FightSideInfo& right() const { return m_group->side(FightSide::Right); }
    const FightRecord& record() const { return m_record; }

private:
    void CreateCharacter();
    void FightNext();

    /// Each moves into the group as it appears.
    std::vector<FightSideInfo> m_waves;
    std::unique_ptr<GroupFightManager> m_group;
    FightLog* m_log;
    FightRecord m_record;
    FightStep m_step = FightStep::End;
    FightSide m_winner = FightSide::None;
    int m_wave = 1;
    bool m_waveHasAppeared = false;
};

} // namespace wuxia
