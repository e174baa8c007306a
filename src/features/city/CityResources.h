#pragma once

namespace wuxia {

struct PerLoadData;

/// What stays loaded through every scene for the city's map: its scenery and, after the login, the player's buildings.
void keepCityRes(PerLoadData& data);

} // namespace wuxia
