/*
 * Looks models up by id and turns their table entries into figures, travel animations and the
 * pieces of a death, and frees their resources again.
 */
#include "features/battle/fighter/CharacterModels.h"

#include "base/Check.h"
#include "config/CharacterManager.h"
#include "engine/action/Actions.h"
#include "engine/assets/AnimationCache.h"
#include "features/battle/fighter/FightCharacter.h"
#include "toolkit/StockEffects.h"
#include "toolkit/resources/utilZelo.h"

namespace wuxia {
namespace {

AnimationPtr standPose(const CharacterData& model)
{
    // A single frame is enough for a glide: the pose holds still while the fighter itself is
    // moved.
    return makeAnimation({utilZelo::getAnimationSpriteFrameByIndex(model.standFile, 0)}, 1);
}

} // namespace

FightCharacter* createFightCharacter(int modelId)
{
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByModelId(modelId);
    return check(model, "characterData invalide") ? create<FightCharacter>(*model) : nullptr;
}

AnimationPtr GetGoAnimation(const CharacterData& model)
{
    return model.glidesForward() ? standPose(model) : AnimationCache::instance()->load(model.forwardFile);
}

AnimationPtr GetBackAnimation(const CharacterData& model)
{
    return model.glidesBack() ? standPose(model) : AnimationCache::instance()->load(model.backFile);
}

Sprite* deathEffect()
{
    // Started together with vanish(), which takes 0.5 seconds, the effect shows when the body is
    // more than halfway gone. The bottom anchor makes the enlarged picture grow upwards from the
    // feet.
    Sprite* effect = playOnceAfter(0.3f, "texiao/dead_01/dead.ani");
    effect->setAnchor(kBottom);
    effect->setScale(1.3f);
    return effect;
}

Action act::vanish()
{
    return spawn(scaleTo(0.5f, 1.8f), fadeOut(0.5f));
}

void utilZelo::RemoveUnusedModel(int modelId)
{
    // An unknown id is passed over without a failed check, unlike in createFightCharacter().
    const CharacterData* model = CharacterManager::instance()->GetCharacterDataByModelId(modelId);
    if (!model)
        return;
    for (const std::string& file : {model->bornFile, model->standFile, model->forwardFile, model->backFile,
                                    model->beatFile, model->attackFile, model->skillFile})
        removeUnusedAnimationResByFileName(file);
    removeUnusedTextureForKey(model->headPicture);
}

} // namespace wuxia
