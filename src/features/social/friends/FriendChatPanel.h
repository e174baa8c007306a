#pragma once

#include "data/social/FriendManager.h"
#include "engine/scene/Layer.h"
#include "shell/Singleton.h"
#include "toolkit/text/RunLayout.h"

namespace wuxia {

class ChatInput;
class MenuItemScale;
class ScrollView;

/// The private chat with one friend, beside the friends window's list.
class FriendChatPanel : public Node {
public:
    FriendChatPanel();

    /// Shows the page for that friend, sliding it in if it was hidden.
    void setPlayerId(int playerId);
    int getPlayerId() const { return m_playerId; }
    void addMessage(bool mine, std::int64_t time, const std::string& text);
    void addMessageCallback(const FriendChatInfo& line);
    void addFaceCallback(int face);
    void deleteFriendCallback();
    ScrollView* lineView() const { return m_view; }

    void update(float dt) override;

private:
    void _updateChatContent();
    /// One line node: the runs, the name over them and the time beside it; a date line has neither.
    void addChatContent(const Segments& runs, const std::string& name, std::int64_t time);
    void _addFace(int face);
    void _send();
    void _face();
    void _exit();

    int m_playerId = 0;
    std::int64_t m_lastTime = 0;
    ChatInput* m_input;
    MenuItemScale* m_sendButton;
    ScrollView* m_view;
};

/// The messages with a friend as bubbles, with an input of its own; opened from the friend flower board.
class MessageDialog : public Layer, public Singleton<MessageDialog> {
public:
    explicit MessageDialog(int playerId);

    void addFace(int face);
    ScrollView* messageView() const { return m_view; }

    bool onTouchBegan(const Touch&) override { return isShown(); }

private:
    void updateMessageData();
    void addMessage(bool mine, std::int64_t time, const std::string& text);
    void _send();
    void _face();

    int m_playerId;
    ChatInput* m_input;
    ScrollView* m_view;
};

} // namespace wuxia
