#include "features/hearts/HeartsFeature.h"

#include "features/hearts/GameFindHeartPanel.h"
#include "features/hearts/HeartMessages.h"
#include "features/hearts/HeartOverview.h"

namespace wuxia {

void registerHearts()
{
    registerHeartMessages();
    registerPanel(&GameFindHeartPanel::ShowFindHeartPanel);
    registerOverviewTab(OverviewPanelItem::Hearts, [] { return create<HeartOverview>(); });
}

} // namespace wuxia
