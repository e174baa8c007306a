#pragma once

#include "engine/scene/Layer.h"

namespace wuxia {

class Label;
class Sprite;

/// The wall's second tab: the wall itself and the siege technique, at fixed levels. Neither can be raised.
class WallBuildPanel : public Layer {
public:
    explicit WallBuildPanel(int wallLevel);

private:
    struct Half;

    /// Returns the label of its level.
    Label* buildHalf(const Half& half);
    void updateContent(int wallLevel);
    void _upgrade_wall() {}
    void _upgrade_attack() {}

    Label* m_wallLevel;
    Label* m_siegeLevel;
    Sprite* m_wallPicture;
};

} // namespace wuxia
