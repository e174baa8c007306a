#pragma once

#include "data/social/ChatManager.h"
#include "shell/window/Panel.h"
#include "toolkit/text/RunLayout.h"

#include <array>
#include <deque>

namespace wuxia {

class ChatInput;
class ImageMenuItem;
class Label;
class MenuItemScale;
class ScrollView;

/// A sender's portrait in a chat line; a tap on it offers to ask the sender as a friend.
class HeadItemNode : public Node {
public:
    HeadItemNode(int senderId, int iconFlag, int iconKind, int touchPriority);

    void _clickHead();
    void hideAddFriendButton();

private:
    void _addFriend();

    int m_senderId;
    MenuItemScale* m_friendButton;
};

/// Sees every touch first, without claiming it, and hides the friend buttons when it ends.
class GameChatPanelReplyer : public Layer {
public:
    explicit GameChatPanelReplyer(std::function<void()> onTouchEnd);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    std::function<void()> m_onTouchEnd;
};

/// The chat of the city and of the campaign map: world, guild and the third channel, each with its own view, and an
/// input with faces. It keeps no lines of its own: it rebuilds from the chat store when it is made, and then adds the
/// lines that the handlers report.
class GameChatPanel : public Panel<GameChatPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Chat, RecordId::Chat, priority::kCityChat, false};

    GameChatPanel();

    void ShowChatPanel();
    void HideChatPanel();

    void addPlayerMsg(const PlayerMsg& line, ChatChannel channel);
    void addSystemMsg(const SystemMsg& notice);
    /// Needs no panel: the ticker uses it too.
    static Segments parsePlayerMsg(const PlayerMsg& line);
    static Segments parseSystemMsg(const SystemMsg& notice);
    void addFace(int face);
    void hideAddFriendButton();

    ChatChannel currentChannel() const { return m_channel; }
    ScrollView* channelView(ChatChannel channel) const { return m_views[index(channel)]; }
    float cooling() const { return m_cooling; }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    struct Line {
        Segments runs;
        std::string name;
        std::int64_t time = 0;
        bool isPlayer = false;
        int iconFlag = 0;
        int iconKind = 0;
        int level = 0;
        int vipLevel = 0;
        int senderId = 0;
    };

    static std::size_t index(ChatChannel channel) { return static_cast<std::size_t>(channel) - 1; }
    int priority(int below) const { return m_priority - below; }

    void buildFrames();
    void buildInput();
    void buildTabs();
    void _updateChatContent(ChatChannel channel);
    void addChatContent(const Line& line, ChatChannel channel);
    void addDateLineIfNeeded(ChatChannel channel, std::int64_t time);
    void _selectChatChannel(ChatChannel channel);
    void _world() { _selectChatChannel(ChatChannel::World); }
    void _party() { _selectChatChannel(ChatChannel::Guild); }
    void _client() { _selectChatChannel(ChatChannel::Private); }
    void _send();
    void _face();
    void _exit();
    void placeTabs();
    void _saveMsg();

    int m_priority;
    Node* m_slide = nullptr;
    ChatInput* m_input = nullptr;
    MenuItemScale* m_sendButton = nullptr;
    Label* m_caption = nullptr;
    Label* m_countdown = nullptr;
    std::array<ScrollView*, 3> m_views{};
    std::array<MenuItemScale*, 3> m_tabs{};
    std::array<std::int64_t, 3> m_lastTimes{};
    std::vector<WeakRef<HeadItemNode>> m_heads;
    /// The last two world lines, for the ticker.
    std::deque<Segments> m_recentRuns;
    std::deque<std::string> m_recentNames;
    Ref<Node> m_dim;
    ChatChannel m_channel = ChatChannel::World;
    float m_cooling = 0;
    Point m_tapStart;
    bool m_tapOutside = false;
};

} // namespace wuxia
