/*
 * Assembles the tower scene from its screen, the panel layer, the battle and the result board, and
 * shows the tower screen once the entrance animation starts.
 */
#include "features/tower/SceneTower.h"

#include "features/battle/FightScene.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/ShilianResultLayer.h"
#include "shell/window/Panel.h"
#include "toolkit/Layout.h"

namespace wuxia {

SceneTower::SceneTower() : SceneBase(sceneState::Tower)
{
    loadAtlas("shilian_panel.plist");
    add(create<UpgradeRemindPanel>(), {.z = 2});
    {
        // Covers only the creation of GameShilianLayer; the layers added below fall outside it.
        const RecordingScope recording(GameShilianLayer::kTraits.record);
        add(create<PanelContainer>(create<GameShilianLayer>()));
    }
    add(create<TowerPanel>());
    add(create<FightScene>());
    add(create<ShilianResultLayer>());
}

void SceneTower::onEnterAniStart()
{
    if (auto* layer = GameShilianLayer::getSingletonPtr())
        layer->showShilianLayer();
}

} // namespace wuxia
