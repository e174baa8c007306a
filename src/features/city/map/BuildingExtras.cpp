/*
 * Dresses a building of the city map with its decorations and offers it to the newbie guide, both
 * from constant tables keyed by building id. The two entry points walk their tables to the end and
 * act on each row whose id matches, so a building may own several rows, and one without a row is
 * left as it was. Decorations become children of the building, while the guide is handed the
 * building's address and an offset.
 */
#include "features/city/map/BuildingExtras.h"

#include "data/city/CityRecords.h"
#include "engine/action/Animate.h"
#include "features/city/CityGuideSteps.h"
#include "features/city/map/BuildSceneObject.h"
#include "features/city/map/Prop.h"
#include "features/login/LeafAni.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

using namespace building;

// Up 20 and down 20 in two seconds: the round ends where it began, so repeating it for ever does
// not let the picture creep.
Action hover(Point)
{
    return act::sequence(act::moveBy(1, {0, 20}), act::moveBy(1, {0, -20}));
}

/// A blade flashes once, and is gone for two seconds in all.
Action swordFlash(std::string_view file, float start)
{
    // The two waits add up to two seconds whatever the start: 0 + 2 for one blade, 0.5 + 1.5 for
    // the other. The playing time of the animation comes on top, and a start above 2 would make
    // the last wait negative.
    return act::sequence(act::delay(start), act::show(), act::animate(file), act::hide(), act::delay(2 - start));
}

struct Extra {
    int building = 0;
    Prop prop;
};

// clang-format off
constexpr Extra kExtras[] = {
    {kInn, {.file = "gameScene_building/kezhan/kezhan.ani", .at = {151, 103}}},
    {kInn, {.file = "gameScene_building/kezhan1.png", .at = {179, 83}}},
    {kMethodHall, {.file = "cjtexio/tx_xiuzhentai_01/tx_xiuzhentai.ani", .at = {86, 66}}},
    {kSpiritHall, {.file = "gameScene_building/zhenhuntai_01.png", .at = {58, 165}, .motion = hover}},
    {kCampaign, {.file = "cjtexio/tx_chuangjianghu_01/tx_chuangjianghu_01.ani", .at = {100, 93}, .scale = 1.3f}},
    {kTower, {.file = "cjtexio/tx_shilianta_01/tx_shilianta_01.ani", .at = {48, 100}}},
    {kArena, {.at = {24, 100}, .motion = [](Point) { return swordFlash("cjtexio/tx_lunjian_02/tx_lunjian_02.ani", 0); }}},
    {kArena, {.at = {54, 100}, .motion = [](Point) { return swordFlash("cjtexio/tx_lunjian_01/tx_lunjian_01.ani", 0.5f); }}},
};
// clang-format on

constexpr std::pair<int, Point> kPetals[] = {{kHeartHill, {-50, 30}}, {kHeartHill, {20, 90}}};

struct GuideTarget {
    int building = 0;
    GuideStep step;
    Point offset;
};

// Steps that share a building have a row each, as the five of kCampaign do, and all of them are
// registered. A row without an offset points at the building with no shift.
constexpr GuideTarget kGuideTargets[] = {
    {kInn, kInnBuilding},
    {kMethodHall, kMethodsBuilding},
    {kSpiritHall, kSpiritsBuilding, {-10, 0}},
    {kHeartHill, kHeartsBuilding},
    {kHeartHill, kMarketHeartHill},
    {kCampaign, kFirstGateCampaignBuilding, {-20, -20}},
    {kCampaign, kSecondGateCampaignBuilding, {-20, -20}},
    {kCampaign, kMailCampaignBuilding, {-20, -20}},
    // The strengthening guide's copy lies on the campaign map: from the city, the way there.
    {kCampaign, kStrengthenSecondCopy, {-20, -20}},
    {kCampaign, kAfterMailThirdCopy, {-20, -20}},
    {kTower, kTowerBuilding},
    {kArena, kArenaBuilding},
    {kPoemPavilion, kPoemBuilding, {-28, 0}},
    {kMerchant, kMerchantOnMap},
};

} // namespace

void addExtras(BuildSceneObject& building)
{
    // The binding refers to the table's own row, so the span of one prop handed on views constant
    // data and not a copy on the stack.
    for (const auto& [id, prop] : kExtras)
        if (id == building.buildingId())
            addProps(building, {&prop, 1});
    for (const auto& [id, at] : kPetals)
        if (id == building.buildingId())
            building.add(create<LeafAni2>(), {.at = at});
}

void registerGuideSteps(BuildSceneObject& building)
{
    for (const auto& [id, step, offset] : kGuideTargets)
        if (id == building.buildingId())
            guide().registerButton(step, &building, offset);
}

} // namespace wuxia
