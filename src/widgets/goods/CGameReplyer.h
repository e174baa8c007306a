#pragma once

#include "base/Goods.h"
#include "engine/scene/Layer.h"

namespace wuxia {

class CItemTipEx;

/// The player tapped somewhere in the city.
inline constexpr Notification<> kHideDailyTaskArrow{"CGameUiButton::hideDailyTaskArrow"};

/// Owns a scene's item tip and closes it at any touch, which goes on to whatever lies below.
class CGameReplyer : public Layer {
public:
    CGameReplyer();

    void ShowItemTip(int goodsId, Point point, int level, PureNumType kind);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void reply_Touch();

    CItemTipEx* m_tip;
};

/// While the handle lives, the system layer of every new scene gets a replyer.
[[nodiscard]] Subscription installItemTips();

} // namespace wuxia
