#pragma once

#include "base/HeroAttributeData.h"
#include "config/Table.h"

#include <array>
#include <functional>

namespace wuxia {

/// The bonus that a formation method gives one of its nine positions.
struct PositionBonus {
    int type = 0;  ///< 0 none, 1 attack rate, 2 defence rate, 3 hit and crit, 4 dodge and tenacity.
    int value = 0; ///< Ten-thousandths for the rates, a flat amount otherwise.
};

struct MethodConfigData {
    int Method_ID = 0;
    std::string Name;
    std::string Icon;
    std::string Desc;
    std::string Back;
    int Life_Pos = 0; ///< From 1; the position that must be held for the bonuses to count. 0 for none.
    std::array<PositionBonus, 9> bonuses{};
    int Max_Level = 0;
    int Appear_Level = 0;
    std::vector<int> Mothod_Pos; ///< The positions in use, from 1.
    std::vector<int> Method_Type;
    std::vector<int> Front_Type;
    std::vector<int> Middle_Type;
    std::vector<int> Back_Type;

    /// The bonus type of a slot (from 0).
    int GetAddAttribute(int slot) const;
    /// The bonus of a position (from 1) if it is of that type, else 0.
    int AddAttributeInt(int position, int type) const;
    float AddAttributeFloat(int position, int type) const;
    bool isMethodPosEnable(int slot) const;
    /// Whether the method's levels add that AttributeType to the row of the slot.
    bool IsHasTecAddAttribute(int slot, int type) const;
};

class MethodConfig : public KeyedTable<MethodConfig, MethodConfigData, &MethodConfigData::Method_ID, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/MethodConfig.xml";
    static Row read(RowReader& row);

    const Row* GetMethodConfigData(int id) const { return find(id); }
    /// The opening level of the first method that is still closed at that player level, or 0.
    int getNextOpenLevel(int level) const;
    std::vector<int> getNextOpenId(int level) const;
    /// The methods open at that level which the player does not hold yet.
    std::vector<int> GetAutoAppearMethod(int level, const std::function<bool(int id)>& isHeld) const;
};

struct MethodProConfigData {
    int Method_ID = 0;
    int Level = 0;
    int FirstAtkVal = 0;
    int Add_BaseAnger = 0;
    HeroAttributeData attributes; ///< The other Add_ columns.
    int CopperCoin = 0;           ///< Price of rising to this level.
    int Time = 0;

    /// By AttributeType.
    int GetAttribute(int type) const;
};

class MethodProConfig : public TwoKeyTable<MethodProConfig, MethodProConfigData, &MethodProConfigData::Method_ID,
                                           &MethodProConfigData::Level> {
public:
    static constexpr std::string_view kPath = "config/MethodProConfig.xml";
    static Row read(RowReader& row);

    const Levels* GetMethodProConfigDatas(int id) const { return find(id); }
    const Row* GetMethodProConfigData(int id, int level) const { return find(id, level); }
};

struct MethodTecConfigData {
    int level = 0;
    int firstAttack = 0;
    HeroAttributeData attributes;
    int materialReduction = 0;

    /// By AttributeType.
    int GetAddAttribute(int type) const { return attributes[static_cast<AttributeType>(type)]; }
};

/// No file fills it.
class MethodTecConfig : public KeyedTable<MethodTecConfig, MethodTecConfigData, &MethodTecConfigData::level> {
public:
    const Row& GetMethodTecConfigData(int level) const { return findOrBlank(level, "GetMethodTecConfigData"); }
    /// The display name of an AttributeType; empty for anger and unknown codes.
    static std::string getTffAttribute(int type);
};

} // namespace wuxia
