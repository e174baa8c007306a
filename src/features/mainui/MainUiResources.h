#pragma once

namespace wuxia {

struct PerLoadData;

/// The preload list of the city scene.
void PushSceneCityRes(PerLoadData& data);
/// What stays loaded through every scene for the city's interface.
void keepMainUiRes(PerLoadData& data);

} // namespace wuxia
