/*
 * Writes the heroes with their moves, attributes and tokens, then the sects, the careers, the
 * inn's prices and the experience for each hero level. writeHeroes numbers the heroes by their
 * place in kHeroes, and writeHero passes that number to writeSkillChain, which writes the moves
 * and returns the ids for the hero's row. Sects and careers are numbered from 1 and found at id -
 * 1 in their arrays, so a hero's sect and career must have an entry there. writeSect finds its
 * members by going through kHeroes again, so a hero is entered in one place.
 */
#include "demo/pack/world/Moves.h"
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

using enum TargetRange;
using E = BufKind;

/// What the hero is good at; also the number of the picture that says so.
enum Role { kStriker = 1, kGuard = 2, kTrickster = 4, kHealer = 5 };

// One row here feeds several tables: the hero's own, his token among the goods, his two chains of
// moves and his place in the sect. The sect is a position in kSects counted from 1.
struct Hero {
    int id = 0; ///< Its second digit is the quality, and it names the model too.
    std::string_view name;
    Career career;
    int sect = 0;
    Role role;
    Move active;
    Move passive;
    std::string_view life;
    std::string_view saying;

    // Takes the ten-thousands digit: 140001 / 10000 is 14, and 14 % 10 gives 4. Ids of five
    // digits, such as 50002, count as quality 5.
    int quality() const { return id < 100000 ? 5 : id / 10000 % 10; }
};

// clang-format off
constexpr Hero kHeroes[] = {
    {110001, "石敢", kSabre, 1, kGuard, {"开山刀", "slash", FrontOne}, {"硬骨头", "shield", None, {E::PhyDF, 30, Self}},
     "本是黑风寨的小喽啰，因不肯劫掠乡邻被逐下山，如今替人看家护院。", "俺不识字，但认得好人。"},
    {120001, "燕小七", kSabre, 1, kStriker, {"燕返", "cross", BackOne}, {"掠水", "slash", RandomOne, {E::Dodge, 15, Self}},
     "镖局里最小的姑娘，刀比人还高，跑得比马还快。", "这趟镖，我押定了！"},
    {130001, "雷万山", kSabre, 1, kGuard, {"奔雷斩", "thunder", FrontRow, {}, 20}, {"虎啸", "rage", None, {E::PhyAttack, 15, All}},
     "威远镖局总镖头，嗓门如雷，三十年没丢过一趟镖。", "有我在，天塌不下来。"},
    {50002, "云隐真人", kSword, 2, kStriker, {"万剑归云", "sword_rain", All}, {"云深不知", "blessing", None, {E::Dodge, 12, All}},
     "听涛剑阁的开山祖师，据说早已不在人间，却总有人在云海里见到他。", "剑在不在手里，又有什么分别。"},
    {140001, "霍青锋", kSabre, 1, kGuard, {"破阵", "smash", Line, {E::PhyDF, 25}}, {"铁壁", "shield", None, {E::PhyDF, 25, FrontRow}},
     "戍边十年的将军，遭人构陷后解甲，只带走了一口刀。", "城可以丢，人不能退。"},
    {150001, "赤焰刀王", kSabre, 1, kStriker, {"焚天烈焰", "inferno", All, {E::Burn, 4}}, {"燎原", "fire", FrontRow, {E::Burn, 3}},
     "在大漠火山口练刀二十年，刀出鞘时，连风都是烫的。", "来，接我一刀再说话。"},
    {110002, "林小舟", kSword, 2, kStriker, {"顺水推舟", "pierce", FrontOne}, {"点水", "pierce", LeastBlood},
     "渡口船家的孩子，每天偷看剑阁弟子练剑，竟也学得有模有样。", "总有一天，我也能御剑过江。"},
    {130002, "苏晚晴", kSword, 2, kTrickster, {"落英缤纷", "petals", MiddleRow, {E::Hit, 15}}, {"雨霁", "heal", None, {E::Blood, 18, LowestBloodShare}},
     "江南书香门第的小姐，以剑代笔，招招都有出处。", "雨停了，该出剑了。"},
    {kFirstHero, "叶孤鸿", kSword, 2, kStriker, {"孤鸿掠影", "cross", FrontRow}, {"惊鸿一瞥", "pierce", LeastBlood, {E::Crit, 15, Self}},
     "剑阁大弟子。师门遭劫那夜他恰在山下，从此不肯原谅自己。", "这一次，我不会再来迟。"},
    {kSecondHero, "白无霜", kSword, 2, kStriker, {"霜天一线", "ice", Line, {}, 25}, {"寒梅映雪", "ice", BackRow, {E::UniDF, 20}},
     "雪山上长大的剑客，一夜白头，话少，剑快。", "别挡路。"},
    {120003, "清风", kQi, 3, kHealer, {"清心咒", "heal", None, {E::Blood, 28, LowestBloodShare}}, {"小周天", "palm", FrontOne},
     "青霞观的小道童，扫了八年地，扫出一身纯正内力。", "师父说，打架之前先吃饭。"},
    {130003, "药婆婆", kQi, 3, kHealer, {"妙手回春", "blessing", None, {E::Blood, 18, All}}, {"固本培元", "heal", None, {E::FullBlood, 15, FrontRow}},
     "背着葫芦走遍天下，救人从不收钱，骂人从不留情。", "张嘴，吃药！"},
    {140003, "柳如烟", kQi, 3, kTrickster, {"烟锁重楼", "curse", BackRow, {E::UniAttack, 25}}, {"迷迭香", "curse", None, {E::Hit, 15}, 35},
     "烟雨楼的主人，一柄团扇后面，藏着半个江湖的秘密。", "客官，想打听点什么？"},
    {150003, "玄机子", kQi, 3, kStriker, {"九天雷引", "storm", All, {}, 12}, {"运筹帷幄", "rage", None, {E::Anger, 10, Self}},
     "青霞观观主，上知天文，下知地理，唯独算不准自己的棋。", "此事，贫道早已料到。"},
    {110004, "阿牛", kStaff, 4, kGuard, {"扁担横扫", "smash", FrontRow}, {"牛脾气", "rage", None, {E::Tenacity, 20, Self}},
     "桃溪村的庄稼汉，一根扁担挑得动两头牛。", "打完这架，俺还得回去插秧。"},
    {120004, "慧石", kStaff, 4, kGuard, {"当头棒喝", "smash", FrontOne, {}, 40}, {"金钟罩", "shield", None, {E::UniDF, 35, Self}},
     "伏虎寺的小和尚，念经总打瞌睡，练棍从不偷懒。", "施主，得罪了。"},
    {140004, "醉丐", kStaff, 4, kTrickster, {"醉打山门", "smash", MostBlood, {E::PhyAttack, 25}}, {"再来一壶", "heal", None, {E::Blood, 22, Self}},
     "没人知道他的名字，只知道他越醉越能打。", "嗝……谁请我喝酒，我就帮谁。"},
    {150004, "了尘大师", kStaff, 4, kGuard, {"金刚伏魔", "quake", All, {E::Tenacity, 15}}, {"慈悲为怀", "blessing", None, {E::UniDF, 25, All}},
     "伏虎寺方丈，年轻时是名震一方的大盗，如今只盗人心中的恶念。", "放下屠刀，先喝杯茶。"},
    {120005, "唐小蝶", kDarts, 5, kTrickster, {"蝶恋花", "poison", RandomOne, {E::Poison, 5}}, {"穿花", "needles", BackOne},
     "百机门的小师妹，袖子里的机关比点心还多。", "猜猜我哪只手里有镖？"},
    {130005, "夜枭", kDarts, 5, kStriker, {"无声夺命", "needles", LowestBloodShare}, {"鹰眼", "rage", None, {E::Hit, 20, All}},
     "只在夜里出手的刺客，收了钱却常常放走目标。", "……你没见过我。"},
    {140005, "花千影", kDarts, 5, kTrickster, {"漫天花雨", "petals", All, {E::Poison, 3}}, {"乱红", "needles", MiddleRow, {E::Dodge, 15}},
     "红衣如火，千面千影，见过她真容的人都说不清她的模样。", "好看的花，都带刺。"},
    {150005, "千手先生", kDarts, 5, kStriker, {"一针定乾坤", "needles", BornDoor, {E::Crit, 20}, 30}, {"机关算尽", "rage", None, {E::UniAttack, 20, All}},
     "百机门门主，看似文弱书生，一抬手便是三百六十枚银针。", "失礼，针已经到了。"},
};

// The position in kSects plus one is the sect's id, which heroes refer to and which names its
// picture. Moving a row would give its heroes to another sect.
struct Sect {
    std::string_view name;
    std::string_view scene;
    std::string_view motto;
};

constexpr Sect kSects[] = {
    {"威远镖局", "desert", "一诺千金，万里不辞"},
    {"听涛剑阁", "river", "听涛十年，出剑一瞬"},
    {"青霞观", "mountain", "餐霞饮露，以气御形"},
    {"伏虎寺", "temple", "棍扫不平，心存慈悲"},
    {"百机门", "bamboo", "机巧百出，例不虚发"},
};

struct CareerInfo {
    std::string_view name;
    std::string_view icon;
    Leaning leaning;
};

// In the order of the Career values, because attributesOf and writeCareer look a career up at its
// number less one. The weapons in kGear keep the same order.
constexpr CareerInfo kCareers[] = {
    {"刀", "dao", {110, 105, 80, 105}},
    {"剑", "jian", {95, 112, 100, 95}},
    {"气", "qi", {90, 85, 125, 95}},
    {"棍", "gun", {125, 92, 80, 120}},
    {"暗", "an", {85, 112, 100, 85}},
};

// writeHero reads this with at(), which throws std::out_of_range for a role without an entry, so a
// new Role needs its advice here.
const std::map<Role, std::string_view> kAdvice{
    {kStriker, "擅长强攻，宜居中后排。"},
    {kGuard, "皮糙肉厚，宜站前排。"},
    {kTrickster, "扰敌破阵，宜居中排。"},
    {kHealer, "救死扶伤，宜居后排。"},
};

// One set of columns for each quality, lowest first, looked up at quality - 1. There must be as
// many sets as kGrades, and each keeps the order blood, physical attack, physical defence, then
// the other attack and defence.
constexpr AttributeColumns kGrowthColumns[] = {
    {"Adv_Blood", "Adv_PhyAttack", "Adv_PhyDF", "Adv_UniAttack", "Adv_UniDF"},
    {"GreenAdvBlood", "GreenAdvPhy", "GreenAdvPhyDF", "GreenAdvUni", "GreenAdvUniDF"},
    {"BlueAdvBlood", "BlueAdvPhy", "BlueAdvPhyDF", "BlueAdvUni", "BlueAdvUniDF"},
    {"PurpleAdvBlood", "PurpleAdvPhy", "PurpleAdvPhyDF", "PurpleAdvUni", "PurpleAdvUniDF"},
    {"GoldenAdvBlood", "GoldenAdvPhy", "GoldenAdvPhyDF", "GoldenAdvUni", "GoldenAdvUniDF"},
};
// clang-format on

/// The game stages the first hero's duel with his own shadow only if both wear this model.
constexpr int kFirstHeroModel = 50047;

/// Writes both tiers, and gives their ids.
std::string writeSkillChain(World& world, const Hero& hero, int number, bool passive)
{
    // Every hero has a hundred ids to himself, so chains cannot collide. Hero number 3 gets 400311
    // and 400312 for the active move, 400321 and 400322 for the passive one.
    const int first = 400000 + 100 * number + (passive ? 21 : 11);
    // Both tiers come from the same Move and differ in the tier and id handed to writeMove.
    for (const int tier : {1, 2})
        writeMove(world, passive ? hero.passive : hero.active,
                  {first + tier - 1, hero.career, hero.quality(), tier, passive});
    return fmt::format("{},{}", first, first + 1);
}

Row attributesOf(const Hero& hero)
{
    const Leaning& leaning = kCareers[hero.career - 1].leaning;
    // The base values follow the hero's own quality, but growth is written for every quality,
    // since tokens can raise a hero to a higher one. The career's leaning is applied to both.
    Row row = attributeCells(kBaseColumns, leaning.appliedTo(plainBase(hero.quality())));
    for (int quality = 1; quality <= kGrades; ++quality)
        row = row + attributeCells(kGrowthColumns[quality - 1], leaning.appliedTo(plainGrowth(quality)));
    return row;
}

void writeHero(World& world, const Hero& hero, int number)
{
    const int quality = hero.quality();
    // The table has five columns for these copies, so five is the most that a row can list.
    const std::vector<int> sources = eliteCopiesThatDrop(hero.id);
    // Building this row also writes the hero's moves, through the two calls to writeSkillChain.
    // Cells in a braced list are evaluated from left to right, so the active chain is written
    // before the passive one.
    world.table("config/HeroConfig.xml")
        .add(Row{
                 {"Hero_ID", hero.id},
                 {"ModelId", hero.id == kFirstHero ? kFirstHeroModel : hero.id},
                 {"Hero_Name", hero.name},
                 {"Hero_SkillID", writeSkillChain(world, hero, number, false)},
                 {"Special_Uni_ID", writeSkillChain(world, hero, number, true)},
                 {"Price", 2000 * quality},
                 {"Hero_Dir", static_cast<int>(hero.role)},
                 {"Aptitude", quality},
                 {"Hero_Qua", quality},
                 {"Party", hero.sect},
                 {"Hero_Type", static_cast<int>(hero.career)},
                 {"Nurturance", hero.id < 100000 ? 0 : 1},
                 {"PieceId", piecesOf(hero.id)},
                 {"InviteNum", 10 * quality},
                 {"GreenNum", 10},
                 {"BlueNum", 20},
                 {"PurpleNum", 40},
                 {"GoldenNum", 80},
                 {"Char_Intro", kAdvice.at(hero.role)},
                 {"Desc", hero.life},
                 {"Attack_Area", hero.career == kDarts ? 2 : 1},
                 {"P_auto_skill", 0},
                 {"IsShow", 1},
             } +
             series("PieceGate{}", 5, sources) + attributesOf(hero));

    // The number of tokens in the text is worked out apart from InviteNum in the hero's row. Both
    // are 10 * quality, so 30 for a hero of quality 3, and must be changed together.
    const std::string description = fmt::format("集齐{}枚可招募{}，也可用来提升其品质。", 10 * quality, hero.name);
    // The icon is the bare hero id without a file ending, unlike that of other goods. The added
    // Row repeats columns that goodsRow sets by the square of the quality; here they rise evenly
    // with it, and the currency code is 2 even at low quality.
    world.table("config/GoodConfig.xml")
        .add(goodsRow(piecesOf(hero.id), fmt::format("{}信物", hero.name), std::to_string(hero.id),
                      GoodsType::HeroFragment, quality, description) +
             Row{{"MT", 2}, {"MC", 6 * quality}, {"HN", 40 * quality}, {"DN", 30 * quality}, {"FN", 30 * quality}});
}

void writeSect(World& world, int id)
{
    // The three lists grow together, so the same slot holds the id, name and saying of one hero.
    // Heroes appear in the order of kHeroes, and a sect has room for ten; the largest now have
    // five.
    std::vector<std::string> ids, names, sayings;
    for (const Hero& hero : kHeroes) {
        if (hero.sect != id)
            continue;
        ids.push_back(std::to_string(hero.id));
        names.emplace_back(hero.name);
        sayings.emplace_back(hero.saying);
    }
    const Sect& sect = kSects[id - 1];
    world.table("config/PartyConfig.xml")
        .add(Row{{"Party_ID", id},
                 {"Pic", fmt::format("party_{}.png", id)},
                 {"Scene", fmt::format("{}.jpg", sect.scene)},
                 {"Name", sect.name},
                 {"Desc", sect.motto}} +
             series<std::string>("HeroId{}", 10, ids, "null") + series("HeroName{}", 10, names) +
             series("Dialog{}", 10, sayings));
}

void writeCareer(World& world, int id)
{
    const CareerInfo& career = kCareers[id - 1];
    // Four careers each have one raised anger value: qi 2 for Nor_Anger, sword 3 for Crit_Anger,
    // staff 2 for Atkd_Anger and darts 3 for Dodge_Anger. The sabre keeps the plain 0, 1, 0, 1.
    world.table("config/ProfessInfoConfig.xml")
        .add({{"ID", id},
              {"Profess_Name", career.name},
              {"Icon", fmt::format("ico_zhiye_{}.png", career.icon)},
              {"WeaponFindRoadID", 1},
              {"DefEquipFindRoadID", 2},
              {"Nor_Anger", id == kQi ? 2 : 0},
              {"Crit_Anger", id == kSword ? 3 : 1},
              {"Atkd_Anger", id == kStaff ? 2 : 0},
              {"Dodge_Anger", id == kDarts ? 3 : 1}});

    // Each career has the better of the next.
    Row factors;
    // The columns stand in the order of the careers, and target counts them from 1. kDarts is the
    // last career, so the remainder closes the circle: career 1 gets 1.2 in the second column,
    // career 5 in the first, and every other factor is 1.0.
    for (int target = 1; const char* column : {"Knife", "Sword", "Gas", "Stick", "Hidden"})
        factors.emplace_back(column, target++ == id % kDarts + 1 ? 1.2 : 1.0);
    factors.emplace_back("Profess_ID", id);
    world.table("config/ProfessConfig.xml").add(factors);
}

void writeInn(World& world)
{
    // In both places ten visits at once cost as much as nine single ones: 45000 against 5000, and
    // 1800 against 200. The totals are written out, so a new single price needs a new total.
    world.table("config/HeroGetConfig.xml")
        .add({{"Pos", 1},
              {"FreeTimes", 5},
              {"RefreshCost", 5000},
              {"TenRefreshCost", 45000},
              {"Notice1", "客官里边请，南来北往的好汉我都认得。"},
              {"Notice2", "几个铜钱，包您打听到消息。"}})
        .add({{"Pos", 2},
              {"FreeTimes", 1},
              {"RefreshCost", 200},
              {"TenRefreshCost", 1800},
              {"Notice1", "楼上雅间里，坐的可都是成名的高手。"},
              {"Notice2", "想见真人，总得有点诚意。"}});
}

} // namespace

void writeHeroes(World& world)
{
    // The number comes from the position in kHeroes, starting at 1, and decides the ids of the
    // moves. A hero inserted in the middle shifts the move ids of all those after him, while one
    // added at the end leaves them alone.
    for (int number = 0; const Hero& hero : kHeroes)
        writeHero(world, hero, ++number);
    for (int id = 1; id <= std::ssize(kSects); ++id)
        writeSect(world, id);
    for (int id = 1; id <= std::ssize(kCareers); ++id)
        writeCareer(world, id);
    // One row for each level up to kTopLevel, with the top level included.
    for (int level = 1; level <= kTopLevel; ++level)
        world.table("config/HeroExpConfig.xml")
            .add({{"Hero_Level", level}, {"Hero_Exp", heroExpToPass(level)}, {"DropCopper", copperAt(level)}});
    writeInn(world);
}

} // namespace wuxia::demo
