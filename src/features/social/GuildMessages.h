#pragma once

#include "data/social/GangManager.h"
#include "engine/Notification.h"

namespace wuxia {

// What the guild messages tell the guild window, its pages and the stove, which observe them while they exist.
inline constexpr Notification<> kUpdateGangPanel{"GameGangPanel::updatePanelAndSelectItem"};
inline constexpr Notification<> kUpdateMyGang{"MyGangPanel::updateScrollView"};
inline constexpr Notification<> kUpdateGangManage{"GangManagePanel::updateScrollView"};
inline constexpr Notification<> kUpdateGangList{"GangListPanel::updateScrollView"};
/// The guild that the player looked at is in GangManager::getLookGangInfo: its view opens over the scene.
inline constexpr Notification<> kShowGangLook{"GangLookPanel::create"};
inline constexpr Notification<> kUpdateAllBlastInfo{"GangPlayPanel::updateAllBlastInfo"};
/// With the position, from 0.
inline constexpr Notification<int> kUpdateBlastInfo{"GangPlayPanel::updateBlastInfo"};
inline constexpr Notification<> kUpdateDrugScroll{"GangPlayPanel::updateDrugScroll"};
inline constexpr Notification<> kUpdateNoticeScroll{"GangPlayPanel::updateNoticeScroll"};
inline constexpr Notification<StoveNoticeStruct> kAddStoveNotice{"GangPlayPanel::addNotice"};

void registerGuildMessages();

} // namespace wuxia
