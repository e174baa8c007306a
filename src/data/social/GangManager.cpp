/*
 * Holds the player's gang, a second gang that is being looked at, the gang list, join requests and
 * the state of the stove. Setters store what they are given and restore the order of the list they
 * touch, so the getters can rely on sorted data without sorting it themselves. Changes to a single
 * member pass through one helper that finds the member by id, applies the change and numbers the
 * list again. Lookups that find nothing give an empty record after a failed check.
 */
#include "data/social/GangManager.h"

#include "base/Check.h"
#include "config/SocialTables.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"

namespace wuxia {
namespace {

void orderMembers(GangInfo& gang)
{
    std::ranges::stable_sort(gang.members, [](const GangPersonInfo& a, const GangPersonInfo& b) {
        // Swapping a and b in the first place only makes banggong descend while nicknames ascend.
        // Members with 50 "B", 80 "C" and 50 "A" end up as C, A, B.
        return std::tie(b.banggong, a.nickname) < std::tie(a.banggong, b.nickname);
    });
    // The numbers start at 1 and are given out again after each sort, so they match the positions
    // in the list.
    for (int order = 0; GangPersonInfo & member : gang.members)
        member.order = ++order;
}

// An unknown id changes no member. The sort may move members, so a reference to one must not be
// kept across this call.
void changeMember(GangInfo& gang, int playerId, const auto& change)
{
    for (GangPersonInfo& member : gang.members)
        if (member.playerId == playerId)
            change(member);
    orderMembers(gang);
}

} // namespace

void GangManager::reset()
{
    m_received = {};
    m_hasGang = false;
    // Only the member list is emptied here; the gang's level, exp and rank stay until the next
    // setter writes them.
    m_myGang.members.clear();
    m_lookGang.members.clear();
    m_gangList.clear();
    m_requestedGangIds.clear();
    m_joinRequests.clear();
    m_stock.drugs.clear();
    m_stoveNotices.clear();
}

void GangManager::setMyGangInfo(bool hasGang, GangInfo info)
{
    m_hasGang = hasGang;
    m_myGang = std::move(info);
    orderMembers(m_myGang);
}

void GangManager::setMyGangBaseInfo(int level, int exp, int rank)
{
    // None of these values affects the order of the members, so no sorting is needed.
    m_myGang.level = level;
    m_myGang.exp = exp;
    m_myGang.rank = rank;
}

void GangManager::setGangMemberInfo(int playerId, GangOccupation occupation, int level, int banggong)
{
    changeMember(m_myGang, playerId, [=](GangPersonInfo& member) {
        member.occupation = occupation;
        member.level = level;
        member.banggong = banggong;
    });
}

void GangManager::setPlayerOccupation(int playerId, GangOccupation occupation)
{
    changeMember(m_myGang, playerId, [=](GangPersonInfo& member) { member.occupation = occupation; });
}

void GangManager::setBanggong(int playerId, int banggong)
{
    changeMember(m_myGang, playerId, [=](GangPersonInfo& member) { member.banggong = banggong; });
}

void GangManager::addNewMember(int playerId, std::string_view nickname, int level)
{
    // Fields after the level keep their defaults, and the sort then gives the newcomer a place and
    // a number.
    m_myGang.members.push_back({playerId, std::string(nickname), GangOccupation::Member, level});
    orderMembers(m_myGang);
}

void GangManager::deleteMember(int playerId)
{
    std::erase_if(m_myGang.members, [=](const GangPersonInfo& member) { return member.playerId == playerId; });
    // The order is already right after a removal, but the numbers have a gap that this closes.
    orderMembers(m_myGang);
}

GangPersonInfo GangManager::getGangPersonInfo(int playerId) const
{
    const GangPersonInfo* member = findElementBy(m_myGang.members, &GangPersonInfo::playerId, playerId);
    // The result is a copy, so changing it does not change the gang.
    return check(member, "playerId not exist") ? *member : GangPersonInfo{};
}

int GangManager::getOccupationMemberNum(const GangInfo& gang, GangOccupation occupation)
{
    return static_cast<int>(std::ranges::count(gang.members, occupation, &GangPersonInfo::occupation));
}

std::vector<std::pair<GangOccupation, std::string>> GangManager::getGangCoreMemberName(const GangInfo& gang)
{
    std::vector<std::pair<GangOccupation, std::string>> core;
    // The outer loop sets the order of the offices; within one office the names follow the order
    // of the member list, highest banggong first for a gang stored by the setters.
    for (const auto office : {GangOccupation::Leader, GangOccupation::ViceLeader, GangOccupation::Elite})
        for (const GangPersonInfo& member : gang.members)
            if (member.occupation == office)
                core.emplace_back(office, member.nickname);
    return core;
}

void GangManager::setLookGangInfo(GangInfo info)
{
    m_lookGang = std::move(info);
    orderMembers(m_lookGang);
}

void GangManager::setGangList(std::vector<GangBriefInfo> gangs)
{
    m_gangList = std::move(gangs);
    // Gangs of equal rank keep the order in which they were given.
    std::ranges::stable_sort(m_gangList, {}, &GangBriefInfo::rank);
}

bool GangManager::getIsGangIdRequested(int gangId) const
{
    return holds(m_requestedGangIds, gangId);
}

void GangManager::addJoinRequest(std::span<const GangJoinRequest> requests)
{
    m_joinRequests.insert(m_joinRequests.end(), requests.begin(), requests.end());
    // New requests are appended and the whole list is sorted again, latest first. Nothing filters
    // repeats, so a player may appear more than once, and deleteJoinRequest() removes all of that
    // player's entries.
    std::ranges::stable_sort(m_joinRequests, std::greater{}, &GangJoinRequest::time);
}

void GangManager::deleteJoinRequest(int playerId)
{
    std::erase_if(m_joinRequests, [=](const GangJoinRequest& request) { return request.playerId == playerId; });
}

void GangManager::setBlastInfo(int position, const BlastInfo& info)
{
    // A position that does not exist fails the check and leaves the stove unchanged.
    if (BlastInfo* blaster = findElement(m_blasters, position); check(blaster, "no stove position %d", position))
        *blaster = info;
}

BlastInfo GangManager::getBlasterInfo(int position) const
{
    const BlastInfo* blaster = findElement(m_blasters, position);
    return check(blaster, "no stove position %d", position) ? *blaster : BlastInfo{};
}

bool GangManager::isBlasting(int playerId) const
{
    return findElementBy(m_blasters, &BlastInfo::playerId, playerId) != nullptr;
}

bool GangManager::getIsMeWinding() const
{
    return isBlasting(user().userId);
}

bool GangManager::setStoveExp(int exp)
{
    const PartyBurner& levels = *PartyBurner::instance();
    // Stores the new value and keeps the old one for the comparison, so each call is measured
    // against the one before.
    const int oldExp = std::exchange(m_stock.stoveExp, exp);
    // True only when the level rises: gaining exp within a level, or losing some, gives false.
    return levels.getLevelWithExp(exp) > levels.getLevelWithExp(oldExp);
}

void GangManager::setDrugNum(int drugId, int count)
{
    // Only drugs already in stock are updated; an unknown id is not added.
    if (DrugCount* drug = findElementBy(m_stock.drugs, &DrugCount::drugId, drugId))
        drug->count = count;
}

} // namespace wuxia
