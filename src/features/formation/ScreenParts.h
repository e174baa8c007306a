#pragma once

#include "shell/guide/GuideIds.h"
#include "shell/scene/Scenes.h"

#include <string>

namespace wuxia {

class Node;
class Sprite;

/// The formation screen's touch priority, as the running scene's entry gives it; 0 and a failed check in a scene that
/// gives none. The panels that open over it count down from there.
int formationTouchPriority();
/// The city, the campaign map, the arena, the tower and the boss have a formation screen.
bool isFormationScene(sceneState state);

/// Makes a node in a reused cell the button of a guide's step, or takes off the ring that it had as such.
void hostGuideStep(Node* node, GuideStep at, bool hosts);

/// Empty for an unknown hero, which is a failed check.
std::string heroName(int heroId);
/// The hero's head, sized to fit a quality frame.
Sprite* heroHead(int heroId);
inline constexpr float kHeadScale = 0.65f;

} // namespace wuxia
