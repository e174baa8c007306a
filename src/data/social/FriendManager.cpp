/*
 * Answers questions about friends, private conversations and flower boards from maps held in
 * memory, and sends friend requests and conversation deletions to the server. The state is shared
 * with the methods that keep the user file: they fill the conversations and read marks, from which
 * the unread state is worked out here on each call instead of being stored. Updates for a player
 * who is not in the friend map are ignored, so a friend has to be loaded before news about them
 * can count. The boards are built anew for each caller, with the player's own row put in front.
 */
#include "data/social/FriendManager.h"

#include "base/Text.h"
#include "data/Lookup.h"
#include "data/OpenUiButtonManager.h"
#include "data/Outlets.h"
#include "data/UserInfo.h"
#include "protocol/messages/Friends.h"

namespace wuxia {

const FriendshipInfo* FriendManager::getFriendshipInfo(int playerId) const
{
    return findValue(m_friends, playerId);
}

std::string FriendManager::getNicknameWithId(int playerId) const
{
    const FriendshipInfo* info = getFriendshipInfo(playerId);
    return info ? info->nickname : "";
}

std::vector<FriendshipInfo> FriendManager::getVecFriendshipInfo() const
{
    auto list = valuesOf(m_friends);
    // The partition is stable, so friends keep their id order within each of the two groups.
    std::ranges::stable_partition(list,
                                  [this](const FriendshipInfo& info) { return getHasNewMessageWithId(info.playerId); });
    return list;
}

void FriendManager::friendLogin(int playerId, std::int64_t time)
{
    if (FriendshipInfo* info = findValue(m_friends, playerId)) {
        info->online = true;
        info->lastTime = time;
    }
}

void FriendManager::friendLogout(int playerId)
{
    if (FriendshipInfo* info = findValue(m_friends, playerId))
        info->online = false;
}

void FriendManager::updateFriendFightNum(int playerId, int fightNum)
{
    if (FriendshipInfo* info = findValue(m_friends, playerId))
        info->fightNum = fightNum;
}

void FriendManager::updateFriendFlowerInfo(int playerId, int flowers, int flowerRank)
{
    if (FriendshipInfo* info = findValue(m_friends, playerId)) {
        info->flowers = flowers;
        info->flowerRank = flowerRank;
    }
}

void FriendManager::deleteFriend(int playerId)
{
    m_friends.erase(playerId);
    deleteChatInfo(playerId);
}

bool FriendManager::sendFriendRequest(bool byId, int playerId, std::string_view nickname)
{
    const int openLevel = OpenUiButtonManager::getLevelWithType(OpenNewButtonType::Friend);
    const auto isAsked = [&](const FriendshipInfo& info) {
        return byId ? info.playerId == playerId : info.nickname == nickname;
    };
    // The checks run from level to free places to existing friendship, and the first that fails is
    // the only one shown. Nothing has been sent by then.
    if (user().level < openLevel) {
        outlet::showText(Strprintf("%s%d%s", text("bengongneng"), openLevel, text("jikaifang")));
        return false;
    }
    // A list that is exactly at the limit is already full, hence the comparison with >=.
    if (std::ssize(m_friends) >= gameLimits().MaxFriend) {
        outlet::showMessage("friend_count_full");
        return false;
    }
    if (anyValue(m_friends, isAsked)) {
        outlet::showMessage("is_your_friend");
        return false;
    }

    if (byId)
        outlet::send(msg::AddFriendById{playerId});
    else
        outlet::send(msg::AddFriendByName{std::string(nickname)});
    return true;
}

const FriendManager::Conversation* FriendManager::getMapFriendChatInfo(int playerId) const
{
    return findValue(m_conversations, playerId);
}

void FriendManager::deleteOneChatMsg(int playerId, int chatMsgId)
{
    if (Conversation* conversation = findValue(m_conversations, playerId))
        conversation->erase(chatMsgId);
}

void FriendManager::forgetConversation(int playerId)
{
    m_conversations.erase(playerId);
    // The server is told even when memory held no such conversation, because the file may have
    // known one that memory did not.
    outlet::send(msg::DeleteConversation{playerId});
}

int FriendManager::newestReceivedId(int playerId) const
{
    // The map is ordered by message id, so walking it backwards meets the newest first. With 5
    // received and 8 written by the player the result is 5; 0 means that nothing was received.
    if (const Conversation* conversation = getMapFriendChatInfo(playerId))
        for (const auto& [id, message] : *conversation | std::views::reverse)
            if (!message.sender)
                return id;
    return 0;
}

bool FriendManager::getHasNewMessageWithId(int playerId) const
{
    const int* mark = findValue(m_readMarks, playerId);
    // A missing mark counts as 0, so any received message with a positive id is new. With the mark
    // at 5, a received 7 is new, while the player's own 8 changes nothing.
    return newestReceivedId(playerId) > (mark ? *mark : 0);
}

bool FriendManager::getHasNewMessage() const
{
    return std::ranges::any_of(m_conversations | std::views::keys,
                               [this](int id) { return getHasNewMessageWithId(id); });
}

FlowerBoardInfo FriendManager::Board::ownRow() const
{
    const UserInfo& me = user();
    // The values are matched by position, so they must follow the order of the fields in
    // FlowerBoardInfo.
    return {me.userId, me.name, me.face, mine.rank, mine.flowers, me.sex};
}

std::vector<FlowerBoardInfo> FriendManager::Board::toShow() const
{
    std::vector shown{ownRow()};
    // The player's row is already in front, so the copy among the received rows is skipped. Rows
    // without flowers are dropped too, though the player's own stays even at 0.
    std::ranges::copy_if(rows, std::back_inserter(shown),
                         [](const FlowerBoardInfo& row) { return row.flowers > 0 && row.playerId != user().userId; });
    return shown;
}

std::vector<FlowerBoardInfo> FriendManager::getVecFriendFlowerBoardInfo() const
{
    std::vector<FlowerBoardInfo> rows;
    for (const auto& [id, info] : m_friends)
        rows.push_back({id, info.nickname, info.head, info.flowerRank, info.flowers, info.sex});
    // Ranked rows rise to the front by ascending rank, each position taking any later row that beats it; the
    // unranked ones fall behind in whatever order the swaps leave them.
    const auto beats = [](const FlowerBoardInfo& later, const FlowerBoardInfo& held) {
        // An unranked row never beats another, and equal ranks do not swap.
        return later.rank != 0 && (held.rank == 0 || later.rank < held.rank);
    };
    // Ranks 0, 3, 1 become 3, 0, 1, then 1, 0, 3, and the second position turns that into 1, 3, 0.
    for (std::size_t position = 0; position < rows.size(); ++position)
        for (std::size_t later = position + 1; later < rows.size(); ++later)
            if (beats(rows[later], rows[position]))
                std::swap(rows[position], rows[later]);
    // Added after the ordering, so that the player's row stays on top whatever its rank. Its rank
    // and flowers are those of the day board.
    rows.insert(rows.begin(), m_day.ownRow());
    return rows;
}

} // namespace wuxia
