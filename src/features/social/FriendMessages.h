#pragma once

#include "data/social/FriendManager.h"
#include "engine/Notification.h"

namespace wuxia {

// What the friend messages tell the friends window, its private page, the recommendations and the flower boards.
inline constexpr Notification<> kUpdateFriendScroll{"GameFriendPanel::updateFriendScroll"};
/// With the id of the friend who is gone.
inline constexpr Notification<int> kFriendDeleted{"GameFriendPanel::_deleteFriend"};
inline constexpr Notification<> kSortFriends{"GameFriendPanel::_sortScrollviewItems"};
inline constexpr Notification<> kConversationFriendDeleted{"FriendChatPanel::deleteFriendCallback"};
inline constexpr Notification<FriendChatInfo> kPrivateLineAdded{"FriendChatPanel::addMessageCallback"};
inline constexpr Notification<> kRecommendationsChanged{"RecommendFriendDialog::updateFriendData"};
/// With the board that changed: 2 the day's, 3 the week's.
inline constexpr Notification<int> kWorldFlowerBoardChanged{"WorldFlowerBoard::updateFlowerBoardData"};
inline constexpr Notification<> kFriendFlowerBoardChanged{"FriendFlowerBoard::updateFlowerBoardData"};
/// The world board asks again for the list of the tab that it shows.
inline constexpr Notification<> kWorldFlowerBoardAgain{"WorldFlowerBoard::selectPanel"};
/// The largest bouquet, given or received, while the city runs.
inline constexpr Notification<> kShowFlowerEffect{"SceneGame::showFlowerEffect"};
/// The older friend and message tabs, while the city runs.
inline constexpr Notification<> kUpdateOldFriendTab{"FriendPanelFriend::updateFriendScroll"};
inline constexpr Notification<> kUpdateOldMessageTab{"FriendPanelMessage::updateMessageScroll"};

void registerFriendMessages();

} // namespace wuxia
