#pragma once

#include "features/items/overview/HeroInfoBaseCell.h"
#include "features/items/overview/OverviewPanel.h"
#include "shell/Singleton.h"

#include <array>
#include <memory>

namespace wuxia {

class ColorMultiLabel;
class DigitLabel;
class HeroAttributeSheet;

/// A page of the heroes tab, with the buttons to dismiss the hero and to pass its experience on.
class HeroOverviewCell : public HeroInfoBaseCell {
public:
    void onCreateViewCell(int index) override;
    void onUpdateViewCell(int index) override;

private:
    void _fire();
    static void _confirmFire(int heroId);
    void _passExp() const;

    MenuItem* m_fire = nullptr;
    MenuItemScale* m_passExp = nullptr;
};

/// The heroes tab's pages.
class HeroOverviewTable : public OverviewBaseTable {
public:
    HeroOverviewTable();
};

/// The heroes tab of the overview window: the heroes page by page on the left, the hero's active skill and attribute
/// sheet on the right.
class HeroOverview : public OverviewBaseLayer, public Singleton<HeroOverview> {
public:
    HeroOverview();
    ~HeroOverview() override;

    static std::string convertToPercent(int value);

    void setDirty(bool dirty) { m_dirty = dirty; }
    void runStarEffect();
    /// Turns to the first hero who may pass experience on; none qualifying, it stays.
    void changeToCanPassExpHero();
    int shownHeroId() const { return m_shownHeroId; }

    void showPanel() override;
    void update(float dt) override;

private:
    void buildSkill();
    void refill(int heroId);

    int m_shownHeroId = 0;
    bool m_dirty = false;
    ColorMultiLabel* m_heroText;
    Label* m_skillName;
    Label* m_skillLevel;
    std::array<Sprite*, 5> m_stars{};
    Label* m_skillText;
    DigitLabel* m_anger;
    std::unique_ptr<HeroAttributeSheet> m_sheet;
};

} // namespace wuxia
