#pragma once

#include "data/social/GangManager.h"
#include "features/social/guild/GangBasePanel.h"
#include "features/social/guild/GuildRules.h"
#include "shell/Singleton.h"

namespace wuxia {

class Label;
class Menu;
class MenuItem;
class ScrollView;

/// One member in the list of my guild. A tap on it selects the member.
class MyGangScrollItem : public Layer {
public:
    static constexpr float kHeight = 54;

    explicit MyGangScrollItem(const GangPersonInfo& member);

    int getPlayerId() const { return m_playerId; }
    GangOccupation getOccupation() const { return m_occupation; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    int m_playerId;
    GangOccupation m_occupation;
    Point m_touchStart;
    bool m_isTap = false;
};

/// The cross of four buttons beside a selected member: promote, demote, befriend, expel.
class MyGangControlButton : public Node {
public:
    enum Button { kPromote = 2, kDemote, kBefriend, kExpel };

    MyGangControlButton();

    /// Enables what the player's job allows on the member and stands beside the row at `rowWorld`.
    void selectMember(int playerId, GangOccupation occupation, Point rowWorld);
    MenuItem* button(Button which) const;

private:
    void _promote();
    void _demote();
    void _befriend();
    void _expel();

    int m_playerId = 0;
    GangOccupation m_occupation = GangOccupation::None;
    Menu* m_menu;
};

/// Clears the selection when the player touches anywhere but the control.
class MyGangReplyer : public Layer {
public:
    MyGangReplyer();

    bool onTouchBegan(const Touch& touch) override;
};

/// The first tab of the guild window: the guild's numbers and leaders, the player's standing, the daily sign-in and
/// the members.
class MyGangPanel : public GangBasePanel, public Singleton<MyGangPanel> {
public:
    MyGangPanel();

    void updateScrollView();
    void selectMyGangScrollItem(MyGangScrollItem* item);
    void hideSelectHighlight();

    ScrollView* memberView() const { return m_view; }
    MyGangControlButton* control() const { return m_control; }
    Node* highlight() const { return m_highlight; }
    MenuItem* signInButton() const { return m_signIn; }

    void update(float dt) override;

private:
    void buildLeftBox();
    void buildRightBox();
    void buildGuildBlock();
    void buildPlayerBlock();
    void buildSignIn();
    void buildList();
    void refreshLeaders();

    ScrollView* m_view = nullptr;
    MyGangControlButton* m_control = nullptr;
    Node* m_highlight = nullptr;
    MenuItem* m_signIn = nullptr;
    Label* m_playerName = nullptr;
    Node* m_leaders = nullptr;
    /// What the leaders' node shows.
    std::vector<guildRules::LeaderLine> m_leaderLines;
};

} // namespace wuxia
