/*
 * Connects the battle screen to the server's gate messages, the main interface and the newbie
 * guide through callbacks that look up their panels when called.
 */
#include "features/battle/BattleFeature.h"

#include "features/battle/FightSceneResources.h"
#include "features/battle/hud/AngerSkillNode.h"
#include "features/battle/result/CFightBalancePanel.h"
#include "features/battle/result/GateMessages.h"
#include "features/mainui/MainUiHooks.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"

namespace wuxia {

void registerBattle()
{
    onMessage(OnSUB_S_REQ_COPY_START);
    onMessage(OnSUB_S_REP_COPY_GATE_FINISH);

    mainUiHooks().againCopy = [] {
        CFightBalancePanel* panel = CFightBalancePanel::getSingletonPtr();
        const bool showsResult = panel && panel->isVisible();
        // The returned value tells the caller whether a visible result panel took the request;
        // otherwise nothing has been done.
        if (showsResult)
            panel->againCopy();
        return showsResult;
    };
    guide().hooks.usableSkillIconPosition = [] {
        const AngerSkillNode* bar = AngerSkillNode::getSingletonPtr();
        return bar ? bar->getCanUseSkillIconPos() : Point();
    };
}

} // namespace wuxia
