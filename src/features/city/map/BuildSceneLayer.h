#pragma once

#include "engine/physics/PhysicsSprite.h"
#include "engine/scene/Layer.h"
#include "features/city/map/Prop.h"

namespace wuxia {

class BuildObject;
class BuildSceneObject;
class ShopBusinessman;
struct BuildInfo;

/// One depth of the city map: a painting, its scenery, and the buildings that stand on it.
class BuildSceneLayer : public Layer {
public:
    /// A mirrored painting is followed by its mirror image, which doubles the width.
    BuildSceneLayer(std::string_view backgroundFile, bool mirrored, Props scenery);

    /// A building that is here already is only opened or closed.
    void CreateBuildObject(const BuildInfo& info, bool active);

    BuildSceneObject* findBuilding(int buildingId) const;
    bool HasBuild(int buildingId) const { return findBuilding(buildingId) != nullptr; }
    /// The earliest building under a world point, then the merchant, or null.
    BuildSceneObject* GetBuildByPos(Point world) const;
    int GetBuildCount() const { return static_cast<int>(objects().size()); }
    int GetActivateBuildCount() const;

    /// For these the building must be here.
    Point GetBuildingPos(int buildingId) const;
    void SetBuildTip(int buildingId, bool on);
    void ActivateBuildObject(int buildingId);

private:
    void CreateBusinessman();
    void AddBuildObject(BuildObject* object);
    /// In the order of the hit test.
    std::vector<BuildSceneObject*> objects() const;

    Ref<PhysicsWorld> m_world = makeRef<PhysicsWorld>();
    std::vector<BuildObject*> m_buildObjects;
    ShopBusinessman* m_businessman = nullptr;
};

} // namespace wuxia
