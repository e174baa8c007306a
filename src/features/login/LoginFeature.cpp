#include "features/login/LoginFeature.h"

#include "features/login/LoginMessages.h"
#include "features/login/role/RoleMessages.h"
#include "features/login/role/SceneSelect.h"
#include "features/login/sceneLoginMgr.h"

namespace wuxia {

void registerLogin()
{
    registerLoginMessages();
    registerRoleMessages();
    registerScene(sceneState::Login, {[] { return sceneLoginMgr::instance()->createLoginScene(); }});
    registerScene(sceneState::RoleCreation, {makeScene<SceneSelect>});
}

} // namespace wuxia
