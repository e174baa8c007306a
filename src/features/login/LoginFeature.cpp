/*
 * Hooks login and role creation into the program: their message handlers, and for both scenes the
 * function that makes the scene and the one that lists what to load before it.
 */
#include "features/login/LoginFeature.h"

#include "base/Format.h"
#include "features/login/LoginMessages.h"
#include "features/login/role/RoleMessages.h"
#include "features/login/role/SceneSelect.h"
#include "features/login/sceneLoginMgr.h"
#include "shell/loading/PerLoadData.h"

namespace wuxia {
namespace {

/// The login draws only what the loading keeps for every scene.
void PushSceneLoginRes(PerLoadData&) {}

void PushSceneSelectRes(PerLoadData& data)
{
    data.append({.atlases = {"select_role.plist"}, .images = {"hero_xuanze_01.jpg"}});
    // The pictures count from 1 with two digits, so the first is wanjia_L_01.png.
    for (int role = 1; role <= 6; ++role)
        data.images.push_back(Strprintf("icon_userface/wanjia_L_%02d.png", role));
}

} // namespace

void registerLogin()
{
    registerLoginMessages();
    registerRoleMessages();
    // Made through the manager that the login's message handlers also call for version errors.
    registerScene(sceneState::Login,
                  {.make = [] { return sceneLoginMgr::instance()->createLoginScene(); }, .preload = PushSceneLoginRes});
    registerScene(sceneState::RoleCreation, {.make = makeScene<SceneSelect>, .preload = PushSceneSelectRes});
}

} // namespace wuxia
