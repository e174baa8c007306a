#include "features/arena/PvpScene.h"

#include "config/CityTables.h"
#include "data/city/CityRecords.h"
#include "features/arena/ArenaMessages.h"
#include "features/arena/CGameAthletePanel.h"
#include "features/arena/CreditLayer.h"
#include "features/arena/PvpMainPanel.h"
#include "features/battle/FightScene.h"
#include "features/battle/PerFightLoading.h"
#include "features/battle/result/AfterBattle.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "widgets/HeroModelNode.h"

namespace wuxia {

CPvpPanel::CPvpPanel()
{
    // The board is made with the scene, hidden, and its music starts with it, whether or not the arena is open.
    {
        const RecordingScope recording(PvpMainPanel::kTraits.record);
        add(create<PanelContainer>(create<PvpMainPanel>()));
    }
    add(create<UpgradeRemindPanel>(), {.z = 2});
}

void CPvpPanel::Reset()
{
    PvpMainPanel::ShowPvpMainPanel();
    if (UpgradeRemindPanel* reminders = UpgradeRemindPanel::getSingletonPtr())
        reminders->checkHeroUpgradeMsgList();
}

PvpSceneContainer::PvpSceneContainer()
{
    add(create<CPvpPanel>(), {.z = layer::kPanels});
    add(create<CPvpDialog>(), {.z = layer::kDialogs});

    observe(kHideArenaForFight, [this] { setVisible(false); });
    observe(kBackToArena, [this] { Reset(); });
    observe(kCreateCreditLayer, [] { CreditLayer::show(); });
    m_asObserver = installStateObserver(*this);
}

void PvpSceneContainer::onFightDetailReady(eDetailType type, std::int64_t detailId)
{
    if (type == eDetailType::ArenaReport)
        CGameAthletePanel::goOnShowDetail(detailId);
}

void PvpSceneContainer::Reset()
{
    setVisible(true);
    CPvpPanel::Reset();
}

ScenePvp::ScenePvp() : SceneBase(sceneState::Arena)
{
    add(create<PvpSceneContainer>());
    add(create<FightScene>());
}

void ScenePvp::onEnterAniFinish()
{
    // Without the building's row the arena has nothing to stand on: the player hears why, back in the city.
    if (!BuildConfig::instance()->buildingToShow(building::kArena))
        return TempSceneTo(sceneState::City);
    PvpMainPanel::ShowPvpMainPanel();
}

} // namespace wuxia
