#include "features/mainui/MainUiFeature.h"

#include "features/mainui/SceneGame.h"

namespace wuxia {

void registerMainUi()
{
    registerScene(sceneState::City, {makeScene<SceneGame>, findSingleton<CGamePanel>, findSingleton<CGameDialog>});
}

} // namespace wuxia
