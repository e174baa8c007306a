/*
 * Assembles one layer of the map and answers questions about what stands on it. The constructor
 * lays down the painting and fixes the layer's size; CreateBuildObject() then adds buildings one
 * by one and sets whether they are open. Ordinary buildings are kept in a list and the merchant in
 * a pointer of its own, and objects() joins the two for lookups, hit tests and counts.
 */
#include "features/city/map/BuildSceneLayer.h"

#include "base/Check.h"
#include "config/CityTables.h"
#include "data/city/CityRecords.h"
#include "engine/physics/Box2dDebugDrawNode.h"
#include "engine/physics/PhysicsShapeCache.h"
#include "features/city/harvest/CollectResShow.h"
#include "features/city/map/BuildObject.h"
#include "features/city/map/BuildingExtras.h"
#include "features/city/map/MapRules.h"
#include "features/city/map/ShopBusinessman.h"
#include "toolkit/Layout.h"

namespace wuxia {

BuildSceneLayer::BuildSceneLayer(std::string_view backgroundFile, bool mirrored, Props scenery)
{
    // Outlines and atlas are loaded before any building can be created on this layer.
    PhysicsShapeCache::instance()->load("shapes/buildShape.plist");
    loadAtlas("gameScene_buildingName.plist");

    const Size painting = add(sprite(backgroundFile), {.anchor = kBottomLeft})->getContentSize();
    if (mirrored)
        add(mirroredSprite(backgroundFile), {.at = {painting.width, 0}, .anchor = kBottomLeft});
    // Buildings are placed from the layer's centre, so the size must count both halves: a mirrored
    // painting 1000 wide gives 2000, with the centre on the seam.
    setContentSize({painting.width * (mirrored ? 2 : 1), painting.height});

    addProps(*this, scenery);
    add(create<Box2dDebugDrawNode>(m_world.get()), {.z = kTopmostZ});
}

// Safe to repeat for the same id: an object is made only the first time, and later calls reach
// SetActivate() with the new state. Ids that do not stand on the map are skipped without
// complaint.
void BuildSceneLayer::CreateBuildObject(const BuildInfo& info, bool active)
{
    const int id = info.buildId;
    if (!standsOnMap(id))
        return;
    // A building is known by its tag, and the engine's "no tag" would find the painting.
    if (!check(id != kNoTag, "building id %d is reserved", id))
        return;
    if (id == building::kMerchant) {
        if (!m_businessman)
            CreateBusinessman();
        registerGuideSteps(*m_businessman);
    } else if (!HasBuild(id)) {
        const BuildConfigData* row = BuildConfig::instance()->buildingToShow(id);
        // Without a row to show there is nothing to build, so this leaves before the check below.
        if (!row)
            return;
        AddBuildObject(create<BuildObject>(*row, m_world.get()));
    }
    if (BuildSceneObject* building = findBuilding(id); check(building, "building %d is not on the map", id))
        building->SetActivate(active);
}

void BuildSceneLayer::CreateBusinessman()
{
    // Placed by a fixed offset from the layer's centre, where other buildings take their site from
    // their config row.
    m_businessman = add(create<ShopBusinessman>(m_world.get()), {.at = centerOf(this) + Point{492, 92}});
}

void BuildSceneLayer::AddBuildObject(BuildObject* object)
{
    // Once in this list, the building is found by findBuilding(), which keeps CreateBuildObject()
    // from making a second one.
    m_buildObjects.push_back(add(object, {.at = centerOf(this) + siteOnLayer(object->row())}));
    addExtras(*object);
    registerGuideSteps(*object);
    // The harvest display is tied to the storage, so it exists once at most and only on the layer
    // that holds that building.
    if (object->buildingId() == building::kStorage)
        add(create<CollectResShow>(), {.at = centerOf(this), .z = 1});
}

// Builds a new list of plain pointers on each call, so changing the result does not change the
// layer. The merchant is missing from it until its record has been passed to CreateBuildObject().
std::vector<BuildSceneObject*> BuildSceneLayer::objects() const
{
    std::vector<BuildSceneObject*> all(m_buildObjects.begin(), m_buildObjects.end());
    if (m_businessman)
        all.push_back(m_businessman);
    return all;
}

BuildSceneObject* BuildSceneLayer::findBuilding(int buildingId) const
{
    // Among the buildings only: the painting and the scenery have tags too.
    for (BuildSceneObject* object : objects())
        if (object->buildingId() == buildingId)
            return object;
    return nullptr;
}

BuildSceneObject* BuildSceneLayer::GetBuildByPos(Point world) const
{
    // Where outlines or name plates overlap, the object that comes first in objects() takes the
    // tap.
    for (BuildSceneObject* object : objects())
        if (object->TestPoint(world))
            return object;
    return nullptr;
}

// The merchant counts as well when it is open.
int BuildSceneLayer::GetActivateBuildCount() const
{
    return static_cast<int>(std::ranges::count_if(objects(), &BuildSceneObject::GetActivate));
}

// The position is in this layer's space. An absent building gives the zero point, which is also a
// valid position, so ask HasBuild() first when in doubt.
Point BuildSceneLayer::GetBuildingPos(int buildingId) const
{
    const BuildSceneObject* object = findBuilding(buildingId);
    return check(object, "GetBuildingPos") ? object->getPosition() : Point{};
}

void BuildSceneLayer::SetBuildTip(int buildingId, bool on)
{
    if (BuildSceneObject* object = findBuilding(buildingId); check(object, "SetBuildTip"))
        object->SetTip(on);
}

void BuildSceneLayer::ActivateBuildObject(int buildingId)
{
    // Opens only a building that exists already; an absent one goes through check() and nothing is
    // created.
    if (BuildSceneObject* object = findBuilding(buildingId); check(object, "ActivateBuildObject"))
        object->SetActivate(true);
}

} // namespace wuxia
