/*
 * Builds the rows of the campaign, the tower and the tasks, mostly derived from kPlaces and a
 * running copy number. writeCampaign makes one Bestiary and hands it to every gate and tower
 * floor, which enlist monsters into waves and put the cells of those waves into their own rows. A
 * copy number counts from 1 and picks a place, a chapter and a site; the elite copy shares all
 * three under the id from eliteOf. Ids tie the tables together, so gates, copies and tasks have to
 * form them in the same way.
 */
#include "config/CampaignTables.h"
#include "demo/pack/world/Monsters.h"
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

constexpr int kEliteGates = 3;
// The task for the first gate. The task for copy n has this id plus n, and the training tasks
// start 1000 higher.
constexpr int kFirstTask = 20000;

// The dwellers fill the waves, and the first of them also leads the gates halfway through. The
// master leads the last gate, and the task for the copy names him.
struct Place {
    std::string_view name;
    std::string_view scene;
    std::array<Breed, 2> dwellers;
    Breed master;
    int hero = 0; ///< Whose pieces its elite copy drops.
};

// The order is the campaign: copy n is row n - 1. Moving a row changes its chapter, its levels,
// its site on the map and the task that asks for it.
constexpr std::array<Place, kCopies> kPlaces{{
    {"桃溪村", "village", {kBandit, kThug}, kThug, 110001},
    {"青竹林", "bamboo", {kWolf, kThief}, kThief, 110002},
    {"问心崖", "mountain", {kBandit, kSwordsman}, kSwordsman, kFirstHero},
    {"黑风寨", "night", {kBandit, kThug}, kBanditChief, 110004},
    {"烟雨渡", "river", {kThief, kSwordsman}, kSwordsman, 120001},
    {"落枫谷", "maple", {kWolf, kBear}, kTiger, 120003},
    {"荒祠", "temple", {kSorcerer, kThug}, kSorcerer, 120004},
    {"千蛛洞", "cave", {kPoisoner, kAssassin}, kSpiderLady, 120005},
    {"黄沙驿", "desert", {kBandit, kRebel}, kRebel, 130001},
    {"狼烟台", "desert", {kWolf, kRebel}, kAssassin, 130002},
    {"叛军大营", "night", {kRebel, kThief}, kSorcerer, 130003},
    {"铁门关", "mountain", {kRebel, kSwordsman}, kIronGeneral, 130005},
    {"风雪岭", "snow", {kWolf, kBear}, kBear, 140001},
    {"铜人巷", "temple", {kBronzeMan, kSorcerer}, kBronzeMan, 140003},
    {"寒潭", "snow", {kAssassin, kPoisoner}, kTiger, 140004},
    {"剑冢", "maple", {kSwordsman, kAssassin}, kBloodSword, 140005},
    {"忘川渡", "river", {kAssassin, kPoisoner}, kSpiderLady, kSecondHero},
    {"鬼哭林", "night", {kSorcerer, kTiger}, kBanditChief, 150001},
    {"九幽窟", "cave", {kBronzeMan, kAssassin}, kIronGeneral, 150004},
    {"幽冥殿", "temple", {kSorcerer, kSwordsman}, kCultLord, 150003},
}};

constexpr std::array<std::string_view, kChapters> kChapterNames{"初出茅庐", "烟雨江南", "大漠孤烟", "雪岭剑影",
                                                                "决战幽冥"};

/// Where the copies of a chapter stand on its map, from the top-left corner.
constexpr std::array<Point, kCopiesPerChapter> kSites{{{230, 400}, {420, 240}, {620, 400}, {810, 230}}};

int chapterOf(int copy)
{
    // With four copies to a chapter, copies 1 to 4 give 1 and copy 5 gives 2.
    return (copy - 1) / kCopiesPerChapter + 1;
}

std::string gateName(int copy, int number, int gateCount)
{
    constexpr std::array kStages{"初探", "遇伏", "追踪", "深入"};
    const Place& place = kPlaces[copy - 1];
    // The last gate is sorted out first, so the four stages are enough for the other gates of a
    // copy with five. Gate 2 of copy 1 is "桃溪村遇伏", and gate 5 is "决战桃溪村".
    return number == gateCount ? fmt::format("决战{}", place.name)
                               : fmt::format("{}{}", place.name, kStages[number - 1]);
}

/// The very first gate is won by one hero, the next few by two.
std::vector<Wave> wavesOf(Bestiary& bestiary, int copy, int number, bool elite)
{
    const Place& place = kPlaces[copy - 1];
    const bool isLast = number == (elite ? kEliteGates : kGatesPerCopy);
    // Elite gates carry on from the last normal gate of the same copy: the first is 6 levels above
    // it, the third 8.
    const int level = elite ? gateLevel(copy, kGatesPerCopy) + 5 + number : gateLevel(copy, number);
    // Starts at 2 and grows by one every six levels, from level 4 on. The limit of 5 is reached at
    // level 16.
    const int minions = std::min(2 + (level + 2) / 6, 5);
    // One wave for the first two normal gates of copy 1, three for the last gate of any later
    // copy, and two for the rest.
    std::vector<Wave> waves(copy == 1 && !elite && number < 3 ? 1 : isLast && copy > 1 ? 3 : 2);
    for (int index = 0; Wave & wave : waves) {
        // Only the final wave can have a leader, and it has one at the last gate and at even
        // gates.
        const bool hasLeader = &wave == &waves.back() && (isLast || number % 2 == 0);
        wave.method = hasLeader ? chapterOf(copy) : 1;
        // A leader takes the place of one minion, so the wave keeps its size. Adding the index of
        // the wave lets the other dweller begin in every second wave.
        for (int i = hasLeader ? 1 : 0; i < minions; ++i)
            bestiary.enlist(wave, place.dwellers[(i + index) % 2], level, elite ? Might::EliteMinion : Might::Minion);
        if (hasLeader)
            bestiary.enlist(wave, isLast ? place.master : place.dwellers[0], level,
                            elite ? Might::EliteLeader : Might::Leader);
        ++index;
    }
    return waves;
}

/// What a gate can drop, each with its chance in ten-thousandths. A copy's five gates hold all kinds of gear between
/// them.
std::vector<RewardItem> dropsOf(int copy, int number, bool elite)
{
    const int chapter = chapterOf(copy);
    // The highest grade is kGrades - 1, so later chapters may share a tier.
    const int tier = std::min(chapter, kGrades - 1);
    // The middle number here is a chance, not an amount. The first drop uses the same hero field
    // that eliteCopiesThatDrop searches, so the two agree.
    if (elite)
        return {{piecesOf(kPlaces[copy - 1].hero), 5000},
                {skillBook((chapter + 1) / 2), 4000},
                {aptitudePill(chapter), 2000}};
    // In odd copies the gate number is the kind itself. In even copies three kinds from kArmour on
    // take turns, so gates 4 and 5 repeat those of gates 1 and 2.
    const int kind = copy % 2 == 1 ? number : kArmour + (number - 1) % 3;
    const std::array materials{kIron, kSilk, chapter < 3 ? kJade : kFeather, expPill((chapter + 1) / 2)};
    // The first two copies of a chapter drop finished gear and the other two drop scrolls. The
    // material also goes by the position in the chapter, so all four are found once in each.
    const int gear = (copy - 1) % kCopiesPerChapter < 2 ? equipment(tier, kind) : scroll(tier, kind);
    return {{gear, 3000}, {materials[(copy - 1) % kCopiesPerChapter], 6000}};
}

Row rewardsAt(int level)
{
    // Two wins at a level bring about what heroExpToPass and prestigeToPass give for it.
    return {{"E", heroExpToPass(level) / 2}, {"CC", copperAt(level)}, {"AP", prestigeToPass(level) / 2}};
}

void writeGate(World& world, Bestiary& bestiary, int copy, int number, bool elite)
{
    std::vector<Wave> waves = wavesOf(bestiary, copy, number, elite);
    // Copied before the resize, which pads the list with empty waves. After it, back() could be
    // one of those, with no monsters to show and no power.
    const Wave last = waves.back();
    waves.resize(3);
    std::vector<std::string> drops;
    for (const RewardItem& drop : dropsOf(copy, number, elite))
        drops.push_back(fmt::format("{},{}", drop.id, drop.count));

    // The row has cells for three waves, whatever the gate really uses. The icon is the leader of
    // the last wave, or one of its monsters if it has none. DP is filled for the fifth gate only,
    // which an elite copy with its three gates does not reach.
    world.table("config/GateConfig.xml")
        .add(Row{{"ID", gateId(elite ? eliteOf(copy) : copy, number)},
                 {"GN", gateName(copy, number, elite ? kEliteGates : kGatesPerCopy)},
                 {"GI", last.leader != 0 ? last.leader : last.monsters[1]},
                 {"CT", elite ? 10 : 5},
                 {"DIP", 0},
                 {"POW", last.power},
                 {"S", fmt::format("{}.jpg", kPlaces[copy - 1].scene)},
                 {"P", 140 * (number - 1)},
                 {"DI", fmt::format("{}", fmt::join(drops, ";"))},
                 {"DP", number == kGatesPerCopy ? fmt::format("{},1000", kBun) : ""}} +
             rewardsAt(gateLevel(copy, number) + (elite ? 8 : 0)) + waves[0].cells(1) + waves[1].cells(2) +
             waves[2].cells(3));
}

void writeCopy(World& world, Bestiary& bestiary, int copy, bool elite)
{
    const int id = elite ? eliteOf(copy) : copy;
    std::vector<int> gates, before;
    for (int number = 1; number <= (elite ? kEliteGates : kGatesPerCopy); ++number) {
        writeGate(world, bestiary, copy, number, elite);
        gates.push_back(gateId(id, number));
    }
    // The copy before it of the same kind comes first, which relies on elite ids being
    // consecutive. An elite copy also asks for its normal one: normal copy 3 needs 2, while elite
    // copy 3 needs elite copy 2 and normal copy 3. Only normal copy 1 needs nothing.
    if (copy > 1)
        before.push_back(id - 1);
    if (elite)
        before.push_back(copy);

    const Place& place = kPlaces[copy - 1];
    const Point site = kSites[(copy - 1) % kCopiesPerChapter];
    const std::string centre = fmt::format("{},{}", site.x, site.y);
    // For an elite copy this equals the level of its first gate in wavesOf, which adds 5 and the
    // gate number.
    const int level = elite ? gateLevel(copy, kGatesPerCopy) + 6 : gateLevel(copy, 1);
    // The copy opens three levels below the one it shows, but never below 1. The drops listed are
    // those of its first gate, a sample of what the others give.
    world.table("config/CopyConfig.xml")
        .add(Row{{"CopyID", id},
                 {"CopyName", place.name},
                 {"CopyType", elite ? kEliteCopy : kNormalCopy},
                 {"PreCopy", fmt::format("{}", fmt::join(before, ";"))},
                 {"CopyLevel", std::max(level - 3, 1)},
                 {"ShowLevel", level},
                 {"LocatedMap", chapterOf(copy) - 1},
                 {"CopyIcon", fmt::format("chapter_{}.png", chapterOf(copy))},
                 {"FirstPassReward", 0},
                 {"UnopenPicPos", centre},
                 {"BuildCenterPos", centre},
                 {"TextPos", fmt::format("{},{}", site.x, site.y + 60)},
                 {"BuildRadius", 75},
                 {"TaskFlag", 0}} +
             series("Gate{}", 6, gates) + goodsCells("DropItem{}", "DropItemProb{}", 3, dropsOf(copy, 1, elite)) +
             goodsCells("Item{}", "ItemProb{}", 3, {}));
}

void writeChapter(World& world, int chapter)
{
    const std::string picture = fmt::format("chapter_{}.png", chapter);
    // The file name has to match the one that writeCopy puts into CopyIcon.
    world.picture(fmt::format("icon_copy/{} 146x36 chapter-name {}", picture, kChapterNames[chapter - 1]));
    // Finish_Copy is the number of the last copy in the chapter, so 8 for chapter 2. Map_ID counts
    // from 0, like LocatedMap in writeCopy. The last chapter gives the master invitation in place
    // of the hero one.
    world.table("config/TwelfthConf.xml")
        .add(Row{{"ID", chapter},
                 {"Icon", picture},
                 {"CopyIcon", picture},
                 {"Name", kChapterNames[chapter - 1]},
                 {"Finish_Copy", chapter * kCopiesPerChapter},
                 {"Map_ID", chapter - 1},
                 {"YuanBao", 100 * chapter},
                 {"Copper_Coin", 10000 * chapter}} +
             series("Good{}", 4,
                    {chapter < kChapters ? kHeroInvitation : kMasterInvitation, equipment(chapter, kAmulet),
                     equipment(chapter, kHorse), expPill(chapter)}));
}

/// "三十六" for 36.
std::string floorNumeral(int floor)
{
    // Built for 1 to 99. From 10 to 19 there is no digit before the ten, so 10 is "十" and 12 is
    // "十二", while 20 is "二十". A floor of 0 would give an empty text.
    std::string words;
    if (floor >= 20)
        words += numeral(floor / 10);
    if (floor >= 10)
        words += "十";
    if (floor % 10 != 0)
        words += numeral(floor % 10);
    return words;
}

void writeTowerFloor(World& world, Bestiary& bestiary, int floor)
{
    std::vector<int> fights;
    for (int number = 1; number <= kFightsPerFloor; ++number) {
        // Steps of 7 and 3 mix the places, so neighbouring floors differ. With twenty places, the
        // first fight of floor 1 takes row 10 and that of floor 2 row 17. The remainder is already
        // an index, so no 1 is subtracted.
        const Place& place = kPlaces[(floor * 7 + number * 3) % kCopies];
        // The last fight belongs to one of five bosses in turn, and floor 6 begins again with the
        // bandit chief. This counts on the five standing side by side in Breed, from kBanditChief
        // on.
        const Breed master = number == kFightsPerFloor ? Breed(kBanditChief + (floor - 1) % 5) : place.dwellers[0];
        // Each fight is one level above the one before, but each floor starts only two above the
        // last, so the levels of neighbouring floors can overlap. Floor 1 starts at kTower - 3.
        const int level = opens::kTower - 4 + (floor - 1) * 2 + number;
        Wave wave{.method = 1 + floor % 6};
        for (int i = 0; i < 4; ++i)
            bestiary.enlist(wave, place.dwellers[i % 2], level, Might::EliteMinion);
        bestiary.enlist(wave, master, level, Might::EliteLeader);

        // Kept in the order of the fights, since the row of the floor below lists them by
        // position.
        fights.push_back(towerFightId(floor, number));
        world.table("config/TowerCopyConfig.xml")
            .add(Row{{"ID", fights.back()},
                     {"GN", Bestiary::nameOf(master)},
                     {"P", 150 * floor},
                     {"DC", 10 + 5 * floor}} +
                 rewardsAt(level / 2) + wave.cells(1));
    }
    world.table("config/TowerConfig.xml")
        .add(Row{{"cengshu", floor}, {"cengshumingcheng", fmt::format("第{}重天", floorNumeral(floor))}} +
             series("GateID{}", 5, fights, 0));
}

Row taskRow(int id, std::string_view name, std::string_view description, const std::vector<SGoods>& rewards)
{
    // The cells that all tasks share. Callers add their own after these, and some name a key
    // again, such as Is_First for the start of a chain.
    return {{"TaskID", id},
            {"Task_Type", 1},
            {"Task_Name", name},
            {"Icon", "task_campaign.png"},
            {"Task_Desc", description},
            {"Is_First", 0},
            {"Is_Notice", 0},
            {"Banner_Limit", 1},
            {"Reward", rewardText(rewards)}};
}

/// One chain of tasks follows the campaign, from its first gate through the end of each copy.
void writeCampaignTasks(World& world)
{
    world.picture("task_campaign.png 72x72 icon 📜 red");
    Table& tasks = world.table("config/TaskConfig.xml");
    // The entry to the chain: it asks for the first gate of copy 1 only, and opens that copy.
    tasks.add(taskRow(kFirstTask, "路见不平", "赶走闯进桃溪村的山贼。",
                      {copper(2000), ingots(50), SGoods::item(giftBag(1), 1)}) +
              Row{{"Is_First", 1},
                  {"Next_TaskID", kFirstTask + 1},
                  {"Copy_ID", 1},
                  {"Gate_ID", gateId(1, 1)},
                  {"OpenCopy", 1}});
    for (int copy = 1; copy <= kCopies; ++copy) {
        const Place& place = kPlaces[copy - 1];
        const bool isLast = copy == kCopies;
        // Each task asks for the last gate of its copy, then leads to the next task and opens the
        // next copy. Task 20001 thus opens copy 2. The last one has no successor and opens
        // nothing, which is written as an empty text and a 0.
        tasks.add(
            taskRow(kFirstTask + copy, fmt::format("平定{}", place.name),
                    fmt::format("击败盘踞在{}的{}。", place.name, Bestiary::nameOf(place.master)),
                    {copper(5 * copperAt(gateLevel(copy, 1))), ingots(20), SGoods::item(piecesOf(place.hero), 10)}) +
            Row{{"Next_TaskID", isLast ? "" : std::to_string(kFirstTask + copy + 1)},
                {"Copy_ID", copy},
                {"Gate_ID", gateId(copy, kGatesPerCopy)},
                {"OpenCopy", isLast ? 0 : copy + 1}});
    }
}

/// Short chains that ask for growth of one kind each.
void writeTrainingTasks(World& world)
{
    struct Chain {
        std::string_view name;
        int condition = 0;
        int level = 0;
        std::array<int, 3> goals;
    };
    constexpr Chain kChains[] = {
        {"呼朋引伴", 14, 4, {3, 4, 5}},
        {"勤学苦练", 10, 5, {10, 20, 40}},
        {"千锤百炼", 8, opens::kEquipment + 1, {5, 15, 30}},
        {"心领神会", 12, opens::kHearts, {2, 4, 6}},
        {"排兵布阵", 13, opens::kMethods, {2, 5, 10}},
        {"凝神聚气", 3, opens::kSpirits, {2, 5, 10}},
    };
    world.picture("task_training.png 72x72 icon 🥋 blue");
    // The chains begin at 21000, clear of the campaign tasks, and lie ten apart, so one chain can
    // hold at most ten steps before its ids meet those of the next.
    for (int id = kFirstTask + 1000; const Chain& chain : kChains) {
        for (int step = 1; const int goal : chain.goals) {
            const bool isLast = step == std::ssize(chain.goals);
            // Step 2 of the first chain becomes task 21002 with the condition "14:4", and leads to
            // 21003. The rewards grow with the step: 3000, 6000 and 9000 copper.
            world.table("config/TaskConfig.xml")
                .add(taskRow(id + step, fmt::format("{}·{}", chain.name, numeral(step)), "功夫不负有心人。",
                             {copper(3000 * step), SGoods::item(expPill(step), 2)}) +
                     Row{{"Task_Type", 2},
                         {"Icon", "task_training.png"},
                         {"Is_First", step == 1 ? 1 : 0},
                         {"Banner_Limit", chain.level},
                         {"Next_TaskID", isLast ? "" : std::to_string(id + step + 1)},
                         {"Des", fmt::format("{}:{}", chain.condition, goal)}});
            ++step;
        }
        id += 10;
    }
}

} // namespace

std::vector<int> eliteCopiesThatDrop(int hero)
{
    // Gives the ids of elite copies, not their copy numbers, in the order of the campaign. A hero
    // that no place names yields an empty list.
    std::vector<int> copies;
    for (int copy = 1; copy <= kCopies; ++copy)
        if (kPlaces[copy - 1].hero == hero)
            copies.push_back(eliteOf(copy));
    return copies;
}

void writeCampaign(World& world)
{
    // Shared by both kinds of copy and by the tower, so that all their monsters come from one
    // place.
    Bestiary bestiary(world);
    for (const bool elite : {false, true})
        for (int copy = 1; copy <= kCopies; ++copy)
            writeCopy(world, bestiary, copy, elite);
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        writeChapter(world, chapter);
    for (int floor = 1; floor <= kTowerFloors; ++floor)
        writeTowerFloor(world, bestiary, floor);
    writeCampaignTasks(world);
    writeTrainingTasks(world);
}

} // namespace wuxia::demo
