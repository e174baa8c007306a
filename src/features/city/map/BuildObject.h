#pragma once

#include "features/city/map/BuildSceneObject.h"

namespace wuxia {

struct BuildConfigData;

/// A building on the map, as large as its picture.
class BuildObject : public BuildSceneObject {
public:
    BuildObject(const BuildConfigData& row, PhysicsWorld* world);

    const BuildConfigData& row() const { return m_row; }
    void setBuildTexture(const Picture& picture);

    /// A selected building hops once, and then darkens and brightens until it is let go.
    void setSelect(bool selected);
    void setSelectSign();

    /// The builders are at work until ShowLevelUpFinEffect().
    void ShowLevelUpEffect();
    void ShowLevelUpFinEffect();
    /// The map shows no progress of an upgrade.
    void SetBuildProgress(float /*percent*/, std::int64_t /*secondsLeft*/) {}

private:
    void ShowName();

    const BuildConfigData& m_row;
    Sprite* m_picture;
    Sprite* m_builders = nullptr;
};

} // namespace wuxia
