#pragma once

#include "features/city/map/BuildSceneObject.h"

namespace wuxia {

class ColorMultiLabel;

/// The wandering merchant, who counts as a building. Open or closed, he calls out every quarter of a minute.
class ShopBusinessman : public BuildSceneObject {
public:
    explicit ShopBusinessman(PhysicsWorld* world);

    /// Opens his shop, unless he is hidden.
    void onClickMan();

private:
    void manRunNormalAction();
    void businessManTalk();
    void talkOverCallback();
    static void openShopPanel();

    Sprite* m_figure;
    Sprite* m_bubble;
    ColorMultiLabel* m_speech;
};

} // namespace wuxia
