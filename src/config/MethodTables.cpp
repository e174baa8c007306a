/*
 * Reads the formation methods and their levels and answers questions about positions, bonuses and
 * opening levels. Positions in the data count from 1, while slots in the code count from 0 and
 * index the bonuses array, so the methods convert between the two. Slots outside the grid and
 * types that do not match give 0 or false and not an error. The opening queries build on each
 * other: getNextOpenId() first asks getNextOpenLevel() and then collects the methods of that
 * level.
 */
#include "config/MethodTables.h"

#include "base/Text.h"
#include "config/AttributeColumns.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kSlotCount = 9;
// Slots 0 to 2 form the front row, 3 to 5 the middle and 6 to 8 the back.
constexpr int kSlotsPerRow = 3;

// Must come before any use of a slot as an index, since bonuses has exactly nine elements and
// operator[] does not check.
bool isSlot(int slot)
{
    return slot >= 0 && slot < kSlotCount;
}

bool contains(const std::vector<int>& values, int value)
{
    return std::ranges::find(values, value) != values.end();
}

std::array<PositionBonus, kSlotCount> readBonuses(RowReader& row)
{
    return row.each<kSlotCount>([&](int position) {
        // Both column names carry the same number, which pairs a type with its value.
        return PositionBonus{row.integer(Numbered("Pos", position, "_Type")),
                             row.integer(Numbered("Pos", position, "_Add_Prob"))};
    });
}

} // namespace

int MethodConfigData::GetAddAttribute(int slot) const
{
    return isSlot(slot) ? bonuses[slot].type : 0;
}

int MethodConfigData::AddAttributeInt(int position, int type) const
{
    // Position 1 becomes slot 0. Position 0 becomes -1, which isSlot() rejects, so it yields 0.
    const int slot = position - 1;
    return isSlot(slot) && bonuses[slot].type == type ? bonuses[slot].value : 0;
}

// Dividing by a floating constant keeps the fraction: a stored 1500 gives 0.15. The division is
// made for every type, so it is meaningful only for those whose value is a rate.
float MethodConfigData::AddAttributeFloat(int position, int type) const
{
    return static_cast<float>(AddAttributeInt(position, type) / 10000.0);
}

// Mothod_Pos counts from 1, so slot 4 is enabled when the list holds 5. A slot off the grid is
// simply not found.
bool MethodConfigData::isMethodPosEnable(int slot) const
{
    return contains(Mothod_Pos, slot + 1);
}

bool MethodConfigData::IsHasTecAddAttribute(int slot, int type) const
{
    // Slot 5 divided by 3 gives 1, the middle row. Pointers avoid copying the three lists, and the
    // slot test runs before the index is used.
    const std::array typesByRow{&Front_Type, &Middle_Type, &Back_Type};
    return isSlot(slot) && contains(*typesByRow[slot / kSlotsPerRow], type);
}

MethodConfigData MethodConfig::read(RowReader& row)
{
    return {
        .Method_ID = row.integer("Method_ID"),
        .Name = row.text("Name"),
        .Icon = row.text("Icon"),
        .Desc = row.text("Desc"),
        .Back = row.text("Back"),
        .Life_Pos = row.integer("Life_Pos"),
        .bonuses = readBonuses(row),
        .Max_Level = row.integer("Max_Level"),
        .Appear_Level = row.integer("Appear_Level"),
        .Mothod_Pos = row.integers("Mothod_Pos"),
        .Method_Type = row.integers("Method_Type"),
        .Front_Type = row.integers("Front_Type"),
        .Middle_Type = row.integers("Middle_Type"),
        .Back_Type = row.integers("Back_Type"),
    };
}

// Takes the level of the one row that findIf() returns and does not search for the smallest, so
// the order of the table decides when several methods are still closed.
int MethodConfig::getNextOpenLevel(int level) const
{
    const Row* next = findIf([&](const Row& method) { return method.Appear_Level > level; });
    return next ? next->Appear_Level : 0;
}

std::vector<int> MethodConfig::getNextOpenId(int level) const
{
    const int next = getNextOpenLevel(level);
    // A next of 0 means that nothing is left to open; without the test, methods with Appear_Level
    // 0 would match. With opening levels 5, 10 and 10, a player at level 5 gets both methods of
    // level 10.
    return keysIf([&](const Row& method) { return next != 0 && method.Appear_Level == next; });
}

std::vector<int> MethodConfig::GetAutoAppearMethod(int level, const std::function<bool(int id)>& isHeld) const
{
    // isHeld is called only for methods whose level is reached, because the comparison comes
    // first.
    return keysIf([&](const Row& method) { return method.Appear_Level <= level && !isHeld(method.Method_ID); });
}

int MethodProConfigData::GetAttribute(int type) const
{
    const auto attribute = static_cast<AttributeType>(type);
    // Anger has a field of its own, so it is answered from there and the other types from
    // attributes.
    return attribute == AttributeType::Anger ? Add_BaseAnger : attributes[attribute];
}

MethodProConfigData MethodProConfig::read(RowReader& row)
{
    return {
        .Method_ID = row.integer("Method_ID"),
        .Level = row.integer("Level"),
        .FirstAtkVal = row.integer("FirstAtkVal"),
        .Add_BaseAnger = row.integer("Add_BaseAnger"),
        .attributes = kAddColumns.read(row),
        .CopperCoin = row.integer("CopperCoin"),
        .Time = row.integer("Time"),
    };
}

std::string MethodTecConfig::getTffAttribute(int type)
{
    constexpr std::array kKeys{"wugong", "juegong", "wufang",  "juefang", "mingzhong",
                               "baoji",  "shanbi",  "renxing", "qixue"};
    // Type 1 takes the first key and type 9 the last; 0 and 10 give an empty string. The order of
    // kKeys must therefore follow the numbering of AttributeType.
    return type >= 1 && type <= std::ssize(kKeys) ? text(kKeys[type - 1]) : std::string();
}

} // namespace wuxia
