/*
 * Queues what the city scene preloads: with the kCityStorySetting user default on, the story's
 * dialogue and animation resources go in first, then the city's own atlases and animation are
 * appended.
 */
#include "features/mainui/MainUiResources.h"

#include "base/Settings.h"
#include "features/login/LoginMessages.h"
#include "features/story/StoryResources.h"
#include "shell/loading/PerLoadData.h"

namespace wuxia {

void PushSceneCityRes(PerLoadData& data)
{
    if (utilUserDefault::instance()->getBoolForKey(kCityStorySetting)) {
        PushStoryDialogueRes(data);
        PushStoryAniRes(data);
    }
    data.append({.atlases = {"gameScene_buildingName.plist", "gamescene_ui.plist", "vip_world.plist"},
                 .animations = {"texiao/ui/zctx_yuan_01/zctx_yuan_01.ani"}});
}

} // namespace wuxia
