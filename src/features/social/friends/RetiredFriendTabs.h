#pragma once

#include "base/SegmentAndColor.h"
#include "data/social/FriendManager.h"
#include "engine/scene/Layer.h"
#include "features/social/friends/GiveFlowerDialog.h"
#include "shell/Singleton.h"

/// The friends window's older layout: a friends tab and a messages tab, and a dialog to leave a message. The friends
/// window of today replaces them; they stay whole for anyone who opens them.
namespace wuxia {

class EditTextField;
class Label;
class MenuItemScale;
class ScrollView;

/// One friend of the older friends tab: a touch that ends near where it began selects the row.
class FriendInfoLayer : public Layer {
public:
    FriendInfoLayer(const FriendshipInfo& info, std::function<void(int)> onSelect);

    int getPlayerId() const { return m_playerId; }
    void setSelected(bool selected);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int m_playerId;
    std::function<void(int)> m_onSelect;
    Node* m_selection;
    float m_touchY = 0;
};

/// A bouquet for the friend selected in the older friends tab.
class FlowerKindNode : public GiveFlowerItem {
public:
    explicit FlowerKindNode(int flowerId);

    void _giveFlower() override;
};

/// The older friends tab: the friends with their flowers and presence, and the three bouquets.
class FriendPanelFriend : public Layer, public Singleton<FriendPanelFriend> {
public:
    FriendPanelFriend();

    void updateFriendScroll();
    int selectedFriend() const { return m_selected; }
    void select(int playerId);

    bool onTouchBegan(const Touch&) override { return isShown(); }

private:
    void _delete();

    ScrollView* m_view;
    Label* m_count;
    std::vector<FriendInfoLayer*> m_rows;
    int m_selected = 0;
};

enum class BigMessageKind { Chat = 1, Request, FlowerReceived, FlowerSent };

/// One tile of the older messages tab: a line of text, a main button and "ignore".
class BigMessageNode : public Node {
public:
    BigMessageKind getKind() const { return m_kind; }

protected:
    BigMessageNode(BigMessageKind kind, const std::vector<SegmentAndColor>& words, std::string_view mainCaption);

    virtual void onMain() = 0;
    virtual void onIgnore() = 0;

private:
    BigMessageKind m_kind;
};

class NormalMessageNode : public BigMessageNode {
public:
    explicit NormalMessageNode(int friendId);

private:
    void onMain() override;
    void onIgnore() override;

    int m_friendId;
};

class AddFriendMessageNode : public BigMessageNode {
public:
    AddFriendMessageNode(int playerId, const std::string& nickname);

private:
    void onMain() override;
    void onIgnore() override;

    int m_playerId;
};

class FlowerMessageNode : public BigMessageNode {
public:
    explicit FlowerMessageNode(const FlowerMsgInfo& message);

private:
    void onMain() override;
    void onIgnore() override;

    FlowerMsgInfo m_message;
};

/// The older messages tab: conversations, friend requests and bouquets, by time.
class FriendPanelMessage : public Layer, public Singleton<FriendPanelMessage> {
public:
    static constexpr int kMostTiles = 90;

    FriendPanelMessage();

    void updateMessageScroll();
    const std::vector<BigMessageNode*>& tiles() const { return m_tiles; }

    bool onTouchBegan(const Touch&) override { return isShown(); }

private:
    ScrollView* m_view;
    Label* m_count;
    std::vector<BigMessageNode*> m_tiles;
};

/// Leaves a message for a player, then shows the conversation.
class SendMessageDialog : public Layer {
public:
    explicit SendMessageDialog(int playerId);

    void update(float dt) override;
    bool onTouchBegan(const Touch&) override { return isVisible(); }

private:
    void _send();

    int m_playerId;
    EditTextField* m_input;
    MenuItemScale* m_send;
};

/// Where the older tabs open what they open: the friends window if it exists, else the panel layer.
Node* friendsLayer();

} // namespace wuxia
