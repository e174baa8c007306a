#include "features/mainui/SceneGame.h"

#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/social/FriendManager.h"
#include "features/mainui/CGameUi.h"
#include "shell/debug/TestUnit.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kCitySounds[] = {sound::kButton, 5020, 5021, 5022, 5023};

} // namespace

SceneGame::SceneGame() : SceneBase(sceneState::City)
{
    notify(kAddCityMap, this);
    add(create<CGameUi>(), {.z = layer::kMainUi});
    add(create<CGamePanel>(), {.z = layer::kPanels});
    add(create<CGameDialog>(), {.z = layer::kDialogs});
    add(create<DebugLayer>(), {.z = layer::kMap});
}

void SceneGame::onEnter()
{
    for (const int id : kCitySounds)
        musicPlayer().preloadEffect(id);
    musicPlayer().playMusic(sound::kCityMusic);

    windows().show(EWindowShowId::CityMap);
    windows().show(EWindowShowId::MainUi);
}

void SceneGame::onExit()
{
    for (const int id : kCitySounds)
        musicPlayer().unloadEffect(id);
    musicPlayer().stopMusic();
}

void SceneGame::onEnterAniStart()
{
    if (const TraceEvent* jump = traceEvents().getEvent(eTraceEventType::OpenBuilding))
        notify(kTraceBuilding, jump->id);
}

void SceneGame::onEnterAniFinish()
{
    friends().setIsNeedToShowEffect(false);

    if (traceEvents().isEventRunning(eTraceEventType::Entrances)) {
        notify(kQuickBackToEntrance, 1);
        return traceEvents().unregisterEvent(eTraceEventType::Entrances);
    }
    if (traceEvents().isEventRunning(eTraceEventType::OpenForge)) {
        showPanel(RecordId::Hero, 1);
        traceEvents().unregisterEvent(eTraceEventType::OpenForge);
    }
}

} // namespace wuxia
