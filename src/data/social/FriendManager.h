#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

/// Times here are server times; ranks count from 1, and 0 means not ranked.
namespace wuxia {

struct FriendshipInfo {
    int playerId = 0;
    std::string nickname;
    int sex = 0;
    int head = 0;
    int level = 0;
    bool online = false;
    std::int64_t lastTime = 0;
    int fightNum = 0;
    int vip = 0;
    int flowers = 0;
    int flowerRank = 0;
};

struct FriendRequestInfo {
    int playerId = 0;
    std::string nickname;
    std::int64_t time = 0;
};

struct RecommendFriendInfo {
    int playerId = 0;
    std::string nickname;
    int head = 0;
    int vip = 0;
    int fightNum = 0;
    int level = 0;
    int sex = 0;
};

/// One private message.
struct FriendChatInfo {
    /// The friend, whoever wrote it.
    int playerId = 0;
    int chatMsgId = 0;
    /// The player wrote it.
    bool sender = false;
    std::int64_t time = 0;
    std::string content;
};

struct FlowerMsgInfo {
    /// Local: from FriendManager::createFlowerMsgId().
    int flowerMsgId = 0;
    /// The player gave the flowers.
    bool sender = false;
    int playerId = 0;
    std::string nickname;
    int flowerId = 0;
    std::int64_t time = 0;
};

struct FlowerBoardInfo {
    int playerId = 0;
    std::string nickname;
    int head = 0;
    int rank = 0;
    int flowers = 0;
    int sex = 0;
};

enum class FlowerBoardType { Day = 2, Week };

/// Friends, requests, private conversations and flowers. Conversations, their read marks and flower messages go to
/// the per-user file with every change. Loading a record whose id is already held keeps the old one.
class FriendManager {
public:
    /// By message id.
    using Conversation = std::map<int, FriendChatInfo>;

    FriendManager() = default;
    FriendManager(const FriendManager&) = default;
    FriendManager& operator=(const FriendManager&) = default;
    virtual ~FriendManager() = default;

    void reset() { *this = {}; }
    void loadDatasFromFile();
    bool getIsShowRedPoint() const { return getHasNewMessage() || getHasFriendRequest(); }

    void loadFriendInfo(const FriendshipInfo& info) { m_friends.try_emplace(info.playerId, info); }
    const FriendshipInfo* getFriendshipInfo(int playerId) const;
    std::string getNicknameWithId(int playerId) const;
    /// Friends with new messages first, then by id.
    std::vector<FriendshipInfo> getVecFriendshipInfo() const;
    void friendLogin(int playerId, std::int64_t time);
    void friendLogout(int playerId);
    void updateFriendFightNum(int playerId, int fightNum);
    void updateFriendFlowerInfo(int playerId, int flowers, int flowerRank);
    /// Also deletes the conversation.
    void deleteFriend(int playerId);

    /// Asks by id or by name. False, with the reason shown to the player, when nothing was sent.
    bool sendFriendRequest(bool byId, int playerId, std::string_view nickname);
    void loadFriendRequestInfo(const FriendRequestInfo& info) { m_requests.try_emplace(info.playerId, info); }
    void deleteFriendRequest(int playerId) { m_requests.erase(playerId); }
    const std::map<int, FriendRequestInfo>& getMapFriendRequestInfo() const { return m_requests; }
    bool getHasFriendRequest() const { return !m_requests.empty(); }
    void recommendFriend(std::vector<RecommendFriendInfo> players) { m_recommended = std::move(players); }
    const std::vector<RecommendFriendInfo>& getVecRecommendFriendInfo() const { return m_recommended; }

    /// The newest 50 messages of the newest 30 conversations are kept.
    void loadFriendChatInfo(const FriendChatInfo& message);
    const Conversation* getMapFriendChatInfo(int playerId) const;
    const std::map<int, Conversation>& getMapMapFriendChatInfo() const { return m_conversations; }
    /// Deletes the conversation here, in the file and on the server.
    void deleteChatInfo(int playerId);
    /// From memory only.
    void deleteOneChatMsg(int playerId, int chatMsgId);
    /// Deletes the conversations with players who are no longer friends.
    void removeUnusedFriendChatContent();
    void readNewMessage(int playerId);
    bool getHasNewMessageWithId(int playerId) const;
    bool getHasNewMessage() const;

    int createFlowerMsgId() { return ++m_lastFlowerMsgId; }
    /// The newest 30 are kept.
    void loadFlowerMsg(const FlowerMsgInfo& message);
    void ignoreFlowerMsg(int flowerMsgId);
    const std::map<int, FlowerMsgInfo>& getMapFlowerMsgInfo() const { return m_flowerMessages; }
    /// The gift that waits for the server's answer.
    void setTempFlowerMsgInfo(const FlowerMsgInfo& message) { m_pendingGift = message; }
    const FlowerMsgInfo& getTempFlowerMsgInfo() const { return m_pendingGift; }
    void setTempSendFlowerId(int flowerId) { m_pendingFlowerId = flowerId; }
    int getTempSendFlowerId() const { return m_pendingFlowerId; }
    /// The largest bouquet arrived while the city was not showing.
    void setIsNeedToShowEffect(bool need) { m_needEffect = need; }
    bool getIsNeedToShowEffect() const { return m_needEffect; }

    void updateDayFlowerBoard(std::vector<FlowerBoardInfo> rows) { m_day.rows = std::move(rows); }
    void updateWeekFlowerBoard(std::vector<FlowerBoardInfo> rows) { m_week.rows = std::move(rows); }
    void updateMyDayInfo(int rank, int flowers) { m_day.mine = {rank, flowers}; }
    void updateMyWeekInfo(int rank, int flowers) { m_week.mine = {rank, flowers}; }
    int getMyDayRank() const { return m_day.mine.rank; }
    int getMyDayFlowerNum() const { return m_day.mine.flowers; }
    int getMyWeekRank() const { return m_week.mine.rank; }
    int getMyWeekFlowerNum() const { return m_week.mine.flowers; }
    /// Each board begins with the player's own row.
    std::vector<FlowerBoardInfo> getVecDayFlowerBoardInfo() const { return m_day.toShow(); }
    std::vector<FlowerBoardInfo> getVecWeekFlowerBoardInfo() const { return m_week.toShow(); }
    std::vector<FlowerBoardInfo> getVecFriendFlowerBoardInfo() const;

private:
    struct Board {
        struct Standing {
            int rank = 0;
            int flowers = 0;
        };

        std::vector<FlowerBoardInfo> rows;
        Standing mine;

        FlowerBoardInfo ownRow() const;
        std::vector<FlowerBoardInfo> toShow() const;
    };

    int newestReceivedId(int playerId) const;
    /// For a conversation that is already gone from the file.
    void forgetConversation(int playerId);

    std::map<int, FriendshipInfo> m_friends;
    std::map<int, FriendRequestInfo> m_requests;
    std::vector<RecommendFriendInfo> m_recommended;
    std::map<int, Conversation> m_conversations;
    /// For each friend, the id of the newest message seen.
    std::map<int, int> m_readMarks;

    std::map<int, FlowerMsgInfo> m_flowerMessages;
    int m_lastFlowerMsgId = 0;
    FlowerMsgInfo m_pendingGift;
    int m_pendingFlowerId = 0;
    bool m_needEffect = false;
    Board m_day;
    Board m_week;
};

FriendManager& friends();

} // namespace wuxia
