#pragma once

#include "features/heroes/screen/HeroLeftBasePanel.h"

namespace wuxia {

class CTableViewLayer;
class MenuItem;
class ScrollBar;
class Sprite;

/// One of the hero list's two lists: a scroll bar and a table whose row count follows the player's state.
class HeroListNode : public Node {
public:
    /// `fragments`: the heroes not recruited yet, else the heroes of the view.
    explicit HeroListNode(bool fragments);

    void updateData(bool rebuild);
    int rowCount() const;
    CTableViewLayer* table() const { return m_table; }
    void update(float dt) override;

private:
    bool m_fragments;
    CTableViewLayer* m_table = nullptr;
    ScrollBar* m_bar = nullptr;
    bool m_wasVisible = false;
};

/// The hero screen's home panel: the heroes of the view, and the heroes not recruited yet with the fragments held.
class HeroLeftPanelHero : public HeroLeftBasePanel {
public:
    HeroLeftPanelHero();

    /// The fragments tab cannot be chosen in another player's view.
    void selectPanel(bool ownHeroes);
    bool showsOwnHeroes() const { return m_showsOwn; }
    void updateData() override;

    HeroListNode* ownList() const { return m_own; }
    HeroListNode* fragmentList() const { return m_fragments; }

private:
    void _menu_myHero() { selectPanel(true); }
    void _menu_fragment();

    MenuItem* m_ownTab;
    MenuItem* m_fragmentTab;
    Sprite* m_ownCaption = nullptr;
    Node* m_lock = nullptr;
    HeroListNode* m_own;
    HeroListNode* m_fragments;
    bool m_showsOwn = true;
};

/// Recruits the hero with its fragments, or raises an owned hero's quality with them.
void recruitWithFragments(int heroId);

} // namespace wuxia
