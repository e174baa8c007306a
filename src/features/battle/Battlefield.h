#pragma once

#include "engine/graph/Node.h"
#include "fight/FightSide.h"
#include "fight/sides/SlotList.h"

/// What the battle and the story stage before it have in common: the ground, the slots and the clock.
namespace wuxia {

class Sprite;
enum class FightType;

/// The part of the screen that a battle is laid out for; a taller screen shows more of the ground.
inline constexpr Size kBattleSize{960, 640};

/// How far the screen's furniture keeps from the top and the bottom of a tall screen.
float battleInset();

/// From the design points of a timeline to the visible area.
Point onBattlefield(Point design);
Point standingPlace(FightSide side, int slot);
/// The turn, in degrees, of a weapon that flies from one point to the other. A weapon flying leftward is mirrored, and
/// so is turned half round; straight up or down it is turned as one flying leftward, though it is not mirrored.
float flightTurn(Point from, Point to);

/// 1 for the left side, which faces right, and -1 for the right side.
constexpr float facing(FightSide side)
{
    return side == FightSide::Left ? 1 : -1;
}

/// Lower lines are drawn over higher ones, and the front of a line over its back.
constexpr int standingZ(int slot)
{
    return 102 + 3 * (slot % kLineCount) - slot / kLineCount;
}

/// A fighter's tag among the battle's children: 100 and up on the left, 200 and up on the right.
constexpr int standingTag(FightSide side, int slot)
{
    return (side == FightSide::Left ? 100 : 200) + slot;
}

/// The ground of every fight but a gate's, which has one of its own.
inline constexpr std::string_view kDuelGround = "fightScene/1020_cj.jpg";

/// Makes the sprite the ground of the coming fight.
void showBattlefield(Sprite& background, FightType type);

/// The frames of the headers, the bars and the combat words.
void loadBattleAtlases();

/// As playOnce(), but the sprite stays empty for that many seconds first.
Sprite* playOnceAfter(float delay, std::string_view animationFile);

/// A node whose children, with all that they hold, join its scheduler and action manager.
template <class Base>
class SharesClock : public Base {
protected:
    void attachChild(Node* child, int z, int tag) override
    {
        Base::attachChild(child, z, tag);
        if (!child)
            return;
        child->forEachInTree([this](Node& node) {
            node.setScheduler(&this->getScheduler());
            node.setActionManager(&this->getActionManager());
        });
    }
};

} // namespace wuxia
