/*
 * Answers questions about the player's formation methods by joining the held records with rows of
 * the config tables. Position questions start from the hero id in the position array and, for
 * skill order, search the setting rows. Player-wide questions scan the map of held methods.
 * Questions about the method in use go through current(), which falls back to an empty method, so
 * they need no null test. A missing method row is reported and then counts as adding nothing.
 */
#include "data/heroes/MethodManager.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"

namespace wuxia {
namespace {

/// The method that every player starts with; it has no levels to gain.
constexpr int kBasicMethodId = 1;

// The type numbers that positionBuff hands to the door lookups; attack and defence are read as
// floats, hit and dodge as ints.
enum DoorType { kAttackDoor = 1, kDefenceDoor, kHitDoor, kDodgeDoor };

// The check only reports: a missing row still comes back as null, so each caller has to test the
// result.
const MethodConfigData* requireMethodRow(int methodId)
{
    const auto* row = MethodConfig::instance()->GetMethodConfigData(methodId);
    check(row, "GetMethodConfigData failed");
    return row;
}

} // namespace

const MethodConfigData* HoldMethodInfo::GetMethodConfigData() const
{
    return MethodConfig::instance()->GetMethodConfigData(methodId);
}

const MethodProConfigData* HoldMethodInfo::GetMethodProConfigData() const
{
    return MethodProConfig::instance()->GetMethodProConfigData(methodId, level);
}

int HoldMethodInfo::GetBornPos() const
{
    const auto* row = requireMethodRow(methodId);
    return row ? row->Life_Pos : 0;
}

int HoldMethodInfo::GetPosAttributeInt(int door, int type) const
{
    const auto* row = requireMethodRow(methodId);
    return row ? row->AddAttributeInt(door, type) : 0;
}

float HoldMethodInfo::GetPosAttributeFloat(int door, int type) const
{
    const auto* row = requireMethodRow(methodId);
    return row ? row->AddAttributeFloat(door, type) : 0;
}

// The rows are searched in the order priority, normal, forbidden, and the first hit decides. With
// a priority row of {7, 3, 0, 0, 0}, hero 3 gives 1; a hero found only in the normal row gives 5,
// one in no row 7.
int HoldMethodInfo::GetPosSkillPriorityLevel(int position) const
{
    const int heroId = heroAt(position);
    // Unused places in the rows are 0 too, so searching for an empty position's 0 would match one
    // of them and give a false rank.
    if (heroId == 0)
        return kSkillPriorityUnlisted;
    if (const auto place = std::ranges::find(setting.priority, heroId); place != setting.priority.end())
        return static_cast<int>(place - setting.priority.begin());
    if (holds(setting.normal, heroId))
        return kSkillPriorityNormal;
    return holds(setting.forbidden, heroId) ? kSkillPriorityForbidden : kSkillPriorityUnlisted;
}

HeroAttributeData HoldMethodInfo::positionAttribute(int position) const
{
    // Tested up front so that a missing row is reported once and not again for each attribute
    // type.
    if (!requireMethodRow(methodId))
        return {};
    const auto added = [&](AttributeType type) {
        return MethodManager::getMethodAddAttribute(methodId, level, static_cast<int>(type), position);
    };
    return HeroAttributeData::byType(added);
}

MethodBuffData HoldMethodInfo::positionBuff(int position) const
{
    // Doors count from 1 and positions from 0, hence the -1. A method without such a door gives 0,
    // which asks for position -1, finds no hero and so yields no buff.
    if (heroAt(GetBornPos() - 1) == 0)
        return {};
    // A door has one type, so all but one of these are 0.
    const int door = position + 1;
    MethodBuffData buff;
    buff.phyAttack = buff.uniAttack = GetPosAttributeFloat(door, kAttackDoor);
    buff.phyDF = buff.uniDF = GetPosAttributeFloat(door, kDefenceDoor);
    // One door value fills two fields: a hit door worth 10 gives hit 10 and crit 10.
    buff.hit = buff.crit = static_cast<float>(GetPosAttributeInt(door, kHitDoor));
    buff.dodge = buff.tenacity = static_cast<float>(GetPosAttributeInt(door, kDodgeDoor));
    return buff;
}

int HoldMethodInfo::heroAt(int position) const
{
    const int* heroId = findElement(positions, position);
    return heroId ? *heroId : 0;
}

bool HoldMethodInfo::contains(int heroId) const
{
    return heroId != 0 && holds(positions, heroId);
}

int HoldMethodInfo::heroCount() const
{
    return static_cast<int>(std::ranges::count_if(positions, [](int heroId) { return heroId > 0; }));
}

// Clears the first match only, so it relies on a hero standing on at most one position of a
// method. An id that is not placed changes nothing.
void HoldMethodInfo::RestHeroPosByHeroID(int heroId)
{
    if (const auto position = std::ranges::find(positions, heroId); position != positions.end())
        *position = 0;
}

// The current id is replaced on each call, but try_emplace leaves held records alone, so loading
// newer data for a held method needs a Reset() first.
void MethodManager::LoadMethod(int currentId, std::span<const HoldMethodInfo> records)
{
    m_currentId = currentId;
    for (const HoldMethodInfo& record : records)
        m_methods.try_emplace(record.methodId, record);
}

// The held level and level-up time stay, whatever the record carries in those fields. When the
// method is not held, the current id stays too, even with makeCurrent.
bool MethodManager::SetMethod(const HoldMethodInfo& record, bool makeCurrent)
{
    HoldMethodInfo* held = GetMethod(record.methodId);
    if (!held)
        return false;
    held->positions = record.positions;
    held->setting = record.setting;
    if (makeCurrent)
        m_currentId = record.methodId;
    return true;
}

// Goes through all held methods, since a hero may stand in several of them and not just in the
// current one.
void MethodManager::RemoveHeroFromMethod(int heroId)
{
    for (auto& [id, method] : m_methods)
        method.RestHeroPosByHeroID(heroId);
}

HoldMethodInfo* MethodManager::GetMethod(int methodId)
{
    return findValue(m_methods, methodId);
}

const HoldMethodInfo* MethodManager::GetMethod(int methodId) const
{
    return findValue(m_methods, methodId);
}

// The exchange stores the current id and yields the one reported before. If none of them is held,
// the ids 0, 0, 4, 0 are reported three times; only the second 0 stays silent.
const HoldMethodInfo& MethodManager::current() const
{
    // Static, so that the returned reference stays valid after the call.
    static constexpr HoldMethodInfo kNone;
    if (const HoldMethodInfo* method = GetCurMethod())
        return *method;
    // Screens ask this every frame, and a player may hold no method at all: said once for each current id.
    if (std::exchange(m_missingReported, m_currentId) != m_currentId) {
        // Id 0 means that no method is chosen; another id names one that is not held.
        if (m_currentId == 0)
            failCheck("GetCurMethodID failed");
        else
            failCheck("GetMethod failed");
    }
    return kNone;
}

std::vector<HoldMethodInfo> MethodManager::GetHoldMethodInfo() const
{
    return valuesOf(m_methods);
}

bool MethodManager::MethodContainHero(int heroId) const
{
    return current().contains(heroId);
}

int MethodManager::getMethodHeroNum() const
{
    return current().heroCount();
}

bool MethodManager::HeroInMethodNum(int count) const
{
    return anyValue(m_methods, [=](const HoldMethodInfo& method) { return method.heroCount() >= count; });
}

bool MethodManager::MethodLessOneHero(bool show) const
{
    const bool hasHero = getMethodHeroNum() > 0;
    if (!hasHero && show)
        outlet::showMessage("zhishaoyaoyiren");
    return hasHero;
}

bool MethodManager::MethodLessOneHeroWithId(int methodId) const
{
    const HoldMethodInfo* method = GetMethod(methodId);
    return check(method, "GetMethod failed") && method->heroCount() > 0;
}

// With a limit of 5 and 3 heroes placed this gives 2. A missing rank row counts as a limit of 0,
// so the same heroes then give -3.
int MethodManager::MethodLastHeroNum() const
{
    const auto* rank = BanneretConfig::instance()->GetDataByLevel(user().level);
    return (check(rank, "GetDataByLevel failed") ? rank->MaxHeroInMethod : 0) - getMethodHeroNum();
}

// Walks the active heroes and not the positions, so the order of GetActiveHeros() decides whose id
// is returned when several have an empty slot.
int MethodManager::MethodHeroFullEquip() const
{
    const HoldMethodInfo& method = current();
    for (const HeroInfo* hero : heroes().GetActiveHeros())
        if (method.contains(hero->heroId) && !hero->blankEquipSlots().empty())
            return hero->heroId;
    return 0;
}

bool MethodManager::MethodFullMetaHero(bool show, const std::function<void()>& onShort) const
{
    const bool someoneShort = std::ranges::any_of(current().positions, [](int heroId) {
        const HeroInfo* hero = heroes().GetHeroByID(heroId);
        // The test for 0 stands before the check, so an empty position is not reported as a
        // missing hero. A hero with no spirit kind cannot be short of spirits and is passed over.
        if (heroId == 0 || !check(hero, "GetHeroByID failed") || hero->metaId == 0)
            return false;
        const auto* rank = XuanRankConfig::instance()->GetXuanRankConfigData(hero->xuanRank);
        return check(rank, "GetXuanRankConfigData failed") && hero->metaCount < rank->Meta_Num;
    });
    if (someoneShort && show && onShort)
        onShort();
    return !someoneShort;
}

bool MethodManager::IsMethodLevel(int level) const
{
    return anyValue(m_methods, [=](const HoldMethodInfo& method) { return method.level >= level; });
}

bool MethodManager::IsMethodOpen(int methodId) const
{
    const auto* row = requireMethodRow(methodId);
    return row && gameData().GetBuildInfo(building::kMethodHall) && user().level >= row->Appear_Level;
}

bool MethodManager::HasSomeMethodCanLevelUp() const
{
    // The hall level caps all methods. With the hall at 5, a method at level 5 has to wait; one at
    // 4 qualifies if no level-up is running and its own maximum is above 4.
    return anyValue(m_methods, [hallLevel = gameData().GetMethodTecLevel()](const HoldMethodInfo& method) {
        if (method.methodId == kBasicMethodId || method.levelUpEndTime != 0 || method.level >= hallLevel)
            return false;
        const auto* row = requireMethodRow(method.methodId);
        return row && method.level < row->Max_Level;
    });
}

// Each method adds the value of its present level; one without a row for that level adds nothing
// and is not reported.
int MethodManager::GetMethodFirstAtkValue() const
{
    int total = 0;
    for (const auto& [id, method] : m_methods)
        if (const auto* row = method.GetMethodProConfigData())
            total += row->FirstAtkVal;
    return total;
}

int MethodManager::getMethodAddAttribute(int methodId, int level, int type, int position)
{
    if (!check(position >= 0 && position < HoldMethodInfo::kPositions, "getMethodAddAttribute"))
        return 0;
    const auto* method = requireMethodRow(methodId);
    const auto* values = MethodProConfig::instance()->GetMethodProConfigData(methodId, level);
    // The method row decides whether the position gains this type at all, the level row how much.
    // If either is missing, the result is 0.
    return method && values && method->IsHasTecAddAttribute(position, type) ? values->GetAttribute(type) : 0;
}

std::vector<int> MethodManager::SortMethodTotalWithAppearLv()
{
    const auto& rows = MethodConfig::instance()->rows();
    std::vector<int> ids = keysWhere(rows, [](const MethodConfigData&) { return true; });
    // The sort is stable, so methods that appear at the same level keep the order in which
    // keysWhere gave them.
    std::ranges::stable_sort(ids, {}, [&](int id) { return rows.at(id).Appear_Level; });
    return ids;
}

MethodManager::Listing MethodManager::GetMethodInfoWithNoOpen() const
{
    Listing listing;
    for (const int id : SortMethodTotalWithAppearLv()) {
        listing.methodIds.push_back(id);
        // The id is already in the list when it is tested, which is how the first closed method
        // gets in. With 1 and 2 open and 3 and 4 closed, the list is 1, 2, 3 and the flag is true;
        // with all open the flag ends false.
        listing.endsWithClosed = !IsMethodOpen(id);
        if (listing.endsWithClosed)
            break;
    }
    return listing;
}

} // namespace wuxia
