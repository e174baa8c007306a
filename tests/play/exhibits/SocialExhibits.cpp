#include "data/social/ChatManager.h"
#include "protocol/messages/Chat.h"
#include "shell/net/Messages.h"
#include "tests/play/Exhibits.h"

namespace wuxia::test {

// The chat opens over the campaign map as over the city; the city's is played in the chat's own tests. The veteran
// has said something in the world first, so that the channel holds a line: once, since the server takes a player's
// lines ten seconds apart.
const ExhibitList kSocialExhibits{
    {EWindowShowId::Chat, sceneState::Campaign, 0,
     [](int) {
         if (chat().getVecPlayerMsg(ChatChannel::World).empty())
             send(msg::SendChatLine{msg::ChatLine::kWorld, "今晚论剑台见，谁来切磋？"});
     }},
};

} // namespace wuxia::test
