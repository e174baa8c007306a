/*
 * Reads skill rows whose values are stored as a base and a step per level, and works them out for
 * a single level on demand. UniConfig and UniHurtConfig parse their rows here. UniEffectConfig has
 * no parser here: its getter looks in its own cache first, then computes the row from
 * UniHurtConfig and keeps it. The template SkillEffectOf carries the same fields through both
 * stages, and effectAt() turns one form into the other.
 */
#include "config/SkillTables.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/RowReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wuxia {
namespace {

// The kind that marks a buff slot as healing; healsWholeSide() looks for it.
constexpr int kHealBuff = 10;
constexpr int kWholeSideRange = 6;

/// From the text "base,step".
LevelValue toLevelValue(std::string_view text)
{
    const std::size_t comma = text.find(',');
    // "120,1.5" gives base 120 and step 1.5; "120" alone gives step 0, a value that stays the same
    // at all levels.
    return {utilString::ToInt(text), comma == text.npos ? 0 : utilString::ToFloat(text.substr(comma + 1))};
}

LevelValue readLevelValue(RowReader& row, std::string_view column)
{
    return toLevelValue(row.value(column));
}

std::vector<std::pair<int, int>> readPairs(RowReader& row, std::string_view column)
{
    std::vector<std::pair<int, int>> pairs;
    // A lone "0" stands for an empty list. Without this test it would become a group of one number
    // and fail the check below.
    if (row.value(column) == "0")
        return pairs;
    for (const std::vector<int>& numbers : row.groups(column, "|", ","))
        if (check(numbers.size() == 2, "tmpIntList invalide"))
            pairs.emplace_back(numbers[0], numbers[1]);
    return pairs;
}

BuffSlotOf<LevelValue> readBuffSlot(RowReader& row, int slot)
{
    // Slot 2 reads ET2, EV2, ES2, EO2, ED2 and ER2. The plain "ET" in readEffect() is another
    // column.
    return {
        .kind = row.integer(Numbered("ET", slot)),
        .value = readLevelValue(row, Numbered("EV", slot)),
        .scale = readLevelValue(row, Numbered("ES", slot)),
        .rounds = readLevelValue(row, Numbered("EO", slot)),
        .side = row.integer(Numbered("ED", slot)),
        .range = row.integer(Numbered("ER", slot)),
    };
}

SkillEffectOf<LevelValue> readEffect(RowReader& row)
{
    return {
        .angerCost = readLevelValue(row, "NA"),
        .damageRange = row.integer("ET"),
        .baseDamage = readLevelValue(row, "AA"),
        .phyRate = readLevelValue(row, "APS"),
        .uniRate = readLevelValue(row, "AUS"),
        .stunRange = row.integer("VR"),
        .stunChance = readLevelValue(row, "VS"),
        .stunRounds = readLevelValue(row, "VO"),
        .buffs = row.each<3>([&](int slot) { return readBuffSlot(row, slot); }),
    };
}

/// From "id,base,step|id,base,step"; a piece without a count, such as "0", is no item.
std::vector<UniHurtConfigData::NeededItem> readNeededItems(RowReader& row)
{
    std::vector<UniHurtConfigData::NeededItem> items;
    for (const std::string& item : utilString::Tokenize(row.text("UNG"), "|"))
        if (const std::size_t comma = item.find(','); comma != item.npos)
            items.push_back({utilString::ToInt(item), toLevelValue(item.substr(comma + 1))});
    return items;
}

SkillEffect effectAt(const SkillEffectOf<LevelValue>& effect, int level)
{
    // Costs, rates, chances and rounds grow with the level; ranges, kinds and sides are copied
    // unchanged.
    return {
        .angerCost = effect.angerCost.at(level),
        .damageRange = effect.damageRange,
        .baseDamage = effect.baseDamage.at(level),
        .phyRate = effect.phyRate.at(level),
        .uniRate = effect.uniRate.at(level),
        .stunRange = effect.stunRange,
        .stunChance = effect.stunChance.at(level),
        .stunRounds = effect.stunRounds.at(level),
        .buffs = RowReader::each<3>([&](int slot) {
            // each() counts from 1 as the columns do, while the array starts at 0.
            const auto& buff = effect.buffs[slot - 1];
            return BuffSlot{buff.kind, buff.value.at(level), buff.scale.at(level), buff.rounds.at(level), buff.side,
                            buff.range};
        }),
    };
}

bool healsWholeSide(const SkillEffect& effect)
{
    // Looks at the first healing slot alone: if its range is not the whole side, a later healing
    // slot that has it does not count.
    const auto heal = std::ranges::find(effect.buffs, kHealBuff, &BuffSlot::kind);
    return heal != effect.buffs.end() && heal->range == kWholeSideRange;
}

} // namespace

UniConfigData UniConfig::read(RowReader& row)
{
    // UER is 1 when its column is absent; the other numbers fall back to 0.
    return {
        .ID = row.integer("ID"),
        .name = row.text("N"),
        .description = row.text("D"),
        .E = row.integer("E"),
        .namePicture = row.text("UN"),
        .animationType = row.integer("AT"),
        .autoChances = row.series<4>("P"),
        .restRounds = row.integer("IR"),
        .UC = row.integer("UC"),
        .UF = row.text("UF"),
        .UE = row.text("UE"),
        .EP = row.integer("EP"),
        .UER = row.integer("UER", 1),
        .UFL = row.integer("UFL"),
        .G = readPairs(row, "G"),
    };
}

double LevelValue::exactAt(int level) const
{
    // Level 1 gives the base itself. With base 100 and step 2.5, level 4 gives 100 + floor(7.5) =
    // 107. floor() rounds down for a negative step too, so a step of -0.5 takes 1 off at level 2.
    // The product is made in float before it is widened, and changing that could shift the floor
    // by one.
    return base + std::floor(static_cast<double>((static_cast<float>(level) - 1) * step));
}

int LevelValue::at(int level) const
{
    // The level can come from the network.
    using Limits = std::numeric_limits<int>;
    // Clamps while the value is still a double, because converting one outside the range of int is
    // undefined. fmax() also returns the other operand for a NaN, which then becomes the lowest
    // int.
    return static_cast<int>(std::fmin(std::fmax(exactAt(level), Limits::min()), Limits::max()));
}

UniHurtConfigData UniHurtConfig::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .effect = readEffect(row),
        .VH = row.integer("VH"),
        .BT = readLevelValue(row, "BT"),
        .BE = row.integer("BE"),
        .fightFactor = readLevelValue(row, "IS"),
        .neededItems = readNeededItems(row),
        .SUF = row.integer("SUF"),
    };
}

int UniEffectConfigData::GetSkillAngerState(int anger) const
{
    // The combination is tried first, and a cost of 0 means there is none. Rows from
    // createUniEffectConfigData() leave it at 0, so they give 1 or 0.
    if (combination.angerCost != 0 && anger >= combination.angerCost)
        return 2;
    return anger >= effect.angerCost ? 1 : 0;
}

bool UniEffectConfigData::GetRangeType(int range)
{
    // Single targets are 1, 2 and 7 to 12; 0 and 3 to 6 are not, among them the whole-side range
    // of 6.
    return range == 1 || range == 2 || (range >= 7 && range <= 12);
}

bool UniEffectConfigData::IsUniAddFullTeamHp() const
{
    return healsWholeSide(effect);
}

bool UniEffectConfigData::IsComUniAddFullTeamHp() const
{
    return healsWholeSide(combination);
}

const UniEffectConfigData* UniEffectConfig::GetUniEffectConfigData(int id, int level) const
{
    if (id == 0 && level == 0)
        return nullptr;
    const Levels* levels = GetUniEffectConfigDatas(id);
    // Null from the cache means that this level has not been worked out yet, not that the skill is
    // unknown.
    const Row* known = levels ? detail::findIn(*levels, level) : nullptr;
    return known ? known : createUniEffectConfigData(id, level);
}

const UniEffectConfigData* UniEffectConfig::createUniEffectConfigData(int id, int level) const
{
    const UniHurtConfigData* skill = tables().get<UniHurtConfig>().find(id);
    // The two conditions end differently: a level above the maximum is reported but still gets a
    // row, while an unknown skill gives null.
    check(skill && level <= GetUniMaxLevel(), "createUniEffectConfigData");
    if (!skill)
        return nullptr;

    Row row{
        .id = id,
        .level = level,
        .effect = effectAt(skill->effect, level),
        .VH = skill->VH,
        .BT = skill->BT.at(level),
        .BE = skill->BE,
        .fightFactor = skill->fightFactor.exactAt(level),
        .SUF = skill->SUF,
    };
    for (const auto& item : skill->neededItems)
        row.neededItems.push_back({item.id, item.count.at(level)});
    // Map nodes stay in place when others are added, so pointers handed out earlier remain valid.
    // m_levels is mutable because this store happens inside a const lookup.
    return &(m_levels[id][level] = std::move(row));
}

} // namespace wuxia
