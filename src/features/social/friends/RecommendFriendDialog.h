#pragma once

#include "data/social/FriendManager.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Menu.h"
#include "shell/Singleton.h"
#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

class EditTextField;

/// A recommended player; a tap asks them as a friend, once.
class RecommendFriendItem : public MenuItemScale {
public:
    explicit RecommendFriendItem(const RecommendFriendInfo& player);

    int getPlayerId() const { return m_playerId; }

private:
    void ask();
    /// Null when the tile has gone meanwhile.
    static void _confirmAdd(RecommendFriendItem* tile, int playerId);

    int m_playerId;
    std::string m_nickname;
};

/// Players that the server recommends as friends, a new set on request, and a field to ask a player by name.
class RecommendFriendDialog : public Layer, public Singleton<RecommendFriendDialog> {
public:
    RecommendFriendDialog();

    void updateFriendData();
    const std::vector<RecommendFriendItem*>& tiles() const { return m_tiles; }
    EditTextField* nameField() const { return m_name; }

    bool onTouchBegan(const Touch&) override { return isVisible(); }

private:
    void _addFriend();
    void _exit();

    Node* m_frame;
    Menu* m_buttons;
    EditTextField* m_name;
    std::vector<RecommendFriendItem*> m_tiles;
};

} // namespace wuxia
