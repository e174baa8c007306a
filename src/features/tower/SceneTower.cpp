#include "features/tower/SceneTower.h"

#include "features/battle/FightScene.h"
#include "features/mainui/notices/GameRollingNotice.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "features/tower/GameShilianLayer.h"
#include "features/tower/ShilianResultLayer.h"
#include "shell/guide/CGameGuide.h"
#include "shell/window/Panel.h"
#include "toolkit/Layout.h"

namespace wuxia {

SceneTower::SceneTower() : SceneBase(sceneState::Tower)
{
    loadAtlas("shilian_panel.plist");
    add(create<UpgradeRemindPanel>(), {.z = 2});
    {
        const RecordingScope recording(GameShilianLayer::kTraits.record);
        add(create<PanelContainer>(create<GameShilianLayer>()));
    }
    add(create<TowerPanel>());
    add(create<FightScene>());
    add(create<ShilianResultLayer>());
    add(create<CGameGuide>(), {.z = layer::kGuide});
    add(create<GameRollingNotice>());
}

void SceneTower::onEnterAniStart()
{
    if (auto* layer = GameShilianLayer::getSingletonPtr())
        layer->showShilianLayer();
}

} // namespace wuxia
