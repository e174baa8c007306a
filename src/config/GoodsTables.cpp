/*
 * Reads the goods, equipment, strengthening, combining and gift bag tables, and derives equipment
 * values from them. EquipConfig and EquipStrongConfig look each other up through the set that owns
 * them, at the time of the call and not while rows are read, so neither has to be loaded first. A
 * table object outside a set has no neighbours to ask. Lookups that fail in the derived operations
 * go through a check and then fall back to zeros or leave the missing part out.
 */
#include "config/GoodsTables.h"

#include "base/Check.h"
#include "config/RowReader.h"

namespace wuxia {
namespace {

// The values are placed by position, so the columns must be named in the order of the fields of
// EquipAttributeData: blood, physical attack and defence, then uni attack and defence. A swapped
// pair would compile and silently exchange two attributes.
EquipAttributeData readAttributes(RowReader& row, const std::array<std::string_view, 5>& columns)
{
    const auto values = row.each<5>([&](int n) { return row.integer(columns[n - 1]); });
    return {values[0], values[1], values[2], values[3], values[4]};
}

// The three columns of an ingredient share one number, so slot 2 is Good_ID2, Good_Num2 and Gold2.
// Empty slots keep their place in the array.
std::array<Ingredient, 4> readIngredients(RowReader& row)
{
    return row.each<4>([&](int n) {
        return Ingredient{row.integer(Numbered("Good_ID", n)), row.integer(Numbered("Good_Num", n)),
                          row.integer(Numbered("Gold", n))};
    });
}

} // namespace

GoodConfigData GoodConfig::read(RowReader& row)
{
    // The type is cast as it stands, so values without an enumerator are kept and must be expected
    // by whoever compares them.
    return {
        .ID = row.integer("ID"),
        .name = row.text("N"),
        .description = row.text("D"),
        .icon = row.text("I"),
        .type = static_cast<GoodsType>(row.integer("T")),
        .salePrice = row.integer("P"),
        .Tip = row.text("Tip"),
        .quality = row.integer("Q"),
        .heroes = row.groupHeads("AH", ";"),
        .exp = row.integer("E"),
        .storeCurrency = row.integer("BT"),
        .storePrice = row.integer("BC"),
        .storeCount = row.integer("BN"),
        .storeOrder = row.integer("S"),
        .mysticalCurrency = row.integer("MT"),
        .mysticalPrice = row.integer("MC"),
        .arenaPrice = row.integer("HN"),
        .trialPrice = row.integer("DN"),
        .guildPrice = row.integer("FN"),
        .aptitudeExp = row.integer("AA"),
    };
}

EquipConfigData EquipConfig::read(RowReader& row)
{
    return {
        .Equip_ID = row.integer("Equip_ID"),
        .Pos = row.integer("Pos"),
        .Level = row.integer("Level"),
        .Profess = row.integer("Profess"),
        .base = readAttributes(row, {"Base_Blood", "Base_PhyAttack", "Base_PhyDF", "Base_UniAttack", "Base_UniDF"}),
        .rates = readAttributes(row, {"Blood_Rate", "PhyAttack_Rate", "PhyDF_Rate", "UniAttack_Rate", "UniDF_Rate"}),
        .growth = readAttributes(row, {"Adv_Blood", "Adv_PhyAttack", "Adv_PhyDF", "Adv_UniAttack", "Adv_UniDF"}),
        .Base_Strong_Price = row.integer("Base_Strong_Price"),
        .Strong_suc_scale = row.integer("Strong_suc_scale"),
    };
}

EquipAttributeData EquipConfig::GetEquipAttributeData(int id, int level) const
{
    const Row* piece = require(id, "GetEquipConfigData failed");
    if (!piece)
        return {};
    // Level 1 is the plain base, and each further level adds the growth once: a base of 100 with a
    // growth of 12 gives 100 + 12 * 4 = 148 at level 5. The rates are not used here.
    const auto grown = [&](int EquipAttributeData::*field) {
        return piece->base.*field + piece->growth.*field * (level - 1);
    };
    using Data = EquipAttributeData;
    return {grown(&Data::blood), grown(&Data::phyAttack), grown(&Data::phyDF), grown(&Data::uniAttack),
            grown(&Data::uniDF)};
}

float EquipConfig::GetEquipStrongPercent(int id, int level) const
{
    const EquipStrongConfigData* step = tables().get<EquipStrongConfig>().find(level);
    if (!check(step, "GetEquipStrongConfigData failed"))
        return 0;
    const Row* piece = require(id, "GetEquipConfigData failed");
    if (!piece)
        return 0;
    // Both scales are in ten-thousandths and are multiplied: 8000 for the level and 5000 for the
    // piece give 0.8 * 0.5 * 100 = 40. The casts come before the divisions, since dividing as
    // integers would cut every scale below 10000 to 0.
    return static_cast<float>(step->Suc_Scale) / 10000 * static_cast<float>(piece->Strong_suc_scale) / 10000 * 100;
}

std::array<int, 4> EquipConfig::GetEquipChangeItem(int id) const
{
    std::array<int, 4> candidates{};
    if (const Row* piece = require(id, "GetEquipConfigData failed")) {
        // The piece itself is left out by its address, which works because the scan visits the
        // very rows that the lookup points into.
        std::vector<int> peers =
            keysIf([&](const Row& other) { return other.Level == piece->Level && &other != piece; });
        check(peers.size() >= candidates.size(), "GetEquipChangeItem failed");
        // Resizing cuts a longer list to its first four and fills a shorter one with 0. The copy
        // into the fixed array relies on this, as it would otherwise write past the end.
        peers.resize(candidates.size());
        std::ranges::copy(peers, candidates.begin());
    }
    return candidates;
}

EquipStrongConfigData EquipStrongConfig::read(RowReader& row)
{
    return {
        .LV = row.integer("LV"),
        .Money_Coefficient = static_cast<double>(row.integer("Money_Coefficient")),
        .Suc_Scale = row.integer("Suc_Scale"),
    };
}

std::int64_t EquipStrongConfig::GetEquipStrongCopper(int equipId, int level) const
{
    const EquipConfigData* piece = tables().get<EquipConfig>().find(equipId);
    if (!check(piece, "GetEquipConfigData failed"))
        return 0;
    double sum = 0;
    // Reaching a level took the steps below it, so level 4 adds up rows 3, 2 and 1, and level 1
    // adds up nothing and gives 0. A missing step is checked and skipped, and the others still
    // count.
    for (int passed = level - 1; passed >= 1; --passed)
        if (const Row* step = require(passed, "GetEquipStrongConfigData failed"))
            sum += step->Money_Coefficient;
    // The server rounds the same way only if this factor has single precision.
    constexpr double kShare = 0.8F;
    // The product is taken in double, out of reach of int overflow, and cut to a whole number only
    // once. A price of 100 with coefficients 1, 2 and 3 gives 100 * 6 * 0.8 = 480.
    return static_cast<std::int64_t>(piece->Base_Strong_Price * sum * kShare);
}

EquipCombineConfigData EquipCombineConfig::read(RowReader& row)
{
    return {
        .Good_ID = row.integer("Good_ID"),
        .Des_Good_ID = row.integer("Des_Good_ID"),
        .ingredients = readIngredients(row),
        .copies = row.series<5>("Copy_ID"),
    };
}

const EquipCombineConfigData* EquipCombineConfig::GetEquipCombineConfigDataByEquipId(int equipId) const
{
    // The table is keyed by scroll, so the piece has to be searched for, and only in the first
    // slot, not among the other ingredients. Pass a real id: 0 marks an empty slot and would match
    // a recipe whose first slot is empty.
    return findIf([&](const Row& recipe) { return recipe.ingredients.front().id == equipId; });
}

GiftBagConfigData GiftBagConfig::read(RowReader& row)
{
    // The bare Good_ID is the bag and the key of the row, while the numbered columns with the same
    // prefix are its contents.
    return {
        .Good_ID = row.integer("Good_ID"),
        .Cond_banneret = row.integer("Cond_banneret"),
        .Copper_Coin = row.integer("Copper_Coin"),
        .goods = row.items<6>("Good_ID", "Good_Num"),
        .Next_Good_ID = row.integer("Next_Good_ID"),
    };
}

} // namespace wuxia
