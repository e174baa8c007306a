#include "protocol/messages/Guild.h"

#include "config/SocialTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "demo/server/features/Arenas.h"
#include "demo/server/features/Guilds.h"

#include <algorithm>

namespace wuxia::demo {

WUXIA_SAVED(msg::GangJoinRequest, playerId, nickname, level, value, time)
WUXIA_SAVED(msg::DrugCount, drugId, count)
WUXIA_SAVED(msg::BlastPosition, playerId, head, sex, nickname, time)
WUXIA_SAVED(msg::StoveNoticeStruct, kind, count, stoveExp, produced, nickname, value, drugId)

namespace {

using Office = msg::GangOccupation;
using Notice = msg::StoveNoticeStruct;

/// A guild's name is at most this many characters, as the founding dialog allows.
constexpr std::size_t kNameCharacters = 6;
/// The offices' caps: a promotion to elite is refused once the guild has more elite than this, one to vice leader
/// once it has more vice leaders.
constexpr int kEliteAtMost = 3, kViceLeadersAtMost = 1;
/// Pills that a member may take from the stove each day.
constexpr int kPillsADay = 1;
constexpr std::size_t kLogKept = 30;

struct Member {
    Office occupation = Office::Member;
    int banggong = 0;
};
WUXIA_SAVED(Member, occupation, banggong)

struct Guild {
    int id = 0;
    std::string name;
    int level = 1;
    int exp = 0;
    std::map<int, Member> members;
    std::map<int, msg::GangJoinRequest> requests;
    int stoveExp = 0;
    std::array<msg::BlastPosition, msg::kStovePositions> positions{};
    std::vector<msg::DrugCount> drugs;
    std::vector<Notice> log;
};
WUXIA_SAVED(Guild, id, name, level, exp, members, requests, stoveExp, positions, drugs, log)

/// Every guild of the server.
struct Guilds {
    static constexpr std::string_view kName = "guilds";
    int lastId = 0;
    std::map<int, Guild> guilds;
};
WUXIA_SAVED(Guilds, lastId, guilds)

/// A player's side of it.
struct Membership {
    static constexpr std::string_view kName = "guild";
    int gangId = 0;
    bool signedIn = false;
    int pillsTaken = 0;
    std::set<int> asked;
    /// Whether the client holds the guild's requests to join since its login; only then is it told of new ones,
    /// which it adds to what it holds.
    bool requestsListed = false;
    /// Whether the client holds the stove's log since its login. It adds each listing to what it holds, so a client
    /// that asks again (after a stove request that could not be met) gets no line twice; new lines come pushed.
    bool logListed = false;
    /// The server's day of the player's last fanning at a stove, whichever guild's: one a day.
    std::int64_t fannedOn = 0;
};
WUXIA_SAVED(Membership, gangId, signedIn, pillsTaken, asked, requestsListed, logListed, fannedOn)

Membership& membershipOf(Session& session)
{
    return session.state<Membership>();
}

std::map<int, Guild>& guildsOf(Session& session)
{
    return session.realm().state<Guilds>().guilds;
}

Guild* guildOf(Session& session)
{
    return find(guildsOf(session), membershipOf(session).gangId);
}

/// The same for reading only, which leaves the guilds' file as it is.
const std::map<int, Guild>& guildsSeen(Session& session)
{
    return session.realm().peekState<Guilds>().guilds;
}

const Guild* guildSeen(Session& session)
{
    return find(guildsSeen(session), membershipOf(session).gangId);
}

/// Every member but the one who acts is told.
void tellOthers(Session& session, const Guild& guild, const Envelope& message)
{
    for (const auto& [id, member] : guild.members)
        if (Session* other = id != session.player.id() ? session.realm().peekPlayer(id) : nullptr)
            other->push(message);
}

void tellAll(Session& session, const Guild& guild, const Envelope& message)
{
    tellOthers(session, guild, message);
    session.push(message);
}

int rankOf(Session& session, const Guild& guild)
{
    const auto above = std::ranges::count_if(guildsSeen(session) | std::views::values, [&](const Guild& other) {
        return std::tuple(other.level, other.exp) > std::tuple(guild.level, guild.exp);
    });
    return static_cast<int>(above) + 1;
}

msg::GangInfo infoOf(Session& session, const Guild& guild)
{
    msg::GangInfo info{guild.id, guild.name, guild.level, guild.exp, guild.exp, rankOf(session, guild)};
    for (const auto& [id, member] : guild.members)
        if (const Session* player = session.realm().peekPlayer(id))
            info.members.push_back(
                {id, player->player.user.name, member.occupation, player->player.user.level, member.banggong});
    return info;
}

msg::DrugInfo stockOf(Session& session, const Guild& guild)
{
    return {kPillsADay - membershipOf(session).pillsTaken, guild.stoveExp, guild.drugs};
}

Office officeOf(const Guild& guild, int playerId)
{
    const Member* member = find(guild.members, playerId);
    return member ? member->occupation : Office::None;
}

/// Leaders, vice leaders and the elite answer requests to join, as the client offers them to.
bool answersRequests(Office office)
{
    return office == Office::Leader || office == Office::ViceLeader || office == Office::Elite;
}

/// The leader may expel anybody else, a vice leader plain members only.
bool mayExpel(Office mine, Office theirs)
{
    return (mine == Office::Leader && theirs != Office::Leader) ||
           (mine == Office::ViceLeader && theirs == Office::Member);
}

int holdersOf(const Guild& guild, Office office)
{
    return static_cast<int>(std::ranges::count(guild.members | std::views::values, office, &Member::occupation));
}

/// The office that a promotion or a demotion gives, or none when the leader may not give it: only the leader
/// appoints, between member and vice leader, within the caps.
std::optional<Office> appointment(const Guild& guild, Office member, int step)
{
    const bool full = step < 0
                          ? (member == Office::Member && holdersOf(guild, Office::Elite) > kEliteAtMost) ||
                                (member == Office::Elite && holdersOf(guild, Office::ViceLeader) > kViceLeadersAtMost)
                          : member == Office::ViceLeader && holdersOf(guild, Office::Elite) > kEliteAtMost;
    const int office = static_cast<int>(member) + step;
    if (member == Office::Leader || full || office < static_cast<int>(Office::ViceLeader) ||
        office > static_cast<int>(Office::Member))
        return std::nullopt;
    return static_cast<Office>(office);
}

std::size_t characters(std::string_view text)
{
    return static_cast<std::size_t>(std::ranges::count_if(text, [](char c) { return (c & 0xC0) != 0x80; }));
}

// The client drops the connection on any result code but the few that its guild replies name. A request that the
// server turns down is therefore answered with the state that makes it moot, in a reply that releases the client's
// input: the player has no guild, has one already, the request to join is gone, the office or the stove is as it is.

void noGuild(Session& session)
{
    session.refuse<msg::MyGuild>(msg::kNoGuild);
}

/// The client's guild state starts afresh at each login, and again when its guild changes.
void forgetListing(Session& session)
{
    membershipOf(session).requestsListed = false;
    membershipOf(session).logListed = false;
}

void log(Guild& guild, const Notice& notice)
{
    guild.log.push_back(notice);
    if (guild.log.size() > kLogKept)
        guild.log.erase(guild.log.begin());
}

void myGuild(Session& session, const msg::AskMyGuild&)
{
    const Guild* guild = guildSeen(session);
    if (!guild)
        return noGuild(session);
    session.send(msg::MyGuild{.info = infoOf(session, *guild), .signedIn = membershipOf(session).signedIn});
}

void stoveAsItIs(Session& session, const Guild& guild)
{
    session.send(msg::Stove{.positions = guild.positions, .stock = stockOf(session, guild)});
}

/// The list is one message, which its screen shows whole in the order of the ranks, the older of a rank first: it
/// holds the best ranked guilds that one packet carries, and which of those the player has asked to join; the player's
/// asking elsewhere is of no use to it. The player's own guild stays on it, whose row offers the way out, below the
/// better ranked that fit beside it.
void guildList(Session& session, const msg::AskGuildList&)
{
    std::vector<msg::GuildListRow> rows;
    for (const Guild& guild : guildsSeen(session) | std::views::values)
        rows.push_back(
            {guild.id, guild.name, guild.level, static_cast<int>(guild.members.size()), rankOf(session, guild)});
    std::ranges::stable_sort(rows, {}, &msg::GuildListRow::rank);
    const auto& asked = membershipOf(session).asked;
    msg::GuildList reply;
    const auto add = [&](const msg::GuildListRow& row) {
        reply.guilds.push_back(row);
        if (asked.contains(row.gangId))
            reply.requested.push_back(row.gangId);
    };
    const auto drop = [&](std::size_t place) {
        std::erase(reply.requested, reply.guilds[place].gangId);
        reply.guilds.erase(reply.guilds.begin() + static_cast<std::ptrdiff_t>(place));
    };
    const auto fits = [&] { return msg::encode(reply).size() <= kMaxPacketBody; };
    auto next = rows.begin();
    for (; next != rows.end(); ++next) {
        add(*next);
        if (!fits()) {
            drop(reply.guilds.size() - 1);
            break;
        }
    }
    const int own = membershipOf(session).gangId;
    if (const auto ownRow = std::ranges::find(next, rows.end(), own, &msg::GuildListRow::gangId);
        own != 0 && ownRow != rows.end()) {
        add(*ownRow);
        while (!fits())
            drop(reply.guilds.size() - 2);
    }
    session.send(reply);
}

void look(Session& session, const msg::LookAtGuild& request)
{
    const Guild* guild = find(guildsSeen(session), request.gangId);
    if (!guild)
        return session.refuse<msg::GuildLook>(msg::kGuildDissolved);
    session.send(msg::GuildLook{.info = infoOf(session, *guild)});
}

void found(Session& session, const msg::FoundGuild& request)
{
    const PartyValueSetData& values = session.table<PartyValueSet>().GetPartyValueSetData();
    const bool nameTaken = std::ranges::any_of(guildsSeen(session) | std::views::values,
                                               [&](const Guild& guild) { return guild.name == request.name; });
    if (guildSeen(session))
        return myGuild(session, {});
    if (request.name.empty() || !isPlayerText(request.name) || characters(request.name) > kNameCharacters ||
        nameTaken || session.player.user.level < values.CreatePartyBanneret ||
        !charge(session, PureNumType::Copper, values.CreatePartyCopper))
        return noGuild(session);
    const int id = ++session.realm().state<Guilds>().lastId;
    Guild& guild =
        guildsOf(session)[id] = {.id = id, .name = request.name, .members = {{session.player.id(), {Office::Leader}}}};
    membershipOf(session).gangId = id;
    membershipOf(session).asked.clear();
    session.send(msg::FoundGuildReply{.info = infoOf(session, guild),
                                      .signedIn = membershipOf(session).signedIn,
                                      .copper = session.player.user.copper});
}

/// The player's position at the stove is freed; a leader who goes leaves the guild to the member who gave most, and
/// the last one out dissolves it.
void removeMember(Session& session, Guild& guild, int playerId)
{
    guild.members.erase(playerId);
    for (msg::BlastPosition& position : guild.positions)
        if (position.playerId == playerId)
            position = {};
    if (Session* player = session.realm().findPlayer(playerId)) {
        membershipOf(*player).gangId = 0;
        forgetListing(*player);
    }
    if (guild.members.empty())
        return void(guildsOf(session).erase(guild.id));
    if (std::ranges::none_of(guild.members | std::views::values,
                             [](const Member& member) { return member.occupation == Office::Leader; }))
        (*std::ranges::max_element(guild.members | std::views::values, {}, &Member::banggong)).occupation =
            Office::Leader;
}

void leave(Session& session, const msg::LeaveGuild&)
{
    Guild* guild = guildOf(session);
    // Out already, as the player wished.
    if (!guild)
        return session.send(msg::LeaveGuildReply{});
    const int gangId = guild->id;
    removeMember(session, *guild, session.player.id());
    session.send(msg::LeaveGuildReply{});
    if (Guild* left = find(guildsOf(session), gangId))
        tellOthers(session, *left, msg::MembersLeft{{session.player.id()}});
}

void askToJoin(Session& session, const msg::AskToJoin& request)
{
    Guild* guild = find(guildsOf(session), request.gangId);
    if (!guild)
        return session.refuse<msg::AskToJoinReply>(msg::kGuildDissolved);
    if (guildOf(session))
        return myGuild(session, {});
    const msg::CharacterInfo& user = session.player.user;
    const msg::GangJoinRequest asking{session.player.id(), user.name, user.level,
                                      fightPowerOf(arenaSideOf(session, session.player.id())), session.now()};
    guild->requests[asking.playerId] = asking;
    membershipOf(session).asked.insert(guild->id);
    session.send(msg::AskToJoinReply{.gangId = guild->id});
    // Every member sees the requests on the management page, once it has listed them.
    for (const int id : guild->members | std::views::keys)
        if (Session* member = session.realm().peekPlayer(id); member && membershipOf(*member).requestsListed)
            member->push(msg::NewJoinRequests{{asking}});
}

/// The request leaves the guild's lists, and the asker may ask again.
void dropRequest(Session& session, Guild& guild, int playerId)
{
    guild.requests.erase(playerId);
    if (Session* asking = session.realm().findPlayer(playerId))
        membershipOf(*asking).asked.erase(guild.id);
    tellAll(session, guild, msg::RefuseMemberReply{.playerId = playerId});
}

void accept(Session& session, const msg::AcceptMember& request)
{
    Guild* guild = guildOf(session);
    if (!guild)
        return noGuild(session);
    const msg::GangJoinRequest* asking = find(guild->requests, request.playerId);
    Session* joiner = asking ? session.realm().findPlayer(request.playerId) : nullptr;
    const PartyLevelData* level = session.table<PartyLevel>().GetPartyLevelDataById(guild->level);
    // Only an office that answers requests sees their buttons.
    if (!answersRequests(officeOf(*guild, session.player.id())))
        return session.send(msg::RefuseMemberReply{.result = kNotAllowed, .playerId = request.playerId});
    // Gone, joined elsewhere meanwhile, or no room: the request cannot be met.
    if (!joiner || membershipOf(*joiner).gangId != 0 || !level || std::ssize(guild->members) >= level->MaxMember) {
        return dropRequest(session, *guild, request.playerId);
    }
    const msg::NewMember reply{.playerId = asking->playerId, .nickname = asking->nickname, .level = asking->level};
    guild->requests.erase(request.playerId);
    guild->members[request.playerId] = {};
    membershipOf(*joiner).gangId = guild->id;
    membershipOf(*joiner).asked.clear();
    session.send(reply);
    // The other members' lists gain the member; the new member's client has no guild to add to, and asks for it.
    for (const int id : guild->members | std::views::keys)
        if (Session* mate =
                id != session.player.id() && id != request.playerId ? session.realm().peekPlayer(id) : nullptr)
            mate->push(reply);
}

void refuse(Session& session, const msg::RefuseMember& request)
{
    Guild* guild = guildOf(session);
    if (!guild)
        return noGuild(session);
    if (!answersRequests(officeOf(*guild, session.player.id())))
        return session.send(msg::RefuseMemberReply{.result = kNotAllowed, .playerId = request.playerId});
    dropRequest(session, *guild, request.playerId);
}

void joinRequests(Session& session, const msg::AskJoinRequests&)
{
    const Guild* guild = guildSeen(session);
    membershipOf(session).requestsListed = guild != nullptr;
    session.send(msg::JoinRequestsStart{});
    session.sendSpread(msg::JoinRequests{guild ? valuesOf(guild->requests) : std::vector<msg::GangJoinRequest>{}},
                       &msg::JoinRequests::requests);
    session.send(msg::JoinRequestsFinish{});
}

/// What a member's office is now, for an appointment or an expulsion that is turned down.
void officeAsItIs(Session& session, int playerId, Office office)
{
    session.send(msg::PromoteReply{.playerId = playerId, .occupation = office});
}

/// A member who has left is gone from the client's list too.
void memberGone(Session& session, int playerId)
{
    session.send(msg::ExpelReply{.playerId = playerId});
}

/// The members see the new office on their pages; the member's own management page follows it.
void tellOffice(Session& session, const Guild& guild, int playerId)
{
    const Session* member = session.realm().peekPlayer(playerId);
    const Member& office = guild.members.at(playerId);
    msg::GuildChanged change{guild.level, guild.exp, rankOf(session, guild)};
    change.members.push_back({playerId, office.occupation, member ? member->player.user.level : 0, office.banggong});
    tellOthers(session, guild, change);
}

template <class Reply>
void appoint(Session& session, int playerId, int step)
{
    Guild* guild = guildOf(session);
    if (!guild)
        return noGuild(session);
    Member* member = find(guild->members, playerId);
    if (!member)
        return memberGone(session, playerId);
    const std::optional<Office> office = appointment(*guild, member->occupation, step);
    if (officeOf(*guild, session.player.id()) != Office::Leader || playerId == session.player.id() || !office)
        return officeAsItIs(session, playerId, member->occupation);
    member->occupation = *office;
    session.send(Reply{.playerId = playerId, .occupation = member->occupation});
    tellOffice(session, *guild, playerId);
}

void promote(Session& session, const msg::Promote& request)
{
    appoint<msg::PromoteReply>(session, request.playerId, -1);
}

void demote(Session& session, const msg::Demote& request)
{
    appoint<msg::DemoteReply>(session, request.playerId, 1);
}

void expel(Session& session, const msg::Expel& request)
{
    Guild* guild = guildOf(session);
    if (!guild)
        return noGuild(session);
    const Member* member = find(guild->members, request.playerId);
    if (!member)
        return memberGone(session, request.playerId);
    if (!mayExpel(officeOf(*guild, session.player.id()), member->occupation))
        return officeAsItIs(session, request.playerId, member->occupation);
    Session* expelled = session.realm().peekPlayer(request.playerId);
    removeMember(session, *guild, request.playerId);
    session.send(msg::ExpelReply{.playerId = request.playerId});
    tellOthers(session, *guild, msg::MembersLeft{{request.playerId}});
    if (expelled)
        expelled->push(msg::MembersLeft{{request.playerId}});
}

void signIn(Session& session, const msg::GuildSignIn&)
{
    Guild* guild = guildOf(session);
    const PartyLevelData* level = guild ? session.table<PartyLevel>().GetPartyLevelDataById(guild->level) : nullptr;
    if (!level)
        return noGuild(session);
    // Signed already: the guild's answer says so, and the button goes grey.
    if (membershipOf(session).signedIn)
        return myGuild(session, {});
    membershipOf(session).signedIn = true;
    grant(session, {SGoods::value(PureNumType::Copper, level->SignInValue)});
    Member& me = guild->members.at(session.player.id());
    me.banggong += session.table<PartyValueSet>().GetPartyValueSetData().SignInGetPartyValue;
    session.send(msg::GuildSignInReply{.copper = session.player.user.copper, .banggong = me.banggong});
}

void stove(Session& session, const msg::AskStove&)
{
    const Guild* guild = guildSeen(session);
    if (!guild)
        return noGuild(session);
    stoveAsItIs(session, *guild);
}

void stoveLog(Session& session, const msg::AskStoveLog&)
{
    const Guild* guild = guildSeen(session);
    const bool listed = std::exchange(membershipOf(session).logListed, guild != nullptr);
    session.send(msg::StoveLogStart{});
    session.sendSpread(msg::StoveLog{guild && !listed ? guild->log : std::vector<Notice>{}}, &msg::StoveLog::notices);
    session.send(msg::StoveLogFinish{});
}

/// A pill goes to the temporary bag, since the answer cannot carry goods.
void takePill(Session& session, const msg::TakePill&)
{
    Guild* guild = guildOf(session);
    const auto pill = guild ? std::ranges::find_if(guild->drugs, [](const auto& drug) { return drug.count > 0; })
                            : std::vector<msg::DrugCount>::iterator{};
    if (!guild)
        return noGuild(session);
    if (pill == guild->drugs.end() || membershipOf(session).pillsTaken >= kPillsADay)
        return stoveAsItIs(session, *guild);
    --pill->count;
    ++membershipOf(session).pillsTaken;
    putInTempBag(session, {GoodsKind::Item, pill->drugId, 1});
    const Notice taken{.kind = Notice::Kind::DrugTaken, .nickname = session.player.user.name, .drugId = pill->drugId};
    log(*guild, taken);
    session.send(
        msg::TakePillReply{.drugId = pill->drugId, .restPickCount = kPillsADay - membershipOf(session).pillsTaken});
    tellAll(session, *guild, msg::PillsChanged{{*pill}});
    tellAll(session, *guild, msg::StoveNotices{{taken}});
}

/// The tenth blaster completes a batch: the stove's level decides the pills, and every position is free again.
void completeBatch(Session& session, Guild& guild)
{
    const PartyBurner& levels = session.table<PartyBurner>();
    const PartyBurnerData* row = levels.GetPartyBurnerDataById(levels.getLevelWithExp(guild.stoveExp));
    Notice produced{.kind = Notice::Kind::Produced, .count = 1, .stoveExp = guild.stoveExp};
    guild.drugs.clear();
    for (const auto& [drugId, count] : row ? row->drugs : std::map<int, int>{})
        if (drugId != 0 && count > 0)
            guild.drugs.push_back({drugId, count});
    produced.produced = guild.drugs;
    guild.positions = {};
    log(guild, produced);
    tellAll(session, guild, msg::StoveRefreshed{stockOf(session, guild)});
    tellAll(session, guild, msg::StoveNotices{{produced}});
}

void blast(Session& session, const msg::TakeBlasterPosition&)
{
    Guild* guild = guildOf(session);
    if (!guild)
        return noGuild(session);
    const auto mine = std::ranges::find(guild->positions, session.player.id(), &msg::BlastPosition::playerId);
    // The player's own position is as taken as any other.
    if (mine != guild->positions.end())
        return session.send(msg::BlastReply{.result = msg::kPositionTaken,
                                            .position = static_cast<int>(mine - guild->positions.begin()),
                                            .taker = *mine});
    // One who has fanned today and left the position since, by leaving the guild, is told how the first stands.
    const std::int64_t today = serverDay(session.now());
    if (membershipOf(session).fannedOn == today)
        return session.send(
            msg::BlastReply{.result = msg::kPositionTaken, .position = 0, .taker = guild->positions.front()});
    const auto free = std::ranges::find(guild->positions, 0, &msg::BlastPosition::playerId);
    if (free == guild->positions.end())
        return session.send(msg::BlastReply{
            .result = msg::kPositionTaken, .position = msg::kStovePositions - 1, .taker = guild->positions.back()});
    const msg::CharacterInfo& user = session.player.user;
    const PartyValueSetData& values = session.table<PartyValueSet>().GetPartyValueSetData();
    // The position is held for the fanning's time, or until the batch is brewed.
    *free = {session.player.id(), user.face, user.sex, user.name, session.now() + values.BlasterNeedTime};
    membershipOf(session).fannedOn = today;
    const int position = static_cast<int>(free - guild->positions.begin());
    const int value = values.BlasterGetPartyValue;
    guild->stoveExp += value;
    Member& me = guild->members.at(session.player.id());
    me.banggong += value;
    session.send(msg::BlastReply{
        .position = position, .time = free->time, .stoveExp = guild->stoveExp, .banggong = me.banggong});
    tellOthers(session, *guild, msg::OtherBlast{position, *free, guild->stoveExp});
    if (position == msg::kStovePositions - 1)
        completeBatch(session, *guild);
}

void addFirewood(Session& session, const msg::AddFirewood&)
{
    Guild* guild = guildOf(session);
    const PartyValueSetData& values = session.table<PartyValueSet>().GetPartyValueSetData();
    if (!guild)
        return noGuild(session);
    if (!charge(session, PureNumType::Ingots, values.AddFireNeedYuanBao))
        return stoveAsItIs(session, *guild);
    guild->stoveExp += values.AddFireGetPartyValue;
    Member& me = guild->members.at(session.player.id());
    me.banggong += values.AddFireGetPartyValue;
    const Notice fed{
        .kind = Notice::Kind::Firewood, .nickname = session.player.user.name, .value = values.AddFireGetPartyValue};
    log(*guild, fed);
    session.send(msg::AddFirewoodReply{
        .stoveExp = guild->stoveExp, .banggong = me.banggong, .ingots = amountOf(session.player, PureNumType::Ingots)});
    tellOthers(session, *guild, msg::StoveExp{guild->stoveExp});
    tellAll(session, *guild, msg::StoveNotices{{fed}});
}

void startDay(Session& session)
{
    membershipOf(session).signedIn = false;
    membershipOf(session).pillsTaken = 0;
}

} // namespace

std::vector<Session*> guildMates(Session& session)
{
    const Guild* guild = guildSeen(session);
    if (!guild)
        return {&session};
    std::vector<Session*> mates;
    for (const int id : guild->members | std::views::keys)
        if (Session* mate = session.realm().peekPlayer(id))
            mates.push_back(mate);
    return mates;
}

void serveGuild(Handlers& handlers)
{
    // The chat panel asks for the player's guild at any level; the rest is the guild window's, which opens with its
    // button.
    handlers.on<msg::AskMyGuild>(Opens::fromStart("the chat panel, which asks for the player's guild"), myGuild);
    constexpr auto kGuild = &Levels::Party;
    handlers.on<msg::AskGuildList>(Opens::atLevel<msg::GuildList>(kGuild), guildList);
    handlers.on<msg::LookAtGuild>(Opens::atLevel<msg::GuildLook>(kGuild), look);
    handlers.on<msg::FoundGuild>(Opens::atLevel<msg::FoundGuildReply>(kGuild), found);
    handlers.on<msg::LeaveGuild>(Opens::atLevel<msg::LeaveGuildReply>(kGuild), leave);
    handlers.on<msg::AskToJoin>(Opens::atLevel<msg::AskToJoinReply>(kGuild), askToJoin);
    handlers.on<msg::AcceptMember>(Opens::atLevel<msg::NewMember>(kGuild), accept);
    handlers.on<msg::RefuseMember>(Opens::atLevel<msg::RefuseMemberReply>(kGuild), refuse);
    handlers.on<msg::AskJoinRequests>(Opens::atLevel<msg::JoinRequestsStart>(kGuild), joinRequests);
    handlers.on<msg::Promote>(Opens::atLevel<msg::PromoteReply>(kGuild), promote);
    handlers.on<msg::Demote>(Opens::atLevel<msg::DemoteReply>(kGuild), demote);
    handlers.on<msg::Expel>(Opens::atLevel<msg::ExpelReply>(kGuild), expel);
    handlers.on<msg::GuildSignIn>(Opens::atLevel<msg::GuildSignInReply>(kGuild), signIn);
    handlers.on<msg::AskStove>(Opens::atLevel<msg::Stove>(kGuild), stove);
    handlers.on<msg::AskStoveLog>(Opens::atLevel<msg::StoveLogStart>(kGuild), stoveLog);
    handlers.on<msg::TakePill>(Opens::atLevel<msg::TakePillReply>(kGuild), takePill);
    handlers.on<msg::TakeBlasterPosition>(Opens::atLevel<msg::BlastReply>(kGuild), blast);
    handlers.on<msg::AddFirewood>(Opens::atLevel<msg::AddFirewoodReply>(kGuild), addFirewood);
    handlers.newDay.add(startDay);
    handlers.beforeLoginStream.add(forgetListing);
}

} // namespace wuxia::demo
