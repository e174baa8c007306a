#pragma once

#include "engine/graph/Node.h"
#include "shell/Singleton.h"

namespace wuxia {

class FightSceneLayer;
class ImageMenuItem;

/// The speed button, which stays hidden, and the way out of a melee replay. It starts at speed 1.
class FightSpeedController : public Node, public Singleton<FightSpeedController> {
public:
    explicit FightSpeedController(FightSceneLayer& field);

    void SetSpeed(int speed);

private:
    void _speedCallback();
    void _exitCallback();

    FightSceneLayer& m_field;
    ImageMenuItem* m_speedButton;
    int m_speed = 1;
};

/// A place for an exit button of its own; no screen has one.
class FightExitPlayBackBtn : public Node, public Singleton<FightExitPlayBackBtn> {};

} // namespace wuxia
