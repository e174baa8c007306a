/*
 * Small helpers that look up what the formation's views share, and that fall back to 0, an empty
 * name or an empty sprite when a lookup fails, so that callers need no null test.
 */
#include "features/formation/ScreenParts.h"

#include "base/Check.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"

namespace wuxia {

int formationTouchPriority()
{
    const std::optional<int> given = currentScenePriorities().formation;
    return check(given.has_value(), "registerWithTouchDispatcher failed") ? *given : 0;
}

bool isFormationScene(sceneState state)
{
    using enum sceneState;
    return state == City || state == Campaign || state == Arena || state == Tower || state == Boss;
}

void hostGuideStep(Node* node, GuideStep at, bool hosts)
{
    // A reused cell may still carry the ring of the method it showed before, so callers pass false
    // as well as true each time they fill one.
    if (!hosts)
        return node->removeChildByTag(NewbieGuideHelper::kMarkTag);
    guide().registerButton(at, node);
    NewbieGuideHelper::circleRunAction(node->findChild(NewbieGuideHelper::kMarkTag));
}

std::string heroName(int heroId)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(heroId);
    return check(row, "GetHeroConfig failed") ? row->Hero_Name : "";
}

Sprite* heroHead(int heroId)
{
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId);
    // The scale applies to the empty sprite too.
    Sprite* head = check(model, "GetCharacterDataByHeroId failed") ? sprite(model->headPicture) : sprite();
    head->setScale(kHeadScale);
    return head;
}

} // namespace wuxia
