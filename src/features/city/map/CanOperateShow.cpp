/*
 * Checks twice a second whether a draw at the inn is free and sets or clears the inn's tip on the
 * map to match. Each check first rebuilds the list of free operations and then derives the tip
 * from it, so nothing but the memory of having seen the inn carries over.
 */
#include "features/city/map/CanOperateShow.h"

#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/InnManager.h"
#include "features/city/map/BulidScene.h"

namespace wuxia {
namespace {

constexpr float kCheckInterval = 0.5f;
constexpr int kFirstLevelWithTips = 5;

} // namespace

ETypeOperateBuilding convertToBuilding(ETypeCanOperate operation)
{
    const bool atInn = operation == ETypeCanOperate::InnNormalDraw || operation == ETypeCanOperate::InnSpecialDraw;
    return atInn ? ETypeOperateBuilding::Inn : ETypeOperateBuilding::None;
}

int s_converToBuildingId(ETypeOperateBuilding kind)
{
    return kind == ETypeOperateBuilding::Inn ? building::kInn : 0;
}

CanOperateShow::CanOperateShow()
{
    schedule("updateCheckCanOperate", kCheckInterval, [this] { updateCheckCanOperate(); });
}

void CanOperateShow::updateCheckCanOperate()
{
    getCanOperateInfo();
    updateShow();
}

void CanOperateShow::getCanOperateInfo()
{
    // Emptied before the early return, so that without an inn the list is empty and the tip goes
    // off.
    m_free.clear();
    // Once the inn has been seen it stays: its places decide from then on.
    if (!m_innSeen && !gameData().GetBuildInfo(building::kInn))
        return;
    m_innSeen = true;
    if (inn().getIsPlace_1_free())
        m_free.push_back(ETypeCanOperate::InnNormalDraw);
    if (inn().getIsPlace_2_free())
        m_free.push_back(ETypeCanOperate::InnSpecialDraw);
}

void CanOperateShow::updateShow() const
{
    constexpr auto kKind = ETypeOperateBuilding::Inn;
    // The free operations are counted by the building they belong to, so two free draws still make
    // one tip.
    const bool wanted = std::ranges::count(m_free, kKind, convertToBuilding) > 0;
    // The map is looked up among the ancestors at each check; while this node hangs under no map,
    // the tip is left alone.
    if (auto* map = findAncestor<BulidScene>())
        map->SetBuildTip(s_converToBuildingId(kKind), wanted && user().level >= kFirstLevelWithTips);
}

} // namespace wuxia
