/*
 * Writes the tables by which heroes grow stronger: ranks, aptitude, battle formations, spirits and
 * hearts. Most follow one pattern: a small set of attributes is multiplied by the level or
 * quality, and `attributeCells` spreads the result over the columns of the table at hand. What
 * differs between formations, spirits and hearts stands in constant lists, and the position in a
 * list becomes the id or type. Entries should therefore be added at the end, since moving one
 * changes its number and, for formations and spirits, the level at which it appears.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// `aptitudePill` is asked for grades 1 to 5 up to this level; a higher top would ask for a sixth.
constexpr int kTopAptitude = 15;
constexpr int kTopMethodLevel = 20;
constexpr int kTopSpiritLevel = 120;
constexpr int kTopHeartLevel = 10;

void writeRanks(World& world)
{
    // A rank's name is its tier and its grade: the rank-up tip reads "玄阶 - 九品" from "玄阶九".
    constexpr std::array kRanks{"未入品", "玄阶九", "玄阶八", "玄阶七", "玄阶六", "玄阶五",
                                "玄阶四", "玄阶三", "玄阶二", "玄阶一", "玄阶极"};
    for (int rank = 0; rank < std::ssize(kRanks); ++rank) {
        // The quality rises with every second rank and stops at `kGrades`. The file name must
        // match `Word_Icon` in the row below.
        world.picture(fmt::format("icon_xuanRank/rank_name_{}.png 64x24 rank-name {} q{}", rank, kRanks[rank],
                                  std::min(1 + rank / 2, kGrades)));
        // Rank 0 is the state before any promotion, with no bonus and no level to reach. Rank 1
        // opens at `opens::kRanks` and each further one 8 levels later. Rank 3 gives 150 * 3 + 30
        // * 9 = 720 blood and needs 45 scrolls and 27 stones.
        world.table("config/XuanRankConfig.xml")
            .add({{"XuanRank_Level", rank},
                  {"Name", kRanks[rank]},
                  {"IN_Attack", 6 * rank},
                  {"Out_Attack", 8 * rank},
                  {"Blood", 150 * rank + 30 * rank * rank},
                  {"Meta_Num", 10 + 5 * rank},
                  {"Scroll_Num", 5 * rank * rank},
                  {"Stone_Num", 3 * rank * rank},
                  {"Build_Level", rank == 0 ? 0 : opens::kRanks + 8 * (rank - 1)},
                  {"Icon", fmt::format("rank_{}.png", rank)},
                  {"Word_Icon", fmt::format("rank_name_{}.png", rank)},
                  {"DropCopper", 1000 * rank}});
    }
}

void writeAptitudes(World& world)
{
    constexpr AttributeColumns kColumns{"Blood", "PhyAttack", "PhyDF", "UniAttack", "UniDF",
                                        "Hit",   "Dodge",     "Crit",  "Tenacity"};
    // Given by position, so the numbers must follow the field order of `HeroAttributeData`.
    constexpr HeroAttributeData kStep{40, 6, 2, 6, 2, 20, 20, 20, 20};
    for (int level = 1; level <= kTopAptitude; ++level) {
        // The factor is a whole number, rounded down: 4 / 8 = 0 at level 1, so that level adds
        // nothing, then 10 / 8 = 1 at level 2 and 270 / 8 = 33 at level 15, which makes 1320
        // blood.
        world.table("config/AptitudeConfig.xml")
            .add(Row{Cell("AptitudeLevel", level)} + attributeCells(kColumns, kStep * (level * (level + 3) / 8)));
        // Level 1 needs no experience, level 2 needs 200 and level 15 needs 21000. The pill
        // changes every three levels: grade 1 for levels 1 to 3, grade 5 for 13 to 15.
        world.table("config/AptitudeExpConfig.xml")
            .add({{"AptitudeLevel", level},
                  {"ExpNeed", 100 * (level - 1) * level},
                  {"AptitudePill", aptitudePill((level + 2) / 3)}});
    }
}

struct Method {
    std::string_view name;
    /// Positions 1 to 9, front row first: '.' closed, 'o' open, '*' the life door, or the digit of a bonus type.
    std::string_view layout;
    std::string_view front, middle, back; ///< The attribute types that its levels add to each row.
    std::string_view description;
};

constexpr Method kMethods[] = {
    {"无名阵", "ooooooooo", "9", "9", "9", "随意站位，不拘一格。"},
    {"锋矢阵", ".2.1*.11.", "3,9", "1,2", "1,2", "形如箭矢，长于进攻。"},
    {"玄龟阵", "222.*..1.", "3,4,9", "3,4", "2", "前排如甲，固若金汤。"},
    {"雁行阵", "4.4.*.3.3", "7,9", "1,7", "5,6", "两翼舒展，进退自如。"},
    {"长蛇阵", ".2.313.*.", "3,9", "1,6", "2,5", "首尾相顾，击中则两端皆至。"},
    {"偃月阵", "2.21.1.*.", "4,9", "1,2", "2,8", "弯如新月，诱敌深入。"},
    {"北斗阵", "42..3*.1.", "7,9", "5,6", "1,2", "斗转星移，变化莫测。"},
    {"天罡阵", ".2.1*1.3.", "3,4,9", "1,2,9", "2,6", "正气凛然，攻守兼备。"},
};

// Turns the nine characters into columns. ".2.1*.11." gives the open positions "2,4,5,7,8", the
// life door 5 and the types 0,2,0,1,0,0,1,1,0. Places marked 'o' or '*' are open but have type 0
// and no bonus.
Row layoutCells(std::string_view layout)
{
    std::vector<int> open, types, values;
    for (const char place : layout) {
        const int type = place >= '1' && place <= '4' ? place - '0' : 0;
        types.push_back(type);
        // Types 1 and 2 add 1000, types 3 and 4 only 500.
        values.push_back(type == 0 ? 0 : type <= 2 ? 1000 : 500);
        // The type has just been added, so the size of the list is the position counted from 1.
        if (place != '.')
            open.push_back(static_cast<int>(types.size()));
    }
    // Without a '*', `find` returns `npos`, and adding 1 wraps it round to 0, which is how the
    // plain formation gets no life door.
    return Row{{"Life_Pos", layout.find('*') + 1}, {"Mothod_Pos", fmt::format("{}", fmt::join(open, ","))}} +
           series("Pos{}_Type", 9, types) + series("Pos{}_Add_Prob", 9, values);
}

void writeMethod(World& world, int id, const Method& method)
{
    // The first formation is the plain one: it is there from level 0, has a single level and adds
    // no attributes.
    const bool isPlain = id == 1;
    const int topLevel = isPlain ? 1 : kTopMethodLevel;
    const std::string icon = fmt::format("method_{}.png", id);
    // The second formation appears at `opens::kMethods` and each later one 6 levels after the one
    // before.
    world.table("config/MethodConfig.xml")
        .add(Row{{"Method_ID", id},
                 {"Name", method.name},
                 {"Icon", icon},
                 {"Desc", method.description},
                 {"Back", icon},
                 {"Max_Level", topLevel},
                 {"Appear_Level", isPlain ? 0 : opens::kMethods + 6 * (id - 2)},
                 {"Method_Type", 1 + id % 4},
                 {"Front_Type", method.front},
                 {"Middle_Type", method.middle},
                 {"Back_Type", method.back}} +
             layoutCells(method.layout));

    // Multiplied by the level. For the plain formation the factor is 0, which still writes the
    // columns, filled with zeros. Copper and time grow with the square of the level: at level 20
    // they are 200000 and 12000.
    constexpr HeroAttributeData kStep{50, 8, 4, 8, 4, 30, 30, 30, 30};
    for (int level = 1; level <= topLevel; ++level)
        world.table("config/MethodProConfig.xml")
            .add(Row{{"Method_ID", id},
                     {"Level", level},
                     {"FirstAtkVal", 10 * level + id},
                     {"Add_BaseAnger", 20 + level / 2},
                     {"CopperCoin", 500 * level * level},
                     {"Time", 30 * level * level}} +
                 attributeCells(kAddColumns, kStep * (isPlain ? 0 : level)));
}

// `gift` is the wording for the description, while `techniques` goes into `MetaType` as it stands.
struct Spirit {
    std::string_view name;
    std::string_view gift;
    std::string_view techniques;
    HeroAttributeData unit; ///< What one adds at level 1.
};

constexpr Spirit kSpirits[] = {
    {"白虎元神", "攻击", "1,2", {.phyAttack = 2, .uniAttack = 2}},
    {"玄武元神", "防御", "3,4", {.phyDF = 1, .uniDF = 1}},
    {"青龙元神", "闪避与韧性", "7,8", {.dodge = 4, .tenacity = 4}},
    {"朱雀元神", "命中与暴击", "5,6", {.hit = 4, .crit = 4}},
    {"麒麟元神", "气血", "0", {.blood = 12}},
};

void writeSpirit(World& world, int id, const Spirit& spirit)
{
    // The first spirit opens at `opens::kSpirits` and each next one 5 levels later, so the fifth
    // comes 20 levels after the first.
    world.table("config/Meta.xml")
        .add({{"Meta_ID", id},
              {"Name", spirit.name},
              {"Limit_Level", opens::kSpirits + 5 * (id - 1)},
              {"InitNum", 50},
              {"MetaType", spirit.techniques}});
    // The bonus is the unit times the level: the first spirit adds 2 to both attacks at level 1
    // and 20 at level 10.
    for (int level = 1; level <= kTopSpiritLevel; ++level)
        world.table("config/MetaPro.xml")
            .add(Row{{"Meta_ID", id},
                     {"Level", level},
                     {"Name", spirit.name},
                     {"Desc", fmt::format("附于侠客之身，提升{}。", spirit.gift)},
                     {"Produce_CopperCoin", 10 + level},
                     {"Produce_Time", 6},
                     {"Upgrade_CopperCoin", 5 * copperAt(level)}} +
                 attributeCells(kAddColumns, spirit.unit * level));
    // Goes up to the top player level, not the top spirit level; the limit is 110 at level 1 and
    // grows by 10 a level.
    for (int level = 1; level <= kTopLevel; ++level)
        world.table("config/MetaMaxNum.xml")
            .add({{"Meta_ID", id}, {"MetaBuildLevel", level}, {"MaxNum", 100 + 10 * level}});
}

struct HeartKind {
    std::string_view name;
    HeroAttributeData unit; ///< What a level adds for each step of quality.
    // The rates are multiplied by the quality too. Kinds that have them leave `unit` empty, and
    // `writeHearts` tells the rare kinds by that.
    int bloodRate = 0;
    int attackRate = 0;
};

constexpr HeartKind kHeartKinds[] = {
    {"长春", {.blood = 50}},    {"裂石", {.phyAttack = 8}}, {"铁衣", {.phyDF = 4}},  {"纯阳", {.uniAttack = 8}},
    {"守一", {.uniDF = 4}},     {"洞明", {.hit = 40}},      {"踏雪", {.dodge = 30}}, {"惊雷", {.crit = 40}},
    {"磐石", {.tenacity = 40}}, {"不老", {}, 40},           {"无极", {}, 0, 30},
};

// Writes the same amounts as starting values and as growth: the first kind at quality 3 has 150 in
// both `Blood` and `AdvBlood`. One attack rate serves both kinds of attack.
Row heartRow(int id, std::string_view name, int type, int quality, const HeartKind& kind)
{
    constexpr AttributeColumns kValues{"Blood", "PhyAttack", "PhyDefense", "UniAttack", "UniDefense",
                                       "Hit",   "Dodge",     "Crit",       "Tenacity"};
    constexpr AttributeColumns kGrowth{"AdvBlood", "AdvPhyAttack", "AdvPhyDefense", "AdvUniAttack", "AdvUniDefense",
                                       "AdvHit",   "AdvDodge",     "AdvCrit",       "AdvTenacity"};
    const int blood = kind.bloodRate * quality, attack = kind.attackRate * quality;
    return Row{{"XinfaID", id},           {"XinfaName", name},      {"XinfaType", type},    {"XinfaQua", quality},
               {"BloodRate", blood},      {"PhyAtkRate", attack},   {"UniAtkRate", attack}, {"AdvBloodRate", blood},
               {"AdvPhyAtkRate", attack}, {"AdvUniAtkRate", attack}} +
           attributeCells(kValues, kind.unit * quality) + attributeCells(kGrowth, kind.unit * quality);
}

void writeHearts(World& world)
{
    // The reference is kept while other tables are made below, which a `std::map` allows.
    Table& hearts = world.table("config/xinfa/XinfaConfig.xml");
    // Two special items of type 0 and quality 1; the empty kind fills their attributes and rates
    // with zeros.
    hearts.add(heartRow(101, "残破心法", 0, 1, {})).add(heartRow(102, "心法碎片", 0, 1, {}));

    // One suffix for each quality from 2 to 5, so `kGrades` must not pass 5 without another.
    constexpr std::array kSuffixes{"诀", "功", "真经", "神功"};
    for (int quality = 2; quality <= kGrades; ++quality) {
        for (int type = 0; const HeartKind& kind : kHeartKinds) {
            // The type is counted before rare kinds are skipped, so a kind has the same type at
            // every quality.
            const int id = heart(quality, ++type);
            const bool isRare = kind.unit == HeroAttributeData{};
            // Rare kinds start at quality 4.
            if (isRare && quality < 4)
                continue;
            hearts.add(heartRow(id, fmt::format("{}{}", kind.name, kSuffixes[quality - 2]), type, quality, kind));
            // Only hearts of the top quality are sold for pieces, the rare ones at twice the
            // count.
            if (quality == kGrades)
                world.table("config/xinfa/XinfaShop.xml").add({{"XinfaID", id}, {"NeedPieceCount", isRare ? 60 : 30}});
        }
    }
    // The shift comes after the products, so each step of quality doubles both amounts. At quality
    // 3, level 4 needs 15 * 9 * 4 = 540 and is worth 15 * 4 * 4 = 240. Level 1 needs nothing.
    for (int quality = 1; quality <= kGrades; ++quality)
        for (int level = 1; level <= kTopHeartLevel; ++level)
            world.table("config/xinfa/XinfaExp.xml")
                .add({{"XinfaQua", quality},
                      {"XinfaLevel", level},
                      {"LevelUpExp", 15 * (level - 1) * (level - 1) << (quality - 1)},
                      {"ValueExp", 15 * level << (quality - 1)}});
}

void writeHeartHunt(World& world)
{
    // One at first, one more at every tenth level, and 8 from level 70 on.
    for (int level = 1; level <= kTopLevel; ++level)
        world.table("config/xinfa/XinfaOpenCount.xml")
            .add({{"HeroLevel", level}, {"OpenCount", std::min(1 + level / 10, 8)}});
    // The places cost 1000, 3000, 6000, 10000 and 15000 copper, and each is open to all player
    // levels.
    for (int place = 0; const char* name : {"松风亭", "洗心泉", "藏云洞", "摘星崖", "通天峰"}) {
        ++place;
        world.table("config/xinfa/XinfaPlaceOpen.xml")
            .add({{"BanneretMin", 1},
                  {"BanneretMax", kTopLevel},
                  {"XinfaPlace", place},
                  {"PlaceName", name},
                  {"NeedCopper", 500 * place * (place + 1)}});
    }
}

} // namespace

void writeTraining(World& world)
{
    writeRanks(world);
    writeAptitudes(world);
    // Ids start at 1, and `writeMethod` counts on the plain formation being the first.
    for (int id = 0; const Method& method : kMethods)
        writeMethod(world, ++id, method);
    for (int id = 0; const Spirit& spirit : kSpirits)
        writeSpirit(world, ++id, spirit);
    writeHearts(world);
    writeHeartHunt(world);
}

} // namespace wuxia::demo
