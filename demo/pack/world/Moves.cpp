/*
 * Derives the table rows, picture request and description of a skill from one compact Move and the
 * MoveUse that says who wields it. The description is pieced together from the same reach, stun
 * and rider that fill the effect row, so text and numbers agree. Values go out as text pairs of a
 * start and a gain per level. Both rows carry the id of the use, which ties the skill to its
 * effect.
 */
#include "demo/pack/world/Moves.h"

#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {
namespace {

// Healing is the exception: riderCells gives it a single round.
constexpr int kRiderRounds = 2;

// The words complete the phrases built by the describe functions, while the power feeds effectRow.
struct ReachInfo {
    std::string_view words;
    int power = 0; ///< Damage to each target, in percent of a plain attack.
};

/// In the order of TargetRange.
constexpr ReachInfo kReaches[] = {
    {"", 0},           {"前排一人", 210}, {"后排一人", 200},   {"前排", 140},       {"中排", 145},
    {"后排", 135},     {"全体", 95},      {"随机一人", 230},   {"气血最少者", 195}, {"气血最多者", 220},
    {"生门之人", 205}, {"自身", 0},       {"伤势最重者", 195}, {"一列", 150},
};
// Catches an entry missing from the table, but not two that are swapped; infoOf indexes by the
// enum's value, so the order matters too.
static_assert(std::size(kReaches) == static_cast<std::size_t>(TargetRange::Line) + 1);

/// The attributes that a rider raises or lowers, in the order of BufKind.
constexpr std::string_view kEffectWords[] = {"",     "武攻", "绝攻", "武防", "绝防",
                                             "命中", "闪避", "暴击", "韧性", "气血上限"};
static_assert(std::size(kEffectWords) == static_cast<std::size_t>(BufKind::FullBlood) + 1);

const ReachInfo& infoOf(TargetRange reach)
{
    return kReaches[static_cast<int>(reach)];
}

// A rider without allies is hostile. Weakening physical attack thus reads "削弱目标的武攻", and the same
// effect with the front row as allies reads "提升己方前排的武攻". Healing, anger, poison and burning need
// their own cases because kEffectWords has no word for them.
std::string describe(const Rider& rider)
{
    const bool helps = rider.allies != TargetRange::None;
    const std::string who = !helps                              ? "目标"
                            : rider.allies == TargetRange::Self ? "自身"
                                                                : fmt::format("己方{}", infoOf(rider.allies).words);
    switch (rider.effect) {
    case BufKind::Blood: return fmt::format("为{}疗伤", who);
    case BufKind::Anger: return "每回合积蓄怒气";
    case BufKind::Poison: return "使目标中毒";
    case BufKind::Burn: return "使目标灼伤";
    default: return fmt::format("{}{}的{}", helps ? "提升" : "削弱", who, kEffectWords[static_cast<int>(rider.effect)]);
    }
}

// Collects a phrase for each part present, then joins them. A strike on the front row with a burn
// gives "攻击敌方前排，使目标灼伤。".
std::string describe(const Move& move)
{
    std::vector<std::string> parts;
    if (move.reach != TargetRange::None)
        parts.push_back(fmt::format("攻击敌方{}", infoOf(move.reach).words));
    // Without a strike there is no target to refer back to, so the text names the front row, which
    // must match the fallback in enemiesReached.
    if (move.stunPercent > 0)
        parts.push_back(move.reach == TargetRange::None ? "有机会使敌方前排眩晕" : "有机会使其眩晕");
    if (move.rider.effect != BufKind::None)
        parts.push_back(describe(move.rider));
    return fmt::format("{}。", fmt::join(parts, "，"));
}

/// A value that gains a twentieth of itself with each level.
std::string rising(int base)
{
    // The division is by a double, so small gains survive: 210 gives "210,10.5".
    return fmt::format("{},{}", base, base / 20.0);
}

std::string steady(int base)
{
    return fmt::format("{},0", base);
}

/// Those whom a move reaches on the enemy's side: those it strikes, or those it stuns when it only stuns.
TargetRange enemiesReached(const Move& move)
{
    // A move with neither strike nor stun yields None.
    return move.reach != TargetRange::None || move.stunPercent == 0 ? move.reach : TargetRange::FrontRow;
}

// Fills one of the three effect places. The amount lands either in EV, as a flat value, or in ES,
// as a share in hundredths of a percent. Lowering physical attack by 15 leaves flat at 0, so ES
// starts at 1500 and gains 75 per level. For anger the points go into EV unscaled. The chance test
// needs Hit to Tenacity to stay adjacent in BufKind.
Row riderCells(const Move& move)
{
    const Rider& rider = move.rider;
    const bool present = rider.effect != BufKind::None;
    const bool helps = rider.allies != TargetRange::None;
    // The four chances and anger change by a flat amount, everything else by a share.
    const bool isChance = rider.effect >= BufKind::Hit && rider.effect <= BufKind::Tenacity;
    const int flat = isChance ? rider.percent * 100 : rider.effect == BufKind::Anger ? rider.percent : 0;
    const int rounds = !present ? 0 : rider.effect == BufKind::Blood ? 1 : kRiderRounds;
    const std::string none = steady(0);
    // Without a rider, percent is normally 0, and the rounds, side and reach are written as 0.
    return series("ET{}", 3, {static_cast<int>(rider.effect)}) + series("EV{}", 3, {rising(flat)}, none) +
           series("ES{}", 3, {rising(flat == 0 ? rider.percent * 100 : 0)}, none) +
           series("EO{}", 3, {steady(rounds)}, none) +
           series("ED{}", 3,
                  {!present ? 0
                   : helps  ? 1
                            : 2}) +
           series("ER{}", 3, {present ? static_cast<int>(helps ? rider.allies : enemiesReached(move)) : 0});
}

Row effectRow(const Move& move, const MoveUse& use)
{
    // Each tier above the first adds 50 points: an active move of tier 2 has strength 150, a
    // passive one 125.
    const int strength = (use.passive ? 75 : 100) + 50 * (use.tier - 1);
    // Percent times percent gives hundredths of a percent: a strike at 210 with strength 100
    // becomes 21000. For a career other than kQi, 6300 of it is inner and 14700 physical.
    // Subtracting the inner part keeps the sum exact despite rounding.
    const int rate = infoOf(move.reach).power * strength;
    const int innerRate = rate * (use.career == kQi ? 80 : 30) / 100;
    const bool stuns = move.stunPercent > 0;
    return Row{
               {"ID", use.id},
               {"NA", steady(use.passive                      ? 0
                             : move.reach == TargetRange::All ? 45
                                                              : 30)},
               {"ET", static_cast<int>(move.reach)},
               {"AA", rising(rate / 500)},
               {"APS", rising(rate - innerRate)},
               {"AUS", rising(innerRate)},
               {"VR",
                static_cast<int>(stuns && move.reach == TargetRange::None ? enemiesReached(move) : TargetRange::None)},
               {"VS", rising(move.stunPercent * 100)},
               {"VO", steady(stuns ? 1 : 0)},
               // A stun, the first of the kinds of control.
               {"VH", stuns ? 1 : 0},
               {"BT", steady(0)},
               {"BE", 0},
               {"IS", fmt::format("{},2", 150 + 10 * use.quality + 20 * use.tier)},
               {"UNG", fmt::format("{},1,1|{},1,0.5", skillBook(use.tier), kJade)},
               {"SUF", use.passive && use.quality == 5 ? 1 : 0},
           } +
           riderCells(move);
}

// An elemental look takes precedence over the career: a darts user with "poison" throws
// "fly_poison", with "needles" "fly_dart".
std::string missileOf(const Move& move, int career)
{
    for (const std::string_view element : {"fire", "ice", "poison"})
        if (move.look == element)
            return fmt::format("fly_{}", element);
    return career == kDarts ? "fly_dart" : career == kSword ? "fly_sword" : "fly_qi";
}

bool coversTheSide(std::string_view look)
{
    constexpr std::array kWideLooks{"sword_rain", "storm", "quake", "inferno", "petals", "blessing"};
    return std::ranges::find(kWideLooks, look) != kWideLooks.end();
}

} // namespace

// Call it once for each id, as it adds rows without checking for earlier ones; Bestiary keeps a
// set of ids for that.
void writeMove(World& world, const Move& move, const MoveUse& use)
{
    const std::string name = fmt::format("{}{}", use.tier > 1 ? "真·" : "", move.name);
    const bool strikes = move.reach != TargetRange::None;
    // A move that strikes nobody counts as made from afar, yet gets no missile below.
    const bool fromAfar = !strikes || move.reach == TargetRange::All || use.career == kQi || use.career == kDarts;
    // The file name must match the UN cell. Quality 1, the default that monsters use, is drawn as
    // 2.
    world.picture(
        fmt::format("skillName/skill_{}.png 300x80 skill-name {} q{}", use.id, name, std::max(use.quality, 2)));
    world.table("config/UniConfig.xml")
        .add(Row{
                 {"ID", use.id},
                 {"N", name},
                 {"D", describe(move)},
                 {"E", use.tier},
                 {"UN", fmt::format("skill_{}", use.id)},
                 {"AT", fromAfar ? 2 : 1},
                 {"IR", 1},
                 {"UC", use.quality >= 4 ? 2 : 1},
                 {"UF", fromAfar && strikes ? missileOf(move, use.career) : "null"},
                 {"UE", fmt::format("fx_{}", move.look)},
                 {"EP", 0},
                 {"UER", coversTheSide(move.look) ? 2 : 1},
                 {"UFL", 1},
                 {"G", use.tier > 1 ? fmt::format("{},5|{},3", skillBook(3), kPearl) : "0"},
             } +
             series("P{}", 4, {2000, 5000, 8000, 10000}));
    world.table("config/UniEffectConfig.xml").add(effectRow(move, use));
}

} // namespace wuxia::demo
