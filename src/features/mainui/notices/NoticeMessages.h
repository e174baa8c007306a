#pragma once

#include "data/social/ChatManager.h"
#include "protocol/messages/Notices.h"

namespace wuxia {

/// A notice's values as the game keeps them, named from the tables.
std::vector<SystemMsgItem> readNoticeItems(const std::vector<msg::NoticeItem>& items);

void registerNoticeMessages();

} // namespace wuxia
