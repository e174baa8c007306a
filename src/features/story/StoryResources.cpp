/*
 * Lists the pictures to load before a story: the player's portrait once the login has finished,
 * nothing for animations.
 */
#include "features/story/StoryResources.h"

#include "data/GameData.h"
#include "data/UserInfo.h"
#include "shell/loading/PerLoadData.h"

namespace wuxia {

void PushStoryDialogueRes(PerLoadData& data)
{
    if (gameData().GetLoginFinish())
        data.images.push_back(user().GetUserIcon());
}

void PushStoryAniRes(PerLoadData&) {}

} // namespace wuxia
