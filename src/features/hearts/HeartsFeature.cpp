/*
 * Plugs the heart screens into the shell and the hero screen. Nothing is built here: the overview
 * tab and the two dialogs go in as factories that create a new node on each call.
 */
#include "features/hearts/HeartsFeature.h"

#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartChangePanel.h"
#include "features/hearts/HeartMessages.h"
#include "features/hearts/HeartOverview.h"
#include "features/hearts/HeartUpgradePanel.h"
#include "features/heroes/screen/HeroScreenHooks.h"

namespace wuxia {

void registerHearts()
{
    registerHeartMessages();
    registerPanel(&GameFindHeartPanel::ShowFindHeartPanel);
    registerOverviewTab(OverviewPanelItem::Hearts, [] { return create<HeartOverview>(); });
    // Code that holds only the hooks can build the dialog as a plain Node, without knowing its
    // class.
    heroScreenHooks().makeHeartUpgradePanel = [](int uid, bool fromHunting) -> Node* {
        return create<HeartUpgradePanel>(uid, fromHunting);
    };
    heroScreenHooks().makeHeartChangePanel = [](int slotIndex, int replacedUid) -> Node* {
        return create<HeartChangePanel>(slotIndex, replacedUid);
    };
}

} // namespace wuxia
