/*
 * Assembles the city scene and decides what the player meets on arrival. The constructor stacks
 * the layers, onEnter and onExit load and release the sounds and start and stop the music, and the
 * two animation hooks act on pending trace events. Those events are how an earlier scene asks for
 * a building, the entrances or the hero panel; they outlive the scene change and are unregistered
 * here once dealt with, except for a building jump that is passed on.
 */
#include "features/mainui/SceneGame.h"

#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/rewards/TaskManager.h"
#include "data/social/FriendManager.h"
#include "features/mainui/CGameUi.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/mainui/notices/GameRollingNotice.h"
#include "features/mainui/reminders/UpgradeRemindPanel.h"
#include "features/story/StorySystem.h"
#include "protocol/messages/Rewards.h"
#include "shell/debug/TestUnit.h"
#include "shell/guide/CGameGuide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr int kCitySounds[] = {sound::kButton, 5020, 5021, 5022, sound::kRewardFlight};

// Kept outside the scene so that a later SceneGame still knows the city has been entered before.
struct CityVisits : Service<CityVisits> {
    bool any = false;
};

} // namespace

SceneGame::SceneGame() : SceneBase(sceneState::City)
{
    notify(kAddCityMap, this);
    add(create<GameRollingNotice>(), {.z = layer::kMainUi});
    add(create<CGameUi>(), {.z = layer::kMainUi});
    add(create<CGamePanel>(), {.z = layer::kPanels});
    add(create<CGameDialog>(), {.z = layer::kDialogs});
    add(create<CGameGuide>(), {.z = layer::kGuide});
    add(create<UpgradeRemindPanel>(), {.z = layer::kReminders});
    add(create<DebugLayer>(), {.z = layer::kMap});
}

void SceneGame::onEnter()
{
    // onExit unloads the same list, so a sound added to kCitySounds is both loaded and released.
    for (const int id : kCitySounds)
        musicPlayer().preloadEffect(id);
    musicPlayer().playMusic(sound::kCityMusic);

    UpgradeRemindPanel::getSingletonPtr()->checkUpgradeMsgList(0);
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
    // The flag is set whatever happens below, so the sign-in panel gets one chance: if the Mail
    // guide step is not yet passed on the first visit, a later visit does not open it.
    const bool firstVisit = !std::exchange(CityVisits::instance()->any, true);
    const TraceEvent* jump = traceEvents().getEvent(eTraceEventType::OpenBuilding);

    if (firstVisit && user().signIn.signState == msg::SignInCalendar::kJustSigned &&
        guide().getIsIdPassed(GuideId::Mail)) {
        openPanel(RecordId::SignIn);
    } else if (!guide().isRunningNewbieGuide()) {
        // The jump stays pending for the building's panel.
        if (jump)
            return notify(kTraceBuilding, jump->id);
        if (auto* bar = CGameUiButton::getSingletonPtr(); bar && tasks().GetTaskToShow() > 0)
            bar->SetUIRButtonExpand(true);
    }
    // Reached on every path except the jump itself. A jump that is pending while the sign-in panel
    // opens or the newbie guide runs is therefore dropped and does not fire on a later visit.
    traceEvents().unregisterEvent(eTraceEventType::OpenBuilding);
}

void SceneGame::onEnterAniFinish()
{
    friends().setIsNeedToShowEffect(false);

    // Going back to the entrances ends the arrival: the guide is not continued, and a pending
    // OpenForge event stays registered. OpenForge, by contrast, opens its panel and still lets the
    // guide go on.
    if (traceEvents().isEventRunning(eTraceEventType::Entrances)) {
        notify(kQuickBackToEntrance, 1);
        return traceEvents().unregisterEvent(eTraceEventType::Entrances);
    }
    if (traceEvents().isEventRunning(eTraceEventType::OpenForge)) {
        showPanel(RecordId::Hero, 1);
        traceEvents().unregisterEvent(eTraceEventType::OpenForge);
    }
    guide().continueInCity(StorySystem::IsStorySystemRunning());
}

} // namespace wuxia
