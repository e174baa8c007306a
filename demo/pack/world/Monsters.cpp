/*
 * Turns a breed, a level and a might into a monster of a wave, and writes the table rows it needs.
 * The breed picks a fixed entry with name, career, move and lines, while level and might settle
 * the attributes. Enlisting updates the wave each time, but a row is written once per id, so one
 * Bestiary has to serve all waves that share a world. The finished wave then yields its own
 * columns for the gate's row.
 */
#include "demo/pack/world/Monsters.h"

#include "demo/pack/world/Moves.h"
#include "demo/pack/world/Numbers.h"

namespace wuxia::demo {
namespace {

using enum TargetRange;

// An entry's position in kBreeds becomes part of its monster and skill ids, so inserting or
// reordering entries renumbers those that follow.
struct BreedInfo {
    Breed breed;
    std::string_view name;
    Career career;
    Move move;
    std::array<std::string_view, 3> lines; ///< At the start, at half blood and near the end.
};

// clang-format off
constexpr BreedInfo kBreeds[] = {
    {kBandit, "山贼", kSabre, {"乱刀", "slash", FrontOne}, {"此山是我开，留下买路财！", "点子扎手，并肩子上！", "好汉饶命……"}},
    {kThug, "山贼打手", kStaff, {"闷棍", "smash", FrontOne, {}, 15}, {"哪来的小子，找打！", "哎哟，还真有两下子。", "别、别打脸！"}},
    {kThief, "飞贼", kDarts, {"冷镖", "needles", BackOne}, {"追得上我再说吧。", "怎么甩不掉！", "东西还你就是了！"}},
    {kSwordsman, "恶剑客", kSword, {"连环刺", "pierce", Line}, {"我的剑，很久没见血了。", "这是什么剑法？", "我不服……"}},
    {kSorcerer, "妖道", kQi, {"鬼火", "fire", FrontRow, {BufKind::Burn, 2}}, {"天灵灵，地灵灵！", "我的符怎么不灵了？", "贫道先走一步……"}},
    {kRebel, "叛军", kStaff, {"突刺", "pierce", FrontOne}, {"军营重地，擅闯者死！", "稳住阵脚！", "快去禀报将军！"}},
    {kAssassin, "黑衣刺客", kSword, {"背刺", "cross", LeastBlood}, {"有人买你的命。", "这单生意亏了。", "教主不会放过你……"}},
    {kPoisoner, "毒女", kDarts, {"蚀骨散", "poison", RandomOne, {BufKind::Poison, 3}}, {"闻闻看，香不香？", "你怎么还不倒下？", "解药给你，放我走。"}},
    {kWolf, "灰狼", kSabre, {"撕咬", "slash", LowestBloodShare}, {"嗷呜——", "呜……", "呜呜……"}},
    {kTiger, "猛虎", kSabre, {"虎扑", "cross", FrontRow}, {"吼——！", "吼！", "呜……"}},
    {kBear, "黑熊", kStaff, {"熊掌", "smash", FrontOne, {}, 25}, {"嗷——！", "呼哧，呼哧……", "呜……"}},
    {kBronzeMan, "铜人", kStaff, {"铜臂", "palm", FrontRow}, {"闯阵者，止步。", "咔……咔咔……", "试炼……通过……"}},
    {kBanditChief, "黑风寨主", kSabre, {"黑风斩", "slash", FrontRow}, {"敢上黑风寨，胆子不小！", "小的们，都给我上！", "剑谱不在我手里啊……"}},
    {kSpiderLady, "毒蛛夫人", kDarts, {"天罗毒网", "poison", All, {BufKind::Poison, 2}}, {"进了我的网，就别想出去。", "竟敢弄破我的网！", "将军会替我报仇的……"}},
    {kIronGeneral, "铁面将军", kStaff, {"横扫千军", "quake", FrontRow, {}, 20}, {"本将在此，谁敢过关！", "好，痛快！再来！", "这副面具，戴得太久了……"}},
    {kBloodSword, "血衣剑魔", kSword, {"血雨腥风", "sword_rain", All}, {"师弟，别来无恙。", "师父竟把这一招传给了你！", "原来错的人，是我……"}},
    {kCultLord, "幽冥教主", kQi, {"幽冥鬼啸", "storm", All, {BufKind::PhyAttack, 15}}, {"剑谱已成，天下再无敌手。", "不可能，这不可能！", "最后一页……竟是空白……"}},
};
// clang-format on

const BreedInfo& infoOf(Breed breed)
{
    // The result is dereferenced unchecked, so each Breed needs an entry in kBreeds.
    return *std::ranges::find(kBreeds, breed, &BreedInfo::breed);
}

// Blood and attack are scaled by level, defence stays at 80 percent. A plain minion of level 20
// has scale 150, hence 45 percent blood and 87 percent attack; an elite one has scale 180. The
// comparison with EliteMinion relies on both elite values coming last in Might.
HeroAttributeData attributesOf(int level, Might might)
{
    const bool leads = might == Might::Leader || might == Might::EliteLeader;
    // Players gain gear, hearts and companions as they go, so monsters outgrow the plain curve.
    const int scale = (100 + 5 * level / 2) * (might >= Might::EliteMinion ? 120 : 100) / 100;
    const int attack = (leads ? 75 : 58) * scale / 100;
    const Leaning leaning{(leads ? 95 : 30) * scale / 100, attack, attack, 80};
    return leaning.appliedTo(plainBase(1) + plainGrowth(1) * (level - 1));
}

} // namespace

Row Wave::cells(int number) const
{
    // The wave number goes in first and "{}" is appended afterwards, so for wave 2 series receives
    // the pattern "M2{}".
    const std::string monsterColumn = fmt::format("M{}", number), bossColumn = fmt::format("B{}", number);
    return Row{{monsterColumn, method}, {bossColumn, leader != 0 ? 1 : 0}} + series(monsterColumn + "{}", 9, monsters) +
           series<std::string>(bossColumn + "{}", 5, lines, "null");
}

std::string_view Bestiary::nameOf(Breed breed)
{
    return infoOf(breed).name;
}

void Bestiary::enlist(Wave& wave, Breed breed, int level, Might might)
{
    const BreedInfo& info = infoOf(breed);
    const int number = static_cast<int>(&info - kBreeds) + 1;
    // A minion wolf, ninth in kBreeds, at level 12 gets 109012 and skill 500009. Levels must stay
    // below 1000 to keep the digits apart, and monster ids stay below the skill ids, so both can
    // share m_written.
    const int id = static_cast<int>(might) * 100000 + number * 1000 + level;
    const int skill = 500000 + number;
    const bool leads = might == Might::Leader || might == Might::EliteLeader;
    const HeroAttributeData values = attributesOf(level, might);

    constexpr int kCentre = 4;
    constexpr std::array kMinionSlots{1, 0, 2, 7, 6, 8};
    // Zero marks a free slot. The search must succeed, so a wave takes at most six monsters that
    // don't lead.
    wave.monsters[leads ? kCentre
                        : *std::ranges::find(kMinionSlots, 0, [&](int slot) { return wave.monsters[slot]; })] = id;
    // A minion of level 1 has 210 blood, 67 attack and 20 defence, which adds 501.
    wave.power += (values.blood + 12 * (values.phyAttack + values.phyDF)) * 2 / 5;
    if (leads) {
        wave.leader = id;
        wave.lines = {std::string(info.lines[0]), "null", std::string(info.lines[1]), "null",
                      std::string(info.lines[2])};
    }

    // The skill id holds neither level nor might, so a breed's first monster writes the move for
    // all later ones.
    if (m_written.insert(skill).second)
        writeMove(m_world, info.move, {.id = skill, .career = info.career});
    // Leaving here is fine for a repeated monster because the wave has already been updated above.
    if (!m_written.insert(id).second)
        return;
    constexpr AttributeColumns kColumns{"B", "PA", "PD", "UA", "UD", "H", "Do", "C", "Te"};
    m_world.table("config/MonsterConfig.xml")
        .add(Row{{"ID", id},
                 {"N", info.name},
                 {"D", ""},
                 {"F", static_cast<int>(info.career)},
                 {"U", skill},
                 {"UL", 1 + level / 20},
                 {"Q", static_cast<int>(might) + (breed >= kBanditChief ? 1 : 0)},
                 {"P", 0},
                 {"T", 0},
                 {"L", level},
                 {"M", static_cast<int>(breed)},
                 {"Me", 0},
                 {"AA", info.career == kDarts ? 2 : 1}} +
             attributeCells(kColumns, values));
}

} // namespace wuxia::demo
