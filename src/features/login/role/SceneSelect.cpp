/*
 * Starts the title video, then adds the role picker, which handles everything that follows on this
 * scene.
 */
#include "features/login/role/SceneSelect.h"

#include "features/login/role/SelectRole.h"
#include "shell/host/Cooperation.h"

namespace wuxia {
namespace {

constexpr int kTitleVideo = 0;

} // namespace

SceneSelect::SceneSelect() : SceneBase(sceneState::RoleCreation)
{
    PlayVedio::playTitleVideo(kTitleVideo);
    add(create<SelectRole>());
}

} // namespace wuxia
