#pragma once

#include "engine/graph/Node.h"
#include "features/heroes/screen/HeroScreenRules.h"

namespace wuxia {

class MenuItem;

/// A left panel of the hero screen: its frame, and the back button to the view's home panel.
class HeroLeftBasePanel : public Node {
public:
    explicit HeroLeftBasePanel(HeroLeftPanelType type);

    HeroLeftPanelType getType() const { return m_type; }
    /// Refreshes from the player's state; panels refresh only while they are the screen's current one.
    virtual void updateData() {}

    void showBackMenuItem();
    void hideBackMenuItem();

    /// A caption between two flourishes, for the panels' pages.
    static Node* createTitleNode(std::string_view text);

    /// Whether the screen shows this kind now.
    bool isCurrent() const;

private:
    bool isHome() const;
    void _menu_back();

    HeroLeftPanelType m_type;
    MenuItem* m_back;
};

} // namespace wuxia
