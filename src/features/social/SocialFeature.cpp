/*
 * Hooks the social features into the game with one call: first the message handlers with the mail
 * screens and the view of another guild, then the chat prompt and the chat, friend and guild
 * panels, each panel registered by its show function.
 */
#include "features/social/SocialFeature.h"

#include "features/social/ChatMessages.h"
#include "features/social/FriendMessages.h"
#include "features/social/GuildMessages.h"
#include "features/social/MailMessages.h"
#include "features/social/chat/GameChatPanel.h"
#include "features/social/chat/GameChatPrompt.h"
#include "features/social/friends/GameFriendPanel.h"
#include "features/social/guild/GameGangPanel.h"
#include "features/social/guild/GangLookPanel.h"
#include "features/social/mail/MailScreens.h"

namespace wuxia {

void registerSocial()
{
    registerChatMessages();
    registerFriendMessages();
    registerMailMessages();
    registerMailScreens();
    registerGuildMessages();
    registerGangLookPanel();

    registerChatPrompt();
    registerPanel(&GameChatPanel::ShowChatPanel);
    registerPanel(&GameFriendPanel::ShowFriendPanel);
    registerPanel(&GameGangPanel::ShowGangPanel);
}

} // namespace wuxia
