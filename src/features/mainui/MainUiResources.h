#pragma once

namespace wuxia {

struct PerLoadData;

/// The preload list of the city scene.
void PushSceneCityRes(PerLoadData& data);

} // namespace wuxia
