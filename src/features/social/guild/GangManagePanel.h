#pragma once

#include "data/social/GangManager.h"
#include "features/social/guild/GangBasePanel.h"
#include "shell/Singleton.h"

namespace wuxia {

class MenuItemScale;
class ScrollView;

/// One request to join the player's guild; leaders, vice leaders and the elite get its agree and refuse buttons.
class GangManageScrollItem : public Node {
public:
    static constexpr Size kSize{871, 63};

    GangManageScrollItem(const GangJoinRequest& request, int number, bool answers);

    int getPlayerId() const { return m_playerId; }
    /// Null on a row without them.
    MenuItemScale* agreeButton() const { return m_agree; }
    MenuItemScale* refuseButton() const { return m_refuse; }

    void _agree();
    void _refuse();

private:
    int m_playerId;
    MenuItemScale* m_agree = nullptr;
    MenuItemScale* m_refuse = nullptr;
};

/// The guild window's management page, the one a player without a guild sees: founding and leaving the guild above,
/// the requests to join below.
class GangManagePanel : public GangBasePanel, public Singleton<GangManagePanel> {
public:
    enum Tag { kRequestView = 1, kThumb = 2 };
    static constexpr float kRowHeight = 63;

    GangManagePanel();

    /// With a guild, asks once per guild for its requests to join.
    void showPanel() override;
    void updateScrollView();
    void update(float dt) override;

    void _createGang();
    void _exitGang();

    MenuItemScale* foundButton() const { return m_found; }
    MenuItemScale* leaveButton() const { return m_leave; }
    ScrollView* requestView() const { return m_requests; }
    std::vector<GangManageScrollItem*> rows() const;

private:
    void buildTopBox();
    void buildBottomBox();

    MenuItemScale* m_found = nullptr;
    MenuItemScale* m_leave = nullptr;
    ScrollView* m_requests = nullptr;
};

/// Asks to leave the player's guild, with the words that suit the player's place in it.
void confirmLeavingGang();

} // namespace wuxia
