#pragma once

#include "data/social/GangManager.h"
#include "features/social/guild/GangBasePanel.h"
#include "shell/Singleton.h"

namespace wuxia {

class MenuItemScale;
class ScrollView;

/// One guild of the list: look at it, and ask to join it, or leave it when it is the player's own.
class GangListScrollItem : public Node {
public:
    static constexpr Size kSize{871, 70};

    GangListScrollItem(const GangBriefInfo& guild, int maxMember, bool own);

    int getGangId() const { return m_gangId; }
    MenuItemScale* lookButton() const { return m_look; }
    MenuItemScale* joinButton() const { return m_join; }
    MenuItemScale* leaveButton() const { return m_leave; }
    /// The join button is open while the player has not asked this guild yet.
    void update(float dt) override;

    void _lookGang();
    void _joinGang();
    void _exitGang();

private:
    int m_gangId;
    MenuItemScale* m_look = nullptr;
    MenuItemScale* m_join = nullptr;
    MenuItemScale* m_leave = nullptr;
};

/// The guild window's list of every guild by rank, asked for afresh at each showing.
class GangListPanel : public GangBasePanel, public Singleton<GangListPanel> {
public:
    enum Tag { kThumb = 1, kGangView = 2 };
    static constexpr float kRowHeight = 70;

    GangListPanel();

    void showPanel() override;
    void updateScrollView();

    ScrollView* gangView() const { return m_gangs; }
    Node* ownHighlight() const { return m_highlight; }
    std::vector<GangListScrollItem*> rows() const;

private:
    ScrollView* m_gangs = nullptr;
    Node* m_highlight = nullptr;
};

} // namespace wuxia
