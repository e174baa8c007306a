/*
 * Runs a timed boss fight in which all players wear down one shared boss. The clock and the start
 * table give the phase, and the boss's remaining blood can end it early. The boss and its ranking
 * live in the realm's state, while inspiration, cool-down and the last phase told live in each
 * session's state; both are renewed when the event's start time differs from the stored one. An
 * attack is fought to its end on the server, then updates the shared blood, the ranking and the
 * attacker's reward. A tick function tells clients of phase changes.
 */
#include "protocol/messages/Boss.h"

#include "config/ContestTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "fight/Fight.h"
#include "fight/sides/SideBuilders.h"

#include <algorithm>

namespace wuxia::demo {
namespace {

/// The boss is announced this long before each start of the day's table, and stays this long after it.
constexpr std::int64_t kReadySeconds = 10 * 60, kFightSeconds = 60 * 60;
constexpr int kBossLevel = 1;
/// Soft refusals: the client shows the error table's text.
constexpr std::int16_t kBossNotAttackable = 1801, kCoolingDown = 1802;
// Limits what enter sends; the stored ranking keeps every attacker.
constexpr int kRankingShown = 30;
/// Copper for each point of damage.
constexpr int kDamagePerCopper = 10;

// An unscoped enum, so that a phase converts to the plain integer saved in BossVisit and sent in
// BossStatus.
enum Phase { NotRunning, Announced, Attackable };

// One attacker's damage summed over the event, found again by player name.
struct Hurt {
    std::string name;
    int total = 0;
};
WUXIA_SAVED(Hurt, name, total)

/// The boss that all players attack, as the last attack left it.
struct WorldBoss {
    static constexpr std::string_view kName = "worldBoss";
    /// The start of the event that it belongs to.
    std::int64_t start = 0;
    // Reaching 0 ends the event for everyone, whatever the clock says.
    int bloodLeft = 0;
    // Stays empty until an attack brings the blood to 0.
    std::string killer;
    // Kept in descending order of total by the sort after each attack.
    std::vector<Hurt> ranking;
};
WUXIA_SAVED(WorldBoss, start, bloodLeft, killer, ranking)

/// One player's part in the current event.
struct BossVisit {
    static constexpr std::string_view kName = "bossVisit";
    // Ties the visit to one event; visitOf starts afresh when it differs from the current start.
    std::int64_t start = 0;
    int inspireCount = 0;
    std::int64_t lastAttackTime = 0;
    // Cancels the wait after the last attack; the next attack sets it back to false.
    bool coolDownCleared = false;
    /// The phase that the client was last told of.
    int toldPhase = NotRunning;
};
WUXIA_SAVED(BossVisit, start, inspireCount, lastAttackTime, coolDownCleared, toldPhase)

struct Event {
    Phase phase = NotRunning;
    // Stays 0 outside every window, but is kept when a killed boss ends the event, so the visit
    // still belongs to that event.
    std::int64_t start = 0;
};

/// From the clock and the start times alone; a boss that has been killed also ends its event.
Event eventAt(Session& session)
{
    const std::int64_t now = session.now();
    // With a start at 20:00, the boss is announced from 19:50, attackable from 20:00 and gone at
    // 21:00 exactly. The first matching time in the table's order wins.
    for (const std::string& time : session.table<BossStartConfig>().GetBossStartTimeString()) {
        const std::int64_t start = TimeOfDay::parse(time).onDayOf(now);
        if (now >= start - kReadySeconds && now < start)
            return {Announced, start};
        if (now >= start && now < start + kFightSeconds)
            return {Attackable, start};
    }
    return {};
}

int fullBlood(const Session& session)
{
    // Without a row the boss has no blood, and currentEvent then treats its event as over.
    const BossConfigData* row = session.table<BossConfig>().GetBossConfig(kBossLevel);
    return row ? row->attributes.blood : 0;
}

/// The shared boss of this event, renewed when the event is new.
WorldBoss& bossOf(Session& session, const Event& event)
{
    WorldBoss& boss = session.realm().state<WorldBoss>();
    if (boss.start != event.start)
        boss = {.start = event.start, .bloodLeft = fullBlood(session)};
    return boss;
}

/// The same for reading only: the boss's file is written again only when the event is new.
const WorldBoss& bossSeen(Session& session, const Event& event)
{
    // Looks without asking for the writable state, since currentEvent comes through here on every
    // tick of an attackable event.
    const WorldBoss& boss = session.realm().peekState<WorldBoss>();
    return boss.start == event.start ? boss : bossOf(session, event);
}

Event currentEvent(Session& session)
{
    Event event = eventAt(session);
    // A kill by any player is seen here by all sessions, because the blood belongs to the realm.
    if (event.phase == Attackable && bossSeen(session, event).bloodLeft <= 0)
        event.phase = NotRunning;
    return event;
}

BossVisit& visitOf(Session& session, const Event& event)
{
    BossVisit& visit = session.state<BossVisit>();
    // A start of 0 means no event, so the old visit is left alone. The told phase is carried over
    // on renewal; otherwise follow would take the client to be at NotRunning and announce the same
    // phase again.
    if (event.start != 0 && visit.start != event.start)
        visit = {.start = event.start, .toldPhase = visit.toldPhase};
    return visit;
}

/// Tells the client of each new phase as it comes.
void follow(Session& session)
{
    const Event event = currentEvent(session);
    BossVisit& visit = session.state<BossVisit>();
    // Runs on every tick, so without this comparison the same push would go out again and again.
    if (visit.toldPhase == event.phase)
        return;
    visit.toldPhase = event.phase;
    if (event.phase == Announced)
        session.push(msg::BossAnnounced{});
    else if (event.phase == Attackable)
        session.push(msg::BossAttackable{});
    else
        session.push(msg::BossEnded{.lastStriker = session.realm().peekState<WorldBoss>().killer});
}

void tellPhase(Session& session)
{
    const Event event = currentEvent(session);
    // Recorded as told, so that the next tick does not push the phase that the login has just
    // reported.
    session.state<BossVisit>().toldPhase = event.phase;
    session.send(msg::BossStatus{.state = event.phase});
}

void join(Session& session, const msg::JoinBoss&)
{
    session.send(msg::JoinBossReply{.allowed = currentEvent(session).phase != NotRunning});
}

void enter(Session& session, const msg::EnterBoss&)
{
    const Event event = currentEvent(session);
    msg::EnterBossReply reply{.level = kBossLevel};
    // Entering is possible from the announcement on. Outside an event the reply carries the level
    // and leaves the other fields at their defaults.
    if (event.phase != NotRunning) {
        const BossVisit& visit = visitOf(session, event);
        const WorldBoss& boss = bossSeen(session, event);
        reply.inspireCount = visit.inspireCount;
        reply.bloodLeft = boss.bloodLeft;
        reply.lastAttackTime = static_cast<int>(visit.lastAttackTime);
        reply.attackStartTime = static_cast<int>(event.start);
        for (const Hurt& hurt : boss.ranking | std::views::take(kRankingShown))
            reply.ranking.push_back({hurt.total, hurt.name});
    }
    session.send(reply);
}

void inspire(Session& session, const msg::InspireBoss&)
{
    const Event event = currentEvent(session);
    BossVisit& visit = visitOf(session, event);
    // Rows are numbered by inspiration: the first one, with a count of 0, is paid from row 1. When
    // no further row exists, the limit is reached.
    const InspireConfigData* next = session.table<InspireConfig>().find(visit.inspireCount + 1);
    // The charge stands last, so an ended event or a missing row refuses before ingots are taken.
    if (event.phase == NotRunning || !next || !charge(session, PureNumType::Ingots, next->YuanBao_Use))
        return session.refuse<msg::InspireBossReply>(kNotAllowed);
    ++visit.inspireCount;
    session.send(msg::InspireBossReply{.inspireCount = visit.inspireCount, .ingots = session.player.user.ingots});
}

bool isCoolingDown(const Session& session, const BossVisit& visit)
{
    // With an interval of 60, an attack at second 1000 blocks until 1059, and 1060 is free again.
    return !visit.coolDownCleared && session.now() < visit.lastAttackTime + session.limits().BossInterTime;
}

/// A cool-down that is over or cleared already costs nothing to end, and stays as it was.
void clearCoolDown(Session& session, const msg::ClearBossCoolDown&)
{
    const Event event = currentEvent(session);
    BossVisit& visit = visitOf(session, event);
    // Taken once before the flag changes, because both the charge and the flag depend on it.
    const bool cooling = isCoolingDown(session, visit);
    if (event.phase != Attackable || (cooling && !charge(session, PureNumType::Ingots, session.limits().BossCDYuanBao)))
        return session.refuse<msg::ClearBossCoolDownReply>(kNotAllowed);
    if (cooling)
        visit.coolDownCleared = true;
    session.send(msg::ClearBossCoolDownReply{.ingots = session.player.user.ingots});
}

std::optional<bool> hasQuality(const Session& session, int heroId)
{
    // An unknown hero gives no answer, which is different from a known hero without quality.
    const HeroConfigData* row = session.table<HeroConfig>().GetHeroConfig(heroId);
    return row ? std::optional(row->Nurturance != 0) : std::nullopt;
}

msg::HeroHasQuality qualityFact(const Session& session)
{
    // The returned function holds a reference to the session and must not outlive it.
    return [&session](int heroId) { return hasQuality(session, heroId); };
}

/// The answer's layout depends on the heroes, even for a refusal.
void refuseAttack(Session& session, std::int16_t code)
{
    session.send({msg::AttackBossReply{.result = code}, qualityFact(session)});
}

/// The heroes of the current formation with what they were born with and have trained; the wire side and the
/// fighting side of the same heroes.
std::pair<msg::FightData, HeroSideSetup> sidesOf(Session& session)
{
    const Player& player = session.player;
    msg::FightData data;
    HeroSideSetup setup{.level = player.user.level, .autoSkill = true};
    const HeroFormula formula(session.tables());
    // If the current method is not found, both sides stay without heroes and attack refuses.
    if (const auto found = player.methods.find(player.currentMethod); found != player.methods.end()) {
        const msg::MethodRecord& method = found->second;
        data.method = {method.id, method.level};
        setup.method = {method.id, method.level, 0};
        for (std::size_t slot = 0; slot < method.positions.size(); ++slot) {
            // A slot whose id matches no owned hero is skipped. The wire list closes up, while the
            // fighting side keeps the gap: heroes in slots 0 and 2 are sent as positions 1 and 3,
            // but stand in setup.heroes at 0 and 2.
            const auto hero = player.heroes.find(method.positions[slot]);
            if (hero == player.heroes.end())
                continue;
            const msg::HeroRecord& record = hero->second;
            data.heroes.push_back({.heroId = record.id,
                                   .quality = record.quality,
                                   .level = record.level,
                                   .position = static_cast<int>(slot) + 1,
                                   .xuanRank = record.xuanRank,
                                   .skillId = record.skillId,
                                   .skillLevel = record.skillLevel,
                                   .passiveSkillId = record.passiveSkillId,
                                   .passiveSkillLevel = record.passiveSkillLevel,
                                   .aptitudeLevel = record.aptitudeLevel});
            setup.heroes[slot] = {
                .heroId = record.id,
                .grade = record.quality,
                .attributes =
                    formula.innateLayers(record.id, record.level, record.quality, record.xuanRank, record.aptitudeLevel)
                        .toFight(),
                .unique = {record.skillId, record.skillLevel},
                .special = {record.passiveSkillId, record.passiveSkillLevel}};
        }
    }
    return {data, setup};
}

/// The server fights the attack against what is left of the boss, and the client replays the record.
void attack(Session& session, const msg::AttackBoss&)
{
    const Event event = currentEvent(session);
    if (event.phase != Attackable)
        return refuseAttack(session, kBossNotAttackable);
    BossVisit& visit = visitOf(session, event);
    const std::int64_t now = session.now();
    if (isCoolingDown(session, visit))
        return refuseAttack(session, kCoolingDown);
    auto [data, setup] = sidesOf(session);
    if (data.heroes.empty())
        return refuseAttack(session, kNotAllowed);

    // The writable boss is fetched after the last refusal, so a refused attack changes neither
    // blood nor ranking.
    WorldBoss& boss = bossOf(session, event);
    const ConfigTables& tables = session.tables();
    const InspireConfigData* boost = session.table<InspireConfig>().find(visit.inspireCount);
    // Hurt_Ext counts in ten-thousandths: 500 gives a factor of 1.05. An inspiration count without
    // a row leaves the factor at 1.
    const float factor = 1 + static_cast<float>(boost ? boost->Hurt_Ext : 0) / 10000;
    Fight fight(tables,
                {.left = heroSide(tables, setup),
                 .waves = {bossSide(tables, kBossLevel, boss.bloodLeft)},
                 .rules = FightRules::bossAttack(factor)},
                Random(session.random().next()));
    fight.playToEnd();
    // A final blow may push the blood below zero, so it is cut off at 0. With 5000 left and a
    // fighter ending at -200, the damage is 5000, not 5200. If no valid fighter is found, the boss
    // counts as dead.
    int bloodAfter = 0;
    for (const FighterInfo& fighter : fight.right().fighters)
        if (fighter.valid)
            bloodAfter = std::max(0, fighter.blood);
    const int damage = boss.bloodLeft - bloodAfter;
    // Built before the shared blood is overwritten, since the replay has to begin with the blood
    // the boss had at the start of this fight.
    const msg::BossReplayBody record{.bossBlood = boss.bloodLeft,
                                     .replay = {fight.record().GetPvpRes(0), fight.record().GetRecord()}};

    boss.bloodLeft = bloodAfter;
    auto hurt = std::ranges::find(boss.ranking, session.player.user.name, &Hurt::name);
    // Inserting may move the whole vector, so the iterator is taken anew from the insert.
    if (hurt == boss.ranking.end())
        hurt = boss.ranking.insert(boss.ranking.end(), {session.player.user.name, 0});
    hurt->total += damage;
    // Filled before the sort, which moves entries and could leave the iterator on another player's
    // row.
    const msg::BossHit hit{
        .attacker = hurt->name, .damage = damage, .totalDamage = hurt->total, .bloodLeft = boss.bloodLeft};
    // Stable, so on equal totals the player who stood ahead stays ahead.
    std::ranges::stable_sort(boss.ranking, std::greater{}, &Hurt::total);
    if (boss.bloodLeft == 0)
        boss.killer = session.player.user.name;
    visit.lastAttackTime = now;
    // A paid clearing thus covers a single cool-down, and this attack starts a new one.
    visit.coolDownCleared = false;
    // Whole division drops the rest: 1239 damage brings 123 copper, and less than 10 brings none.
    const int coins = damage / kDamagePerCopper;
    grant(session, {SGoods::value(PureNumType::Copper, coins)});

    session.send({msg::AttackBossReply{.coins = coins,
                                       .damage = damage,
                                       .lastAttackTime = static_cast<int>(now),
                                       .player = data,
                                       .record = msg::encode(record)},
                  qualityFact(session)});
    session.realm().broadcast(hit);
}

} // namespace

void serveBoss(Handlers& handlers)
{
    constexpr auto kBoss = &Levels::Boss;
    // The entrance's own answer for a boss that cannot be joined.
    handlers.on<msg::JoinBoss>(
        Opens::atLevel(kBoss, [](Session& session) { session.send(msg::JoinBossReply{.allowed = false}); }), join);
    handlers.on<msg::EnterBoss>(Opens::atLevel<msg::EnterBossReply>(kBoss), enter);
    // This refusal needs its own function, because the reply cannot be laid out without the
    // quality lookup that refuseAttack adds.
    handlers.on<msg::AttackBoss>(Opens::atLevel(kBoss, [](Session& session) { refuseAttack(session, kNotAllowed); }),
                                 attack);
    handlers.on<msg::InspireBoss>(Opens::atLevel<msg::InspireBossReply>(kBoss), inspire);
    handlers.on<msg::ClearBossCoolDown>(Opens::atLevel<msg::ClearBossCoolDownReply>(kBoss), clearCoolDown);
    handlers.on<msg::LeaveBoss>(Opens::atLevel<msg::LeaveBossReply>(kBoss),
                                [](Session& session, const msg::LeaveBoss&) { session.send(msg::LeaveBossReply{}); });
    // Login reports the current phase outright, and the tick then follows the changes from there.
    handlers.duringLoginStream.add(tellPhase);
    handlers.tick.add(follow);
}

} // namespace wuxia::demo
