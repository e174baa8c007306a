#pragma once

#include "engine/assets/SpriteFrame.h"

namespace wuxia {

/// Opens the panel or the scene that lies behind a building. Any id makes the click sound.
void ShowBuildUILayer(int buildingId);

/// How panels show a building of that level; empty when the optional table of details lacks it.
Picture buildingPicture(int buildingId, int level);

} // namespace wuxia
