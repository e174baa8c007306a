#pragma once

namespace wuxia {

class BuildSceneObject;

/// Gives a building the lights, banners and petals that belong to it.
void addExtras(BuildSceneObject& building);
/// Offers it to the steps of the newbie guide that point at it.
void registerGuideSteps(BuildSceneObject& building);

} // namespace wuxia
