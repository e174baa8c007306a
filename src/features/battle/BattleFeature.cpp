#include "features/battle/BattleFeature.h"

#include "features/battle/hud/AngerSkillNode.h"
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {

void registerBattle()
{
    guide().hooks.usableSkillIconPosition = [] {
        const AngerSkillNode* bar = AngerSkillNode::getSingletonPtr();
        return bar ? bar->getCanUseSkillIconPos() : Point();
    };
}

} // namespace wuxia
