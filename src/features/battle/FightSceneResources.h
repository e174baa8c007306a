#pragma once

namespace wuxia {

struct PerLoadData;

/// What a scene with a battle screen prepares for it. The campaign's list starts with it.
void PushSceneFightRes(PerLoadData& data);

// The preload lists of the scenes whose features give their fights to this one. Each is for the `preload` of its
// scene's entry: the arena's, the tower's (PushSceneFightRes alone), the boss's, and the melee's of the contests.
void PushScenePvpRes(PerLoadData& data);
void PushSceneBossRes(PerLoadData& data);
void PushSceneQunYingRes(PerLoadData& data);

} // namespace wuxia
