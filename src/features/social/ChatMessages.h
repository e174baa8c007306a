#pragma once

#include "data/social/ChatManager.h"
#include "engine/Notification.h"

namespace wuxia {

// What the chat messages tell the chat panel and the ticker, which check that they are really visible themselves.
inline constexpr Notification<PlayerMsg> kAddPlayerMsg{"GameChatPanel::addPlayerMsg"};
inline constexpr Notification<SystemMsg> kAddSystemMsg{"GameChatPanel::addSystemMsg"};
/// World lines only; the ticker splits the line into its coloured runs as the chat panel does.
inline constexpr Notification<PlayerMsg> kTickerMessage{"GameChatPrompt::addMessage"};

void registerChatMessages();

} // namespace wuxia
