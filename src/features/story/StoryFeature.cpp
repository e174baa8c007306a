/*
 * Connects stories to the network and the guide. registerStory installs the handlers for the two
 * progress replies and fills the guide's hooks, through which the guide starts a story, asks
 * whether one is on screen and gets an icon with its count.
 */
#include "features/story/StoryFeature.h"

#include "features/story/StorySystem.h"
#include "protocol/messages/Guide.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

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
    // Without a script for this stage the answer is false and a story already running is left
    // alone.
    if (!StorySystem::IsNeedToStartNewGuidStory(id, stage))
        return false;
    StorySystem::StartNewGuidStory(id, stage);
    return true;
}

Node* countedGoodsIcon(int itemId, int count)
{
    Node* icon = ResourceData::GetGoodItemSprite(itemId);
    icon->add(create<CItemNumNode>(), {.at = {icon->getWidth() - 5, 5}})->setNum(false, count);
    return icon;
}

} // namespace

void registerStory()
{
    onMessage(OnSUB_S_SET_PROGRESS);
    onMessage(OnSUB_S_SET_GATE_PROGRESS);
    guide().hooks.startStory = startGuideStory;
    guide().hooks.isStoryTelling = StorySystem::IsStorySystemRunning;
    guide().hooks.makeGoodsIcon = countedGoodsIcon;
}

} // namespace wuxia
