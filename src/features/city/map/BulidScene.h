#pragma once

#include "engine/ui/ScrollCore.h"
#include "shell/Singleton.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/TouchPriorities.h"

#include <array>

namespace wuxia {

class BuildSceneLayer;
class BuildSceneObject;
struct BuildInfo;

/// The city map: three painted layers that scroll sideways at different speeds, and the buildings on them.
/// Buildings are named by their ids; one that is not on the map is ignored.
class BulidScene : public ScrollCore, public Singleton<BulidScene> {
public:
    static constexpr int kTouchPriority = priority::kCityMap;

    BulidScene();

    /// Puts a building on the map, or opens it where it stands closed.
    void CreateBuildObject(const BuildInfo& info) { _CreateBuildObject(info, true); }
    void _CreateBuildObject(const BuildInfo& info, bool active);
    /// Shows the buildings of the coming levels, closed.
    void CreateNearestLevelBuild();
    /// Opens the merchant once the player has reached his level.
    void CheckBuildBusinessman();
    void ActivateBuildObject(int buildingId);
    void SetBuildTip(int buildingId, bool on);
    /// A building looks the same at every level.
    void UpdateBuildImage(int /*buildingId*/) {}

    /// Both count the merchant too.
    int GetBuildCount() const;
    int GetActivateBuildCount() const;
    /// Null when the building is not on the map.
    BuildSceneLayer* layerOf(int buildingId) const;
    BuildSceneObject* findBuilding(int buildingId) const;

    /// Scrolls the building to the middle of the screen, and there opens what the running trace event asks for.
    /// Gives the seconds that this takes, or 0 when it is refused because a trace is under way.
    float StartMoveToBuilding(int buildingId);
    void TraceBuilding(int buildingId) { StartMoveToBuilding(buildingId); }
    /// The map takes no touches meanwhile.
    bool IsTraceBuild() const { return m_isTraceBuild; }
    /// In world space; (0, 0) for a building that is not on the map.
    Point GetBuildingPosInScreenAfterMove(int buildingId) const;
    /// Always a failed check: a position is of use only once the map has stopped.
    Point GetBuildingPosInScreen(int buildingId) const;

    void setIsLockTouchMove(bool locked) { m_isLockTouchMove = locked; }

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    struct Depth {
        BuildSceneLayer* layer = nullptr;
        float ratio = 1;
        /// Where a trace takes the layer to lie while the map is at its left end.
        Point traceOffset;
    };

    void buildLayers();
    void buildMounts();

    const Depth* depthOf(int buildingId) const;
    BuildSceneObject* buildingAt(Point world) const;
    void tableCellTouched(const BuildSceneObject& building);

    float GetDstX(int buildingId, const Depth& depth) const;
    void MoveToBuildingFinishCallBack();

    /// From front to back.
    std::array<Depth, 3> m_layers;
    BuildSceneObject* m_touchedBuilding = nullptr;
    bool m_isLockTouchMove = false;
    bool m_isTraceBuild = false;
    WindowBinding m_window{EWindowShowId::CityMap, this};
};

} // namespace wuxia
