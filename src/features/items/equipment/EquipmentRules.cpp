/*
 * Works out what strengthening and combining cost, what refuses them, how unworn pieces fall into
 * pages and where a material can be found. Costs come before refusals: the result of
 * GetIntensifyCost goes into strengthenRefusal, and materialsOf feeds combineShortfall, whose sum
 * goes into combineRefusal. No state is kept here, and only GetIntensifyCost reads the
 * configuration tables itself.
 */
#include "features/items/equipment/EquipmentRules.h"

#include "base/Check.h"

#include <algorithm>
#include <cmath>

namespace wuxia::equipRules {

std::int64_t strengthenCost(int basePrice, std::span<const double> coefficients)
{
    double sum = 0;
    for (const double coefficient : coefficients)
        sum += coefficient;
    // The product is truncated once, after summing, so several levels together can cost more than
    // one by one: with a base of 50 and two coefficients of 1.25, this gives 125, while two single
    // steps give 62 each.
    return static_cast<std::int64_t>(basePrice * sum);
}

std::int64_t GetIntensifyCost(int goodsId, int level, int n)
{
    const auto* piece = EquipConfig::instance()->GetEquipConfigData(goodsId);
    if (!check(piece, "GetEquipConfigData failed"))
        return 0;
    std::vector<double> coefficients;
    for (int at = level; at < level + n; ++at) {
        const auto* step = EquipStrongConfig::instance()->GetEquipStrongConfigData(at);
        // A level without a table row ends the sum, and the cost then covers only the levels
        // before it.
        if (!check(step, "GetEquipStrongConfigData failed"))
            break;
        coefficients.push_back(step->Money_Coefficient);
    }
    return strengthenCost(piece->Base_Strong_Price, coefficients);
}

int GetIntensifyNum(int playerLevel, int pieceLevel)
{
    // A player at 37 with a piece at 30 gets 7, and at 50 gets 10. A piece above the player gives
    // a negative number, for which GetIntensifyCost returns 0.
    return std::min(playerLevel - pieceLevel, kMostLevelsAtOnce);
}

std::string_view strengthenRefusal(int pieceLevel, int n, int playerLevel, std::int64_t copper, std::int64_t cost)
{
    // Both level checks come before the copper, so a player who fails several is told of the level
    // first. Reaching a limit exactly is allowed: 117 plus 3 passes, 118 plus 3 does not.
    if (pieceLevel + n > kTopLevel)
        return "qianghuadengjiyiman";
    if (playerLevel < pieceLevel + n)
        return "qianghuabunengchaoguo";
    if (copper < cost)
        return "tongbibuzu";
    return {};
}

int strengthenTopUp(double chancePercent, int ingotsPerPercent)
{
    // Rounding the chance down rounds the top-up up: 72.6 percent at 2 ingots per percent asks for
    // 28 * 2 = 56.
    return static_cast<int>(100 - std::floor(chancePercent)) * ingotsPerPercent;
}

int combineShortfall(std::span<const Material> materials)
{
    int shortfall = 0;
    // Each material stands alone, and a surplus of one never offsets another: needing 5 with 2
    // held at 4 ingots adds 12, needing 3 with 7 held adds nothing.
    for (const Material& material : materials)
        if (material.id != 0 && material.need != 0 && material.have < material.need)
            shortfall += (material.need - material.have) * material.gold;
    return shortfall;
}

std::vector<Material> materialsOf(const EquipCombineConfigData& recipe, const PackManager& bag)
{
    std::vector<Material> materials;
    for (const Ingredient& ingredient : recipe.ingredients)
        materials.push_back({ingredient.id, ingredient.count,
                             ingredient.id != 0 ? bag.GetPackItemNum(ingredient.id) : 0, ingredient.gold});
    return materials;
}

std::string_view combineRefusal(const EquipCombineConfigData* recipe, int scrolls, int shortfall)
{
    if (!recipe)
        return "cizhuangbeibunenghecheng";
    if (scrolls <= 0)
        return "queshaohechengjuanzhou";
    if (shortfall > 0)
        return "hechengcailiaobuzu";
    return {};
}

std::vector<std::vector<PackItemInfo>> equipmentPages(std::span<const PackItemInfo> equipment)
{
    // Starting with one page keeps back() valid and gives an empty bag a page to show. A further
    // page opens only when another piece needs it: 15 pieces make one page, 16 make two.
    std::vector<std::vector<PackItemInfo>> pages(1);
    for (const PackItemInfo& piece : equipment) {
        if (piece.heroId > 0 || piece.position < 0)
            continue;
        if (std::ssize(pages.back()) == kPiecesPerPage)
            pages.emplace_back();
        pages.back().push_back(piece);
    }
    return pages;
}

bool slotOpen(int slot, int heroLevel, int thirdSlotLevel, int fourthSlotLevel)
{
    if (slot == 2)
        return heroLevel >= thirdSlotLevel;
    if (slot == 3)
        return heroLevel >= fourthSlotLevel;
    return true;
}

} // namespace wuxia::equipRules

#include "config/CampaignTables.h"
#include "data/contests/CampaignRecords.h"

namespace wuxia::equipRules {

int itemTraceCopy(int goodsId, const EquipCombineConfigData& recipe, std::span<const CopyConfigData> copies,
                  const EliteLimits& elite)
{
    std::vector<const CopyConfigData*> exhausted;
    for (const CopyConfigData& copy : copies) {
        const bool drops = std::ranges::any_of(
            copy.drops, [&](const DropChance& drop) { return drop.id == goodsId && drop.chance > 0; });
        if (!drops)
            continue;
        if (copy.CopyType != kEliteCopy)
            return copy.CopyID;
        const CreamCopyInfo* record = elite.record ? elite.record(copy.CopyID) : nullptr;
        // No record means that the copy has not been fought, so all its fights are left.
        if (!record)
            return copy.CopyID;
        for (std::size_t gate = 0; gate < copy.gates.size(); ++gate)
            if (copy.gates[gate] > 0 && record->attempts[gate] < elite.fightsPerGate)
                return copy.CopyID;
        exhausted.push_back(&copy);
    }
    for (const CopyConfigData* copy : exhausted) {
        // Copies get into this list only after their record was found, so the lookup is not tested
        // again; the callback has to give the same answer during the whole call.
        const CreamCopyInfo* record = elite.record(copy->CopyID);
        if (record->resets < elite.resets)
            return copy->CopyID;
    }
    if (goodsId == recipe.Good_ID)
        return recipe.copies[4];
    for (std::size_t k = 0; k < recipe.ingredients.size(); ++k)
        if (recipe.ingredients[k].id == goodsId)
            return recipe.copies[k];
    check(false, "GetItemTraceCopy failed");
    return 0;
}

} // namespace wuxia::equipRules
