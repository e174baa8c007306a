#include "features/social/SocialFeature.h"

#include "features/social/ChatMessages.h"
#include "features/social/MailMessages.h"

namespace wuxia {

void registerSocial()
{
    registerChatMessages();
    registerMailMessages();
}

} // namespace wuxia
