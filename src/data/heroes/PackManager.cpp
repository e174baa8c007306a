/*
 * Keeps the bag as a map of entries by unique id and answers what the player can do with them.
 * Item messages enter through ReceivePackItemInfo, which writes or erases an entry; the list
 * queries copy matching entries out through select, and other questions join entries with hero
 * data and config tables. The count of a piece of equipment is its strengthen level, so pieces are
 * counted by entry. Pieces worn by a dismissed hero stay in the map, and a query that must not
 * offer them has to filter them out itself.
 */
#include "data/heroes/PackManager.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"

namespace wuxia {
namespace {

constexpr int kWeaponSlot = 1;
constexpr Color kBagFullColor{243, 152, 0};

// Does not report a missing row; the callers do that, each with its own text.
const GoodConfigData* goodsRow(int itemId)
{
    return GoodConfig::instance()->GetGoodConfigData(itemId);
}

const EquipConfigData* requireEquipRow(int itemId)
{
    const auto* row = EquipConfig::instance()->GetEquipConfigData(itemId);
    check(row, "GetEquipConfigData failed");
    return row;
}

const EquipCombineConfigData* requireRecipeOf(const PackItemInfo& scroll)
{
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigData(scroll.itemId);
    check(recipe, "GetEquipCombineConfigData failed");
    return recipe;
}

// Without a hero record for the wearer the answer is false, so an unworn piece counts as
// available.
bool wornByFiredHero(const PackItemInfo& item)
{
    const HeroInfo* wearer = heroes().GetHeroByID(item.heroId);
    return wearer && wearer->fired;
}

bool holdsIngredients(const PackManager& bag, const EquipCombineConfigData& recipe)
{
    return std::ranges::all_of(recipe.ingredients, [&](const Ingredient& needed) {
        // Id 0 is an unused ingredient place and needs nothing.
        return needed.id == 0 || bag.GetPackItemNum(needed.id) >= needed.count;
    });
}

/// What orders two pieces of the same wearer.
std::tuple<int, int, int> worth(const PackItemInfo& piece)
{
    const auto* row = goodsRow(piece.itemId);
    // Tuples compare from the left: quality 3 at level 1 beats quality 2 at level 9. The unique id
    // settles the last tie, so equal pieces keep a fixed order from one sort to the next.
    return {check(row, "GetEquipConfigData failed") ? row->quality : 0, piece.count, piece.uid};
}

} // namespace

// Removing an id that is not in the bag is harmless and leaves the change counter as it was.
void PackManager::ReceivePackItemInfo(int uid, int itemId, int count, int position)
{
    if (position >= 0 && count >= 1)
        CreatePackItemInfo(uid, itemId, count, position);
    else
        ErasePackItemInfo(uid);
}

void PackManager::CreatePackItemInfo(int uid, int itemId, int count, int position)
{
    const auto* row = goodsRow(itemId);
    PackItemInfo& item = CreatePackItemInfo(uid);
    // A new entry is counted here and in the overload that adds it, a replaced one only here: from
    // 5 the counter goes to 7 or to 6. Compare it for being different, not for how many entries
    // changed.
    ++m_entriesChanged;
    item.position = position;
    item.itemId = itemId;
    item.count = count;
    // The type is copied from the table so that filters need no lookup. Without a row it becomes
    // None, and the entry is then found by id but not as equipment.
    item.type = check(row, "GetGoodConfigData failed") ? row->type : GoodsType::None;
}

// An existing entry comes back unchanged and uncounted. Edits made through the reference do not
// move entriesChanged(), so a screen that watches the counter will not notice them.
PackItemInfo& PackManager::CreatePackItemInfo(int uid)
{
    const auto [entry, added] = m_items.try_emplace(uid, PackItemInfo{.uid = uid});
    m_entriesChanged += added ? 1 : 0;
    return entry->second;
}

PackItemInfo* PackManager::GetPackItemInfo(int uid)
{
    return findValue(m_items, uid);
}

const PackItemInfo* PackManager::GetPackItemInfo(int uid) const
{
    return findValue(m_items, uid);
}

int PackManager::GetPackItemNum(int itemId) const
{
    int total = 0;
    for (const auto& [uid, item] : m_items) {
        if (item.itemId != itemId || item.count == 0)
            continue;
        // Stacks of 5 and 1 give 6, but two pieces at strengthen levels 5 and 1 give 2.
        if (!item.isEquip())
            total += item.count;
        else if (!wornByFiredHero(item))
            ++total;
    }
    return total;
}

int PackManager::GetPackInitGridNum() const
{
    return gameLimits().InitGradNum;
}

int PackManager::GetPackMaxOpenGridNum() const
{
    return gameLimits().GradMaxOpenNum;
}

int PackManager::GetPackTotalGridNum() const
{
    return GetPackInitGridNum() + user().extraBagCells;
}

int PackManager::GetPackPageNum() const
{
    const bool allOpened = user().extraBagCells == GetPackMaxOpenGridNum();
    // With 45 cells and some still locked this gives 45 / 15 + 1 = 4 pages; once the extra cells
    // reach their maximum, the same 45 cells give 3.
    return GetPackTotalGridNum() / GetPackCellNum() + (allOpened ? 0 : 1);
}

int PackManager::GetUsePackNum() const
{
    return countValues(m_items, [](const PackItemInfo& item) { return item.position >= 0; });
}

bool PackManager::IsPackFull(bool showTip, std::function<void()> onConfirm) const
{
    // A bag filled to its last cell still passes: 30 entries in 30 cells leave 0, and the 31st
    // entry makes it full.
    if (GetLastPackNum() >= 0)
        return false;
    if (showTip && onConfirm)
        outlet::confirm(text("beibaoyimanshifojingong"), kBagFullColor, onConfirm);
    else if (showTip)
        outlet::showMessage("beibaoyiman");
    return true;
}

// Returns copies, so changing them does not change the bag. Entries with a count of 0 are dropped
// before the condition is asked.
std::vector<PackItemInfo> PackManager::select(const std::function<bool(const PackItemInfo&)>& wanted) const
{
    std::vector<PackItemInfo> items;
    for (const auto& [uid, item] : m_items)
        if (item.count != 0 && wanted(item))
            items.push_back(item);
    return items;
}

std::vector<PackItemInfo> PackManager::GetPackItemInfoById(int itemId) const
{
    return select([=](const PackItemInfo& item) { return item.itemId == itemId; });
}

std::vector<PackItemInfo> PackManager::GetPackItemInfoByType(GoodsType type) const
{
    return select([=](const PackItemInfo& item) { return item.type == type; });
}

std::vector<PackItemInfo> PackManager::GetEquipItemInfoById(int itemId) const
{
    return select([=](const PackItemInfo& item) { return item.itemId == itemId && !wornByFiredHero(item); });
}

std::vector<PackItemInfo> PackManager::GetEquipItemInfo() const
{
    auto pieces = select([](const PackItemInfo& item) { return item.isEquip() && !wornByFiredHero(item); });
    std::ranges::sort(pieces, greatemark);
    return pieces;
}

std::vector<PackItemInfo> PackManager::GetEquipWeaponItemInfo() const
{
    auto pieces = GetEquipItemInfo();
    // Removing the other pieces keeps the order of the rest, so the result needs no second sort.
    std::erase_if(pieces, [](const PackItemInfo& piece) {
        const auto* row = requireEquipRow(piece.itemId);
        return !row || row->Pos != kWeaponSlot;
    });
    return pieces;
}

std::vector<int> PackManager::GetExpList()
{
    return keysWhere(GoodConfig::instance()->GetGoodConfigDataList(),
                     [](const GoodConfigData& row) { return row.type == GoodsType::ExpPill && row.exp > 0; });
}

std::vector<int> PackManager::GetEquipAssignList(int heroId, int slot, int excludeUid, bool includeWorn) const
{
    // Checked once up front; otherwise CheckEquipAssign would report the same missing hero for
    // each piece it is asked about.
    if (!check(heroes().GetHeroByID(heroId), "GetEquipAssignList"))
        return {};
    // The tests on the entry itself come first, so the table lookups run only for pieces that can
    // still qualify. No message is wanted here, hence the false.
    auto pieces = select([&](const PackItemInfo& item) {
        return item.isEquip() && item.uid != excludeUid && (includeWorn || item.heroId <= 0) &&
               CheckEquipAssign(false, item.itemId, heroId, slot);
    });
    std::ranges::sort(pieces, sortEquipAssignList);
    std::vector<int> uids;
    std::ranges::transform(pieces, std::back_inserter(uids), &PackItemInfo::uid);
    return uids;
}

bool PackManager::greatemark(const PackItemInfo& a, const PackItemInfo& b)
{
    // An unworn piece has hero id 0, so descending ids put worn pieces first and keep those of one
    // hero together. The comparison must stay strict, as std::ranges::sort requires.
    return a.heroId != b.heroId ? a.heroId > b.heroId : worth(a) > worth(b);
}

bool PackManager::sortEquipAssignList(const PackItemInfo& a, const PackItemInfo& b)
{
    // Only the comparison of wearers is turned round; among pieces of one wearer the better still
    // comes first.
    return a.heroId != b.heroId ? a.heroId < b.heroId : worth(a) > worth(b);
}

bool PackManager::CheckEquipAssign(bool showMsg, int itemId, int heroId, int slot) const
{
    const auto* heroRow = HeroConfig::instance()->GetHeroConfig(heroId);
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    if (!check(heroRow, "GetHeroConfig failed") || !check(hero, "GetHeroByID failed"))
        return false;
    const auto* piece = requireEquipRow(itemId);
    // A piece made for another slot is refused without a message, even with showMsg.
    if (!piece || piece->Pos != slot)
        return false;

    if (!hero->isEquipSlotOpen(slot)) {
        if (showMsg)
            outlet::showText(Strprintf("%s%d%s", text("gaizhuanbeiweizhi"), equipSlotOpenLevel(slot), text("jikaiqi")));
        return false;
    }
    // A piece with profession 0 suits all heroes.
    const bool suitsProfession = piece->Profess == 0 || piece->Profess == heroRow->Hero_Type;
    if (suitsProfession && hero->level >= piece->Level)
        return true;
    // Profession goes before level: a hero who fails both is told about the profession.
    if (showMsg)
        outlet::showMessage(suitsProfession ? "yingxiongdengjibugou" : "zhuangbeizhiyebufu");
    return false;
}

// The order of the tests gives the states their meaning: MaterialShort is returned only when a
// scroll is in the bag.
CombineState PackManager::IsEquipCombine(int equipId) const
{
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(equipId);
    if (!recipe)
        return CombineState::NoRecipe;
    if (GetPackItemNum(recipe->Good_ID) <= 0)
        return CombineState::NoScroll;
    return holdsIngredients(*this, *recipe) ? CombineState::Possible : CombineState::MaterialShort;
}

bool PackManager::IsEquipCombine() const
{
    // A closed forge ends the search before a scroll is looked at; otherwise one scroll with all
    // its materials is enough.
    return gameData().CheckBuildOpen(building::kForge) &&
           std::ranges::any_of(GetPackItemInfoByType(GoodsType::Scroll), [this](const PackItemInfo& scroll) {
               const auto* recipe = requireRecipeOf(scroll);
               return recipe && holdsIngredients(*this, *recipe);
           });
}

int PackManager::GetScrollToEquipById(int equipId) const
{
    for (const PackItemInfo& scroll : GetPackItemInfoByType(GoodsType::Scroll)) {
        const auto* recipe = requireRecipeOf(scroll);
        if (recipe && std::ranges::count(recipe->ingredients, equipId, &Ingredient::id) > 0)
            return scroll.itemId;
    }
    return 0;
}

// Compares with the level of the piece that results, not of the one worn: a wearer at 20 is short
// for a result that needs 30. An unknown or unworn piece and one without a recipe give false.
bool PackManager::EquipCombineLvShort(int uid) const
{
    const PackItemInfo* piece = GetPackItemInfo(uid);
    if (!piece || piece->heroId <= 0)
        return false;
    const HeroInfo* wearer = heroes().GetHeroByID(piece->heroId);
    const auto* recipe = EquipCombineConfig::instance()->GetEquipCombineConfigDataByEquipId(piece->itemId);
    if (!recipe || !check(wearer, "GetHeroByID failed"))
        return false;
    const auto* result = requireEquipRow(recipe->Des_Good_ID);
    return result && wearer->level < result->Level;
}

bool PackManager::IsEquipStrongLv(int level) const
{
    return anyValue(m_items, [=](const PackItemInfo& item) { return item.isEquip() && item.count >= level; });
}

bool PackManager::IsEquipStrong() const
{
    const BuildInfo* forge = gameData().GetBuildInfo(building::kForge);
    if (!forge || forge->level <= 1)
        return false;
    return std::ranges::any_of(GetEquipItemInfo(), [&](const PackItemInfo& piece) {
        // The forge level caps strengthening: with the forge at 5, a piece at 5 is passed over and
        // one at 4 goes on to the price.
        if (piece.count >= forge->level)
            return false;
        const auto* row = requireEquipRow(piece.itemId);
        const auto* step = EquipStrongConfig::instance()->GetEquipStrongConfigData(piece.count);
        // The price is the base price times the factor for the present level, cut to whole copper:
        // 75 at a factor of 1.5 costs 112.
        return row && step &&
               user().copper >= static_cast<std::int64_t>(row->Base_Strong_Price * step->Money_Coefficient);
    });
}

bool PackManager::IsHeroPieceEnough(int itemId) const
{
    const auto* fragment = goodsRow(itemId);
    if (!check(fragment, "GetGoodConfigData failed") || fragment->type != GoodsType::HeroFragment)
        return false;
    // A fragment's icon field also names its hero: the text is read as the hero id.
    const int heroId = utilString::ToInt(fragment->icon);
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    if (!check(row, "GetHeroConfig failed"))
        return false;
    const HeroInfo* owned = heroes().GetHeroByID(heroId);
    // A hero not owned yet counts as quality 0. An empty result means that there is no further
    // step, so the answer is false however many fragments are held.
    const auto needed = piecesForNextQuality(*row, owned ? owned->quality : 0);
    return needed && GetPackItemNum(itemId) >= *needed;
}

int PackManager::GetPackEquipToNewGuide() const
{
    // Searches the map directly, so a worn piece can be the one returned.
    const PackItemInfo* piece = findValueIf(m_items, &PackItemInfo::isEquip);
    return piece ? piece->uid : 0;
}

} // namespace wuxia
