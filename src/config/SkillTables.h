#pragma once

#include "base/Goods.h"
#include "config/Table.h"

#include <array>
#include <utility>

namespace wuxia {

/// A skill's name, looks and habits.
struct UniConfigData {
    int ID = 0;
    std::string name;        ///< N
    std::string description; ///< D
    int E = 0;
    std::string namePicture;          ///< UN
    int animationType = 0;            ///< AT
    std::array<int, 4> autoChances{}; ///< P1 to P4: ten-thousandths, for anger up to 25, 50, 75 and above.
    int restRounds = 0;               ///< IR
    int UC = 0;
    std::string UF; ///< Effect file, or "null".
    std::string UE; ///< Effect file, or "null".
    int EP = 0;
    int UER = 1;
    int UFL = 0;
    std::vector<std::pair<int, int>> G;
    int combinationKind = 0;    ///< No column fills it.
    int combinationPartner = 0; ///< No column fills it.
};

class UniConfig : public KeyedTable<UniConfig, UniConfigData, &UniConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/UniConfig.xml";
    static Row read(RowReader& row);

    const Row* GetUniConfigData(int id) const { return find(id); }
};

/// A column "base,step": a value that grows with the skill's level.
struct LevelValue {
    int base = 0;
    float step = 0;

    double exactAt(int level) const;
    int at(int level) const;
};

template <class Value>
struct BuffSlotOf {
    int kind = 0;   ///< ET1 to 3; 0 for an empty slot.
    Value value{};  ///< EV1 to 3
    Value scale{};  ///< ES1 to 3, in ten-thousandths.
    Value rounds{}; ///< EO1 to 3
    int side = 0;   ///< ED1 to 3: 1 the user's, 2 the enemy's.
    int range = 0;  ///< ER1 to 3
};

/// What a skill costs and does: with LevelValue for every level, with int for one.
template <class Value>
struct SkillEffectOf {
    Value angerCost{};   ///< NA
    int damageRange = 0; ///< ET; 0 for no damage.
    Value baseDamage{};  ///< AA
    Value phyRate{};     ///< APS, in ten-thousandths.
    Value uniRate{};     ///< AUS, in ten-thousandths.
    int stunRange = 0;   ///< VR: for a skill without damage.
    Value stunChance{};  ///< VS, in ten-thousandths.
    Value stunRounds{};  ///< VO
    std::array<BuffSlotOf<Value>, 3> buffs{};
};

using BuffSlot = BuffSlotOf<int>;
using SkillEffect = SkillEffectOf<int>;

struct UniHurtConfigData {
    struct NeededItem {
        int id = 0;
        LevelValue count;
    };

    int ID = 0;
    SkillEffectOf<LevelValue> effect;
    int VH = 0;
    LevelValue BT;
    int BE = 0;
    LevelValue fightFactor;              ///< IS
    std::vector<NeededItem> neededItems; ///< UNG
    int SUF = 0;                         ///< 1 when the skill fires in the opening round.
};

class UniHurtConfig : public KeyedTable<UniHurtConfig, UniHurtConfigData, &UniHurtConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/UniEffectConfig.xml";
    static Row read(RowReader& row);

    const Row* GetUniHurtConfigData(int id) const { return find(id); }
};

/// One skill at one level.
struct UniEffectConfigData {
    int id = 0;
    int level = 0;
    SkillEffect effect;
    SkillEffect combination; ///< No column fills it.
    int VH = 0;
    int BT = 0;
    int BE = 0;
    double fightFactor = 0;              ///< IS: the skill's weight in the fight number.
    std::vector<RewardItem> neededItems; ///< UNG
    int SUF = 0;                         ///< 1 when the skill fires in the opening round.

    /// 2 when the anger pays for the combination, 1 when it pays for the skill, else 0.
    int GetSkillAngerState(int anger) const;
    /// Whether the range picks a single target.
    static bool GetRangeType(int range);
    bool GetUniRangeType() const { return GetRangeType(effect.damageRange); }
    bool GetChimaeraUniRangeType() const { return GetRangeType(combination.damageRange); }
    /// Whether the first healing slot heals the whole side.
    bool IsUniAddFullTeamHp() const;
    bool IsComUniAddFullTeamHp() const;
};

/// Works the rows of UniHurtConfig out for each level that is asked for, and keeps them.
class UniEffectConfig : public TableOf<UniEffectConfig> {
public:
    using Row = UniEffectConfigData;
    using Levels = std::map<int, Row>;

    static constexpr int GetUniMaxLevel() { return 10; }

    /// Null when both are 0. An unknown skill is a failed check and gives null too.
    const Row* GetUniEffectConfigData(int id, int level) const;
    /// The levels worked out so far, or null.
    const Levels* GetUniEffectConfigDatas(int id) const { return detail::findIn(m_levels, id); }

    void insert(Row&& row) { detail::store<Keep::Last>(m_levels[row.id], row.level, std::move(row)); }

private:
    const Row* createUniEffectConfigData(int id, int level) const;

    mutable std::map<int, Levels> m_levels;
};

} // namespace wuxia
