#pragma once

#include <span>
#include <string_view>

namespace wuxia {

/// In the order in which their words rise.
enum class BuildAtrType {
    Blood,
    PhysicalAttack,
    PhysicalDefence,
    InnerAttack,
    InnerDefence,
    Hit,
    Dodge,
    Crit,
    Tenacity,
    FirstAttack,
};

struct BuildAtrInfo {
    BuildAtrType attribute{};
    int value = 0;
};

/// Words that rise from a building of the map, one after the other, to tell what its technique adds.
namespace BuildAtrNode {

/// What the building gives at its level. Only the method hall and the spirit hall give anything.
void runBuildAtr(int buildingId);
void runBuildAtr(int buildingId, std::span<const BuildAtrInfo> infos);

/// A frame of "world_atr.plist"; empty for an unknown attribute.
std::string_view getBuildAtrFile(BuildAtrType attribute);

} // namespace BuildAtrNode
} // namespace wuxia
