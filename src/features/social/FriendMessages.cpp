/*
 * Receives the server's messages about friends, private chat and flowers, stores them in the
 * shared friend data and then tells the screens. Replies that can fail pass through settle first,
 * and a false result ends the handler before anything is stored. Data is stored wherever the
 * player is, while many of the notifications go out only in the city. Storing comes before
 * notifying throughout, since the screens read the shared data when told.
 */
#include "features/social/FriendMessages.h"

#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/social/FriendManager.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Friends.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

/// The bouquet whose gift shows in the city.
constexpr int kLargestBouquet = 3;

bool inCity()
{
    return GetCurSceneState() == sceneState::City;
}

/// Ranks travel from 0, with -1 for none, and are kept from 1, with 0 for none.
int rankOf(int wireRank)
{
    // The server's 0, the first place, becomes 1, and its -1 becomes 0. Ranks from the server must
    // pass through here exactly once.
    return wireRank + 1;
}

void OnSUB_S_FRIEND_FINISH(const msg::FriendListFinish&) {}

void OnSUB_S_FRIENDSHIP(const msg::Friendship& record)
{
    // The fields are filled by position, so their order must match the record's declaration.
    friends().loadFriendInfo({record.playerId, record.nickname, record.sex, record.head, record.level, record.online,
                              record.lastTime, record.fightNum, record.vip, record.flowers, rankOf(record.flowerRank)});
    notify(kUpdateFriendScroll);
}

// Outside the city the notice is dropped, not kept for later; the stored data is already up to
// date by then.
void tellOldTab(Notification<> tab)
{
    if (inCity())
        notify(tab);
}

void OnSUB_S_FRIEND_REQ(const msg::FriendRequest& request)
{
    friends().loadFriendRequestInfo({request.playerId, request.nickname, request.time});
    tellOldTab(kUpdateOldMessageTab);
}

void OnSUB_S_FRIEND_LOGON(const msg::FriendOnline& online)
{
    friends().friendLogin(online.playerId, online.time);
    tellOldTab(kUpdateOldFriendTab);
}

void OnSUB_S_FRIEND_LONGOUT(const msg::FriendOffline& offline)
{
    friends().friendLogout(offline.playerId);
    tellOldTab(kUpdateOldFriendTab);
}

void OnSUB_S_DELETED_FRIEND(const msg::FriendLeft& left)
{
    // The server's own notice, not an answer to a request: there is no result to settle and no
    // hold to release.
    friends().deleteFriend(left.playerId);
    notify(kUpdateFriendScroll);
}

void OnSUB_S_DEL_FRIEND(const msg::DeleteFriendReply& reply)
{
    // The request held the locker, so it is released even when the deletion is refused.
    if (!settle(reply, __func__, {.unlock = Unlock::Always}))
        return;
    // The friend must be gone from the list before the notifications, which let the screens sort
    // and redraw what is left.
    friends().deleteFriend(reply.playerId);
    notify(kFriendDeleted, reply.playerId);
    notify(kSortFriends);
    notify(kConversationFriendDeleted);
}

void OnSUB_S_AGREE_ADD_FRIEND(const msg::AcceptFriendReply& reply)
{
    // A full list on the other side has its own message. On any failure the request stays stored,
    // since it is removed only further down.
    if (!settle(reply, __func__,
                {.soft = {{msg::kTheirFriendListFull, "his_friend_count_full"}}, .unlock = Unlock::Always}))
        return;
    showMessage("chenggongtianjiahaoyou");
    friends().deleteFriendRequest(reply.playerId);
}

// The request by id is sent without a hold on the locker, so its answer releases none.
void OnSUB_S_ADD_FRIEND_BY_ID(const msg::AddFriendByIdReply& reply)
{
    if (settle(reply, __func__, {.unlock = Unlock::Never}))
        showMessage("haoyoushenqingyifasong");
}

// Nor is the request by name, whatever the old answer did: releasing here would drop another request's hold.
void OnSUB_S_ADD_FRIEND_BY_NAME(const msg::AddFriendByNameReply& reply)
{
    if (settle(reply, __func__, {.soft = {{msg::kNoPlayerNamed, "wanjiamingchengbucunzai"}}, .unlock = Unlock::Never}))
        showMessage("haoyoushenqingyifasong");
}

void OnSUB_S_RECOMMEND_FRIEND(const msg::RecommendedPlayers& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    std::vector<RecommendFriendInfo> players;
    // The names bind by position, not by field name, so reordering the message's fields would
    // silently mix up values of the same type.
    for (const auto& [playerId, nickname, head, vip, fightNum, level, sex] : reply.players)
        players.push_back({playerId, nickname, head, vip, fightNum, level, sex});
    friends().recommendFriend(std::move(players));
    if (inCity())
        notify(kRecommendationsChanged);
}

void OnSUB_S_FRIEND_CHAT(const msg::PrivateLine& line)
{
    if (!settle(line, __func__, {.soft = {{msg::kMuted, "jinyan_prompt"}}, .unlock = Unlock::Never}))
        return;
    // The sender arrives as a number and is kept as a flag that is true only for 1.
    const FriendChatInfo message{line.playerId, line.chatMsgId, line.sender == 1, line.time, line.content};
    friends().loadFriendChatInfo(message);
    notify(kPrivateLineAdded, message);
}

void OnSUB_S_RECV_FLOWER(const msg::FlowersReceived& gift)
{
    friends().loadFlowerMsg(
        {friends().createFlowerMsgId(), false, gift.playerId, gift.nickname, gift.flowerId, gift.time});
    tellOldTab(kUpdateOldMessageTab);
    // Smaller bouquets stop here and leave the effect flag as it was, so they cannot cancel an
    // effect still waiting to be shown.
    if (gift.flowerId != kLargestBouquet)
        return;
    // Outside the city the effect is remembered for later; inside, the flag is cleared and the
    // effect plays at once, so it is not shown twice.
    friends().setIsNeedToShowEffect(!inCity());
    if (inCity())
        notify(kShowFlowerEffect);
}

void OnSUB_S_SEND_FLOWER(const msg::GiveFlowersReply& reply)
{
    if (!settle(reply, __func__, {.soft = {{msg::kNoSuchPlayer, "wanjiamingchengbucunzai"}}, .unlock = Unlock::Always}))
        return;
    user().flowerLockTime = reply.lockTime;
    // The reply carries new totals, which replace the stored amounts instead of being added to
    // them.
    for (const auto& [type, amount] : reply.totals)
        setPureNumTypeCount(PureNumType{type}, amount);
    // The message stored is the one set aside when the flowers were sent, so that temporary record
    // must stay untouched until this reply arrives. The bouquet's id further down is read back in
    // the same way.
    friends().loadFlowerMsg(friends().getTempFlowerMsgInfo());
    tellOldTab(kUpdateOldMessageTab);
    if (inCity()) {
        // Only the board on screen is refreshed: the friends' windows need fresh standings from
        // the server, the world board is told to renew itself. The friends' windows win if both
        // are open.
        if (windows().isVisible(EWindowShowId::Friends) || windows().isVisible(EWindowShowId::FriendFlowers))
            send(msg::AskFriendsFlowers{});
        else if (windows().isVisible(EWindowShowId::WorldFlowers))
            notify(kWorldFlowerBoardAgain);
    }
    showMessage("give_flower_success");
    // Unlike a received bouquet, one sent while outside the city leaves no effect for later.
    if (friends().getTempSendFlowerId() == kLargestBouquet && inCity())
        notify(kShowFlowerEffect);
}

// Shared by the day and week boards, so both turn the server's ranks into ranks from 1 in one
// place.
std::vector<FlowerBoardInfo> rowsOf(const std::vector<msg::FlowerBoardRow>& rows)
{
    std::vector<FlowerBoardInfo> board;
    for (const auto& [playerId, nickname, head, rank, flowers, sex] : rows)
        board.push_back({playerId, nickname, head, rankOf(rank), flowers, sex});
    return board;
}

void OnSUB_S_DAY_FLOWER_LIST(const msg::DayFlowerBoard& board)
{
    if (!settle(board, __func__, {.unlock = Unlock::Never}))
        return;
    friends().updateDayFlowerBoard(rowsOf(board.rows));
    // The player's own standing comes apart from the rows and needs the same rank conversion.
    friends().updateMyDayInfo(rankOf(board.ownRank), board.ownFlowers);
    if (inCity()) {
        notify(kWorldFlowerBoardChanged, static_cast<int>(FlowerBoardType::Day));
        // The daily board also refreshes the friends' flower board; the weekly one tells only the
        // world board.
        notify(kFriendFlowerBoardChanged);
    }
}

void OnSUB_S_WEEK_FLOWER_LIST(const msg::WeekFlowerBoard& board)
{
    if (!settle(board, __func__, {.unlock = Unlock::Never}))
        return;
    friends().updateWeekFlowerBoard(rowsOf(board.rows));
    friends().updateMyWeekInfo(rankOf(board.ownRank), board.ownFlowers);
    if (inCity())
        notify(kWorldFlowerBoardChanged, static_cast<int>(FlowerBoardType::Week));
}

void OnSUB_S_FLOWRER_FIGHT(const msg::FriendsFlowers& standing)
{
    if (!settle(standing, __func__, {.unlock = Unlock::Never}))
        return;
    // All friends are updated before a single notice goes out, so the boards redraw once and never
    // from half-updated standings.
    for (const auto& [playerId, flowers, flowerRank, fightNum] : standing.friends) {
        friends().updateFriendFlowerInfo(playerId, flowers, rankOf(flowerRank));
        friends().updateFriendFightNum(playerId, fightNum);
    }
    tellOldTab(kUpdateOldFriendTab);
    if (inCity())
        notify(kFriendFlowerBoardChanged);
}

} // namespace

// Each handler is tied to its message by its parameter type alone, so a new handler does nothing
// until it is listed here.
void registerFriendMessages()
{
    onMessage(OnSUB_S_FRIEND_FINISH);
    onMessage(OnSUB_S_FRIENDSHIP);
    onMessage(OnSUB_S_FRIEND_REQ);
    onMessage(OnSUB_S_FRIEND_LOGON);
    onMessage(OnSUB_S_FRIEND_LONGOUT);
    onMessage(OnSUB_S_DELETED_FRIEND);
    onMessage(OnSUB_S_DEL_FRIEND);
    onMessage(OnSUB_S_AGREE_ADD_FRIEND);
    onMessage(OnSUB_S_ADD_FRIEND_BY_ID);
    onMessage(OnSUB_S_ADD_FRIEND_BY_NAME);
    onMessage(OnSUB_S_RECOMMEND_FRIEND);
    onMessage(OnSUB_S_FRIEND_CHAT);
    onMessage(OnSUB_S_RECV_FLOWER);
    onMessage(OnSUB_S_SEND_FLOWER);
    onMessage(OnSUB_S_DAY_FLOWER_LIST);
    onMessage(OnSUB_S_WEEK_FLOWER_LIST);
    onMessage(OnSUB_S_FLOWRER_FIGHT);
}

} // namespace wuxia
