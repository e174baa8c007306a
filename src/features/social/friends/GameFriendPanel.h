#pragma once

#include "engine/ui/Menu.h"
#include "shell/window/Panel.h"
#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

/// With the request dialog that went.
inline constexpr Notification<Node*> kRemoveRequestDialog{"RequestMsgPrompt::removeRequestDialog"};

class FriendChatPanel;
class Label;
class ScrollView;
class StrokeLabel;
class DigitLabel;

/// One friend in the list; it copies the friend's state every frame.
class FriendItem : public MenuItemScale {
public:
    FriendItem(int playerId, std::function<void(int)> onTap);

    int getPlayerId() const { return m_playerId; }
    void setIsChoose(bool chosen);
    void update(float dt) override;

private:
    int m_playerId;
    Node* m_choice;
    StrokeLabel* m_level;
    Sprite* m_portrait;
    DigitLabel* m_vip;
    Label* m_nickname;
    Label* m_fight;
    Node* m_newMessage;
};

/// A pending friend request, asked to be accepted or ignored.
class RequestDialog : public Layer {
public:
    RequestDialog(int playerId, const std::string& nickname);

    int getPlayerId() const { return m_playerId; }
    bool onTouchBegan(const Touch&) override { return isShown(); }

private:
    void _menu_ignore();
    void _menu_ok();

    int m_playerId;
};

/// The envelope that counts pending friend requests and opens them one by one.
class RequestMsgPrompt : public Node {
public:
    RequestMsgPrompt();

    bool getForceHide() const { return m_forceHide; }
    void setForceHide(bool hide) { m_forceHide = hide; }
    void update(float dt) override;

private:
    void _menu_button();

    std::vector<Ref<RequestDialog>> m_dialogs;
    StrokeLabel* m_count;
    Node* m_envelope;
    bool m_forceHide = false;
};

/// The friends window of the city: the list of friends, the add and delete buttons, the friend requests, and the
/// private chat page beside the list.
class GameFriendPanel : public Panel<GameFriendPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Friends, RecordId::Friends, priority::kFriends, false};

    GameFriendPanel();

    void ShowFriendPanel();
    void HideFriendPanel();
    void chooseFriend(int playerId, bool open);
    void updateScrollview();
    void _deleteFriend(int playerId);
    void _sortScrollviewItems();

    int selectedFriend() const { return m_selected; }
    const std::vector<FriendItem*>& items() const { return m_items; }
    FriendChatPanel* chatPage() const { return m_chatPage; }

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void _delete();
    void _confirmDelete();
    void _add();
    void _exit();
    void _showFlowerBoard();

    Node* m_slide;
    ScrollView* m_view = nullptr;
    Menu* m_list = nullptr;
    std::vector<FriendItem*> m_items;
    int m_selected = 0;
    Node* m_closeButton = nullptr;
    Node* m_boardButton = nullptr;
    RequestMsgPrompt* m_requests = nullptr;
    FriendChatPanel* m_chatPage = nullptr;
    Point m_tapStart;
    bool m_tapOutside = false;
};

} // namespace wuxia
