#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class HeroModelNode;
class Label;
class Sprite;

/// An entry of the list of battle reports. It has no battle to show.
class BattleInfoItem : public Layer {
public:
    BattleInfoItem();

private:
    static void _watchVideo() {}
};

/// The card of the hero who stays to defend the wall.
class MyHeroNode : public Node {
public:
    MyHeroNode();

    /// One of the player's heroes; any other id changes nothing.
    void setHeroId(int heroId);

private:
    Label* m_name;
    Sprite* m_role;
    Label* m_level;
    Label* m_fightPower;
    HeroModelNode* m_figure;
};

/// The wall's first tab: reports, the defending hero, and a place for an ally's. A tap on either of the last two
/// opens its chooser.
class WallDefencePanel : public Layer {
public:
    WallDefencePanel();

private:
    void buildReports();
    /// Distances from the left edge: the column, its title bar, the middle of its title, and its corners.
    struct HeroColumn {
        std::string_view titleKey;
        float column;
        float titleBar;
        float title;
        float corners;
    };
    void buildHeroColumn(const HeroColumn& layout);

    static void _myHero();
    static void _friendHero();
    static void _enemy();
    static void _buzhen() {}
};

} // namespace wuxia
