/*
 * Connects the city's main UI to the rest of the program: it registers the scene, the panels and
 * the message handlers, and fills the hooks through which the guide asks about the menu bar. Scene
 * and panels are handed over as functions to be called later. The hooks look up the bar or the
 * main UI at each call, so the guide may use them whether or not the city is present.
 */
#include "features/mainui/MainUiFeature.h"

#include "base/Check.h"
#include "features/mainui/CGameUi.h"
#include "features/mainui/MainUiResources.h"
#include "features/mainui/SceneGame.h"
#include "features/mainui/bar/BarMessages.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "features/mainui/help/GameHelpPanel.h"
#include "features/mainui/notices/NoticeMessages.h"
#include "features/mainui/reminders/UpgradeMsgManager.h"
#include "features/mainui/settings/GameSettingPanel.h"
#include "features/mainui/settings/SettingBug.h"
#include "features/mainui/settings/SettingPages.h"
#include "features/mainui/user/CGameUserPanel.h"
#include "features/mainui/user/UserMessages.h"
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {
namespace {

/// Makes a hook of a question to the menu bar. Outside the city the answer is false or zero.
template <class Question>
auto askBar(Question question)
{
    // The question is captured by value because the hook outlives this call. The bar is looked up
    // inside the hook, as a pointer taken at registration would not follow the bar as it comes and
    // goes.
    return [question](auto... arguments) {
        const CGameUiButton* bar = CGameUiButton::getSingletonPtr();
        using Answer = decltype(std::invoke(question, *bar, arguments...));
        // std::invoke accepts member functions and the lambda below alike, with the bar as the
        // object or the first argument.
        return bar ? std::invoke(question, *bar, arguments...) : Answer{};
    };
}

void fillGuideHooks(GuideHooks& hooks)
{
    hooks.isRightRowUnfolded = askBar(&CGameUiButton::isRightUnfolded);
    hooks.rightTogglePosition = askBar(&CGameUiButton::GetRButtonFairPos);
    hooks.taskTraceButtonPosition = askBar(&CGameUiButton::GetTaskButtonPosId);
    hooks.menuButtonPosition = askBar([](const CGameUiButton& bar, int type, int kind) {
        const auto id = findBarButton(type, kind);
        // A type and kind without a button fail the check and give a zero point. That is also the
        // answer outside the city, so the caller cannot tell the two apart.
        return check(id, "GetButtonPos failed") ? bar.GetButtonPos(*id) : Point{};
    });
    // This one acts on CGameUi instead of asking the bar, so it does not use askBar; without a
    // main UI the announcement is dropped.
    hooks.showFlyIn = [](OpenNewButtonType feature) {
        if (auto* mainUi = CGameUi::getSingletonPtr())
            mainUi->showFlyIn(feature);
    };
}

} // namespace

void registerMainUi()
{
    // The panel and dialog layers are given as lookups, not pointers, so each request finds the
    // layer that exists at that time.
    registerScene(sceneState::City, {.make = makeScene<SceneGame>,
                                     .panelLayer = findSingleton<CGamePanel>,
                                     .dialogLayer = findSingleton<CGameDialog>,
                                     .preload = PushSceneCityRes,
                                     .priorities = {.formation = priority::kCityFormation,
                                                    .facePicker = priority::kCityFacePicker,
                                                    .friendFacePicker = priority::kCityFriendFacePicker,
                                                    .chat = priority::kCityChat}});
    registerBarMessages();
    fillGuideHooks(guide().hooks);
    upgradeMessages().followPlayer();

    registerPanel(&GameSettingPanel::ShowSettingPanel);
    registerPanel(&SettingAbout::ShowSettingAboutPanel);
    registerPanel(&SettingQA::ShowSettingQAPanel);
    registerPanel(&SettingBug::ShowSettingBugPanel);
    registerPanel(&GameHelpPanel::ShowHelpPanel);
    registerPanel(&CGameUserPanel::showUserPanel);

    registerNoticeMessages();
    registerUserMessages();
}

} // namespace wuxia
