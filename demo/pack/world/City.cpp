/*
 * Fills the tables that describe the city: its buildings and what each of their levels costs, how
 * much the store holds, what the two hills yield, and the prices and amounts for buying resources.
 * writeCity is the entry point: it hands each row of kBuildings to writeBuilding, then writes the
 * tables that do not depend on a building. All output goes into the World passed in, and nothing
 * is kept here between calls. Building, store and hill tables share one top level, so their rows
 * end together.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// Raising this lengthens the building, store and hill tables alike, and it is also the limit
// written for levelled buildings.
constexpr int kTopBuildingLevel = 20;
constexpr int kMostPurchases = 200;
/// For the buildings that only the major city's list shows.
constexpr std::string_view kOutOfSight = "0,2000";

// The id is a key and not a position, since the numbers have gaps (7 is followed by 9, then 13).
// File names are formed from it too, so a new id needs pictures under the same number.
struct Building {
    int id = 0;
    std::string_view name;
    int level = 0; ///< The player level that opens it.
    int layer = 0;
    std::string_view offset; ///< Places those that the game has no position for.
    std::string_view brief;
    std::string_view detail;
};

// clang-format off
constexpr Building kBuildings[] = {
    {1, "聚义厅", 0, 1, "-490,152", "门派的中枢", "掌门议事的地方，在这里可以总览各处建筑。石料和木材存放在石木屋，装备在器炼池锤炼，元神在镇魂台凝聚，阵法在演武堂研习，绝招在藏经阁修习。左右拖动下面的建筑，点一点就能直接前往。"},
    {2, "城墙", 0, 1, "495,143", "守护门派", "青石垒成的高墙，挡得住风雪，也挡得住宵小。"},
    {3, "石木屋", 0, 0, "-305,-8", "存放石料和木材", "派农夫上山采石伐木，所得都存放在这里。"},
    {4, "客栈", 0, 0, "0,0", "结识侠客", "三教九流都在此歇脚，是打听侠客消息的好去处。"},
    {5, "演武堂", opens::kMethods, 1, "0,0", "研习阵法", "推演攻守变化，阵法的等级越高，加成越多。"},
    {6, "器炼池", opens::kEquipment, 2, kOutOfSight, "锤炼装备", "炉火终年不熄，凡铁到此也成利器。"},
    {7, "镇魂台", opens::kSpirits, 1, "0,0", "凝聚元神", "凝聚五灵元神，附在侠客身上助战。"},
    {9, "无量山", opens::kHearts, 0, "0,0", "寻访心法", "前辈高人隐居之地，山中藏着失传的心法。"},
    {13, "山门", 0, 1, "0,0", "闯荡江湖", "出了这道门，便是江湖。"},
    {14, "试炼塔", opens::kTower, 1, "0,0", "登塔试炼", "塔高十重，每重都有五位高手把守。"},
    {15, "藏经阁", opens::kSkills, 2, kOutOfSight, "研习绝招", "历代前辈的武学秘籍都收藏在阁中，侠客可在此学习和升级绝招。"},
    {16, "受封台", opens::kRanks, 2, kOutOfSight, "侠客进阶", "集齐秘籍残卷与灵石，侠客便可在此受封。"},
    {17, "论剑台", opens::kArena, 1, "0,0", "与人切磋", "天下英雄在此一较高下，按名次领赏。"},
    {18, "吟诗亭", opens::kPoems, 1, "0,0", "以诗会友", "对得上亭中的诗句，便有彩头可拿。"},
};
// clang-format on

/// Those that rise by levels, up to the top one; the others are places to go. The information panel lists a levelled
/// building's values where it would write its rules.
constexpr int kLevelledBuildings[] = {1, 2, 3, 5, 6, 7, 16};

void writeBuilding(World& world, const Building& building)
{
    const std::string picture = fmt::format("build_{}.png", building.id);
    const std::string portrait = fmt::format("portrait_{}.png", building.id);
    const std::string plate = fmt::format("build_name_{}.png", building.id);
    const bool levelled = std::ranges::count(kLevelledBuildings, building.id) != 0;
    // The plate shows the building's name, so it is requested here with that name as its label.
    // The names of the other two pictures are just written into the tables.
    world.picture(fmt::format("{} 124x34 label {} gold+45 inset=12,6", plate, building.name));
    world.table("config/BuildConfig.xml")
        .add({{"BuildID", building.id},
              {"BuildName", building.name},
              {"BuildIcon", plate},
              {"BuildPic", picture},
              {"LevelLimit", levelled ? kTopBuildingLevel : 0},
              {"AppearCondition", building.level},
              {"DetailComment", building.detail},
              {"BriefComment", building.brief},
              {"buildLayer", building.layer},
              {"buildPos", "0,0"},
              {"spaceOffset", building.offset},
              {"levelPos", "0,-60"},
              {"BuildingAniPos", "0,-60"},
              {"BuildFinAniPos", "0,-60"}});
    if (!levelled)
        world.table("config/BuildingComment.xml").add({{"BuildID", building.id}, {"RuleComment", building.brief}});
    // Rows start at level 0, where all costs are 0, and are written for places without levels as
    // well. Costs grow with the square: level 20 takes 40000 stone, 48000 lumber and a time of
    // 12000.
    for (int level = 0; level <= kTopBuildingLevel; ++level)
        world.table("config/BuildDetailConfig.xml")
            .add({{"BuildID", building.id},
                  {"Level", level},
                  {"Pic", portrait},
                  {"Stone", 100 * level * level},
                  {"Lumber", 120 * level * level},
                  {"Time", 30 * level * level},
                  {"Text", fmt::format("[{}]修葺一新，更胜从前。", building.name)}});
}

} // namespace

void writeCity(World& world)
{
    for (const Building& building : kBuildings)
        writeBuilding(world, building);

    for (int level = 0; level <= kTopBuildingLevel; ++level) {
        // Grows by 10000 a level, from 10000 at level 0 to 210000 at level 20. That stays above
        // the price of the next building level: the store holds 200000 at level 19, and level 20
        // asks for 48000 lumber at most.
        const int capacity = 10000 * (level + 1);
        world.table("config/StorageConfig.xml")
            .add({{"Level", level}, {"MaxStone", capacity}, {"MaxLumber", capacity}});
    }
    // Hill levels begin at 1, unlike those of buildings. The yield goes from 24 at level 1 to 252
    // at level 20 for the same period.
    for (const int hill : {1, 2})
        for (int level = 1; level <= kTopBuildingLevel; ++level)
            world.table("config/HillTecConfig.xml")
                .add({{"ResID", hill},
                      {"Level", level},
                      {"Stone", 50 * level * level},
                      {"Lumber", 50 * level * level},
                      {"Time", 20 * level * level},
                      {"Yield", 12 * (1 + level)},
                      {"Period", 120},
                      {"Text", "[熟能生巧]农夫们的收获更多了。"}});

    // Halving times + 1 in whole numbers raises the price at every second purchase: copper costs
    // 10, 10, 20, 20 and so on. The caps are reached at purchase 39 for copper (200) and at
    // purchase 15 for thew (400).
    for (int times = 1; times <= kMostPurchases; ++times)
        world.table("config/BuyResConsume.xml")
            .add({{"Times", times},
                  {"YuanBaoForCopper", std::min(10 * ((times + 1) / 2), 200)},
                  {"YuanBaoForThew", std::min(50 * ((times + 1) / 2), 400)}});
    for (int level = 1; level <= kTopLevel; ++level)
        world.table("config/BuyResCount.xml").add({{"Banneret", level}, {"BuyCopperCount", 20 * copperAt(level)}});
}

} // namespace wuxia::demo
