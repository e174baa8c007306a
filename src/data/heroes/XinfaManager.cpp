/*
 * Keeps the hearts in one map by unique id and moves them between bag positions and hero slots. A
 * heart records where it is, and its wearer lists the heart in each slot, so an equip or bag move
 * has to change both sides: takeOff clears the old side before the new one is written. Those moves
 * look hearts up by id and end in moveToBag or moveToSlot, while merges end in combinePartXinfa,
 * which erases what was consumed. Quality and type are not stored in a heart but read from its row
 * in XinFaConfig.
 */
#include "data/heroes/XinfaManager.h"

#include "base/Check.h"
#include "config/Quality.h"
#include "config/XinfaTables.h"
#include "data/Lookup.h"
#include "data/heroes/HeroManager.h"

namespace wuxia {
namespace {

// A null heart gives a null row, so a lookup by id can be passed in unchecked and callers need to
// test only the row.
const XinFaConfigData* rowOf(const XinfaBagItem* heart)
{
    return heart ? XinFaConfig::instance()->GetXinFaConfigData(heart->xinfaId) : nullptr;
}

bool inBag(const XinfaBagItem& heart)
{
    return heart.bagPos != 0;
}

void takeOff(XinfaBagItem& heart)
{
    // The hero goes first, because the heroId and slot cleared below say which entry to empty. A
    // heart without a wearer leaves the heroes alone.
    if (heart.heroId != 0)
        heroes().removeXinfa(heart.heroId, heart.slot);
    heart.heroId = 0;
    heart.slot = 0;
}

void moveToBag(XinfaBagItem& heart, int bagPos)
{
    // For a heart already in the bag this has no hero to tell, so bag-to-bag moves can come
    // through here too.
    takeOff(heart);
    heart.bagPos = bagPos;
}

void moveToSlot(XinfaBagItem& heart, int heroId, int slot)
{
    // Without this, a heart going from slot 2 to slot 5 would stay listed in slot 2 as well.
    takeOff(heart);
    heart.bagPos = 0;
    heart.heroId = heroId;
    heart.slot = slot;
    heroes().equipXinfa(heroId, slot, heart.uid);
}

} // namespace

XinfaBagItem* XinfaManager::getXinfaBagItem(int uid)
{
    return findValue(m_hearts, uid);
}

const XinfaBagItem* XinfaManager::getXinfaBagItem(int uid) const
{
    return findValue(m_hearts, uid);
}

int XinfaManager::getBagCount() const
{
    return countValues(m_hearts, inBag);
}

int XinfaManager::findBlankBagPos() const
{
    // Worn hearts have position 0 and the search starts at 1, so they block no place.
    for (int position = 1; position <= kBagSize; ++position)
        if (!anyValue(m_hearts, [=](const XinfaBagItem& heart) { return heart.bagPos == position; }))
            return position;
    return -1;
}

int XinfaManager::findBlankEquipPos(int heroId) const
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    return hero ? hero->blankHeartSlot() : -1;
}

int XinfaManager::getHighestPlaceId() const
{
    const auto& open = m_findInfo.placeOpen;
    // Searches from the back, and the distance from the hit to the front end is its index plus
    // one, the place number. With places 1 and 3 open the hit is element 2 and the result 3; with
    // none open it is 0.
    return static_cast<int>(open.rend() - std::find(open.rbegin(), open.rend(), true));
}

bool XinfaManager::IsXinfaQuaLv(int quality) const
{
    return anyValue(m_hearts, [=](const XinfaBagItem& heart) {
        const auto* row = rowOf(&heart);
        return row && row->XinfaQua >= quality;
    });
}

bool XinfaManager::IsXinfaLevel(int level) const
{
    return anyValue(m_hearts, [=](const XinfaBagItem& heart) { return heart.level >= level; });
}

int XinfaManager::getConflictXinfaId(int heroId, int xinfaId) const
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    const auto* wanted = XinFaConfig::instance()->GetXinFaConfigData(xinfaId);
    if (!hero || !wanted)
        return 0;
    // A uid that is not held gives no row and is passed over. The result is the config id of the
    // worn heart, not its unique id.
    for (const int uid : hero->heartUids)
        if (const auto* worn = rowOf(getXinfaBagItem(uid)); worn && worn->XinfaType == wanted->XinfaType)
            return worn->XinfaID;
    return 0;
}

std::vector<int> XinfaManager::getVecCanCombineHeartUniId(int uid) const
{
    const auto* target = rowOf(getXinfaBagItem(uid));
    return keysWhere(m_hearts, [&](const XinfaBagItem& heart) {
        const auto* row = rowOf(&heart);
        // Equal quality qualifies. If the target or its row is not found, no heart passes and the
        // list is empty.
        return target && row && heart.uid != uid && row->XinfaQua <= target->XinfaQua;
    });
}

std::vector<int> XinfaManager::getVecCanChangeHeartUniId(int heroId) const
{
    // An unknown hero wears nothing, so without this test the filter below would offer the whole
    // collection.
    if (!heroes().GetHeroByID(heroId))
        return {};
    return keysWhere(m_hearts, [=](const XinfaBagItem& heart) { return heart.heroId != heroId; });
}

bool XinfaManager::sortXinfaAlgorithm(const XinfaBagItem& a, const XinfaBagItem& b)
{
    const auto standing = [](const XinfaBagItem& heart) {
        const auto* row = rowOf(&heart);
        // Compared from left to right: quality 4 at level 1 comes before quality 3 at level 50. A
        // heart without a row ranks as quality 0, and the unique id settles the remaining ties.
        return std::tuple(row ? row->XinfaQua : 0, heart.level, heart.xinfaId, heart.uid);
    };
    return standing(a) > standing(b);
}

void XinfaManager::loadXinfaBagInfo(const XinfaBagItem& heart)
{
    m_hearts.try_emplace(heart.uid, heart);
}

void XinfaManager::gainXinfaWithLevel(int uid, int xinfaId, int level, int exp, int bagPos)
{
    // The wearer, slot and lock keep their defaults, so a gained heart starts unworn and unlocked.
    loadXinfaBagInfo({.uid = uid, .xinfaId = xinfaId, .level = level, .exp = exp, .bagPos = bagPos});
}

void XinfaManager::lockXinfa(int uid, bool locked)
{
    if (XinfaBagItem* heart = getXinfaBagItem(uid))
        heart->locked = locked;
}

void XinfaManager::setXinfaBagPos(int uid, int bagPos)
{
    if (XinfaBagItem* heart = getXinfaBagItem(uid))
        heart->bagPos = bagPos;
}

void XinfaManager::setPlaceOpen(int place, bool open)
{
    if (check(place >= 1 && place <= std::ssize(m_findInfo.placeOpen), "no hunting place %d", place))
        m_findInfo.placeOpen[place - 1] = open;
}

void XinfaManager::updatePlaceInfo(int usedPlace, int openedPlace, bool cashMode)
{
    // Closing comes before opening, so a hunt at place 3 that opens place 3 again leaves it open.
    if (usedPlace > 1)
        setPlaceOpen(usedPlace, false);
    if (openedPlace != 0)
        setPlaceOpen(openedPlace, true);
    m_findInfo.cashMode = cashMode;
}

void XinfaManager::callXiangrui(int place)
{
    m_findInfo.cashMode = true;
    setPlaceOpen(place, true);
}

void XinfaManager::removeHeroRemoveXinfa(int uid, int bagPos)
{
    if (XinfaBagItem* heart = getXinfaBagItem(uid)) {
        // The fields are set by hand because takeOff would also empty the hero's slot.
        heart->bagPos = bagPos;
        heart->heroId = 0;
        heart->slot = 0;
    }
}

void XinfaManager::bagToEmptyEquip(int uid, int heroId, int slot)
{
    equipToEmptyEquip(uid, heroId, slot);
}

void XinfaManager::bagToNonEmptyEquip(int uid, int otherUid, int heroId, int slot)
{
    if (const XinfaBagItem* heart = getXinfaBagItem(uid))
        equipToNonEmptyEquip(uid, otherUid, heroId, slot, heart->bagPos);
}

void XinfaManager::equipToEmptyEquip(int uid, int heroId, int slot)
{
    if (XinfaBagItem* heart = getXinfaBagItem(uid))
        moveToSlot(*heart, heroId, slot);
}

void XinfaManager::equipToNonEmptyEquip(int uid, int otherUid, int heroId, int slot, int bagPos)
{
    XinfaBagItem* heart = getXinfaBagItem(uid);
    XinfaBagItem* other = getXinfaBagItem(otherUid);
    if (heart && other) {
        // The worn heart must leave first. In the other order its takeOff would empty the slot
        // that the new heart had just filled.
        moveToBag(*other, bagPos);
        moveToSlot(*heart, heroId, slot);
    }
}

void XinfaManager::equipToEmptyBag(int uid, int bagPos, bool locked)
{
    if (XinfaBagItem* heart = getXinfaBagItem(uid)) {
        moveToBag(*heart, bagPos);
        heart->locked = locked;
    }
}

void XinfaManager::bagToEmptyBag(int uid, int bagPos, bool locked)
{
    equipToEmptyBag(uid, bagPos, locked);
}

void XinfaManager::bagToNonEmptyBag(int consumedUid, int keptUid, int xinfaId, int bagPos, int level, int exp,
                                    bool locked)
{
    equipToNonEmptyBag(consumedUid, keptUid, xinfaId, bagPos, level, exp, locked);
}

void XinfaManager::equipToNonEmptyBag(int consumedUid, int keptUid, int xinfaId, int bagPos, int level, int exp,
                                      bool locked)
{
    XinfaBagItem* kept = getXinfaBagItem(keptUid);
    // Both hearts must be held, or nothing changes at all; combinePartXinfa alone would be less
    // strict.
    if (!kept || !m_hearts.contains(consumedUid))
        return;
    equipToEmptyBag(keptUid, bagPos, locked);
    kept->xinfaId = xinfaId;
    // No positions are passed, since the kept heart was placed above. The pointer to it stays
    // valid, as erasing a map entry leaves the others where they are.
    combinePartXinfa(keptUid, level, exp, {}, std::array{consumedUid});
}

void XinfaManager::combinePartXinfa(int targetUid, int level, int exp, const Positions& positions,
                                    std::span<const int> consumed)
{
    // The server has eaten the hearts already, even when no target is left to report (the merge of all with
    // nothing to merge into), so they go whatever the target.
    if (XinfaBagItem* target = getXinfaBagItem(targetUid)) {
        target->level = level;
        target->exp = exp;
    }
    for (const int uid : consumed) {
        // The target can be among the consumed ids, as combineAll does not leave it out, and has
        // to survive here.
        if (XinfaBagItem* heart = getXinfaBagItem(uid); heart && uid != targetUid) {
            // Frees the wearer's slot while the heart still exists; otherwise the hero would go on
            // listing an erased id.
            takeOff(*heart);
            m_hearts.erase(uid);
        }
    }
    for (const auto& [uid, bagPos] : positions)
        setXinfaBagPos(uid, bagPos);
}

void XinfaManager::combineAll(int targetUid, int level, int exp, const Positions& positions)
{
    // The ids are gathered before anything is erased. A heart without a config row is spared,
    // since its quality is unknown.
    const auto consumed = keysWhere(m_hearts, [](const XinfaBagItem& heart) {
        const auto* row = rowOf(&heart);
        return inBag(heart) && !heart.locked && row && row->XinfaQua != kHighestQuality;
    });
    combinePartXinfa(targetUid, level, exp, positions, consumed);
}

} // namespace wuxia
