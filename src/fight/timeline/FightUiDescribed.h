#pragma once

#include "base/Geometry.h"
#include "fight/FightSide.h"
#include "fight/sides/SlotList.h"

#include <string>
#include <variant>
#include <vector>

namespace wuxia {

class ConfigTables;

/// What the screen does at one moment of a step. Side and slot name the fighter concerned.
enum class FightCue {
    /// A plain attack of a model whose attack style is unknown.
    Nothing = 0,
    /// A plain attack: in place, or on foot or in a dash to enemy slot valueA and back.
    Strike = 1,
    WalkAndStrike = 2,
    DashAndStrike = 3,
    /// A skill, in the same three ways.
    Cast = 4,
    WalkAndCast = 5,
    DashAndCast = 6,
    Hit = 7,
    Dodge = 8,
    /// valueA: the sound. flagA: it held the born door of a side that fights on.
    Die = 9,
    /// Plays `file` at the fighter, placed by valueA; with flagA, over the whole side.
    Effect = 10,
    /// `file` flies from pointA to pointB; valueA is a FlightKind.
    Flight = 11,
    /// Shows state effect valueA for valueB rounds.
    StateEffect = 12,
    /// One round of the fighter's state effects passes.
    RoundPasses = 13,
    /// Shows amount valueB. valueA is a BufKind, with flagA set for a gain; or kDodgeNumber; or kDamageNumber, with
    /// flagA set for a crit and flagB for a restraining career.
    Number = 14,
    /// The side has lost its formation's bonus.
    FormationBroken = 15,
    /// valueA: the skill's id, valueB: its `UC`. Both are 0 for a special skill.
    SkillBanner = 16,
    SkillShowEnds = 17,
    /// valueA: full blood, valueB: blood, fraction: the spirit's share.
    BloodBar = 18,
    /// The left side's anger changes by valueA.
    Anger = 19,
    /// Plays `file` over the whole side. No timeline holds it.
    TeamEffect = 20,
    /// valueA, valueB: the assistors' slots, or kNoSlot.
    CombinationStarts = 21,
    AssistorSteps = 22,
    /// A link flies from an assistor at pointA to the attacker at pointB.
    AssistorLink = 23,
    /// A fighter of the left side has finished its turn.
    OwnTurnEnds = 24,
    /// Plays sound valueA.
    Sound = 25,
    /// Anger valueA flies back to the bar from pointA.
    AngerRefund = 26,
};

inline constexpr int kDodgeNumber = 21;
inline constexpr int kDamageNumber = 22;

enum class FlightKind { PlayedOnce, Looped, GroundTrail, QuickTrail };

/// Points are design points, before the screen's extension is added.
struct FightUiFightDescribed {
    /// Seconds after the step's start.
    float time = 0;
    FightCue type = FightCue::Nothing;
    FightSide side = FightSide::None;
    int slot = kNoSlot;
    Point pointA;
    Point pointB;
    bool flagA = false;
    bool flagB = false;
    int valueA = 0;
    int valueB = 0;
    float fraction = 0;
    std::string file;
};

/// One row's turn.
struct FightUiFight {
    /// Not sorted by time; those of equal time are played in this order.
    std::vector<FightUiFightDescribed> actions;
    /// Seconds from the step's start to the next step.
    float totalTime = 0;
    /// What the left side gained because a new round began with this step.
    int roundAnger = 0;
};

struct AppearCharacter {
    float delay = 0;
    int slot = kNoSlot;
    int modelId = 0;
    int metaId = 0;
    float metaShare = 0;
    std::string name;
    int career = 0;
    int grade = 0;
    int blood = 0;
    int fullBlood = 0;
    bool opensWithSpecial = false;
};

struct AppearSide {
    /// What GetMethodAttributeType gives for the born door itself.
    static constexpr int kBornDoor = 5;

    FightSide side = FightSide::None;
    int methodId = 0;
    int anger = 0;
    /// In slot order.
    std::vector<AppearCharacter> characters;

    /// The characters in the order of their entrance, with the delays dealt out again in that order.
    std::vector<AppearCharacter> getSortAppearList() const;
    /// Those who open with a special skill enter last.
    static bool sortAppearOrderRule(const AppearCharacter& a, const AppearCharacter& b);
    /// The kind of bonus that the formation gives the slot; 0 in a formation without a born door.
    int GetMethodAttributeType(const ConfigTables& tables, int slot) const;
};

struct FightUiAppearCharacter {
    /// Both sides in the first wave, then only the right.
    std::vector<AppearSide> sides;
};

struct FightUiGameEnd {
    bool won = false;
};

/// All that the screen needs to play one step.
using FightUiDescribed = std::variant<FightUiGameEnd, FightUiFight, FightUiAppearCharacter>;

/// Where a fighter's feet are, in design points.
constexpr Point slotPosition(FightSide side, int slot)
{
    constexpr std::array kLineY{271, 190, 110};
    const int line = slot % kLineCount;
    const int fromCentre = 125 + 110 * (slot / kLineCount) + 30 * line;
    return {side == FightSide::Left ? 480 - fromCentre : 480 + fromCentre, kLineY[line]};
}

} // namespace wuxia
