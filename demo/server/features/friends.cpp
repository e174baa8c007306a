#include "protocol/messages/Friends.h"

#include "config/SocialTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Arenas.h"
#include "protocol/messages/Chat.h"

#include <fmt/format.h>

#include <algorithm>
#include <random>
#include <unordered_map>

namespace wuxia::demo {

WUXIA_SAVED(msg::FriendRequest, playerId, nickname, time)

namespace {

constexpr std::size_t kRecommended = 4, kBoardRows = 10;

/// A player's friends, the requests that wait for them, and the flowers that they have received.
struct Friendships {
    static constexpr std::string_view kName = "friends";
    std::set<int> friends;
    std::map<int, msg::FriendRequest> requests;
    int dayFlowers = 0;
    int weekFlowers = 0;
    /// The server's day that dayFlowers counts, 0 in files that did not say; and the week that weekFlowers counts.
    std::int64_t day = 0;
    std::int64_t week = 0;
};
WUXIA_SAVED(Friendships, friends, requests, dayFlowers, weekFlowers, day, week)

/// The flowers of a player who has not been seen since the day or week of theirs ended still stand in their record:
/// those belong to nobody's board.
int dayFlowersOf(const Friendships& mine, std::int64_t now)
{
    return mine.day == 0 || mine.day == serverDay(now) ? mine.dayFlowers : 0;
}

int weekFlowersOf(const Friendships& mine, std::int64_t now)
{
    return mine.week == serverDay(now) / 7 ? mine.weekFlowers : 0;
}

/// Starts the counts of a new day or week, for a player online or not.
void freshen(Friendships& mine, std::int64_t now)
{
    mine.dayFlowers = dayFlowersOf(mine, now);
    mine.weekFlowers = weekFlowersOf(mine, now);
    mine.day = serverDay(now);
    mine.week = mine.day / 7;
}

/// Everybody who has received flowers in that time, most first, and each one's place from 0. Made again only once
/// another flower is given or the day has changed, so that asking for a board costs a lookup.
struct Ranking {
    std::vector<std::pair<Session*, int>> rows;
    std::unordered_map<const Session*, int> places;
};

struct FlowerBoards {
    /// Flowers given since the server started.
    std::uint64_t gifts = 0;
    std::uint64_t builtAfter = 0;
    std::int64_t builtOn = -1;
    Ranking day, week;
};

/// One id for both copies of a private line, so that each side's conversation keeps them apart.
struct PrivateLines {
    static constexpr std::string_view kName = "privateLines";
    int lastId = 0;
};
WUXIA_SAVED(PrivateLines, lastId)

Friendships& of(Session& session)
{
    return session.state<Friendships>();
}

/// All the other players who have a role.
std::vector<Session*> others(Session& session)
{
    std::vector<Session*> players = session.realm().players();
    std::erase(players, &session);
    return players;
}

using FlowerCount = int (*)(const Friendships&, std::int64_t now);

Ranking rank(Session& session, FlowerCount count)
{
    Ranking ranking;
    for (Session* player : session.realm().players())
        if (const int flowers = count(of(*player), session.now()); flowers > 0)
            ranking.rows.emplace_back(player, flowers);
    std::ranges::stable_sort(ranking.rows, std::greater{}, &std::pair<Session*, int>::second);
    for (const auto& [player, flowers] : ranking.rows)
        ranking.places.emplace(player, static_cast<int>(ranking.places.size()));
    return ranking;
}

const Ranking& ranked(Session& session, FlowerCount count)
{
    FlowerBoards& boards = session.realm().memo<FlowerBoards>();
    const std::int64_t today = serverDay(session.now());
    if (boards.builtAfter != boards.gifts || boards.builtOn != today) {
        boards.day = rank(session, dayFlowersOf);
        boards.week = rank(session, weekFlowersOf);
        boards.builtAfter = boards.gifts;
        boards.builtOn = today;
    }
    return count == dayFlowersOf ? boards.day : boards.week;
}

/// From 0, and -1 for one who has received none in that time.
int rankIn(const Ranking& ranking, const Session& session)
{
    const auto found = ranking.places.find(&session);
    return found == ranking.places.end() ? -1 : found->second;
}

int fightOf(Session& session)
{
    return fightPowerOf(arenaSideOf(session, session.player.id()));
}

msg::Friendship recordOf(Session& session)
{
    const msg::CharacterInfo& user = session.player.user;
    const int rank = rankIn(ranked(session, weekFlowersOf), session);
    return {session.player.id(),
            user.name,
            user.sex,
            user.face,
            user.level,
            session.playing(),
            session.now(),
            fightOf(session),
            user.vipLevel,
            weekFlowersOf(of(session), session.now()),
            rank};
}

void recommend(Session& session, const msg::AskRecommendedPlayers&)
{
    msg::RecommendedPlayers reply;
    for (Session* other : others(session)) {
        if (reply.players.size() == kRecommended)
            break;
        if (of(session).friends.contains(other->player.id()))
            continue;
        const msg::CharacterInfo& user = other->player.user;
        reply.players.push_back(
            {other->player.id(), user.name, user.face, user.vipLevel, fightOf(*other), user.level, user.sex});
    }
    session.send(reply);
}

void befriend(Session& session, Session& other)
{
    of(session).friends.insert(other.player.id());
    of(other).friends.insert(session.player.id());
    session.realm().changed(other);
}

/// The other player learns of the request at once, or at their next login. One of the world's own players accepts
/// it at once, as a player would who had it, while their list has room.
bool ask(Session& session, Session* other)
{
    if (!other || other == &session || of(session).friends.contains(other->player.id()))
        return false;
    const int maxFriends = session.limits().MaxFriend;
    if (other->player.resident && std::ssize(of(*other).friends) < maxFriends &&
        std::ssize(of(session).friends) < maxFriends) {
        befriend(session, *other);
        session.push(recordOf(*other));
        return true;
    }
    const msg::FriendRequest request{session.player.id(), session.player.user.name, session.now()};
    of(*other).requests[request.playerId] = request;
    session.realm().changed(*other);
    if (levelOpens<&Levels::Friend>(*other))
        other->push(request);
    return true;
}

void askById(Session& session, const msg::AddFriendById& request)
{
    if (!ask(session, session.realm().peekPlayer(request.playerId)))
        return session.refuse<msg::AddFriendByIdReply>(kNotAllowed);
    session.send(msg::AddFriendByIdReply{});
}

void askByName(Session& session, const msg::AddFriendByName& request)
{
    Session* other = isPlayerText(request.nickname) ? session.realm().peekPlayerNamed(request.nickname) : nullptr;
    if (!other)
        return session.refuse<msg::AddFriendByNameReply>(msg::kNoPlayerNamed);
    if (!ask(session, other))
        return session.refuse<msg::AddFriendByNameReply>(kNotAllowed);
    session.send(msg::AddFriendByNameReply{});
}

void accept(Session& session, const msg::AcceptFriend& request)
{
    const int maxFriends = session.limits().MaxFriend;
    Session* other = session.realm().peekPlayer(request.playerId);
    if (!other || !of(session).requests.contains(request.playerId) || std::ssize(of(session).friends) >= maxFriends)
        return session.refuse<msg::AcceptFriendReply>(kNotAllowed);
    // The client keeps the request of one whose list is full, to be accepted once it has room.
    if (std::ssize(of(*other).friends) >= maxFriends)
        return session.refuse<msg::AcceptFriendReply>(msg::kTheirFriendListFull);
    of(session).requests.erase(request.playerId);
    befriend(session, *other);
    session.send(msg::AcceptFriendReply{.playerId = other->player.id()});
    session.push(recordOf(*other));
    other->push(recordOf(session));
}

/// A request that is not there is already gone.
void refuse(Session& session, const msg::RefuseFriend& request)
{
    of(session).requests.erase(request.playerId);
}

void unfriend(Session& session, const msg::DeleteFriend& request)
{
    if (!of(session).friends.erase(request.playerId))
        return session.refuse<msg::DeleteFriendReply>(kNotAllowed);
    if (Session* other = session.realm().findPlayer(request.playerId)) {
        of(*other).friends.erase(session.player.id());
        other->push(msg::FriendLeft{session.player.id()});
    }
    session.send(msg::DeleteFriendReply{.playerId = request.playerId});
}

/// One gift a day. A currency in return comes with the reply; goods, which it cannot carry, wait in the temporary bag.
void giveFlowers(Session& session, const msg::GiveFlowers& request)
{
    Session* other = session.realm().peekPlayer(request.playerId);
    if (!other || other == &session)
        return session.refuse<msg::GiveFlowersReply>(msg::kNoSuchPlayer);
    const FlowerConfigData* row = session.table<FlowerConfig>().GetFlowerConfigData(request.flowerId);
    msg::CharacterInfo& user = session.player.user;
    const auto paidWith = static_cast<PureNumType>(row ? row->CostValue.id : 0);
    if (!row || session.now() < user.flowerLockTime || !charge(session, paidWith, row->CostValue.count))
        return session.refuse<msg::GiveFlowersReply>(kNotAllowed);
    user.flowerLockTime = nextMidnight(session.now());

    const SGoods gained{row->RewardValue.kind, row->RewardValue.id, row->RewardValue.count};
    msg::GiveFlowersReply reply{.lockTime = user.flowerLockTime};
    if (gained.kind == GoodsKind::Value) {
        grant(session, {gained});
        if (gained.valueType() != paidWith)
            reply.totals.push_back(totalOf(session.player, gained.valueType()));
    } else if (gained.count > 0) {
        putInTempBag(session, previewOf(gained));
    }
    reply.totals.push_back(totalOf(session.player, paidWith));

    session.realm().changed(*other);
    Friendships& theirs = of(*other);
    freshen(theirs, session.now());
    theirs.dayFlowers += row->FlowerNum;
    theirs.weekFlowers += row->FlowerNum;
    ++session.realm().memo<FlowerBoards>().gifts;
    other->push(msg::FlowersReceived{session.player.id(), user.name, request.flowerId, session.now()});
    countDailyTask(session, DailyTask::SendFlowers);
    session.send(reply);
}

template <class Board>
Board boardOf(Session& session, FlowerCount count)
{
    const Ranking& ranking = ranked(session, count);
    Board board{.ownRank = rankIn(ranking, session), .ownFlowers = count(of(session), session.now())};
    for (const auto& [player, flowers] : ranking.rows | std::views::take(kBoardRows)) {
        const msg::CharacterInfo& user = player->player.user;
        board.rows.push_back({player->player.id(), user.name, user.face, rankIn(ranking, *player), flowers, user.sex});
    }
    return board;
}

void dayBoard(Session& session, const msg::AskDayFlowerBoard&)
{
    session.send(boardOf<msg::DayFlowerBoard>(session, dayFlowersOf));
}

void weekBoard(Session& session, const msg::AskWeekFlowerBoard&)
{
    session.send(boardOf<msg::WeekFlowerBoard>(session, weekFlowersOf));
}

void friendsFlowers(Session& session, const msg::AskFriendsFlowers&)
{
    msg::FriendsFlowers reply;
    for (const int friendId : of(session).friends)
        if (Session* other = session.realm().peekPlayer(friendId)) {
            const msg::Friendship record = recordOf(*other);
            reply.friends.push_back({friendId, record.flowers, record.flowerRank, record.fightNum});
        }
    session.send(reply);
}

/// Both sides get the line: the writer as the answer, the friend at once if playing.
void privateLine(Session& session, const msg::SendPrivateLine& request)
{
    Session* other =
        of(session).friends.contains(request.playerId) ? session.realm().peekPlayer(request.playerId) : nullptr;
    if (!other)
        return session.refuse<msg::PrivateLine>(kNotAllowed);
    if (!isChatLine(request.text))
        return session.refuse<msg::PrivateLine>(msg::kMuted);
    const int id = ++session.realm().state<PrivateLines>().lastId;
    session.send(msg::PrivateLine{msg::kSuccess, other->player.id(), id, 1, session.now(), request.text});
    other->push(msg::PrivateLine{msg::kSuccess, session.player.id(), id, 0, session.now(), request.text});
}

/// The server keeps no conversations.
void forgetConversation(Session&, const msg::DeleteConversation&) {}

void sendFriends(Session& session)
{
    for (const int friendId : of(session).friends)
        if (Session* other = session.realm().peekPlayer(friendId)) {
            session.send(recordOf(*other));
            other->push(msg::FriendOnline{session.player.id(), session.now()});
        }
    session.send(msg::FriendListFinish{});
    if (levelOpens<&Levels::Friend>(session))
        for (const auto& [id, request] : of(session).requests)
            session.send(request);
}

/// The requests that waited for the player's level arrive with it: below it the friends' panel, which the wall's
/// add-friend tile opens at any level, would show them, and accepting one is refused there.
void deliverRequests(Session& session, int level)
{
    if (level != session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().Friend)
        return;
    for (const auto& [id, request] : of(session).requests)
        session.push(request);
}

/// A veteran arrives with a friend: another veteran of the world's own, whose account nobody can log in to, so that
/// the friends' screens and the private line have someone to show.
void giveAVeteranAFriend(Session& session)
{
    static bool makingOne = false;
    if (!session.player.veteran || session.player.resident || makingOne)
        return;
    makingOne = true;
    std::random_device dice;
    // The blank keeps the login's input from making the name; the prefix makes the account a veteran's.
    Session& companion = session.realm().createAccount(fmt::format("master companion {}", session.player.id()),
                                                       std::to_string(dice()) + std::to_string(dice()));
    makingOne = false;
    befriend(session, companion);
}

void startDay(Session& session)
{
    Friendships& mine = of(session);
    // The first day of a file that did not say which day its count is of.
    if (mine.day == 0)
        mine.dayFlowers = 0;
    freshen(mine, session.now());
}

} // namespace

void serveFriends(Handlers& handlers)
{
    // Everything that the friends' panel and its flowers' board send: both open with the panel's button. The wall's
    // add-friend tile opens the panel at any level, where its add button shows the recommended players and every other
    // control waits for the level: a friend request is sent only from it, and one that reaches a player below it is
    // kept unseen until then.
    constexpr auto kFriend = &Levels::Friend;
    handlers.on<msg::AskRecommendedPlayers>(
        Opens::fromStart("the recommended players, behind the wall's add-friend tile"), recommend);
    handlers.on<msg::AddFriendById>(Opens::atLevel<msg::AddFriendByIdReply>(kFriend), askById);
    handlers.on<msg::AddFriendByName>(Opens::atLevel<msg::AddFriendByNameReply>(kFriend), askByName);
    handlers.on<msg::AcceptFriend>(Opens::atLevel<msg::AcceptFriendReply>(kFriend), accept);
    handlers.on<msg::RefuseFriend>(Opens::atLevel(kFriend, Opens::kHangUp), refuse);
    handlers.on<msg::DeleteFriend>(Opens::atLevel<msg::DeleteFriendReply>(kFriend), unfriend);
    handlers.on<msg::GiveFlowers>(Opens::atLevel<msg::GiveFlowersReply>(kFriend), giveFlowers);
    handlers.on<msg::AskDayFlowerBoard>(Opens::atLevel<msg::DayFlowerBoard>(kFriend), dayBoard);
    handlers.on<msg::AskWeekFlowerBoard>(Opens::atLevel<msg::WeekFlowerBoard>(kFriend), weekBoard);
    handlers.on<msg::AskFriendsFlowers>(Opens::atLevel<msg::FriendsFlowers>(kFriend), friendsFlowers);
    handlers.on<msg::SendPrivateLine>(Opens::atLevel<msg::PrivateLine>(kFriend), privateLine);
    handlers.on<msg::DeleteConversation>(Opens::atLevel(kFriend, Opens::kHangUp), forgetConversation);
    handlers.duringLoginStream.add(sendFriends);
    handlers.levelUp.add(deliverRequests);
    handlers.newDay.add(startDay);
    handlers.newPlayer.add(giveAVeteranAFriend);
}

} // namespace wuxia::demo
