#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

namespace wuxia {

/// One heart (inner art). It is either in the bag (position 1 to 80, no wearer) or worn (position 0).
struct XinfaBagItem {
    int uid = 0;
    int xinfaId = 0;
    int level = 0;
    int exp = 0;
    int bagPos = 0;
    int heroId = 0;
    /// The wearer's heart slot, from 1.
    int slot = 0;
    /// Never consumed by merging.
    bool locked = false;
};

/// The state of heart hunting.
struct XinfaFindInfo {
    int fragments = 0;
    /// Place n is element n - 1. The first place is always open, also before the login stream has told.
    std::array<bool, 5> placeOpen{true};
    bool cashMode = false;
    int freeHunts = 0;
};

/// Every heart that the player owns, by unique id. Moves keep the heroes' heart slots in step; a move that names a
/// heart which is not held changes nothing.
class XinfaManager {
public:
    static constexpr int kBagSize = 80;

    /// Bag positions by unique id.
    using Positions = std::map<int, int>;

    XinfaBagItem* getXinfaBagItem(int uid);
    const XinfaBagItem* getXinfaBagItem(int uid) const;
    const std::map<int, XinfaBagItem>& getMapXinfaBagItem() const { return m_hearts; }
    XinfaFindInfo& getXinfafindInfo() { return m_findInfo; }

    int getBagCount() const;
    int getEmptyBagPosCount() const { return kBagSize - getBagCount(); }
    bool getIsXinfaBagFull() const { return getBagCount() >= kBagSize; }
    /// The lowest free bag position, and the hero's lowest open and empty slot; -1 for none.
    int findBlankBagPos() const;
    int findBlankEquipPos(int heroId) const;
    int getHighestPlaceId() const;
    bool IsXinfaQuaLv(int quality) const;
    bool IsXinfaLevel(int level) const;
    /// The heart id of a heart of the same type that the hero wears, 0 for none.
    int getConflictXinfaId(int heroId, int xinfaId) const;
    /// The other hearts of at most the same quality.
    std::vector<int> getVecCanCombineHeartUniId(int uid) const;
    /// The hearts that this hero does not wear.
    std::vector<int> getVecCanChangeHeartUniId(int heroId) const;
    /// By quality, level, heart id and unique id, each descending.
    static bool sortXinfaAlgorithm(const XinfaBagItem& a, const XinfaBagItem& b);
    /// Hearts stay in unique-id order; screens sort their own copies.
    void sortXinfa() {}

    /// A unique id that is already held keeps its heart.
    void loadXinfaBagInfo(const XinfaBagItem& heart);
    void gainXinfa(int uid, int xinfaId, int bagPos) { gainXinfaWithLevel(uid, xinfaId, 1, 0, bagPos); }
    void gainXinfaWithLevel(int uid, int xinfaId, int level, int exp, int bagPos);
    void lockXinfa(int uid, bool locked);
    void setXinfaBagPos(int uid, int bagPos);
    void reset() { *this = {}; }

    void loadXinfaFindInfo(const XinfaFindInfo& info) { m_findInfo = info; }
    void setXinfaFragment(int fragments) { m_findInfo.fragments = fragments; }
    /// After a hunt at `usedPlace`, which closes unless it is the first; `openedPlace` is 0 for none.
    void updatePlaceInfo(int usedPlace, int openedPlace, bool cashMode);
    void callXiangrui(int place);

    /// For a hero that is leaving: its slots are not touched.
    void removeHeroRemoveXinfa(int uid, int bagPos);
    void bagToEmptyEquip(int uid, int heroId, int slot);
    /// The heart that was worn there takes the moved heart's bag position.
    void bagToNonEmptyEquip(int uid, int otherUid, int heroId, int slot);
    void equipToEmptyEquip(int uid, int heroId, int slot);
    /// The heart that was worn there goes to `bagPos`.
    void equipToNonEmptyEquip(int uid, int otherUid, int heroId, int slot, int bagPos);
    void equipToEmptyBag(int uid, int bagPos, bool locked);
    void bagToEmptyBag(int uid, int bagPos, bool locked);

    /// Merges two hearts of the bag; the remaining arguments describe the kept heart afterwards.
    void bagToNonEmptyBag(int consumedUid, int keptUid, int xinfaId, int bagPos, int level, int exp, bool locked);
    /// The same when either of them is worn.
    void equipToNonEmptyBag(int consumedUid, int keptUid, int xinfaId, int bagPos, int level, int exp, bool locked);
    /// The consumed hearts go even when the target is not held; 0 names no target.
    void combinePartXinfa(int targetUid, int level, int exp, const Positions& positions, std::span<const int> consumed);
    /// Consumes every unlocked heart of the bag that is not of the top quality, but the target.
    void combineAll(int targetUid, int level, int exp, const Positions& positions);

private:
    void setPlaceOpen(int place, bool open);

    XinfaFindInfo m_findInfo;
    std::map<int, XinfaBagItem> m_hearts;
};

XinfaManager& hearts();

} // namespace wuxia
