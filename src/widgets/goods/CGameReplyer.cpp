/*
 * Gives each new scene a layer that shows item tips on request and hides them at the next touch.
 */
#include "widgets/goods/CGameReplyer.h"

#include "shell/loading/SceneBase.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "widgets/goods/ItemTipEx.h"

namespace wuxia {

CGameReplyer::CGameReplyer() : m_tip(add(create<CItemTipEx>(), {.visible = false}))
{
    setTouchPriority(priority::kItemTip);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void CGameReplyer::ShowItemTip(int goodsId, Point point, int level, PureNumType kind)
{
    m_tip->showItemTip(goodsId, level, point, kind);
}

void CGameReplyer::reply_Touch()
{
    m_tip->hideItemTip();
}

bool CGameReplyer::onTouchBegan(const Touch&)
{
    reply_Touch();
    // The touch is claimed even when no tip is open, because onTouchEnded() needs it to tell a tap
    // from a drag.
    return true;
}

void CGameReplyer::onTouchEnded(const Touch& touch)
{
    constexpr float kTapReach = 10;
    if (distance(touch.start, touch.location) < kTapReach && GetCurSceneState() == sceneState::City)
        notify(kHideDailyTaskArrow);
}

Subscription installItemTips()
{
    return observe(kSceneCreated, [](Scene* scene) {
        CGameSystem* system = systemLayerOf(*scene);
        auto* replyer = system->add(create<CGameReplyer>(), {.z = CGameSystem::kItemTipZ});
        // The handler holds a plain pointer to the replyer, which must stay a child of this system
        // layer for as long as the handler can be called.
        system->setItemTipHandler(std::bind_front(&CGameReplyer::ShowItemTip, replyer));
    });
}

} // namespace wuxia
