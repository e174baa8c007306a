#pragma once

#include "base/Goods.h"
#include "engine/Notification.h"
#include "features/mainui/bar/BarMessages.h"

#include <vector>

namespace wuxia {

/// These three are posted only while the task panel is visible: the chains have changed; one was claimed and is
/// gone; and the id of the task that was claimed.
inline constexpr Notification<> kTasksChanged{"CGameTaskPanel::showTaskPanel"};
inline constexpr Notification<> kTaskRemoved{"CGameTaskPanel::initTaskPanel"};
inline constexpr Notification<int> kTaskClaimed{"CGameTaskPanel::showAwardDlg"};

struct OpenedDailyBox {
    int boxId = 0;
    /// Its currencies and items, without its hearts.
    std::vector<Rewards> contents;
};

/// Posted only in the city.
inline constexpr Notification<OpenedDailyBox> kDailyBoxOpened{"GameDailyTaskPanel::getRewards"};

/// The task chains, and the daily tasks with their boxes.
void registerTaskMessages();

} // namespace wuxia
