#include "features/story/StoryFeature.h"

#include "features/story/StorySystem.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"

namespace wuxia {
namespace {

void OnSUB_S_SET_PROGRESS(const msg::SetStoryProgressReply& reply)
{
    settle(reply, __func__, {.unlock = Unlock::Never});
}

void OnSUB_S_SET_GATE_PROGRESS(const msg::SetGateStoryProgressReply& reply)
{
    settle(reply, __func__, {.unlock = Unlock::Never});
}

bool startGuideStory(GuideId id, StoryStage stage)
{
    if (!StorySystem::IsNeedToStartNewGuidStory(id, stage))
        return false;
    StorySystem::StartNewGuidStory(id, stage);
    return true;
}

} // namespace

void registerStory()
{
    onMessage(OnSUB_S_SET_PROGRESS);
    onMessage(OnSUB_S_SET_GATE_PROGRESS);
    guide().hooks.startStory = startGuideStory;
}

} // namespace wuxia
