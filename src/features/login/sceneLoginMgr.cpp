/*
 * Passes events from the network and the platform kit on to whichever login scene exists at that
 * moment. The constructor subscribes once, and each callback looks the scene up when its signal
 * fires, so no pointer to a scene is kept that could go stale. The type read from Cooperation
 * decides which scene is made and how a subversion error is shown.
 */
#include "features/login/sceneLoginMgr.h"

#include "base/Check.h"
#include "features/login/SceneDirectLogIn.h"
#include "features/login/SceneLogIn.h"
#include "features/login/VersionUpdate.h"
#include "shell/host/Cooperation.h"
#include "shell/net/Network.h"

namespace wuxia {
namespace {

/// Calls the login scene, if there is one and it is of the method's class.
template <class Scene, class... Parameters>
void forward(void (Scene::*method)(Parameters...), std::type_identity_t<Parameters>... arguments)
{
    // The cast yields null both when there is no scene and when the scene is of another class, so
    // one test covers both cases.
    if (auto* scene = dynamic_cast<Scene*>(LoginScene::getSingletonPtr()))
        (scene->*method)(arguments...);
}

} // namespace

sceneLoginMgr::sceneLoginMgr()
{
    // Each handle is kept in the member vector, so it lives as long as the manager whatever scenes
    // come and go.
    const auto listen = [this](auto& signal, auto callback) { m_subscriptions.push_back(signal.add(callback)); };

    listen(network().connectFinished, [](bool connected) {
        forward(connected ? &LoginScene::socketConnectSuccess : &LoginScene::socketConnectFailed);
    });
    listen(network().disconnected, [] { forward(&LoginScene::socketDisconnect); });

    Cooperation& kit = *Cooperation::instance();
    // The kit's answers reach a SceneDirectLogIn only, whereas the socket events above go to any
    // LoginScene.
    listen(kit.CooperationLoginResult, [](const KitLogin& login) {
        forward(&SceneDirectLogIn::cooperationLoginResult, login.userId, login.account);
    });
    listen(kit.CooperationFailResult, [] { forward(&SceneDirectLogIn::cooperationFailResult); });
    listen(kit.CooperationCancelResult, [] { forward(&SceneDirectLogIn::cooperationCancelResult); });
}

SceneBase* sceneLoginMgr::createLoginScene()
{
    const CooperationType road = Cooperation::instance()->type();
    if (road == CooperationType::Account)
        return create<SceneLogIn>();
    if (road == CooperationType::PlatformKit)
        return create<SceneDirectLogIn>();
    failCheck("no login scene for cooperationType %d", road);
    return nullptr;
}

void sceneLoginMgr::mainversionErr()
{
    if (auto* dialog = VersionUpdate::getSingletonPtr())
        dialog->ShowVersionUpDialog();
}

void sceneLoginMgr::subversionErr()
{
    // The account call is static and needs no scene; the kit call goes through forward and is
    // dropped without one. For any other type nothing happens.
    const CooperationType road = Cooperation::instance()->type();
    if (road == CooperationType::Account)
        SceneLogIn::showSubVersionErr();
    else if (road == CooperationType::PlatformKit)
        forward(&SceneDirectLogIn::showSubVersionErr);
}

} // namespace wuxia
