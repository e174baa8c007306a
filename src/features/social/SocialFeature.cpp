#include "features/social/SocialFeature.h"

#include "features/social/ChatMessages.h"
#include "features/social/FriendMessages.h"
#include "features/social/GuildMessages.h"
#include "features/social/MailMessages.h"
#include "features/social/mail/MailScreens.h"

namespace wuxia {

void registerSocial()
{
    registerChatMessages();
    registerFriendMessages();
    registerMailMessages();
    registerMailScreens();
    registerGuildMessages();
}

} // namespace wuxia
