#include "protocol/messages/Chat.h"

#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Guilds.h"

#include <deque>

namespace wuxia::demo {

WUXIA_SAVED(msg::RecentChatLine, result, playerId, nickname, head, level, channel, time, content, sex, vip)

namespace {

/// The newest world lines, which a player who logs in sees first.
struct WorldChat {
    static constexpr std::string_view kName = "worldChat";
    static constexpr std::size_t kKept = 20;
    std::deque<msg::RecentChatLine> recent;
};
WUXIA_SAVED(WorldChat, recent)

/// The chat's send button cools for ten seconds after each line, whatever its channel. A second less is allowed, since
/// the clock counts whole seconds and a line may be held up on the way.
constexpr std::int64_t kLinePause = 9;

struct ChatPace {
    static constexpr std::string_view kName = "chatPace";
    std::int64_t lastLine = 0;
};
WUXIA_SAVED(ChatPace, lastLine)

msg::ChatLine lineOf(const Session& session, int channel, const std::string& text)
{
    const auto& user = session.player.user;
    return {msg::kSuccess, channel,   session.player.id(), session.now(), text,
            user.name,     user.face, user.level,          user.sex,      user.vipLevel};
}

/// World lines go to everybody who is playing, and guild lines to the guild's members, the writer too. A private line
/// names nobody, so it comes back to the writer alone.
void speak(Session& session, const msg::SendChatLine& request)
{
    std::int64_t& lastLine = session.state<ChatPace>().lastLine;
    const std::int64_t now = session.now();
    // A clock set back does not hold the player's lines up.
    const bool tooSoon = now >= lastLine && now - lastLine < kLinePause;
    if (request.channel < msg::ChatLine::kWorld || request.channel > msg::ChatLine::kPrivate ||
        !isChatLine(request.text) || tooSoon)
        return session.refuse<msg::ChatLine>(msg::kMuted);
    lastLine = now;
    const msg::ChatLine line = lineOf(session, request.channel, request.text);
    if (request.channel == msg::ChatLine::kGuild) {
        for (Session* mate : guildMates(session))
            mate == &session ? session.send(line) : mate->push(line);
        return;
    }
    if (request.channel != msg::ChatLine::kWorld)
        return session.send(line);
    auto& recent = session.realm().state<WorldChat>().recent;
    recent.push_back({msg::kSuccess, line.playerId, line.nickname, line.head, line.level, line.channel, line.time,
                      line.content, line.sex, line.vip});
    if (recent.size() > WorldChat::kKept)
        recent.pop_front();
    session.realm().broadcast(line);
    countDailyTask(session, DailyTask::WorldChat);
}

void sendRecentLines(Session& session)
{
    for (const msg::RecentChatLine& line : session.realm().peekState<WorldChat>().recent)
        session.send(line);
    session.send(msg::RecentChatFinish{});
}

} // namespace

void serveChat(Handlers& handlers)
{
    handlers.on<msg::SendChatLine>(Opens::fromStart("the chat panel"), speak);
    handlers.duringLoginStream.add(sendRecentLines);
}

} // namespace wuxia::demo
