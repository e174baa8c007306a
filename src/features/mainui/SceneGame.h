#pragma once

#include "shell/loading/SceneBase.h"

namespace wuxia {

/// A new city scene asks for its map, which goes into it at layer::kMap before any other layer.
inline constexpr Notification<Node*> kAddCityMap{"BulidScene::create"};
/// Scrolls the map to the building of that id, for the jump that led to the city.
inline constexpr Notification<int> kTraceBuilding{"BulidScene::TraceBuilding"};
/// The player is back from a melee replay.
inline constexpr Notification<int> kQuickBackToEntrance{"CEntracePanel::quickBackToEntrance"};

/// The city: its map, the bars over it, and the layers for panels, dialogs, the guide and reminders.
class SceneGame : public SceneBase, public Singleton<SceneGame> {
public:
    SceneGame();

private:
    void onEnter() override;
    void onExit() override;
    void onEnterAniStart() override;
    void onEnterAniFinish() override;
};

} // namespace wuxia
