#pragma once

#include "config/GoodsTables.h"

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

namespace wuxia {

/// One bag entry.
struct PackItemInfo {
    /// The bag cell, from 0; negative for an entry that takes no cell.
    int position = 0;
    int itemId = 0;
    int uid = 0;
    GoodsType type = GoodsType::None;
    /// The stack size; for equipment, the strengthen level.
    int count = 0;
    /// Who wears it, 0 for nobody.
    int heroId = 0;

    bool isEquip() const { return type == GoodsType::Equipment; }
};

enum class CombineState { Possible, NoRecipe, NoScroll, MaterialShort };

/// Every item that the player holds, worn or not, by unique id. Lists come in that order unless stated.
class PackManager {
public:
    /// How messages report an item's new state: a count below 1 or a negative position removes the entry.
    void ReceivePackItemInfo(int uid, int itemId, int count, int position);
    /// Creates or replaces the entry; its wearer stays.
    void CreatePackItemInfo(int uid, int itemId, int count, int position);
    /// Finds the entry or adds an empty one.
    PackItemInfo& CreatePackItemInfo(int uid);
    void ErasePackItemInfo(int uid) { m_entriesChanged += m_items.erase(uid); }
    void Reset()
    {
        const std::uint64_t changed = m_entriesChanged + 1;
        *this = {};
        m_entriesChanged = changed;
    }
    /// Counts the entries added, replaced and taken away, whoever did it: a screen that lists entries sees by it
    /// that its list is stale.
    std::uint64_t entriesChanged() const { return m_entriesChanged; }

    PackItemInfo* GetPackItemInfo(int uid);
    const PackItemInfo* GetPackItemInfo(int uid) const;
    const std::map<int, PackItemInfo>& GetPackItemInfoPtr() const { return m_items; }

    /// The device time until which the sort button waits.
    void SetSortItemTime(std::int64_t time) { m_sortItemTime = time; }
    std::int64_t GetSortItemTime() const { return m_sortItemTime; }

    /// A piece of equipment counts once, unless a dismissed hero wears it.
    int GetPackItemNum(int itemId) const;
    int GetPackInitGridNum() const;
    int GetPackMaxOpenGridNum() const;
    int GetPackTotalGridNum() const;
    /// The cells of one page.
    static constexpr int GetPackCellNum() { return 15; }
    /// Includes a page of locked cells until all cells are opened.
    int GetPackPageNum() const;
    int GetUsePackNum() const;
    int GetLastPackNum() const { return GetPackTotalGridNum() - GetUsePackNum(); }
    /// More entries than cells. With `showTip` the player is told, or, given `onConfirm`, asked whether to go on.
    bool IsPackFull(bool showTip = false, std::function<void()> onConfirm = {}) const;

    std::vector<PackItemInfo> GetPackItemInfoById(int itemId) const;
    std::vector<PackItemInfo> GetPackItemInfoByType(GoodsType type) const;
    /// These three leave out what dismissed heroes wear; the last two are sorted by greatemark().
    std::vector<PackItemInfo> GetEquipItemInfoById(int itemId) const;
    std::vector<PackItemInfo> GetEquipItemInfo() const;
    std::vector<PackItemInfo> GetEquipWeaponItemInfo() const;
    /// The ids of all experience items of the goods table, held or not.
    static std::vector<int> GetExpList();
    /// The unique ids of what the hero may put on a slot (1 to 4), sorted by sortEquipAssignList().
    std::vector<int> GetEquipAssignList(int heroId, int slot, int excludeUid = 0, bool includeWorn = false) const;

    /// Worn pieces first, then by quality, strengthen level and unique id, each descending.
    static bool greatemark(const PackItemInfo& a, const PackItemInfo& b);
    /// The same with the unworn pieces first.
    static bool sortEquipAssignList(const PackItemInfo& a, const PackItemInfo& b);

    /// With `showMsg`, tells the player why the hero cannot wear it there.
    bool CheckEquipAssign(bool showMsg, int itemId, int heroId, int slot) const;
    CombineState IsEquipCombine(int equipId) const;
    /// The bag holds all materials of some scroll.
    bool IsEquipCombine() const;
    /// The first scroll in the bag that needs this equipment, 0 for none.
    int GetScrollToEquipById(int equipId) const;
    /// The wearer's level is too low for what the piece combines into.
    bool EquipCombineLvShort(int uid) const;
    bool IsEquipStrongLv(int level) const;
    /// The player can afford to strengthen some piece.
    bool IsEquipStrong() const;
    /// The bag holds enough of this fragment to recruit its hero or raise its quality.
    bool IsHeroPieceEnough(int itemId) const;
    /// The unique id of the first piece of equipment, 0 for none.
    int GetPackEquipToNewGuide() const;

private:
    std::vector<PackItemInfo> select(const std::function<bool(const PackItemInfo&)>& wanted) const;

    std::map<int, PackItemInfo> m_items;
    std::int64_t m_sortItemTime = 0;
    std::uint64_t m_entriesChanged = 0;
};

PackManager& pack();

} // namespace wuxia
