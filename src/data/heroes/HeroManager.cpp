#include "data/heroes/HeroManager.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "protocol/messages/Heroes.h"

namespace wuxia {
namespace {

/// The hero that the guide tells the player to pick.
constexpr int kGuideHeroId = 140009;

const HeroConfigData* rowOf(int heroId)
{
    return HeroConfig::instance()->GetHeroConfig(heroId);
}

int nextSkill(const HeroInfo* hero, int HeroInfo::*current, std::vector<int> HeroConfigData::*chain)
{
    const HeroConfigData* row = hero ? rowOf(hero->heroId) : nullptr;
    if (!row)
        return 0;
    const std::vector<int>& ids = row->*chain;
    const auto found = std::ranges::find(ids, hero->*current);
    return ids.end() - found > 1 ? found[1] : 0;
}

} // namespace

void RedPointUpdateCounter::update(float dt)
{
    m_elapsed += dt;
    if (m_elapsed > 1) {
        sm_canCalculate = true;
        m_elapsed = 0;
    }
}

void HeroManager::LoadUsrHeroInfo(const HeroInfo& hero)
{
    m_heroes.try_emplace(hero.heroId, hero);
}

void HeroManager::addHeroByID(int heroId, int quality)
{
    const auto* row = rowOf(heroId);
    if (!check(row, "GetHeroConfig failed"))
        return;
    HeroInfo recruit = HeroInfo::recruit(*row, quality);
    if (const auto held = m_heroes.find(heroId); held != m_heroes.end() && held->second.fired)
        held->second = recruit;
    LoadUsrHeroInfo(recruit);
}

void HeroManager::removeHeroByID(int heroId)
{
    m_heroes.erase(heroId);
}

void HeroManager::Reset()
{
    *this = {};
}

HeroInfo* HeroManager::GetHeroByID(int heroId)
{
    return findValue(m_heroes, heroId);
}

const HeroInfo* HeroManager::GetHeroByID(int heroId) const
{
    return findValue(m_heroes, heroId);
}

void HeroManager::heroUpQua(int heroId, int quality)
{
    if (HeroInfo* hero = GetHeroByID(heroId))
        hero->quality = quality;
}

void HeroManager::inviteBackHero(int heroId)
{
    if (HeroInfo* hero = GetHeroByID(heroId))
        hero->fired = false;
}

void HeroManager::skillLevelup(int heroId, int level, bool active)
{
    if (HeroInfo* hero = GetHeroByID(heroId))
        (active ? hero->skillLevel : hero->passiveSkillLevel) = level;
}

void HeroManager::learnNewSkill(int heroId, int skillId, bool active)
{
    if (HeroInfo* hero = GetHeroByID(heroId))
        (active ? hero->skillId : hero->passiveSkillId) = skillId;
    skillLevelup(heroId, 1, active);
}

void HeroManager::upAptitudeLevel(int heroId, int level)
{
    if (HeroInfo* hero = GetHeroByID(heroId))
        hero->aptitudeLevel = level;
}

void HeroManager::upAptitudeExp(int heroId, int exp)
{
    if (HeroInfo* hero = GetHeroByID(heroId))
        hero->aptitudeExp = exp;
}

void HeroManager::equipXinfa(int heroId, int slot, int uid)
{
    HeroInfo* hero = GetHeroByID(heroId);
    if (hero && check(slot >= 1 && slot <= HeroInfo::kHeartSlots, "no heart slot %d", slot))
        hero->heartUids[slot - 1] = uid;
}

std::vector<HeroInfo*> HeroManager::GetActiveHeros(bool sorted)
{
    auto active = valuesWhere(m_heroes, [](const HeroInfo& hero) { return !hero.fired; });
    if (sorted)
        std::ranges::sort(active, _sortHeroAlgorithm);
    return active;
}

std::vector<HeroInfo*> HeroManager::GetFiredHeros()
{
    return valuesWhere(m_heroes, &HeroInfo::fired);
}

std::vector<HeroInfo*> HeroManager::GetSenderHeros(bool sorted)
{
    auto senders = GetActiveHeros(sorted);
    std::erase_if(senders, [](const HeroInfo* hero) { return hero->level < gameLimits().SendPowerOpenLevel; });
    return senders;
}

std::vector<HeroInfo*> HeroManager::GetReceiverHeros(int senderId, bool sorted)
{
    const HeroInfo* sender = GetHeroByID(senderId);
    auto receivers = GetActiveHeros(sorted);
    std::erase_if(receivers,
                  [&](const HeroInfo* hero) { return !sender || hero == sender || hero->level > sender->level; });
    return receivers;
}

bool HeroManager::_sortHeroAlgorithm(const HeroInfo* a, const HeroInfo* b)
{
    const auto standing = [](const HeroInfo* hero) {
        const bool favoured = user().guideOrdering && hero->heroId == kGuideHeroId;
        return std::tuple(methods().MethodContainHero(hero->heroId), hero->quality, hero->level, favoured,
                          hero->heroId);
    };
    return standing(a) > standing(b);
}

bool HeroManager::getIsHeroFired(int heroId) const
{
    return holds(user().firedHeroes, heroId);
}

bool HeroManager::getIsHeroActive(int heroId) const
{
    const HeroInfo* hero = GetHeroByID(heroId);
    return hero && !hero->fired;
}

bool HeroManager::IsHeroAllHave(bool show, std::span<const int> heroIds) const
{
    const bool all = std::ranges::all_of(heroIds, [this](int id) { return m_heroes.contains(id); });
    if (all && show)
        outlet::showMessage("yiyongyouxiake");
    return all;
}

bool HeroManager::IsHeroQuaLv(int quality) const
{
    return anyValue(m_heroes, [=](const HeroInfo& hero) {
        return !hero.fired && hero.heroId != gameLimits().InitHero && hero.quality >= quality;
    });
}

bool HeroManager::IsHeroLevel(int level) const
{
    return anyValue(m_heroes, [=](const HeroInfo& hero) { return !hero.fired && hero.level >= level; });
}

bool HeroManager::getIsXinfaPosOpen(int heroId, int slot) const
{
    const HeroInfo* hero = GetHeroByID(heroId);
    return hero && slot <= hero->openHeartSlots();
}

bool HeroManager::getIsXinfaBlank(int heroId) const
{
    const HeroInfo* hero = GetHeroByID(heroId);
    return hero && hero->blankHeartSlot() > 0;
}

bool HeroManager::getIsCanInvest(int heroId) const
{
    const HeroInfo* hero = GetHeroByID(heroId);
    if (!hero || !gameData().CheckBuildOpen(building::kInvestiture))
        return false;
    const auto* next = XuanRankConfig::instance()->GetXuanRankConfigData(hero->xuanRank + 1);
    return next && user().level >= next->Build_Level && user().bookFragments >= next->Scroll_Num &&
           user().stoneFragments >= next->Stone_Num;
}

int HeroManager::getNextSkillID(int heroId) const
{
    return nextSkill(GetHeroByID(heroId), &HeroInfo::skillId, &HeroConfigData::Hero_SkillID);
}

int HeroManager::getNextPassiveSkillID(int heroId) const
{
    return nextSkill(GetHeroByID(heroId), &HeroInfo::passiveSkillId, &HeroConfigData::Special_Uni_ID);
}

std::vector<int> HeroManager::getVecNotRecruitedHero() const
{
    std::vector<int> ids = HeroConfig::instance()->getVecAllHeroId();
    std::erase_if(ids, [this](int id) {
        const HeroConfigData& row = *rowOf(id);
        return getIsHeroActive(id) || (row.IsShow == 0 && pack().GetPackItemNum(row.PieceId) <= 0);
    });
    return ids;
}

bool HeroManager::getIsSomeoneCanInvite() const
{
    return std::ranges::any_of(getVecNotRecruitedHero(), [](int id) {
        const HeroConfigData& row = *rowOf(id);
        return pack().GetPackItemNum(row.PieceId) >= row.InviteNum;
    });
}

int HeroManager::getInitialFightNum(int heroId) const
{
    const auto* row = rowOf(heroId);
    return check(row, "GetHeroConfig failed") ? HeroInfo::recruit(*row, row->Hero_Qua).getFightNum() : 0;
}

int HeroManager::GetHeroEquipToNewGuide() const
{
    const HeroInfo* found =
        findValueIf(m_heroes, [](const HeroInfo& hero) { return !hero.fired && hero.equipUids[1] != 0; });
    return found ? found->heroId : 0;
}

bool HeroManager::getIsShowRedPoint()
{
    if (std::exchange(RedPointUpdateCounter::sm_canCalculate, false))
        m_showRedPoint = anyValue(m_heroes, &HeroInfo::getIsShowRedPoint);
    return m_showRedPoint;
}

std::int64_t HeroManager::heroPlacePrice() const
{
    const AttributeLimitConfigData& limits = gameLimits();
    return limits.BaseBuyHeroNum +
           static_cast<std::int64_t>(limits.AddBuyHeroNum) * (user().heroLimit - limits.InitMaxHeroNum);
}

void HeroManager::buyHeroPlace() const
{
    if (user().ingots < heroPlacePrice())
        return outlet::showMessage("yuanbaobuzu");
    outlet::sendAndLock(msg::BuyHeroPlace{});
}

} // namespace wuxia
