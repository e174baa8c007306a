#pragma once

#include "engine/nodes/ProgressTimer.h"
#include "features/battle/hud/SkillIconNode.h"
#include "features/battle/hud/SkillStateData.h"
#include "shell/Singleton.h"

#include <span>

namespace wuxia {

class DigitLabel;
class FightSceneLayer;
class ImageMenuItem;

/// The anger that the bar shows. Changes reach it in another order than the simulation made them, so what does not
/// fit is owed and taken from later gains.
struct ShownAnger {
    int value = 0;
    int pending = 0;

    void change(int delta);
};

/// The bar's fill, which follows the anger at a steady pace.
class AngerFireSprite : public ProgressTimer {
public:
    AngerFireSprite();

    void setAnger(int anger) { m_anger = anger; }
    void update(float dt) override;

private:
    /// In whole points, as the bar shows them.
    int m_shown = 0;
    int m_anger = 0;
};

/// The player's controls in a battle: the anger bar, a skill icon for each hero, and the automatic switch.
class AngerSkillNode : public Node, public Singleton<AngerSkillNode> {
public:
    explicit AngerSkillNode(FightSceneLayer& field);

    /// Builds the icons; later calls do nothing.
    void setHeroImg(std::span<const AngerSkillHeroInfo> heroes);
    /// One for each icon, in their order.
    void setSkillState(std::span<const SkillStateData> states);
    /// Also tells the simulation, and keeps the choice for later fights.
    void setAuto(bool automatic);

    int angerValue() const { return m_anger.value; }
    void ChangeAngerValue(int delta);
    /// The same, with a star that flies to the bar from a point of the world.
    void runBackAnger(Point from, int delta);

    /// World positions: of the first ready icon, of any icon, and of the end of the fill.
    Point getCanUseSkillIconPos() const;
    Point getSkillIconWorldPos(std::size_t index) const { return m_icons[index].node->getWorldPosition(); }
    Point GetBackAngerPos() const;

private:
    struct Icon {
        AngerSkillHeroInfo hero;
        SkillIconNode* node = nullptr;
        SkillStateData state{.alive = true};
    };

    void setAngerValue(int value);
    void _upDateSkillState();
    void showSkillBreakAni(const Node& icon);
    void offerIconsToGuide();
    void _useSkillCallback(const Icon& icon);
    void _autoCallback();

    FightSceneLayer& m_field;
    ImageMenuItem* m_autoButton;
    AngerFireSprite* m_fill;
    DigitLabel* m_number;
    Node* m_flame;
    std::vector<Icon> m_icons;
    ShownAnger m_anger;
    bool m_auto = false;
};

} // namespace wuxia
