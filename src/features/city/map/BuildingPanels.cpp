/*
 * Decides what lies behind a building: one table maps ids to panels and another maps ids to whole
 * scenes, and the opening function looks through both before it plays the click sound. Two
 * buildings also advance the guide on the way. A separate lookup builds the file name of a
 * building's picture from the table of details.
 */
#include "features/city/map/BuildingPanels.h"

#include "config/CityTables.h"
#include "data/city/CityRecords.h"
#include "features/city/CityGuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/loading/SceneBase.h"
#include "shell/scene/Scenes.h"
#include "shell/window/Panels.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

using namespace building;

constexpr std::pair<int, RecordId> kPanels[] = {
    {kMainHall, RecordId::MajorCity},
    {kWall, RecordId::Wall},
    {kStorage, RecordId::Storage},
    {kInn, RecordId::Inn},
    {kMethodHall, RecordId::Methods},
    {kForge, RecordId::Equipment},
    {kSpiritHall, RecordId::Spirits},
    {kHeartHill, RecordId::FindHeart},
    {kFlowerBoard, RecordId::WorldFlowers},
    {kMailbox, RecordId::Mail},
    {kUnity, RecordId::Skills},
    {kPoemPavilion, RecordId::Poem},
    {kMerchant, RecordId::Shop},
};

constexpr std::pair<int, sceneState> kScenes[] = {
    {kCampaign, sceneState::Campaign},
    {kTower, sceneState::Tower},
    {kArena, sceneState::Arena},
};

} // namespace

void ShowBuildUILayer(int buildingId)
{
    // This step advances before the panel is asked for, whereas the one for kHeartHill advances
    // after it. Whatever showPanel runs at once therefore finds this step already done.
    if (buildingId == kSpiritHall)
        guide().advance(kSpiritsBuilding);
    for (const auto& [id, record] : kPanels)
        if (id == buildingId)
            showPanel(record);
    for (const auto& [id, scene] : kScenes)
        if (id == buildingId)
            TempSceneTo(scene);
    if (buildingId == kHeartHill)
        guide().advance(kMarketHeartHill);
    playSound(sound::kButton);
}

Picture buildingPicture(int buildingId, int level)
{
    // A missing row is an ordinary case here and yields an empty picture, so callers must be ready
    // for one.
    const auto* row = BuildDetailConfig::instance()->find(buildingId, level);
    return row ? Picture("gameScene_building/" + row->Pic) : Picture();
}

} // namespace wuxia
