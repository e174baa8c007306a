#include "features/social/ChatMessages.h"

#include "features/mainui/notices/NoticeMessages.h"
#include "protocol/messages/Chat.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"

#include <algorithm>

namespace wuxia {
namespace {

/// Chat lines reach the screens only in the city and on the campaign map, where the chat panel can open.
bool chatShowing()
{
    const sceneState state = GetCurSceneState();
    return state == sceneState::City || state == sceneState::Campaign;
}

PlayerMsg lineOf(const msg::ChatLine& line)
{
    return {line.playerId, line.nickname, line.head, line.level, ChatChannel{static_cast<std::int8_t>(line.channel)},
            line.time,     line.content,  line.sex,  line.vip};
}

// A chat line is sent without a hold on the locker, so neither its answer nor anybody else's line releases one.
void OnSUB_S_CHAT(const msg::ChatLine& line)
{
    if (!settle(line, __func__, {.soft = {{msg::kMuted, "jinyan_prompt"}}, .unlock = Unlock::Never}))
        return;
    const PlayerMsg received = lineOf(line);
    chat().receivePlayerMsg(received);
    if (!chatShowing())
        return chat().setHasNotReadPlayerMsg(true);
    notify(kAddPlayerMsg, received);
    if (received.channel == ChatChannel::World)
        notify(kTickerMessage, received);
}

void OnSUB_S_SYSTEM(const msg::SystemNotice& notice)
{
    const SystemMsg received{notice.promptInfoId, notice.time, readNoticeItems(notice.items)};
    chat().receiveSystemMsg(received);
    if (chatShowing())
        notify(kAddSystemMsg, received);
}

/// The per-user file may hold the line already: the same player's same text in the same second. A player may send
/// two lines within a second, so the time alone does not tell.
void OnSUB_S_LOGON_CHAT(const msg::RecentChatLine& line)
{
    if (line.result != msg::kSuccess)
        return;
    const auto held = chat().getVecPlayerMsg(ChatChannel::World);
    if (std::ranges::any_of(held, [&](const PlayerMsg& old) {
            return old.playerId == line.playerId && old.time == line.time && old.content == line.content;
        }))
        return;
    chat().receivePlayerMsg({line.playerId, line.nickname, line.head, line.level,
                             ChatChannel{static_cast<std::int8_t>(line.channel)}, line.time, line.content, line.sex,
                             line.vip});
}

void OnSUB_S_LOGON_CHAT_FINISH(const msg::RecentChatFinish&) {}

} // namespace

void registerChatMessages()
{
    onMessage(OnSUB_S_CHAT);
    onMessage(OnSUB_S_SYSTEM);
    onMessage(OnSUB_S_LOGON_CHAT);
    onMessage(OnSUB_S_LOGON_CHAT_FINISH);
}

} // namespace wuxia
