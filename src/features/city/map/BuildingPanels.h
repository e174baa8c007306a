#pragma once

namespace wuxia {

/// Opens the panel or the scene that lies behind a building. Any id makes the click sound.
void ShowBuildUILayer(int buildingId);

} // namespace wuxia
