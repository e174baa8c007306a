#pragma once

#include "engine/assets/Animation.h"
#include "engine/graph/Action.h"

/// The models of CharacterManager on screen.
namespace wuxia {

class FightCharacter;
class Sprite;
struct CharacterData;

/// Null, and a failed check, when the table has no model at all.
FightCharacter* createFightCharacter(int modelId);

/// How the figure gets to its target and back: on its legs, or gliding in its stand pose.
AnimationPtr GetGoAnimation(const CharacterData& model);
AnimationPtr GetBackAnimation(const CharacterData& model);

/// What rises where a figure has fallen. Place it at the feet; it removes itself.
Sprite* deathEffect();

namespace act {
/// The body of a figure that falls.
Action vanish();
} // namespace act

namespace utilZelo {
/// Frees the model's animations and its head, as far as nothing shows them.
void RemoveUnusedModel(int modelId);
} // namespace utilZelo

} // namespace wuxia
