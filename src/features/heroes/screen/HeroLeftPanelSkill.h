#pragma once

#include "base/Goods.h"
#include "features/heroes/screen/HeroLeftBasePanel.h"

#include <vector>

namespace wuxia {

class ScrollBar;
class ScrollView;

/// What a skill does at a level: its range, its damage, its control and up to three effects, a line each.
class HeroLeftPanelSkillAttribute : public Node {
public:
    HeroLeftPanelSkillAttribute(int skillId, int level, int heroId);
};

/// The materials that the next step of a skill takes, side by side.
class HeroLeftPanelSkillItem : public Node {
public:
    explicit HeroLeftPanelSkillItem(const std::vector<RewardItem>& items);
};

/// The left panel of one skill of the hero, active or passive, with its learning or upgrade for the player's own.
class HeroLeftPanelSkill : public HeroLeftBasePanel {
public:
    explicit HeroLeftPanelSkill(bool active);

    void updateData() override;
    int shownSkill() const { return m_skillId; }
    int shownLevel() const { return m_level; }

private:
    void _menu_learn();
    void _menu_upgrade();

    bool m_active;
    int m_heroId = 0;
    int m_skillId = 0;
    int m_level = 0;
    ScrollView* m_scroll;
    ScrollBar* m_bar;
};

} // namespace wuxia
