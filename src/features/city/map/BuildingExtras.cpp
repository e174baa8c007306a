#include "features/city/map/BuildingExtras.h"

#include "data/city/CityRecords.h"
#include "features/city/map/BuildSceneObject.h"
#include "features/city/map/Prop.h"
#include "features/login/LeafAni.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

using namespace building;

Action hover(Point)
{
    return act::sequence(act::moveBy(1, {0, 20}), act::moveBy(1, {0, -20}));
}

/// A blade flashes once, and is gone for two seconds in all.
Action swordFlash(std::string_view file, float start)
{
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

constexpr GuideTarget kGuideTargets[] = {
    {kInn, {GuideId::Inn, 1}},
    {kMethodHall, {GuideId::Methods, 1}},
    {kSpiritHall, {GuideId::Spirits, 1}, {-10, 0}},
    {kHeartHill, {GuideId::Hearts, 1}},
    {kHeartHill, {GuideId::Market, 5}},
    {kCampaign, {GuideId::SecondGate, 1}, {-20, -20}},
    {kCampaign, {GuideId::Mail, 9}, {-20, -20}},
    {kTower, {GuideId::Tower, 1}},
    {kArena, {GuideId::Arena, 1}},
    {kPoemPavilion, {GuideId::Poem, 1}, {-28, 0}},
    {kMerchant, {GuideId::Merchant, 1}},
};

} // namespace

void addExtras(BuildSceneObject& building)
{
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
            guide().registerButton(step.id, step.step, &building, offset);
}

} // namespace wuxia
