#pragma once

#include "engine/graph/Node.h"

#include <array>

namespace wuxia {

class HeroModelNode;
class Label;
class MenuItemScale;
class ProgressTimer;
struct HeroView;

/// The middle of the hero screen: the current hero's figure, name, level, fight number, experience, profession and
/// aptitude stars, and the button that starts passing experience on.
class HeroBaseInfoNode : public Node {
public:
    HeroBaseInfoNode();

    /// Refreshes whether or not the id is the one shown, since another view may have shown that id.
    void setHeroId(int heroId);
    int getHeroId() const { return m_heroId; }
    void updateData();

    Point figurePosition() const;
    /// A quality rise, and an aptitude rise: the figure plays its skill, the gains float over it, and the rise
    /// dialog compares before and after.
    void heroRunSkill();
    void upAptitudeEffect();
    /// The aptitude panel's rise, which plays as the reply's does.
    void heroUpAptitude() { upAptitudeEffect(); }
    /// The figure plays its skill, as after an upgrade of the active one.
    void runSkill();
    /// A cauldron was bought: the passing opens with it.
    void buyChuangongdingSuccess();

    void _menu_passExp();

private:
    struct Shown {
        int heroId = 0;
        int level = 0;
        int fightNum = 0;
        int exp = 0;
    };

    void showStars(const HeroView& hero);
    void pulseChanges(const HeroView& hero);
    void _menu_buy_chuangongding();
    void _menu_zhiye();
    void openPassExp();

    int m_heroId = 0;
    Shown m_shown;
    HeroModelNode* m_figure;
    MenuItemScale* m_profession;
    MenuItemScale* m_passExp;
    Label* m_name;
    Label* m_level;
    Label* m_fightNum;
    Label* m_exp;
    std::array<ProgressTimer*, 5> m_firstTier{};
    std::array<ProgressTimer*, 5> m_secondTier{};
};

} // namespace wuxia
