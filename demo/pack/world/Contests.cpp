#include "demo/pack/world/Moves.h"
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

constexpr int kBossLevels = 20;
constexpr int kBossModel = 51001;
constexpr int kBossSkill = 500101;
constexpr int kQuestions = 20;

void writeBoss(World& world)
{
    // Each boss row refers to this move through kBossSkill, so it is written once, ahead of the
    // loop.
    writeMove(world, {"天崩地裂", "quake", TargetRange::All}, {.id = kBossSkill, .career = kSabre, .quality = 5});
    for (int level = 1; level <= kBossLevels; ++level) {
        // The boss is built like a hero of quality 5, with growth for opens::kBoss + 4 levels at
        // boss level 1 and opens::kBoss + 80 at level 20. The leaning is applied to the sum of
        // base and growth.
        HeroAttributeData values = Leaning{.phyAttack = 250, .uniAttack = 200, .defence = 60}.appliedTo(
            plainBase(5) + plainGrowth(5) * (opens::kBoss + 4 * level));
        // Blood and dodge are set after the leaning, so they replace whatever it gave. Blood is
        // 500000 at level 1 and 10000000 at level 20.
        values.blood = 500000 * level;
        values.dodge = 0;
        // The move's level uses whole-number division: boss levels 1 to 3 have it at 1, level 4 at
        // 2 and level 20 at 6.
        world.table("config/boss/BossConf.xml")
            .add(Row{{"level", level},
                     {"Monster_Name", "混世魔王"},
                     {"Monster_Profess", static_cast<int>(kSabre)},
                     {"Monster_Uni", kBossSkill},
                     {"Monster_Uni_Level", 1 + level / 4},
                     {"Monster_Qua", 5},
                     {"Party", 0},
                     {"Monster_Type", 0},
                     {"Model", kBossModel},
                     {"UiModel", kBossModel},
                     {"Meta_ID", 0},
                     {"Method", 1},
                     {"Pos", 4},
                     {"Hurt_Value", 2000 * level},
                     {"Atk_Value", 1000 * level}} +
                 attributeCells(kBaseColumns, values));
    }
    // Both columns rise evenly: the first boost adds 1000 for 15, the tenth 10000 for 60.
    for (int boosts = 1; boosts <= 10; ++boosts)
        world.table("config/boss/InspireConf.xml")
            .add({{"Inspire_Num", boosts}, {"Hurt_Ext", 1000 * boosts}, {"YuanBao_Use", 10 + 5 * boosts}});
}

/// The melee lies between the two bosses, and no window crosses midnight.
void writeSchedule(World& world)
{
    world.table("config/boss/BossOpenConf.xml").add({{"Boss_ID", 1}, {"Boss_Start_Time", "13:00|20:00"}});
    world.table("config/qunying/PlayerFightConf.xml")
        .add({{"ID", 1},
              {"Regist_Time", "18:30"},
              {"Start_Time", "19:00"},
              {"End_Time", "19:20"},
              {"Pause_Time", 60},
              {"Replay_Time", 30}});

    // The position in this list becomes the ID, starting at 1, so a new activity belongs at the
    // end if the others are to keep their numbers.
    for (int id = 0; const char* activity : {"午间讨伐魔王", "晚间讨伐魔王", "参加群英会"}) {
        ++id;
        for (int level = 1; level <= kTopLevel; ++level) {
            Row row{{"ID", id},
                    {"Level", level},
                    {"Desc", fmt::format("请一位替身代你{}，奖励照领。", activity)},
                    {"UseYuanBao", 50},
                    {"CopperCoin", 10 * copperAt(level)},
                    {"Prestige", prestigeToPass(level) / 4},
                    {"MiJi", 5},
                    {"Linshi", 3}};
            // These columns get an explicit 0, so every row has a cell for them.
            for (const char* unused :
                 {"Humber", "Stone", "YuanBao", "Threw", "XinFaID", "XinFa_Level", "Xinfa_Num", "XinFa_Piece"})
                row.emplace_back(unused, 0);
            world.table("config/ReplaceBaby.xml").add(row + goodsCells("Good{}", "Good_Num{}", 6, {{expPill(2), 1}}));
        }
    }
}

void writePrizes(World& world)
{
    // Each band starts one past the end of the one before, which leaves no gap or overlap: 1, 2,
    // 3, 4-10, 11-50, 51-200, 201-1000, 1001-100000. The ends must therefore rise. The share falls
    // from 8 to 1 over the eight bands, so a ninth would get 0.
    for (int first = 1, share = 8; const int last : {1, 2, 3, 10, 50, 200, 1000, 100000}) {
        // Ids, types and amounts are matched by position: three currencies of type 1, then a pill
        // of type 2. The first band gets 200 ingots, 40000 copper, 800 hero coins and 8 pills.
        const std::vector<int> ids{static_cast<int>(PureNumType::Ingots), static_cast<int>(PureNumType::Copper),
                                   static_cast<int>(PureNumType::HeroCoins), expPill(2)};
        world.table("config/PVPRewardConfig.xml")
            .add(Row{{"min", first}, {"max", last}} + series("ItemType{}", 4, {1, 1, 1, 2}) +
                 series("ItemID{}", 4, ids) + series("ItemNum{}", 4, {25 * share, 5000 * share, 100 * share, share}));
        first = last + 1;
        --share;
    }
    for (int step = 1; step <= 10; ++step)
        world.table("config/PVPScoreConfig.xml")
            .add(Row{{"Score", 2 * step}, {"HeroCoin", 20 * step}, {"CopperCoin", 2000 * step}} +
                 goodsCells("GoodID{}", "GoodNum{}", 3, {{expPill(1), step}, {skillBook(1), step}}));
    // Whole-number division gives 300, 150, 100, 75 and so on down to 30 for rank 10. Ranks 1 to 3
    // get the aptitude pill of grade 3, the others that of grade 2, and jade falls from 10 to 1.
    for (int rank = 1; rank <= 10; ++rank)
        world.table("config/qunying/PlayerFightRewardConf.xml")
            .add(Row{{"Rank", rank},
                     {"Desc", fmt::format("群英会第{}名", numeral(rank))},
                     {"YuanBao", 300 / rank},
                     {"CopperCoin", 5000 * (11 - rank)}} +
                 goodsCells("Good{}", "Good{}_Num", 4, {{aptitudePill(rank <= 3 ? 3 : 2), 2}, {kJade, 11 - rank}}));
}

/// No second line holds a character twice, so each has one right order.
constexpr std::string_view kCouplets[] = {
    "竹影摇窗碧溪声入梦清",         "剑冷三更月灯明一叶舟",         "雪落千山静风来万木鸣",
    "酒醒人已远花落水空流",         "马踏边关雪旗翻大漠风",         "松间僧扫叶石上客听泉",
    "雁过寒江晚云归古寺深",         "桃开村口路柳系渡头船",         "十年磨剑霜侵鬓一夜听涛月满楼",
    "烟雨渡头人唤艇杏花村外客沽春", "大漠风高鹰背冷长河日落马蹄轻", "半卷残书消永夜一壶浊酒话平生",
    "山门不锁云来去石径无尘鹤往还", "少年仗剑辞乡去白首携琴踏月归",
};

void writePoems(World& world)
{
    // The Chinese characters in kCouplets take three bytes each in UTF-8. Punctuation or a Latin
    // letter in a couplet would shift every cut after it and split characters.
    constexpr std::size_t kBytesPerCharacter = 3;
    for (int id = 0; const std::string_view couplet : kCouplets) {
        std::vector<std::string_view> characters;
        for (std::size_t at = 0; at < couplet.size(); at += kBytesPerCharacter)
            characters.push_back(couplet.substr(at, kBytesPerCharacter));
        // A couplet has either 10 characters (two lines of five, type 0) or 14 (two lines of
        // seven, type 1). Fourteen is also the number of columns, so a longer one would not fit.
        world.table("config/PoemConf.xml")
            .add(Row{{"ID", ++id}, {"Type", characters.size() == 14 ? 1 : 0}} + series("Num{}", 14, characters));
    }
    // Counts from 0 to kQuestions inclusive, which makes 21 rows. The time drops from 40 to 20
    // while the price climbs from 5 to 105.
    for (int number = 0; number <= kQuestions; ++number) {
        world.table("config/PoemTimeConf.xml").add({{"Question", number}, {"Time", 40 - number}});
        world.table("config/PoemYuanBaoConf.xml").add({{"Num", number}, {"YuanBao", 5 + 5 * number}});
    }
    // The pavilion's ladder has ten rungs.
    constexpr int kPoemRungs = 10;
    // The scores are the sums 1, 3, 6, 10 up to 55, so each rung is one point further from the
    // last than the rung before it. The pill's grade rises at every second rung, from 1 to 5, and
    // ten rungs use up the five grades.
    for (int step = 1; step <= kPoemRungs; ++step)
        world.table("config/PoemRewardConf.xml")
            .add({{"Score", step * (step + 1) / 2},
                  {"Normal_Reward", fmt::format("{},{}|{},1", skillBook(1), step, expPill((step + 1) / 2))},
                  {"VIP_Reward", fmt::format("{},{}", kJade, step)}});
}

} // namespace

void writeContests(World& world)
{
    writeBoss(world);
    writeSchedule(world);
    writePrizes(world);
    writePoems(world);
}

} // namespace wuxia::demo
