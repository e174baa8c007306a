/*
 * Asks the player to confirm paying ingots for the rest of an upgrade, and sends the request on
 * consent. The price is recomputed from the building's end time each frame and once more on
 * confirming, so no stored figure can go stale. buyOffUpgrade() is a free function that other
 * panels can call without the dialog.
 */
#include "features/city/build/BuyBuildCoolingDialog.h"

#include "base/Text.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "features/city/CityGuideSteps.h"
#include "features/city/CityMessages.h"
#include "features/city/build/BuildPanels.h"
#include "features/city/build/BuildRules.h"
#include "protocol/messages/Build.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"

namespace wuxia {

// True means that the request went out, not that the upgrade has ended. The result comes later
// from the server.
bool buyOffUpgrade(int buildingId, std::int64_t price)
{
    if (!user().checkResouceEnough(true, price))
        return false;
    sendAndLock(msg::FinishWork{msg::WorkKind::Building, buildingId, static_cast<int>(price)});
    return true;
}

BuyBuildCoolingDialog::BuyBuildCoolingDialog(int buildingId)
    : GameCommonDialog({.onConfirm = [this] { _confirmBuy(); }}), m_buildId(buildingId)
{
    // The push removes the offer made last; an older one stays until it is answered.
    observe(kBuildingWorkFinished, [this] {
        if (getSingletonPtr() == this)
            removeFromParent();
    });
    // Fills in the text and cost at once, so that the dialog does not wait for its first scheduled
    // frame.
    update(0);
    scheduleUpdate();
}

std::int64_t BuyBuildCoolingDialog::price() const
{
    return gameData().GetCoolIngot(buildingRecord(m_buildId).endTime);
}

void BuyBuildCoolingDialog::setShown(bool shown)
{
    setVisible(shown);
    setTouchEnabled(shown);
}

void BuyBuildCoolingDialog::update(float)
{
    setText({{text("querenhuafei"), kPlainText},
             {std::to_string(price()), kValueText},
             {text("yuanbaoqingchulengqueshijianma"), kPlainText}});
    setNeedYuanbao(price());
}

void BuyBuildCoolingDialog::_confirmBuy() const
{
    // One tap advances at most one guide step: the second is tried only if the first did not
    // apply.
    if (!guide().advance(kSkillUpgradeCoolingDialog))
        guide().advance(kBuyStaminaCoolingDialog);
    // Without enough ingots the quick upgrade panel stays open and the trace keeps running, so the
    // player can try again.
    if (!buyOffUpgrade(m_buildId, price()))
        return;
    if (auto* panel = BuildQuickUpgradePanel::getSingletonPtr())
        panel->hideBuildQuickUpgradePanel();
    endBuildingTrace();
}

} // namespace wuxia
