#pragma once

#include "fight/sides/FighterInfo.h"
#include "fight/sides/SlotList.h"

namespace wuxia {

struct MethodConfigData;

inline constexpr int kMaxAnger = 100;

/// A side's formation.
struct FightMethod {
    int id = 0;
    int level = 0;
    int tecLevel = 0;
};

/// The kinds of bonus that a formation gives a slot while its born door is held.
enum class SlotBonus { None, Attack, Defence, HitAndCrit, DodgeAndTenacity };

/// Nine slots and the anger that they share. A plain value that points into the tables; "fight/sides/SideBuilders.h"
/// makes one.
class FightSideInfo {
public:
    FightSideInfo() = default;
    FightSideInfo(const ConfigTables& tables, CharacterKind kind, FightMethod method);

    CharacterKind kind() const { return m_kind; }
    bool IsHero() const { return m_kind == CharacterKind::Hero; }
    const FightMethod& method() const { return m_method; }

    bool IsAllDead() const;
    /// Nobody is left to act in this round.
    bool IsFinish() const;
    void ClearHasActionSign();
    /// Moves on to the next row with living fighters, and gives them.
    SlotList GetActionFighter();
    /// For the side that stays between waves.
    void ResetForNextFight();

    // Attributes with the bonuses of formation, equipment, inner arts, spirits and buffs.
    int GetFighterPhyAttack(int slot) const;
    int GetFighterUniAttack(int slot) const;
    int GetFighterPhyDF(int slot) const;
    int GetFighterUniDF(int slot) const;
    int GetFighterCrit(int slot) const;
    int GetFighterTenacity(int slot) const;
    int GetFighterHit(int slot) const;
    int GetFighterDodge(int slot) const;
    /// Without buffs.
    int GetFighterFullBloodBase(int slot) const;
    /// At least 1.
    int GetFighterFullBlood(int slot) const;

    /// What the formation's level gives the slot's row. Formations help heroes only.
    int GetMethodAttribute(AttributeType type, int slot) const { return m_rowBonuses[slot / kLineCount][type]; }
    int GetMethodPosAttributeInt(int slot, SlotBonus bonus) const;
    float GetMethodPosAttributeFloat(int slot, SlotBonus bonus) const;
    /// What the formation technique would give; no attribute includes it.
    int GetMethodTecAddAttribute(const ConfigTables& tables, AttributeType type, int slot) const;
    /// A living fighter holds the born door.
    bool IsMethodPosWork() const;
    /// kNoSlot for a formation without one.
    int GetMethodBornDoorPos() const;

    void ChangeByBlood(int slot, int delta);
    /// Brings the blood back within 0 and the full blood.
    void BloodCorrect(int slot) { ChangeByBlood(slot, 0); }
    float GetBloodPercent(int slot) const;
    /// Lets the spirits follow the blood.
    void MetaCorrect(int slot) { fighters[slot].meta.SetBloodRemain(GetBloodPercent(slot)); }
    std::array<int, kSlotCount> bloodBySlot() const;
    /// Returns the change that fitted.
    int ChangeByAnger(int delta);

    static constexpr int GetLineByPos(int slot) { return slot % kLineCount; }
    /// The row after `row`: the front one after the last, and also where `row` names none.
    static constexpr int NextRow(int row) { return row + 1 < 0 || row + 1 >= kRowCount ? 0 : row + 1; }

    // Queries find living fighters, in slot order. Those for one fighter give kNoSlot when there is none.
    SlotList GetAll() const;
    /// The first row with anybody, searching from `row` backward or forward, and around.
    SlotList GetFrontRow(int row = 0) const;
    SlotList GetBehindRow(int row = kRowCount - 1) const;
    SlotList GetMidRow() const;
    /// The nearest line with anybody.
    SlotList GetLineByCol(int line) const;
    int GetFrontByLine(int line) const { return GetPriorityPosByLineOrder(GetFrontRow(), line); }
    int GetBehindByLine(int line) const { return GetPriorityPosByLineOrder(GetBehindRow(), line); }
    int GetRandAll(Random& random) const;
    int GetRandFront(Random& random, int row = 0) const;
    int GetRandBehind(Random& random, int row = kRowCount - 1) const;
    int withMostBlood() const;
    /// `reference` is the slot of the fighter who aims. Only RandomOne draws.
    SlotList GetTarget(TargetRange range, int reference, Random& random) const;
    /// Somebody in range is below 70% of their blood.
    bool IsRangeCharacterLowBlood(TargetRange range, int reference, Random& random) const;
    /// The candidate on the line nearest to `line`; from the middle, the upper one.
    static int GetPriorityPosByLineOrder(SlotList candidates, int line);
    /// The slot before which a caster stands to strike those targets.
    static int GetAtkTargetPos(TargetRange range, SlotList targets);

    /// The best that the side's anger would buy the fighter now: Combination, Unique, or Plain for nothing.
    AttackKind affordableAttack(int slot) const;
    bool CanUseSkill(int slot) const;
    /// Pays for affordableAttack(), and returns the anger paid.
    int UseSkill(int slot);
    bool CheckChimaeraCondition(int slot) const;
    /// Empty when the condition does not hold.
    SlotList GetChimaeraAssistor(int slot) const;

    std::array<FighterInfo, kSlotCount> fighters;
    int anger = 0;
    /// The side pays for unique skills by itself.
    bool autoSkill = false;

private:
    SlotList livingInRow(int row) const;
    /// The fighters that fulfil the slot's combination, perhaps itself among them; empty when too few do.
    SlotList combinationMembers(int slot) const;
    int scaledAttribute(int slot, AttributeType type, BufKind buf, SlotBonus bonus, int spirits, float equipRate,
                        float xinfaRate = 0) const;
    int flatAttribute(int slot, AttributeType type, BufKind buf, SlotBonus bonus, int spirits) const;

    CharacterKind m_kind = CharacterKind::None;
    FightMethod m_method;
    const MethodConfigData* m_methodRow = nullptr;
    std::array<HeroAttributeData, kRowCount> m_rowBonuses{};
    /// The last row that acted.
    int m_rowCursor = -1;
};

} // namespace wuxia
