#include "app/AppDelegate.h"

#include "app/Features.h"
#include "app/StateLink.h"
#include "base/FileReplacement.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/LogUpload.h"
#include "base/Random.h"
#include "data/GameData.h"
#include "engine/assets/TextureCache.h"
#include "engine/director/Director.h"
#include "shell/debug/TestUnit.h"
#include "shell/dialogs/DamageNotice.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/host/Cooperation.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Network.h"
#include "toolkit/MusicPlayer.h"
#include "widgets/goods/CGameReplyer.h"

namespace wuxia {
namespace {

struct GameKeyPadDelegate {
    void operator()() const
    {
        debugLog("%d textures are cached", TextureCache::instance()->size());
        ExitGameDlg();
    }
};

/// What a run that was killed in the middle of a save left half written, as large as the file it was to replace.
void removeUnfinishedSaves()
{
    if (writablePath().empty())
        return;
    int removed = removeAbandonedReplacements(writablePath());
    if (storagePath() != writablePath())
        removed += removeAbandonedReplacements(storagePath());
    if (removed > 0)
        debugLog("removed %d unfinished saves", removed);
}

} // namespace

AppDelegate::AppDelegate(Host& host)
{
    m_subscriptions.push_back(useHost(host));
    removeUnfinishedSaves();
    fitScreen();
    addHostResources();

    TestUnit::instance()->Init();
    m_stateLink = std::make_unique<StateLink>();
    network().StartUp();
    Cheat::instance()->loadCheatConfig();
    m_subscriptions.push_back(
        observe(kSceneCreated, [](Scene* scene) { scene->setBackKeyHandler(GameKeyPadDelegate()); }));
    m_subscriptions.push_back(installItemTips());
    m_subscriptions.push_back(installDamageNotice());
    registerFeatures();

    goToLoginScene();
    Report::instance()->CheckReport();
    Report::instance()->SetSafeExit(false);
}

AppDelegate::~AppDelegate()
{
    // A guide that the player leaves in the middle counts as passed: the server hears of it before the link goes.
    if (const GuideId left = guide().getCurrentId(); left != GuideId::None)
        guide().sendFinishMessage(left);
    Report::instance()->SetSafeExit(true);

    // The scene goes first: its nodes still use the services as they die.
    director().resume();
    director().end();
    director().step(0, Director::Drawing::Skip);

    m_stateLink.reset();
    shutDownServices();
    Log::ReleaseInstance();
    utilRandom::reset();
}

void AppDelegate::enterBackground()
{
    Report::instance()->SetSafeExit(true);
    director().pause();
    musicPlayer().pauseMusic();
}

void AppDelegate::enterForeground()
{
    Report::instance()->SetSafeExit(false);
    director().resume();
    musicPlayer().resumeMusic();
}

void AppDelegate::fitScreen()
{
    const Size visible = visibleSize();
    gameData().SetScreenScale(static_cast<int>(director().getViewScale()));
    gameData().SetScreenDelta(static_cast<int>(visible.width - kDesignSize.width),
                              static_cast<int>(visible.height - kDesignSize.height));
}

void AppDelegate::addHostResources()
{
    if (const auto folder = host().getResSearchPath()) {
        debugLog("getResSearchPath:%s", *folder);
        prependSearchPath(*folder + "/assets");
        debugLog("getResSearchPath2:%s", *folder + "/assets");
    }
}

} // namespace wuxia
