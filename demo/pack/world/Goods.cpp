/*
 * Writes the goods that a player collects, from equipment and its recipes to pills, gift bags and
 * invitations, with the tables for wearing, combining and strengthening equipment. writeGoods goes
 * through the grades, writing each kind of gear and then the goods that come in grades, and ends
 * with the single goods and the strengthening levels. Rows for GoodConfig start from goodsRow, and
 * callers add further cells to it. Ids are worked out from tier, kind or grade wherever they are
 * needed, so a recipe and the piece it makes agree without a shared list.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// These codes serve both the store cells and the currency that goodsRow picks by quality.
constexpr int kForCopper = 1, kForIngots = 2;

// The names run from the lowest tier to the highest, so tier t is at index t - 1 and the name at
// index t belongs to the next tier.
struct Gear {
    std::string_view icon;
    std::array<std::string_view, kGrades> names;
    HeroAttributeData unit; ///< What a strengthen level adds to a piece of the first tier.
};

constexpr HeroAttributeData kWeapon{.phyAttack = 4, .uniAttack = 2};

// A row's position plus one is its kind, which goes into the equipment ids. For weapons the kind
// is also written as the career, so the first five rows must stay in the order of the careers.
constexpr Gear kGear[] = {
    {"dao", {"朴刀", "雁翎刀", "断浪刀", "啸月宝刀", "赤霄龙牙"}, kWeapon},
    {"jian", {"铁剑", "青锋剑", "秋水剑", "流云宝剑", "太虚神锋"}, kWeapon},
    {"quan", {"布护手", "铜护手", "缠丝手", "紫霞手甲", "混元天罡手"}, {.phyAttack = 2, .uniAttack = 5}},
    {"gun", {"白蜡棍", "齐眉棍", "镔铁棍", "盘龙棍", "定岳神杖"}, kWeapon},
    {"anqi", {"飞蝗石", "柳叶镖", "透骨钉", "追魂针", "千机星雨"}, kWeapon},
    {"armor", {"粗布衣", "牛皮甲", "锁子甲", "乌金软甲", "天蚕宝衣"}, {.phyDF = 2, .uniDF = 2}},
    {"amulet", {"桃木符", "平安扣", "暖玉佩", "辟邪珠", "九转护心镜"}, {.blood = 15, .uniDF = 1}},
    {"horse", {"小毛驴", "黄骠马", "青骢马", "踏雪乌骓", "追风神驹"}, {.blood = 25}},
};

// Looked up by tier - 1, so it needs an entry for every grade: tier 3 can be worn from level 20.
constexpr std::array kWearLevels{1, 8, 20, 35, 50};

std::string graded(std::string_view icon, int grade)
{
    return fmt::format("{}_{}.png", icon, grade);
}

// Gives the store cells alone, to be added to a goodsRow. Gear, aptitude pills, gift bags and the
// feather are written without them.
Row inStore(int currency, int price, int count, int order)
{
    return {{"BT", currency}, {"BC", price}, {"BN", count}, {"S", order}};
}

// Writes the scroll that turns a piece of this tier into the next one, and the recipe behind it.
// The tier must be below kGrades, since gear.names[tier] is the next tier's name and would lie
// past the end of the array for the top one.
void writeRecipe(World& world, int tier, int kind)
{
    const Gear& gear = kGear[kind - 1];
    const std::string description =
        fmt::format("记载着把{}改铸为#f39800{}#ffffff的方法。", gear.names[tier - 1], gear.names[tier]);
    world.table("config/GoodConfig.xml")
        .add(goodsRow(scroll(tier, kind), fmt::format("{}图谱", gear.names[tier]), graded("scroll", tier + 1),
                      GoodsType::Scroll, tier + 1, description));

    // Copies are numbered on through the chapters, and each tier uses the chapter of the same
    // number. Tier 1 starts from 0 and so names copies 4, 1, 1, 2 and 3.
    const int chapterStart = (tier - 1) * kCopiesPerChapter;
    // A recipe asks for the lower piece and three materials. Tier 2 takes 8 iron, 4 silk and 2
    // jade; from tier 3 on the feather replaces the jade, so tier 3 takes 18 iron, 9 silk and 3
    // feathers.
    world.table("config/EquipCombineConfig.xml")
        .add(Row{{"Good_ID", scroll(tier, kind)}, {"Des_Good_ID", equipment(tier + 1, kind)}} +
             goodsCells("Good_ID{}", "Good_Num{}", 4,
                        {{equipment(tier, kind), 1},
                         {kIron, 2 * tier * tier},
                         {kSilk, tier * tier},
                         {tier < 3 ? kJade : kFeather, tier}}) +
             series("Gold{}", 4, {0, 2, 3, 5}) +
             series("Copy_ID{}", 5,
                    {chapterStart + 4, chapterStart + 1, chapterStart + 1, chapterStart + 2, chapterStart + 3}));
}

void writeEquipment(World& world, int tier, int kind)
{
    // The three sets name their columns in the same order of attributes, which lets attributeCells
    // write base, rate and growth alike. A name out of order would put a value under the wrong
    // attribute.
    constexpr AttributeColumns kBase{"Base_Blood", "Base_PhyAttack", "Base_PhyDF", "Base_UniAttack", "Base_UniDF"};
    constexpr AttributeColumns kRates{"Blood_Rate", "PhyAttack_Rate", "PhyDF_Rate", "UniAttack_Rate", "UniDF_Rate"};
    constexpr AttributeColumns kGrowth{"Adv_Blood", "Adv_PhyAttack", "Adv_PhyDF", "Adv_UniAttack", "Adv_UniDF"};
    constexpr std::array kPraise{"江湖上随处可见，胜在趁手。", "出自老师傅之手，结实耐用。", "百里挑一的上品。",
                                 "名家心血，有价无市。", "只在传说中出现过的至宝。"};

    const Gear& gear = kGear[kind - 1];
    // Kinds below kArmour are weapons: they share position 1 and are bound to a career. The others
    // get career 0 and positions of their own, counted from 2 at kArmour.
    const bool isWeapon = kind < kArmour;
    const int id = equipment(tier, kind);
    // Stays 0 up to tier 3, then becomes 300 at tier 4 and 600 at tier 5. It goes to both attacks
    // of a weapon, or to the blood of any other piece.
    const int rate = std::max(tier - 3, 0) * 300;
    world.table("config/GoodConfig.xml")
        .add(
            goodsRow(id, gear.names[tier - 1], graded(gear.icon, tier), GoodsType::Equipment, tier, kPraise[tier - 1]));
    // The unit is multiplied by 3 * tier * (tier + 1) for the base and by the tier for growth. A
    // sabre with a unit of 4 physical attack has a base of 24 at tier 1 and 360 at tier 5, and
    // gains 4 or 20 a level.
    world.table("config/EquipConfig.xml")
        .add(Row{{"Equip_ID", id},
                 {"Pos", isWeapon ? 1 : kind - kArmour + 2},
                 {"Level", kWearLevels[tier - 1]},
                 {"Profess", isWeapon ? kind : 0},
                 {"Base_Strong_Price", 20 + 20 * tier},
                 {"Strong_suc_scale", 10000}} +
             attributeCells(kBase, gear.unit * (3 * tier * (tier + 1))) + attributeCells(kGrowth, gear.unit * tier) +
             attributeCells(kRates, isWeapon ? HeroAttributeData{.phyAttack = rate, .uniAttack = rate}
                                             : HeroAttributeData{.blood = rate}));
    // The top tier has nothing to be turned into, and writeRecipe could not name its result.
    if (tier < kGrades)
        writeRecipe(world, tier, kind);
}

void writeGradedGoods(World& world, int grade)
{
    constexpr std::array kBooks{"入门拳谱", "武学札记", "名家手稿", "不传之秘", "无字天书"};
    constexpr std::array kPills{"小还丹", "养气丹", "大还丹", "九转丹", "造化丹"};
    constexpr std::array kStones{"洗髓石", "易骨石", "通脉石", "脱胎石", "登仙石"};
    const int index = grade - 1;
    // Experience grows with the cube: 200, 1600, 5400, 12800, 25000. As the pill's price is exp /
    // 40, which divides evenly, an ingot buys 40 points at every grade. The same variables fill
    // the description and the cell, which keeps the two in step.
    const int exp = 200 * grade * grade * grade, aptitude = 50 * grade * grade;
    world.table("config/GoodConfig.xml")
        .add(goodsRow(skillBook(grade), kBooks[index], graded("book", grade), GoodsType::Material, grade,
                      "参悟之后，可以提升侠客的绝招。") +
             inStore(kForIngots, 20 * grade * grade, 5, 30 + grade))
        .add(goodsRow(expPill(grade), kPills[index], graded("pill", grade), GoodsType::ExpPill, grade,
                      fmt::format("侠客服下后增加#3ad657{}#ffffff点经验。", exp)) +
             inStore(kForIngots, exp / 40, 1, 10 + grade) + Row{Cell("E", exp)})
        .add(goodsRow(aptitudePill(grade), kStones[index], graded("gem", grade), GoodsType::AptitudePill, grade,
                      fmt::format("培养侠客时增加#3ad657{}#ffffff点资质经验。", aptitude)) +
             Row{Cell("AA", aptitude)});

    // Bags open at levels 1, 10, 20, 30 and 40. The first grade is a case of its own because 10 *
    // index would give it level 0.
    const int level = grade == 1 ? 1 : 10 * index;
    // The added cells repeat two columns that goodsRow has already filled, so they must come after
    // it and count only if the later cell wins.
    world.table("config/GoodConfig.xml")
        .add(goodsRow(giftBag(grade), fmt::format("{}级行囊", level), graded("bag", grade), GoodsType::GiftBag, grade,
                      fmt::format("{}级可以打开，装着行走江湖的盘缠。", level)) +
             Row{{"P", 0}, {"Tip", "行囊里的东西已放入背包"}});
    // Each bag names the one of the next grade, and 0 ends the chain at the top grade.
    world.table("config/GiftBagConfig.xml")
        .add(Row{{"Good_ID", giftBag(grade)},
                 {"Cond_banneret", level},
                 {"Copper_Coin", 10 * copperAt(level)},
                 {"Next_Good_ID", grade < kGrades ? giftBag(grade + 1) : 0}} +
             goodsCells("Good_ID{}", "Good_Num{}", 6,
                        {{expPill(grade), 3}, {skillBook(1), 2 * grade}, {kJade, 2 * grade}, {kBun, 1}}));
}

// The last argument of inStore is a place in the store, and no two goods share one: the bun has 1,
// pills 11 to 15, materials 21 to 24, books 31 to 35, and the rest 41, 42 and 51. The invitations
// list heroes by id with numbers that add up to 100, so those ids must exist in kHeroes.
void writeSundries(World& world)
{
    world.table("config/GoodConfig.xml")
        .add(goodsRow(kIron, "精铁", "iron.png", GoodsType::Material, 1, "千锤百炼的铁锭，合成装备少不了它。") +
             inStore(kForCopper, 3000, 5, 21))
        .add(goodsRow(kSilk, "蚕丝", "silk.png", GoodsType::Material, 2, "柔韧的丝线，合成装备的材料。") +
             inStore(kForCopper, 5000, 5, 22))
        .add(goodsRow(kJade, "青玉", "jade.png", GoodsType::Material, 2, "温润养气，合成装备、修习绝招都用得上。") +
             inStore(kForIngots, 25, 5, 23))
        .add(goodsRow(kPearl, "夜明珠", "pearl.png", GoodsType::Material, 4, "暗室生辉，可助侠客领悟更高一层的绝招。") +
             inStore(kForIngots, 60, 1, 24))
        .add(goodsRow(kFeather, "金翎", "feather.png", GoodsType::Material, 3, "大漠金雕的翎羽，合成上品装备的材料。"))
        .add(goodsRow(kCauldron, "聚气香炉", "incense.png", GoodsType::ExpCauldron, 4,
                      "点燃之后，上阵的侠客都能增长经验。") +
             inStore(kForIngots, 60, 1, 42) + Row{{"E", 2000}, {"Tip", "上阵侠客的经验增加了"}})
        .add(goodsRow(kConversionCharm, "易兵符", "token.png", GoodsType::Conversion, 3,
                      "把一件兵器换成同等级的另一种兵器。") +
             inStore(kForIngots, 50, 1, 41))
        .add(
            goodsRow(kBun, "肉包子", "bun.png", GoodsType::ExpPill, 2, "刚出笼的包子，可恢复#3ad65720#ffffff点体力。") +
            inStore(kForIngots, 15, 1, 1) + Row{Cell("Tip", "体力恢复了")})
        .add(goodsRow(kHeroInvitation, "英雄帖", "letter.png", GoodsType::HeroCard, 3, "请来一位蓝色品质的侠客。") +
             inStore(kForIngots, 300, 1, 51) + Row{Cell("AH", "130001:25;130002:25;130003:25;130005:25")})
        .add(goodsRow(kMasterInvitation, "宗师帖", "ticket.png", GoodsType::HeroCard, 5, "请来一位金色品质的侠客。") +
             Row{Cell("AH", "150001:25;150003:25;150004:25;150005:25")})
        .add(goodsRow(kGiftHeroInvitation, "清风帖", "letter.png", GoodsType::HeroCard, 5, "请来侠客清风。") +
             Row{Cell("AH", fmt::format("{}:100", kGiftHero))});
}

} // namespace

Row goodsRow(int id, std::string_view name, std::string_view icon, GoodsType type, int quality,
             std::string_view description)
{
    // Amounts follow the square of the quality. Up to quality 2 the copper code goes with 500 *
    // worth, which is 2000 at quality 2; from quality 3 the ingot code goes with 4 * worth, which
    // is 36 at quality 3.
    const int worth = quality * quality;
    return {{"ID", id},
            {"N", name},
            {"D", description},
            {"I", icon},
            {"T", static_cast<int>(type)},
            {"P", 50 * worth},
            {"Tip", "null"},
            {"Q", quality},
            {"MT", quality <= 2 ? kForCopper : kForIngots},
            {"MC", quality <= 2 ? 500 * worth : 4 * worth},
            {"HN", 20 * worth},
            {"DN", 15 * worth},
            {"FN", 15 * worth}};
}

void writeGoods(World& world)
{
    for (int grade = 1; grade <= kGrades; ++grade) {
        // Kinds count from 1 because writeEquipment looks them up at kind - 1.
        for (int kind = 1; kind <= std::ssize(kGear); ++kind)
            writeEquipment(world, grade, kind);
        writeGradedGoods(world, grade);
    }
    writeSundries(world);

    // The first ten levels never fail. Equipment goes to level 120, whose coefficient of exactly 1 marks the top
    // for the equipment window, so no level below it has that coefficient.
    constexpr int kTopEquipmentLevel = 120;
    // The coefficient is at least 2 below the top: levels 1 and 2 both give 2, level 10 gives 20
    // and level 119 gives 1535. The chance is 10000 up to level 10, then loses 60 a level, down to
    // 3400 at level 120.
    for (int level = 1; level <= kTopEquipmentLevel; ++level)
        world.table("config/EquipStrongConfig.xml")
            .add({{"LV", level},
                  {"Money_Coefficient", level == kTopEquipmentLevel ? 1 : std::max(level + level * level / 10, 2)},
                  {"Suc_Scale", 10000 - 60 * std::max(level - 10, 0)}});
}

} // namespace wuxia::demo
