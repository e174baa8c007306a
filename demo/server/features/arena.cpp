/*
 * Runs a ladder of duels that all players share, with computer fighters in its first places at the
 * start. The order and the reports belong to the realm; attempts, cool-down, score and the open
 * challenge belong to each player. A challenge takes two requests: attack() spends an attempt,
 * fights the duel on the server and stores the outcome, and judge() later settles ranks, report,
 * score and coins from what was stored. A challenge to a named opponent rests on the cards that
 * sendInfo() last recorded or on a lost fight among the reports. serveArena() binds the handlers
 * and renews the attempts each day.
 */
#include "protocol/messages/Arena.h"

#include "config/ContestTables.h"
#include "config/HeroFormula.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "config/PlayerTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Lineups.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Arenas.h"
#include "fight/Fight.h"
#include "fight/sides/SideBuilders.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"

#include <algorithm>

namespace wuxia::demo {

WUXIA_SAVED(msg::ReportPlayer, userId, name, rankBefore, rankAfter, level)
WUXIA_SAVED(msg::ArenaReport, reportId, flag, time, attackerWon, players)

namespace {

constexpr int kComputers = kArenaComputers;
/// The computers' names and faces: a sex of 1 takes the first three of the player's faces, 0 the other three.
struct Computer {
    std::string_view name;
    int sex;
    int face;
};
// The entry at index i belongs to the computer with id i + 1, so the order here is also the order
// of strength. A list shorter than kComputers would still compile and leave the last fighters
// without a name.
constexpr std::array<Computer, kComputers> kComputerLooks{{{"铁鹤道人", 1, 0},
                                                           {"碧蛇娘子", 0, 2},
                                                           {"秋水刀客", 1, 1},
                                                           {"松间居士", 1, 2},
                                                           {"红莲仙子", 0, 0},
                                                           {"苍狼刀", 1, 1},
                                                           {"寒泉师太", 0, 2},
                                                           {"白衣剑客", 1, 0},
                                                           {"飞燕女侠", 0, 1},
                                                           {"虎头少侠", 1, 2}}};
constexpr int kCoolDownSeconds = 300;
constexpr int kCoolDownPrice = 10;
// Counted in attemptsBought, which the new day sets back to 0.
constexpr int kMostPurchases = 10;
constexpr int kOpponentsShown = 5;
// The length of one player's report list. The shared ladder keeps five times as many, since the
// fights of all players go into the same map.
constexpr int kReportsKept = 10;

struct StoredReport {
    msg::ArenaReport report;
    /// The answer to a request for its record, ready to send.
    Body detail;
};
WUXIA_SAVED(StoredReport, report, detail)

/// The ladder that all players share: ids from the first place down.
struct ArenaLadder {
    static constexpr std::string_view kName = "arenaLadder";
    // A fighter's rank is its index plus 1, and each id stands here once. Ranks are not stored
    // anywhere else, so a swap of two entries is all that a change of places needs.
    std::vector<int> order;
    // Counts on even when old reports are dropped, so an id is never given to a second fight. It
    // also keeps the map below in order of age, on which both the newest-first list and the
    // dropping of the oldest rely.
    std::int64_t lastReportId = 0;
    std::map<std::int64_t, StoredReport> reports;
};
WUXIA_SAVED(ArenaLadder, order, lastReportId, reports)

struct ArenaRecord {
    static constexpr std::string_view kName = "arena";
    int attemptsLeft = 0;
    int attemptsBought = 0;
    // Seconds since 1970, or 0 when no cool-down is to be waited for. It is the start of the wait,
    // not its end.
    std::int64_t lastChallenge = 0;
    int bestRank = 0;
    // Grows with each settled fight and is not spent by claiming rewards; rewardsTaken alone stops
    // a second claim.
    int score = 0;
    // Holds the score thresholds themselves, which serve as the rewards' ids.
    std::set<int> rewardsTaken;
    /// Of the challenge that has been made and not yet reported on; 0 for none.
    int openOpponent = 0;
    /// The server's own fight of that challenge, between the sides that its answer carried: who won, and the record.
    bool openWon = false;
    Body openRecord;
    /// The opponents of the cards that the arena's information last carried: the players that the board offers.
    std::vector<int> offered;
};
WUXIA_SAVED(ArenaRecord, attemptsLeft, attemptsBought, lastChallenge, bestRank, score, rewardsTaken, openOpponent,
            openWon, openRecord, offered)

/// What the record of an arena fight holds after its result and id.
struct RecordedArenaFight {
    std::int8_t sideCount = 2;
    std::array<msg::ArenaSide, 2> sides;
    std::int8_t spare = 0;
    msg::ReplayBody replay;

    // The order of the arguments is the order of the record's parts, so it must stay as the
    // replays read it: the count, the sides, the spare byte, then the fight.
    void fields(auto& io) { io(sideCount, sides, spare, replay); }
};

// The fact that messages with fighting heroes need beside their own fields when they are encoded.
// The returned function keeps a reference to the hero table and not to the session, and answers
// with no value for a hero that the table lacks, which differs from false.
msg::HeroHasQuality qualitiesOf(const Session& session)
{
    return [&table = session.table<HeroConfig>()](int heroId) -> std::optional<bool> {
        const HeroConfigData* row = table.GetHeroConfig(heroId);
        return row ? std::optional(row->Nurturance != 0) : std::nullopt;
    };
}

bool isComputer(int id)
{
    return id >= 1 && id <= kComputers;
}

/// The ladder with every computer on it, and the player too.
ArenaLadder& ladderWith(Session& session)
{
    ArenaLadder& ladder = session.realm().state<ArenaLadder>();
    // A ladder never used before gets the computers 1 to 10 in order. The first player is then
    // appended behind them and starts at rank 11, the next new one at rank 12.
    if (ladder.order.empty())
        for (int id = 1; id <= kComputers; ++id)
            ladder.order.push_back(id);
    if (std::ranges::find(ladder.order, session.player.id()) == ladder.order.end())
        ladder.order.push_back(session.player.id());
    return ladder;
}

/// The same for reading only: the ladder's file is written again only when the player is new to it.
const ArenaLadder& ladderSeen(Session& session)
{
    const ArenaLadder& ladder = session.realm().peekState<ArenaLadder>();
    // The empty order is tested as well, though a missing player would cover it, and both cases go
    // to ladderWith(), which changes the ladder. Afterwards the player is sure to be on it, so
    // callers may count on a rank of at least 1.
    if (ladder.order.empty() || std::ranges::find(ladder.order, session.player.id()) == ladder.order.end())
        return ladderWith(session);
    return ladder;
}

int rankOf(const ArenaLadder& ladder, int id)
{
    const auto place = std::ranges::find(ladder.order, id);
    // Ranks start at 1, which leaves 0 to say that the id is not on the ladder. attack() uses that
    // to turn down unknown opponents.
    return place == ladder.order.end() ? 0 : static_cast<int>(place - ladder.order.begin()) + 1;
}

/// A master who keeps to a low place, far stronger than it: the challenge that a veteran loses.
constexpr int kHiddenMaster = 7;

int computerLevel(int id)
{
    // Computer 1 has level 38 and computer 10 has level 2. The formula would give the hidden
    // master level 14, so he is taken out of it. More than ten computers would bring the level to
    // 0 or below: 42 - 4 * 11 is -2.
    return id == kHiddenMaster ? 99 : 42 - 4 * id;
}

/// The stronger a computer, the more heroes of the table it fields, in the middle row first.
msg::FightData computerFight(const Session& session, int id)
{
    // Filled from the left, so a lone hero stands at position 5. The length is also the greatest
    // number of heroes that a computer fields.
    static constexpr std::array kPositions{5, 4, 6, 2, 8};
    msg::FightData fight;
    // Every side fights in some formation; the computers take the first that the table has.
    if (const auto& methods = session.table<MethodConfig>().rows(); !methods.empty())
        fight.method = {methods.begin()->first, 1};
    const bool master = id == kHiddenMaster;
    // The division drops the remainder: computers 1 and 2 field five heroes, 3 and 4 four, 8 two,
    // and 9 and 10 one. A hero table with fewer rows gives fewer, as the loop below then ends
    // early.
    const std::size_t heroes =
        master ? kPositions.size() : std::min<std::size_t>(kPositions.size(), 1 + (kComputers - id) / 2);
    for (const auto& [heroId, row] : session.table<HeroConfig>().rows()) {
        if (fight.heroes.size() == heroes)
            break;
        fight.heroes.push_back({.heroId = heroId,
                                .quality = master ? 5 : 1,
                                .level = computerLevel(id),
                                .position = kPositions[fight.heroes.size()],
                                .aptitudeLevel = 1});
    }
    return fight;
}

/// A player's current formation, as it fights.
msg::FightData playerFight(const Player& player)
{
    msg::FightData fight;
    // All methods that the player holds are listed, not just the current one, and this comes
    // before the return below. A player without a current method thus still shows the held ones,
    // but has no heroes on the field.
    for (const auto& [id, method] : player.methods)
        fight.heldMethods.push_back({id, method.level});
    const msg::MethodRecord* method = find(player.methods, player.currentMethod);
    if (!method)
        return fight;
    fight.method = {method->id, method->level};
    fight.priority = method->priorityRow;
    fight.forbidden = method->bannedRow;
    // Slots count from 0 and positions from 1, so the hero in slot 4 fights at position 5. A slot
    // whose id matches none of the player's heroes is passed over, and the others keep their
    // positions.
    for (std::size_t slot = 0; slot < method->positions.size(); ++slot) {
        const msg::HeroRecord* hero = find(player.heroes, method->positions[slot]);
        if (!hero)
            continue;
        // May be null for a hero without a spirit, which then fights with a spirit level of 0.
        const msg::SpiritRecord* spirit = find(player.spirits, hero->spiritId);
        fight.heroes.push_back({.heroId = hero->id,
                                .quality = hero->quality,
                                .level = hero->level,
                                .position = static_cast<int>(slot) + 1,
                                .metaId = hero->spiritId,
                                .metaLevel = spirit ? spirit->level : 0,
                                .metaCount = hero->spiritCount,
                                .xuanRank = hero->xuanRank,
                                .skillId = hero->skillId,
                                .skillLevel = hero->skillLevel,
                                .passiveSkillId = hero->passiveSkillId,
                                .passiveSkillLevel = hero->passiveSkillLevel,
                                .aptitudeLevel = hero->aptitudeLevel});
    }
    return fight;
}

// Built afresh on each call from the present state, so two calls can differ once a player has
// changed. An id that is neither a computer nor a known player gives a side with nothing but the
// id, which has no heroes and a fight power of 0.
msg::ArenaSide sideOf(Session& session, int id)
{
    if (isComputer(id)) {
        const Computer& look = kComputerLooks[static_cast<std::size_t>(id - 1)];
        return {computerLevel(id), look.face, look.sex, std::string(look.name), id, computerFight(session, id)};
    }
    const Session* other = id == session.player.id() ? &session : session.realm().peekPlayer(id);
    if (!other)
        return {.userId = id};
    const Player& player = other->player;
    return {player.user.level, player.user.face, player.user.sex, player.user.name, id, playerFight(player)};
}

msg::ArenaPlayer entryOf(Session& session, const ArenaLadder& ladder, int id)
{
    const msg::ArenaSide side = sideOf(session, id);
    return {id, side.sex != 0, side.face, side.level, rankOf(ladder, id), fightPowerOf(side), side.name};
}

int dailyAttempts(const Session& session)
{
    return session.table<VipConfig>().GetPvpNum(session.player.user.vipLevel);
}

bool anyRewardClaimable(const Session& session, const ArenaRecord& arena)
{
    // The key of each entry is the score that it asks for. This is the same test as stateOf()
    // makes for Claimable, and the two must agree, or the client would be told of a waiting reward
    // that it cannot claim.
    return std::ranges::any_of(session.table<PvpScoreConfig>().GetPvpscoreConfigDatas(), [&](const auto& entry) {
        return arena.score >= entry.first && !arena.rewardsTaken.contains(entry.first);
    });
}

/// The latest reports of fights that the player took part in, newest first, as the report list shows them.
std::vector<msg::ArenaReport> reportsOf(const Session& session, const ArenaLadder& ladder)
{
    std::vector<msg::ArenaReport> reports;
    // The map is sorted by rising id, so walking it backwards meets the newest fights first, and
    // the limit then cuts off the oldest.
    for (const auto& [id, stored] : std::views::reverse(ladder.reports))
        if (reports.size() < kReportsKept &&
            std::ranges::any_of(stored.report.players, [&](const auto& p) { return p.userId == session.player.id(); }))
            reports.push_back(stored.report);
    return reports;
}

/// Whom the arena's screens let the player challenge: an opponent of the cards last sent, or, by the revenge of a
/// report the player lost, its winner.
bool isChallengeable(const Session& session, const ArenaLadder& ladder, const ArenaRecord& arena, int target)
{
    if (std::ranges::find(arena.offered, target) != arena.offered.end())
        return true;
    const int me = session.player.id();
    return std::ranges::any_of(reportsOf(session, ladder), [&](const msg::ArenaReport& report) {
        const auto& [attacker, defender] = report.players;
        const bool attacked = attacker.userId == me;
        const int other = attacked ? defender.userId : attacker.userId;
        // The player lost when they attacked and the attacker did not win, or when they defended
        // and the attacker won. In both cases the two flags differ; after a win of the player's
        // they are equal.
        return other == target && report.attackerWon != attacked;
    });
}

void sendInfo(Session& session, const msg::GetArenaInfo&)
{
    const ArenaLadder& ladder = ladderSeen(session);
    ArenaRecord& arena = session.state<ArenaRecord>();
    const int rank = rankOf(ladder, session.player.id());
    // A best rank of 0 means none yet. Without the test the minimum would stay at 0 for good, as
    // every real rank is higher.
    arena.bestRank = arena.bestRank == 0 ? rank : std::min(arena.bestRank, rank);

    msg::ArenaInfo info{.attemptsLeft = arena.attemptsLeft,
                        .attemptsBought = arena.attemptsBought,
                        .rank = rank,
                        .bestRank = arena.bestRank,
                        .coolDownStamp = arena.lastChallenge,
                        .scoreRewardWaiting = anyRewardClaimable(session, arena)};
    info.reports = reportsOf(session, ladder);
    // Those just above the player, or just below at the top.
    const int first =
        std::max(0, std::min(rank - 1 - kOpponentsShown, static_cast<int>(ladder.order.size()) - 1 - kOpponentsShown));
    for (int place = first; place < static_cast<int>(ladder.order.size()) && info.opponents.size() < kOpponentsShown;
         ++place)
        if (ladder.order[place] != session.player.id())
            info.opponents.push_back(entryOf(session, ladder, ladder.order[place]));
    // The list is replaced, not extended, so cards from an earlier answer no longer entitle the
    // player to a challenge. isChallengeable() reads it.
    arena.offered.clear();
    for (const msg::ArenaPlayer& opponent : info.opponents)
        arena.offered.push_back(opponent.userId);
    session.send(info);
}

void buyAttempts(Session& session, const msg::BuyArenaAttempts&)
{
    ArenaRecord& arena = session.state<ArenaRecord>();
    const AttributeLimitConfigData& limits = session.limits();
    // The price rises with each purchase of the day up to a ceiling. With a base of 10, a step of
    // 5 and a ceiling of 50, the first costs 10, the fourth 25, and the ninth and tenth 50.
    const int price = std::min(limits.ArenaBuyTimesToplimitPrice,
                               limits.ArenaBuyTimesPrice + arena.attemptsBought * limits.ArenaBuyTimesIncreasePrice);
    // The limit is tested first because charge() takes the ingots as soon as it succeeds; the
    // other way round, a refused purchase would still be paid for.
    if (arena.attemptsBought >= kMostPurchases || !charge(session, PureNumType::Ingots, price))
        return session.refuse<msg::BuyArenaAttemptsReply>(kNotAllowed);
    ++arena.attemptsLeft;
    ++arena.attemptsBought;
    session.send(msg::BuyArenaAttemptsReply{.attemptsLeft = arena.attemptsLeft,
                                            .attemptsBought = arena.attemptsBought,
                                            .ingots = session.player.user.ingots});
}

bool isCoolingDown(const Session& session, const ArenaRecord& arena)
{
    // After a challenge at second 1000 the player waits up to second 1299 and may fight again at
    // 1300. The test for 0 covers a player who has not fought or has cleared the wait.
    return arena.lastChallenge != 0 && session.now() < arena.lastChallenge + kCoolDownSeconds;
}

/// A cool-down that is over already costs nothing to end.
void clearCoolDown(Session& session, const msg::ClearArenaCoolDown&)
{
    ArenaRecord& arena = session.state<ArenaRecord>();
    if (isCoolingDown(session, arena) && !charge(session, PureNumType::Ingots, kCoolDownPrice))
        return session.refuse<msg::ClearArenaCoolDownReply>(kNotAllowed);
    arena.lastChallenge = 0;
    session.send(msg::ClearArenaCoolDownReply{.ingots = session.player.user.ingots});
}

void attack(Session& session, const msg::AttackArena& request)
{
    const ArenaLadder& ladder = ladderSeen(session);
    ArenaRecord& arena = session.state<ArenaRecord>();
    const bool cooling = isCoolingDown(session, arena);
    int target = request.opponentId;
    if (request.anyOpponent) {
        const int rank = rankOf(ladder, session.player.id());
        // Picks the fighter one place above the player: rank 5 has index 4, and rank - 2 gives
        // index 3, which is rank 4. The first of the ladder has nobody above and gets index 1, the
        // second place, which exists because the computers are on the ladder too.
        target = ladder.order[static_cast<std::size_t>(rank == 1 ? 1 : rank - 2)];
    }
    // All grounds for refusal are tested before anything changes, so a refused challenge costs no
    // attempt and starts no cool-down. An opponent picked by the server needs no card or lost
    // fight.
    if (arena.attemptsLeft <= 0 || cooling || target == session.player.id() || rankOf(ladder, target) == 0 ||
        (!request.anyOpponent && !isChallengeable(session, ladder, arena, target)) ||
        fieldedHeroes(session.player).empty())
        return session.send(Envelope(msg::AttackArenaReply{.result = kNotAllowed}, qualitiesOf(session)));

    // The attempt is spent and the cool-down starts here, not when the result comes in, so a fight
    // that the client never reports still counts. A new challenge replaces one still open.
    --arena.attemptsLeft;
    arena.lastChallenge = session.now();
    arena.openOpponent = target;
    // The sides are built once and used for both the answer and the server's fight. Building them
    // again for the fight could let the client's picture and the stored outcome drift apart.
    const msg::AttackArenaReply reply{.serverTime = session.now(),
                                      .sides = {sideOf(session, session.player.id()), sideOf(session, target)}};
    // The server fights the challenge itself, between the sides that the client is given, and keeps its outcome.
    ServerFight fight = fightArenaSides(session, reply.sides[0], reply.sides[1]);
    arena.openWon = fight.leftWon;
    arena.openRecord = std::move(fight.record);
    session.send(Envelope(reply, qualitiesOf(session)));
}

/// The report's replay is the server's own fight, whose outcome the report tells.
void keepReport(Session& session, ArenaLadder& ladder, bool won, const Body& record,
                std::array<msg::ReportPlayer, 2> players)
{
    // The id is drawn first because it goes into the report, the map's key and the encoded detail,
    // and the three must match.
    const std::int64_t id = ++ladder.lastReportId;
    ladder.reports[id] = {{id, true, session.now(), won, std::move(players)},
                          msg::encode(msg::ArenaFightDetail{.reportId = id, .record = {record.begin(), record.end()}})};
    // Keeps the newest 50 reports of the whole server. The first entry of the map has the lowest
    // id and so is the oldest.
    while (ladder.reports.size() > 5 * kReportsKept)
        ladder.reports.erase(ladder.reports.begin());
}

/// Judges the challenge that the client made by the server's own fight of it, whatever the client says; a claim that
/// differs is answered as disputed, with the server's outcome. A win over a better-placed opponent takes that place.
void judge(Session& session, const msg::ArenaFightResult& result)
{
    ArenaLadder& ladder = ladderWith(session);
    ArenaRecord& arena = session.state<ArenaRecord>();
    // The challenge is closed before it is checked, so each can be settled once: a repeated result
    // finds 0 and is refused, with no second score or coins. A result that names another opponent
    // closes it as well.
    const int opponent = std::exchange(arena.openOpponent, 0);
    const Body record = std::exchange(arena.openRecord, {});
    if (opponent == 0 || opponent != result.fight.outcome.opponentId)
        return session.refuse<msg::ArenaVerdict>(kNotAllowed);

    const bool won = arena.openWon;
    const int me = session.player.id();
    // Both ranks are taken now, not at the time of the challenge, since other players may have
    // moved in between. They are kept as the ranks before the fight; rankOf() is asked again after
    // the swap for the ranks after it.
    const int myRank = rankOf(ladder, me), theirRank = rankOf(ladder, opponent);
    // A winner at rank 11 over an opponent at rank 8 takes rank 8 and sends them to 11; those
    // between keep their places. Beating somebody lower changes nothing.
    if (won && theirRank < myRank)
        std::swap(ladder.order[myRank - 1], ladder.order[theirRank - 1]);
    keepReport(session, ladder, won, record,
               {{{me, session.player.user.name, myRank, rankOf(ladder, me), session.player.user.level},
                 {opponent, sideOf(session, opponent).name, theirRank, rankOf(ladder, opponent),
                  sideOf(session, opponent).level}}});

    // A lost fight also earns a point, and counts for the daily task just as a won one does.
    arena.score += won ? 2 : 1;
    countDailyTask(session, DailyTask::Arena);
    // At level 20 a win brings 2000 and a loss 600. A level below 1 is counted as 1, so the reward
    // is never zero.
    const int coins = (won ? 100 : 30) * std::max(1, session.player.user.level);
    grant(session, {SGoods::value(PureNumType::Copper, coins)});
    // Sent after grant(), so that the copper total already includes the coins, and after the score
    // has grown, so that the flag for waiting rewards takes this fight into account.
    session.send(msg::ArenaVerdict{.result = won == result.won ? msg::kSuccess : msg::kFightDisputed,
                                   .won = won,
                                   .attemptsLeft = arena.attemptsLeft,
                                   .coins = coins,
                                   .copper = session.player.user.copper,
                                   .scoreRewardWaiting = anyRewardClaimable(session, arena)});
}

void sendDetail(Session& session, const msg::GetArenaFightDetail& request)
{
    const ArenaLadder& ladder = session.realm().peekState<ArenaLadder>();
    const auto stored = ladder.reports.find(request.reportId);
    if (stored == ladder.reports.end())
        return session.refuse<msg::ArenaFightDetail>(msg::kNoSuchFight);
    // The detail was encoded when the report was kept, so its bytes go out as they are. The replay
    // shows both sides as they were at the fight, whatever the players have changed since.
    session.send(Envelope(msg::ArenaFightDetail::kId, stored->second.detail, true));
}

void sendTopPlayers(Session& session, const msg::GetArenaTopPlayers&)
{
    const ArenaLadder& ladder = ladderSeen(session);
    msg::ArenaTopPlayers reply;
    // A ladder shorter than ten places gives just what it has.
    for (std::size_t place = 0; place < std::min<std::size_t>(ladder.order.size(), 10); ++place)
        reply.players.push_back(entryOf(session, ladder, ladder.order[place]));
    session.send(reply);
}

void sendHeroes(Session& session, const msg::GetArenaPlayerHeroes& request)
{
    // The answer to an id that belongs to nobody is this reply with an empty list of heroes, not a
    // refusal.
    msg::ArenaPlayerHeroes reply{.userId = request.userId};
    if (isComputer(request.userId)) {
        for (const msg::FightHero& hero : computerFight(session, request.userId).heroes)
            reply.heroes.push_back({.heroId = hero.heroId,
                                    .quality = hero.quality,
                                    .level = hero.level,
                                    .aptitudeLevel = hero.aptitudeLevel});
    } else if (const Session* other = session.realm().peekPlayer(request.userId)) {
        for (const msg::FightHero& hero : playerFight(other->player).heroes)
            reply.heroes.push_back({.heroId = hero.heroId,
                                    .quality = hero.quality,
                                    .level = hero.level,
                                    .metaId = hero.metaId,
                                    .metaCount = hero.metaCount,
                                    .metaLevel = hero.metaLevel,
                                    .xuanRank = hero.xuanRank,
                                    .skillId = hero.skillId,
                                    .skillLevel = hero.skillLevel,
                                    .passiveSkillId = hero.passiveSkillId,
                                    .passiveSkillLevel = hero.passiveSkillLevel,
                                    .aptitudeLevel = hero.aptitudeLevel});
    }
    session.send(reply);
}

/// As the client counts them.
enum class ScoreRewardState { NotReached = 1, Claimable, Taken };

ScoreRewardState stateOf(const ArenaRecord& arena, int score)
{
    // Taken must be tested first: the score stays above the threshold after a claim, so the
    // comparison below would offer the reward again.
    if (arena.rewardsTaken.contains(score))
        return ScoreRewardState::Taken;
    return arena.score >= score ? ScoreRewardState::Claimable : ScoreRewardState::NotReached;
}

void sendScoreRewards(Session& session, const msg::GetArenaScoreRewards&)
{
    const ArenaRecord& arena = session.state<ArenaRecord>();
    msg::ArenaScoreRewards reply{.score = arena.score};
    for (const auto& [score, row] : session.table<PvpScoreConfig>().GetPvpscoreConfigDatas())
        reply.rewards.push_back({score, static_cast<int>(stateOf(arena, score))});
    session.send(reply);
}

void claimScoreReward(Session& session, const msg::ClaimArenaScoreReward& request)
{
    ArenaRecord& arena = session.state<ArenaRecord>();
    const PvpscoreConfigData* row = session.table<PvpScoreConfig>().GetPvpscoreConfigData(request.rewardId);
    // The row is tested before the state, which turns down ids that are no threshold in the table.
    // A player with enough score would otherwise find any low number claimable.
    if (!row || stateOf(arena, request.rewardId) != ScoreRewardState::Claimable)
        return session.refuse<msg::ClaimArenaScoreRewardReply>(kNotAllowed);
    std::vector<SGoods> goods = goodsOf(row->goods);
    goods.push_back(SGoods::value(PureNumType::HeroCoins, row->HeroCoin));
    goods.push_back(SGoods::value(PureNumType::Copper, row->CopperCoin));
    // Marked as taken before the goods are handed out. The claim is not refused for a full bag, as
    // grant() puts what finds no room into the temporary bag.
    arena.rewardsTaken.insert(request.rewardId);
    msg::GoodsList granted = grant(session, goods);
    session.send(
        msg::ClaimArenaScoreRewardReply{.values = std::move(granted.values), .items = std::move(granted.items)});
}

/// The side as the fight takes it: each hero with what it was born with, has trained and wears, at the side's level.
HeroSideSetup fightingSetup(const Session& session, const msg::ArenaSide& side)
{
    const HeroFormula formula(session.tables());
    HeroSideSetup setup{.level = side.level,
                        .method = {side.fight.method.methodId, side.fight.method.level, side.fight.methodTecLevel},
                        .autoSkill = true};
    for (const msg::FightHero& hero : side.fight.heroes) {
        // Positions from 1 to kSlotCount become indexes from 0. A hero outside that range would be
        // written beyond the array, so it is left out of the fight.
        if (hero.position < 1 || hero.position > kSlotCount)
            continue;
        setup.heroes[static_cast<std::size_t>(hero.position - 1)] = {
            .heroId = hero.heroId,
            .grade = hero.quality,
            .attributes = formula.layersOf(hero).toFight(),
            .unique = {hero.skillId, hero.skillLevel},
            .special = {hero.passiveSkillId, hero.passiveSkillLevel}};
    }
    return setup;
}

} // namespace

msg::ArenaSide arenaSideOf(Session& session, int id)
{
    return sideOf(session, id);
}

int fightPowerOf(const msg::ArenaSide& side)
{
    int power = 0;
    for (const msg::FightHero& hero : side.fight.heroes)
        power += 100 * hero.level * std::max(1, hero.quality);
    return power;
}

ServerFight fightArenaSides(Session& session, const msg::ArenaSide& left, const msg::ArenaSide& right)
{
    const ConfigTables& tables = session.tables();
    Fight fight(tables,
                {.left = heroSide(tables, fightingSetup(session, left)),
                 .waves = {heroSide(tables, fightingSetup(session, right))},
                 .rules = FightRules::duel()},
                Random(session.random().next()));
    // The winner and the record are read below, so the fight has to be over first.
    fight.playToEnd();
    const RecordedArenaFight recorded{.sides = {left, right},
                                      .replay = {fight.record().GetPvpRes(right.userId), fight.record().GetRecord()}};
    return {fight.won(), msg::encode(recorded, qualitiesOf(session))};
}

void serveArena(Handlers& handlers)
{
    // All of it is sent from the arena's scene, which its building opens.
    const auto arena = [](auto reply) { return Opens::withBuilding<decltype(reply)>(building::kArena); };
    handlers.on<msg::GetArenaInfo>(arena(msg::ArenaInfo{}), sendInfo);
    handlers.on<msg::BuyArenaAttempts>(arena(msg::BuyArenaAttemptsReply{}), buyAttempts);
    handlers.on<msg::ClearArenaCoolDown>(arena(msg::ClearArenaCoolDownReply{}), clearCoolDown);
    // This refusal cannot use the short form, because the reply needs the heroes' qualities as a
    // second part even when it carries just a result code.
    handlers.on<msg::AttackArena>(
        Opens::withBuilding(building::kArena,
                            [](Session& session) {
                                session.send(
                                    Envelope(msg::AttackArenaReply{.result = kNotAllowed}, qualitiesOf(session)));
                            }),
        attack);
    handlers.on<msg::ArenaFightResult>(arena(msg::ArenaVerdict{}), judge);
    handlers.on<msg::GetArenaFightDetail>(arena(msg::ArenaFightDetail{}), sendDetail);
    handlers.on<msg::GetArenaTopPlayers>(arena(msg::ArenaTopPlayers{}), sendTopPlayers);
    handlers.on<msg::GetArenaPlayerHeroes>(arena(msg::ArenaPlayerHeroes{}), sendHeroes);
    handlers.on<msg::GetArenaScoreRewards>(arena(msg::ArenaScoreRewards{}), sendScoreRewards);
    handlers.on<msg::ClaimArenaScoreReward>(arena(msg::ClaimArenaScoreRewardReply{}), claimScoreReward);
    handlers.newDay.add([](Session& session) {
        ArenaRecord& arena = session.state<ArenaRecord>();
        // Set, not added, so attempts left over from the day before lapse, bought ones included.
        // The cool-down, the score and the rewards taken carry over.
        arena.attemptsLeft = dailyAttempts(session);
        arena.attemptsBought = 0;
    });
}

} // namespace wuxia::demo
