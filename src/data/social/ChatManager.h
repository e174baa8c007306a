#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

enum class ChatChannel : std::int8_t { World = 1, Guild, Private };

/// One chat line. Times here are server times.
struct PlayerMsg {
    int playerId = 0;
    std::string nickname;
    int head = 0;
    int banneret = 0;
    ChatChannel channel = ChatChannel::World;
    std::int64_t time = 0;
    std::string content;
    int sex = 0;
    int vip = 0;
};

/// One value put into a notice.
struct SystemMsgItem {
    enum class Type { None, Player, Heart, Item, OtherItem, Hero, Copper, Reward };

    Type type = Type::None;
    /// The kind of a reward.
    int itemType = 0;
    int id = 0;
    std::string name;
    int num = 0;

    /// The name that the tables give this item, empty when they have none; a player's stays as it was sent.
    std::string lookUpName() const;
};

struct SystemMsg {
    /// The id of the text whose placeholders the items fill.
    int promptInfoId = 0;
    std::int64_t time = 0;
    std::vector<SystemMsgItem> items;
};

/// One piece of a text: a placeholder such as "#12" with its number as the code, or, with code 0, an emoticon such
/// as "[007]" or plain text.
struct StringItem {
    int code = 0;
    std::string text;

    bool operator==(const StringItem&) const = default;
};

/// The latest chat lines and system notices, oldest first. World lines and notices outlast the login in the
/// per-user file.
class ChatManager {
public:
    ChatManager() = default;
    ChatManager(const ChatManager&) = default;
    ChatManager& operator=(const ChatManager&) = default;
    virtual ~ChatManager() = default;

    void receiveSystemMsg(const SystemMsg& notice);
    void receivePlayerMsg(const PlayerMsg& line);
    std::vector<SystemMsg> getVecSystemMsg() const { return {m_notices.begin(), m_notices.end()}; }
    std::vector<PlayerMsg> getVecPlayerMsg(ChatChannel channel) const;

    void setHasNotReadPlayerMsg(bool unread) { m_unread = unread; }
    bool getHasNotReadPlayerMsg() const { return m_unread; }
    void reset() { *this = {}; }

    /// Adds what has arrived since the last call to the file.
    void saveTempMsg();
    void loadMsgFromFile();

    static std::vector<StringItem> parseString(std::string_view text);

private:
    std::deque<SystemMsg> m_notices;
    std::deque<PlayerMsg> m_lines;
    std::deque<SystemMsg> m_unsavedNotices;
    std::deque<PlayerMsg> m_unsavedLines;
    bool m_unread = false;
};

ChatManager& chat();

} // namespace wuxia
