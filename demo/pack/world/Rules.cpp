/*
 * Fills the tables of game-wide settings: limits and opening levels, player levels, VIP and
 * recharge, combat, guild, flowers and filtered words. Short lists and level formulas are turned
 * into rows, which go to tables that the `World` creates on first request. `writeRules` calls one
 * writer per topic, and these write to different tables, so their order does not affect the rows.
 * The picture lines for recharge packs and bouquets are asked for next to the rows that use them,
 * so that the file names agree.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// The highest VIP level; as level 0 has a row too, the VIP table has eleven.
constexpr int kTopVip = 10;
// A bag can grow to the largest that the client allows, 250 cells.
constexpr int kBagCells = 60, kBagCellsForSale = 190;

// The price of a further bag cell rises by 2 at every fifth cell. The division comes first and
// drops the remainder: cells 1 to 4 cost 2, cell 5 costs 4 and cell 190 costs 2 + 38 * 2 = 78.
void writeLimits(World& world)
{
    // clang-format off
    world.table("config/AttributeLimitConfig.xml").add({
        {"MaxThew", 120}, {"ThewRecover", 1}, {"ThewSpace", 300}, {"BuyThewCount", 60}, {"CoolingTimeValue", 60},
        {"YuanQiBase", 100}, {"FailDecYuanQi", 20}, {"WinDecYuanQiPerHero", 2}, {"WinDecYuanQiMetaBase", 2},
        {"BaseYuanQiPrice", 20}, {"AddYuanQiPrice", 10},
        {"MaxFriend", 50},
        {"InitHero", kFirstHero}, {"InitMaxHeroNum", 30}, {"FinalMaxHeroNum", 50}, {"BaseBuyHeroNum", 50}, {"AddBuyHeroNum", 50},
        {"HeroReJoinYuanBao", 50}, {"HeroPieceExp", 20},
        {"ArenaBuyTimesPrice", 20}, {"ArenaBuyTimesIncreasePrice", 10}, {"ArenaBuyTimesToplimitPrice", 100},
        {"InitGradNum", kBagCells}, {"GradMaxOpenNum", kBagCellsForSale},
        {"CreamNum", 3}, {"ResetYuanBao", 30},
        {"StrongOpenLevel", 15}, {"StrongYuanBao", 1}, {"EquipPos3OpenLevel", 10}, {"EquipPos4OpenLevel", 15},
        {"BossCDYuanBao", 10}, {"BossInterTime", 30},
        {"SendPowerOpenLevel", 20}, {"HighSendYuanBao", 100}, {"SuperSendYuanBao", 300},
        {"NormalSendExpRate", 6000}, {"HighSendExpRate", 8000}, {"SuperSendExpRate", 10000},
        {"NormalSendXuanRate", 6000}, {"HighSendXuanRate", 8000}, {"SuperSendXuanRate", 10000},
        {"MaxWoodFarmer", 10}, {"MaxStoneFarmer", 10},
    });
    using namespace opens;
    // The levels come from `opens`, which other tables read as well: `kGuild` is also the level
    // for founding a guild below, and `kRanks` is where the first rank opens in Training.cpp.
    // Change a level there rather than here, or the tables will disagree.
    world.table("config/NewOpenLevel.xml").add({
        {"Method", kMethods}, {"Good", kBag}, {"Synthe", kCombining}, {"Daily", kDailyTasks}, {"Xinfa", kHearts},
        {"Friend", kFriends}, {"Market", 1}, {"Boss", kBoss}, {"Shop", kMerchant}, {"pvp", kArena},
        {"ShiLianZhen", kTower}, {"Sweep", kSweep}, {"FightPRI", kAutoSkill}, {"Party", kGuild}, {"Unity", kSkills},
        {"Equip", kEquipment}, {"Exercise", kRanks}, {"EquipStrong", kEquipment}, {"Aptitude", kAptitude},
    });
    // clang-format on
    for (int cell = 1; cell <= kBagCellsForSale; ++cell)
        world.table("config/OpenGradConf.xml").add({{"OpenNum", cell}, {"NeedYuanBao", 2 + cell / 5 * 2}});
    for (int shop = 1; shop <= 5; ++shop)
        world.table("config/MysticalShopConf.xml").add({{"Enter", shop}, {"YuanbaoUsed", 20}});
}

// Steps up at levels 4, 9 and 15. It also answers for level 0, which `newsAt` asks about when it
// handles level 1, and its results of 2 to 5 stay within the range of `numeral`.
int heroesAt(int level)
{
    return level >= 15 ? 5 : level >= 9 ? 4 : level >= 4 ? 3 : 2;
}

// The text for reaching a level, or "null" if the level brings nothing new.
std::string newsAt(int level)
{
    constexpr std::pair<int, std::string_view> kNews[] = {
        {opens::kAutoSkill, "[自动绝招]战斗中可以自动施展绝招"},
        {opens::kSweep, "[扫荡]已通关的关卡可以扫荡"},
        {opens::kHearts, "[无量山]可以寻访心法了"},
        {opens::kMethods, "[演武堂]可以研习阵法了"},
        {opens::kSpirits, "[镇魂台]可以凝聚元神了"},
        {opens::kPoems, "[吟诗亭]可以对诗了"},
        {opens::kRanks, "[修炼]侠客可以提升玄阶了"},
        {opens::kTower, "[试炼塔]可以登塔试炼了"},
    };
    // A larger team comes first: at level 9 it grows from 3 to 4, so the text is about four
    // heroes, and a feature listed for the same level would not be mentioned.
    if (heroesAt(level) > heroesAt(level - 1))
        return fmt::format("[上阵人数]可以派{}位侠客上阵了", numeral(heroesAt(level)));
    // `find` stops at the first match, so of two features with the same opening level only the one
    // listed earlier is announced.
    const auto news = std::ranges::find(kNews, level, &std::pair<int, std::string_view>::first);
    return std::string(news == std::end(kNews) ? "null" : news->second);
}

void writePlayerLevels(World& world)
{
    // One title for ten levels: levels 1 to 10 take the first and level 11 the second. The ten
    // titles last up to level 100, so `kTopLevel` must not go beyond that without more of them.
    constexpr std::array kTitles{"无名小卒", "江湖新秀", "一方少侠", "成名侠士", "威震一州",
                                 "名满天下", "一代宗师", "武林泰斗", "盖世豪侠", "武林神话"};
    // A row holds the prestige that leads up to its level from the one before.
    for (int level = 1; level <= kTopLevel; ++level)
        world.table("config/BanneretConfig.xml")
            .add({{"BanneretLevel", level},
                  {"BanneretName", kTitles[(level - 1) / 10]},
                  {"LevelPrestige", prestigeToPass(level - 1)},
                  {"Salary", 5 * copperAt(level)},
                  {"MaxHeroInMethod", heroesAt(level)},
                  {"Text", newsAt(level)}});
}

void writeVip(World& world)
{
    for (int level = 0; level <= kTopVip; ++level) {
        // These numbers go both into the description and into the columns, so the text promises
        // what the row grants. Level 4 gives 6 stamina purchases, 25 copper exchanges, 9 arena
        // fights and 1 + 4 / 2 = 3 resets.
        const int stamina = 2 + level, market = 5 + 5 * level, arena = 5 + level, resets = 1 + level / 2;
        const std::string privileges =
            fmt::format("每天可购买体力{}次\n每天可兑换铜币{}次\n每天可论剑{}次\n每天可重置精英关卡{}次", stamina,
                        market, arena, resets);
        // `LevelExp` grows with the cube of the level: 0 at level 0, 60 at level 1 and 60000 at
        // level 10. `SalaryCoe` runs from 10000 to 20000, so the top level has twice the value of
        // level 0.
        world.table("config/vip/VipConfig.xml")
            .add({{"VIP_Level", level},
                  {"LevelExp", 60 * level * level * level},
                  {"Description", privileges},
                  {"InnLightCount", 0},
                  {"YuanQiBuyLimit", 2 + level},
                  {"MaxBuyResCount", market},
                  {"MaxBuyThewCount", stamina},
                  {"ShopRefreshTime", 0},
                  {"SalaryCoe", 10000 + 1000 * level},
                  {"LunjianTimes", arena},
                  {"LuoshenTimes", 1 + level / 2},
                  {"JingyingTimes", resets},
                  {"ShilianTimes", 1 + level / 4}});
    }
    // The position in the list is the `PayItemID`, so a price put in the middle renumbers those
    // after it. A price of 30 gives 300 in `CashCount`, 300 as the first gift and 30 as the normal
    // one.
    for (int id = 0; const int price : {6, 30, 68, 128, 328, 648}) {
        const std::string icon = fmt::format("recharge_{}.png", ++id);
        // There may be more packs than grades, so the quality stops at `kGrades`.
        world.picture(fmt::format("{} 81x81 icon {} q{}", icon, id <= 3 ? "💰" : "💎", std::min(id, kGrades)));
        world.table("config/vip/YuanBaoShopConfig.xml")
            .add({{"PayItemID", id},
                  {"CashCount", 10 * price},
                  {"Icon", icon},
                  {"Price", price},
                  {"FirstGift", 10 * price},
                  {"NormalGift", price}});
    }
}

void writeCombat(World& world)
{
    // A hit, a crit, a dodge and a new round.
    for (int id = 0; const auto& [self, other] : {std::pair(6, 2), {9, 2}, {2, 4}, {8, 8}})
        world.table("config/AtkAngerConf.xml").add({{"ID", ++id}, {"Self", self}, {"Other", other}});
    // Covers every lead from `-kTopLevel` to `kTopLevel`, 0 included. Both columns reach their
    // bounds at a lead of 30: PVE at 130 and PVP, which counts half the lead, at 115. The halving
    // rounds towards zero, so a lead of 1 or -1 leaves PVP at 100.
    for (int lead = -kTopLevel; lead <= kTopLevel; ++lead)
        world.table("config/LevelPenaltyConf.xml")
            .add({{"LevelEx", lead},
                  {"PVE", std::clamp(100 + lead, 70, 130)},
                  {"PVP", std::clamp(100 + lead / 2, 85, 115)}});
}

void writeGuild(World& world)
{
    // From 20 members at level 1 to 65 at level 10, while `NeedExp` goes from 500 to 50000.
    for (int level = 1; level <= 10; ++level)
        world.table("config/party/PartyLevel.xml")
            .add({{"Level", level},
                  {"MaxMember", 15 + 5 * level},
                  {"NeedExp", 500 * level * level},
                  {"SignInValue", 10 + 2 * level}});
    for (int level = 0; const char* name : {"文火", "武火", "烈火", "真火", "三昧真火"}) {
        ++level;
        // `Row` is spelled out because a bare brace list cannot stand to the left of `+`.
        // `BurnerValue` is 0 for the first fire, then 100, 300, 600 and 1000. The two pills fill
        // the first two of the six `DrugId` and `DrugNum` pairs, and the other four hold 0.
        world.table("config/party/PartyBurner.xml")
            .add(Row{{"Level", level},
                     {"Name", name},
                     {"BurnerValue", 50 * level * (level - 1)},
                     {"PartyExp", 20 * level}} +
                 goodsCells("DrugId{}", "DrugNum{}", 6, {{expPill(level), 2}, {aptitudePill(level), 1}}));
    }
    world.table("config/party/PartyValueSet.xml")
        .add({{"SignInGetPartyValue", 20},
              {"BlasterGetPartyValue", 10},
              {"BlasterNeedTime", 600},
              {"AddFireGetPartyValue", 30},
              {"AddFireNeedYuanBao", 20},
              {"CreatePartyCopper", 50000},
              {"CreatePartyBanneret", opens::kGuild},
              {"BurnerOpenTime", "20:00"}});
}

void writeCourtesy(World& world)
{
    // One kind of bouquet; `cost` and `thanks` end up in the row as "kind:id:count" texts.
    struct Bouquet {
        std::string_view emoji;
        int flowers = 0;
        SGoods cost, thanks;
    };
    constexpr Bouquet kBouquets[] = {
        {"🌷", 1, copper(1000), SGoods::value(PureNumType::Stamina, 2)},
        {"🌹", 9, ingots(20), copper(5000)},
        {"💐", 99, ingots(150), SGoods::item(expPill(3), 1)},
    };
    // The position in the list gives both the ID and the name of the icon.
    for (int id = 0; const Bouquet& bouquet : kBouquets) {
        const std::string icon = fmt::format("bouquet_{}.png", ++id);
        world.picture(fmt::format("{} 110x110 emoji {} inset=6 shadow=3", icon, bouquet.emoji));
        world.table("config/FlowerConfig.xml")
            .add({{"ID", id},
                  {"Icon", icon},
                  {"FlowerNum", bouquet.flowers},
                  {"CostValue", rewardText({bouquet.cost})},
                  {"RewardValue", rewardText({bouquet.thanks})}});
    }
    world.table("config/SensitiveWords.xml")
        .add({Cell("ItemWords", "笨蛋,混蛋,蠢货,白痴")})
        .add({Cell("ItemWords", "外挂,代练,管理员")});
}

} // namespace

// Rows are appended, so a second call on the same `World` would double them.
void writeRules(World& world)
{
    writeLimits(world);
    writePlayerLevels(world);
    writeVip(world);
    writeCombat(world);
    writeGuild(world);
    writeCourtesy(world);
}

} // namespace wuxia::demo
