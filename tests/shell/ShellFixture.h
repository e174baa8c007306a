#pragma once

#include "data/Outlets.h"
#include "shell/dialogs/DamageNotice.h"
#include "shell/loading/SceneBase.h"
#include "shell/loading/SceneInit.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"

#include <gtest/gtest.h>

namespace wuxia::test {

/// Passes the state's prompts and holds on the locker on to the shell, as the game's own link does.
class LockerLink final : private PlayerPrompter {
    void showText(const std::string& text, float seconds) override { wuxia::showText(text, seconds); }
    void confirm(const std::string&, Color, std::function<void()>) override {}
    void lockInput() override { wuxia::lockInput(); }
    void unlockInput() override { wuxia::unlockInput(); }

    Subscription m_installed = installPlayerPrompter(*this);
};

/// A city with nothing in it: the two base windows and a panel layer.
class BareCity : public SceneBase {
public:
    BareCity() : SceneBase(sceneState::City) { add(create<CGamePanel>(), {.z = layer::kPanels}); }

    Node* map = add(create<Layer>());
    Node* mainUi = add(create<Layer>());
    std::vector<std::string> hooks;

private:
    void onEnter() override
    {
        windows().show(EWindowShowId::CityMap);
        windows().show(EWindowShowId::MainUi);
    }
    void onEnterAniStart() override { hooks.emplace_back("enter start"); }
    void onEnterAniFinish() override { hooks.emplace_back("enter finish"); }

    WindowBinding m_mapWindow{EWindowShowId::CityMap, map};
    WindowBinding m_mainUiWindow{EWindowShowId::MainUi, mainUi};
};

/// The shell alone, without features or a server, in a bare city.
class ShellFixture : public testing::Test {
protected:
    ShellFixture()
    {
        useDemoPack();
        registerLoadingScenes();
        registerScene(sceneState::City, {makeScene<BareCity>, findSingleton<CGamePanel>});
        city = driver.show(static_cast<BareCity*>(createScene(sceneState::City)));
        log.clear();
    }

    Sandbox sandbox;
    LockerLink prompts;
    Subscription damageNotice = installDamageNotice();
    LogCapture log;
    Driver driver;
    WeakRef<BareCity> city;
};

} // namespace wuxia::test
