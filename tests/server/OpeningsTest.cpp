/*
 * Compares what the server declares to open each request with what opens it in the client, then
 * proves the declaration by sending requests on both sides of the opening point. requests() is the
 * table of expectations, one row per request or per kind of request. The Openings fixture reads
 * the server's own declaration for a row, shapes the newcomer's level and buildings, sends the
 * request, and watches the server's count of closed requests. The first test walks the whole
 * table. The second takes features that are already open and checks finer refusals that depend on
 * the hero, the method or the player's level.
 */
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/MethodTables.h"
#include "demo/server/Handlers.h"
#include "demo/server/Realm.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Boss.h"
#include "protocol/messages/Build.h"
#include "protocol/messages/Campaign.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/City.h"
#include "protocol/messages/Contests.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/Feedback.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Guide.h"
#include "protocol/messages/Guild.h"
#include "protocol/messages/Hearts.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Inn.h"
#include "protocol/messages/Items.h"
#include "protocol/messages/Login.h"
#include "protocol/messages/Mail.h"
#include "protocol/messages/Market.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Shop.h"
#include "protocol/messages/Spirits.h"
#include "protocol/messages/Tasks.h"
#include "protocol/messages/Tower.h"
#include "protocol/messages/User.h"
#include "tests/server/BareClient.h"
#include "tests/server/ShippedWorld.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;
using By = demo::Opens::By;
using demo::Levels;
using demo::Limits;
namespace building = demo::building;

/// What the client checks before any of its screens sends a request.
struct Expected {
    // Decides which of the fields below counts. The others keep their null or zero defaults.
    By by = By::Start;
    // A pointer to a member names the column, not its value, so the test can compare columns with
    // the server's declaration and still read the level itself from the pack.
    int Levels::*level = nullptr;
    int Limits::*limit = nullptr;
    int building = 0;
};

// Sets the level column and leaves limit null, which is how levelOf() knows which table to read.
Expected atLevel(int Levels::*column)
{
    return {.by = By::Level, .level = column};
}

// Like atLevel(), but for a column of the limits table; level stays null, so levelOf() goes on to
// the limit.
Expected atLimit(int Limits::*column)
{
    return {.by = By::Limit, .limit = column};
}

// The id serves twice: it is compared with the declared building, and turnedAway() removes or adds
// the building under it.
Expected withBuilding(int id)
{
    return {.by = By::Building, .building = id};
}

// For requests that no screen sends. Such a row is sent once, must be refused, and is never tried
// as open.
constexpr Expected kNoScreen{.by = By::Never};

// One expectation. A request whose kinds open apart has several rows with the same message id,
// told apart by kind.
struct Row {
    demo::Envelope request;
    Expected opens;
    /// Whether the client has the answer that it shows for a request of a feature that is not open: the request's
    /// reply with the code that it takes for a request it should never have made, or, where no reply can refuse, the
    /// link closed.
    std::function<bool(BareClient&)> refused;
    /// For a request whose kinds open apart: the kind that its body names.
    std::optional<int> kind;
    /// Gives the newcomer what the body names, before each sending.
    std::function<void(demo::Session&)> prepare;
};

// A row for a request that is there from the start. Its refused is an empty function, which would
// throw if called, so the main test must leave such a row before it gets to the refusal check.
template <msg::Message Request>
Row open()
{
    return {Request{}, {}, nullptr};
}

// A row whose refusal is a Reply carrying kNotAllowed. The request may be given a body, and kind
// must then repeat what that body names: shop 2 is passed both as {2} in the request and as kind
// 2.
template <msg::Message Request, msg::Message Reply>
Row closed(Expected opens, Request request = {}, std::optional<int> kind = {})
{
    return {request, opens,
            [](BareClient& client) {
                // A reply that never came counts as not refused, so silence fails the test just as
                // a wrong code does.
                const auto reply = client.last<Reply>();
                return reply && reply->result == demo::kNotAllowed;
            },
            kind};
}

// For requests that no reply can refuse. The link is down after such a row, and turnedAway() logs
// in again before the next sending.
template <msg::Message Request>
Row hangsUp(Expected opens)
{
    return {Request{}, opens, [](BareClient& client) { return !client.connected(); }};
}

/// A use of an item of the type, which the newcomer is given first, in the bag.
Row usingItem(Row row, GoodsType type)
{
    // The bag is keyed by this uid and the request names the same one, so the two must stay equal.
    // Being static, it can be used in the lambda below without a capture.
    static constexpr int kUid = 999'999;
    // Replaces the blank request that the row was built with; what opens the row and how it is
    // refused stay as given.
    row.request = msg::UseItem{.uid = kUid};
    row.kind = static_cast<int>(type);
    // Captures the type by value, because the lambda is stored in the row and runs long after this
    // function has returned.
    row.prepare = [type](demo::Session& session) {
        for (const auto& [id, goods] : session.table<GoodConfig>().rows())
            if (goods.type == type) {
                // Assigning overwrites the cell, so the second sending finds a full item even if
                // the first one used it up. The first goods of the type in table order will do,
                // since only the type decides what opens the use.
                session.player.bag[kUid] = {
                    .type = static_cast<int>(type), .position = 0, .uid = kUid, .itemId = id, .count = 1};
                return;
            }
        // Reached only when the loop found no goods of the type. Without this failure the request
        // would name an item that isn't in the bag.
        ADD_FAILURE() << "the pack has no goods of type " << static_cast<int>(type);
    };
    return row;
}

/// Every request that the server answers, with what opens it in the client.
std::vector<Row> requests()
{
    // Answers true for any hero id. Two replies, AttackArenaReply and AttackBossReply, take it
    // when they are read; their rows copy it because they outlive this function.
    const msg::HeroHasQuality anyHero = [](int) { return std::optional(true); };
    const auto friends = atLevel(&Levels::Friend);
    const auto guild = atLevel(&Levels::Party);
    const auto hearts = atLevel(&Levels::Xinfa);
    const auto bag = atLevel(&Levels::Good);
    const auto boss = atLevel(&Levels::Boss);
    const auto arena = withBuilding(building::kArena);
    const auto tower = withBuilding(building::kTower);
    const auto poems = withBuilding(building::kPoemPavilion);
    const auto hill = withBuilding(building::kHeartHill);
    const auto methodHall = withBuilding(building::kMethodHall);
    const auto spiritHall = withBuilding(building::kSpiritHall);
    // The order of rows matters only for reading, as turnedAway() sets the player up anew for each
    // sending. What matters is that every handler and every declared kind appears, which the first
    // test checks.
    std::vector<Row> rows = {
        // The login, the city, the menu bars, the campaign and the story: there from the start.
        open<msg::DeviceId>(),
        open<msg::RandomName>(),
        open<msg::CreateRole>(),
        open<msg::SetCoin>(),
        open<msg::BuyPeasant>(),
        open<msg::AssignPeasants>(),
        open<msg::BorrowPeasant>(),
        open<msg::RaiseHillTechnique>(),
        open<msg::FinishWork>(),
        open<msg::BuyCopper>(),
        open<msg::BuyStone>(),
        open<msg::BuyLumber>(),
        open<msg::BuyBuildQueue>(),
        open<msg::CreateBuilding>(),
        open<msg::UpgradeBuilding>(),
        open<msg::BuyStamina>(),
        open<msg::TakeStaminaGift>(),
        open<msg::TakeOnlineReward>(),
        open<msg::RequestPayment>(),
        open<msg::ConfirmPayment>(),
        open<msg::TakeSignInReward>(),
        open<msg::MakeUpSignIn>(),
        open<msg::DrawLottery>(),
        open<msg::GetSignInNotices>(),
        open<msg::GetGrowthFunds>(),
        open<msg::BuyGrowthFund>(),
        open<msg::TakeGrowthFundPayout>(),
        open<msg::GetActivities>(),
        open<msg::TakeDailyPresent>(),
        open<msg::TakeFirstRechargePresent>(),
        open<msg::TakeVipPresent>(),
        open<msg::RedeemGiftCode>(),
        open<msg::ReadMail>(),
        open<msg::DeleteMail>(),
        open<msg::PickTempBag>(),
        open<msg::TakeSalary>(),
        open<msg::FeedbackTitle>(),
        open<msg::FeedbackText>(),
        open<msg::ClaimTask>(),
        open<msg::AttackGate>(),
        open<msg::GateFightResult>(),
        open<msg::ResetEliteCopy>(),
        open<msg::TakeChapterAward>(),
        open<msg::FinishGuide>(),
        open<msg::SetStoryProgress>(),
        open<msg::SetGateStoryProgress>(),
        open<msg::StoryMark>(),
        open<msg::SendChatLine>(),
        open<msg::InnDraw>(),
        // The hero screen and the heroes' overview dress heroes, train their skills, feed them pills, recruit and
        // raise them with fragments, at any level.
        open<msg::InviteBackHero>(),
        open<msg::DismissHero>(),
        open<msg::BuyHeroPlace>(),
        open<msg::RejoinHero>(),
        open<msg::SetEquipment>(),
        open<msg::UpgradeSkill>(),
        open<msg::LearnSkill>(),
        usingItem(open<msg::UseItem>(), GoodsType::ExpPill),
        open<msg::UseExpPill>(),
        open<msg::ImproveHero>(),
        closed<msg::RankUpHero, msg::RankUpHeroReply>(atLevel(&Levels::Exercise)),
        closed<msg::PassExperience, msg::PassExperienceReply>(atLimit(&Limits::SendPowerOpenLevel)),
        // The store's goods, on the merchant's window; the hero screen buys its cauldron there from the level that
        // passes experience, which the pack puts no lower (below).
        closed<msg::BuyStoreGoods, msg::BuyStoreGoodsReply>(atLevel(&Levels::Shop)),
        closed<msg::FeedAptitude, msg::FeedAptitudeReply>(atLevel(&Levels::Aptitude)),
        // The formation screen; the methods' and the spirits' halls.
        open<msg::SaveMethods>(),
        open<msg::ChooseMethod>(),
        closed<msg::LevelUpMethod, msg::LevelUpMethodReply>(methodHall),
        closed<msg::ClearMethodCoolDown, msg::ClearMethodCoolDownReply>(methodHall),
        closed<msg::ProduceSpirits, msg::ProduceSpiritsReply>(spiritHall),
        closed<msg::ClearSpiritCoolDown, msg::ClearSpiritCoolDownReply>(spiritHall),
        closed<msg::LevelUpSpirit, msg::LevelUpSpiritReply>(spiritHall),
        closed<msg::AssignSpirit, msg::AssignSpiritReply>(spiritHall),
        closed<msg::FillSpirits, msg::FillSpiritsReply>(spiritHall),
        closed<msg::UnassignSpirit, msg::UnassignSpiritReply>(spiritHall),
        // The bag and the equipment. The bag alone uses gift bags, hero cards and weapon charms.
        usingItem(closed<msg::UseItem, msg::UseItemReply>(bag), GoodsType::GiftBag),
        usingItem(closed<msg::UseItem, msg::UseItemReply>(bag), GoodsType::HeroCard),
        usingItem(closed<msg::UseItem, msg::UseItemReply>(bag), GoodsType::Conversion),
        closed<msg::SellItem, msg::SellItemReply>(bag),
        closed<msg::MoveItem, msg::MoveItemReply>(bag),
        closed<msg::SortBag, msg::SortBagReply>(bag),
        closed<msg::OpenBagCells, msg::OpenBagCellsReply>(bag),
        closed<msg::StrengthenEquip, msg::StrengthenEquipReply>(atLevel(&Levels::EquipStrong)),
        closed<msg::CombineEquip, msg::CombineEquipReply>(atLevel(&Levels::Synthe)),
        closed<msg::SweepGate, msg::SweepGateReply>(atLevel(&Levels::Sweep)),
        closed<msg::OpenDailyBox, msg::OpenDailyBoxReply>(atLevel(&Levels::Daily)),
        // Hearts: the hill hunts them, the overview and the hero screen's page wear, lock and combine them.
        closed<msg::FindHeart, msg::FindHeartReply>(hill),
        closed<msg::AutoFindHearts, msg::AutoFindHeartsReply>(hill),
        closed<msg::CallXiangrui, msg::CallXiangruiReply>(hill),
        closed<msg::DragToBagPos, msg::DragToBagPosReply>(hearts),
        closed<msg::DragToEquipPos, msg::DragToEquipPosReply>(hearts),
        closed<msg::AutoCombineHearts, msg::AutoCombineHeartsReply>(hearts),
        closed<msg::BuyHeart, msg::BuyHeartReply>(hearts),
        closed<msg::LockHeart, msg::LockHeartReply>(hearts),
        closed<msg::CleanUpHearts, msg::CleanUpHeartsReply>(hearts),
        closed<msg::CombineHearts, msg::CombineHeartsReply>(hearts),
        // Friends and their flowers. The wall's add-friend tile opens the friends' panel at any level, and with it the
        // recommended players.
        open<msg::AskRecommendedPlayers>(),
        closed<msg::AddFriendById, msg::AddFriendByIdReply>(friends),
        closed<msg::AddFriendByName, msg::AddFriendByNameReply>(friends),
        closed<msg::AcceptFriend, msg::AcceptFriendReply>(friends),
        hangsUp<msg::RefuseFriend>(friends),
        closed<msg::DeleteFriend, msg::DeleteFriendReply>(friends),
        closed<msg::GiveFlowers, msg::GiveFlowersReply>(friends),
        closed<msg::AskDayFlowerBoard, msg::DayFlowerBoard>(friends),
        closed<msg::AskWeekFlowerBoard, msg::WeekFlowerBoard>(friends),
        closed<msg::AskFriendsFlowers, msg::FriendsFlowers>(friends),
        closed<msg::SendPrivateLine, msg::PrivateLine>(friends),
        hangsUp<msg::DeleteConversation>(friends),
        // The guild's window; the chat panel asks for the player's guild.
        open<msg::AskMyGuild>(),
        closed<msg::AskGuildList, msg::GuildList>(guild),
        closed<msg::LookAtGuild, msg::GuildLook>(guild),
        closed<msg::FoundGuild, msg::FoundGuildReply>(guild),
        closed<msg::LeaveGuild, msg::LeaveGuildReply>(guild),
        closed<msg::AskToJoin, msg::AskToJoinReply>(guild),
        closed<msg::AcceptMember, msg::NewMember>(guild),
        closed<msg::RefuseMember, msg::RefuseMemberReply>(guild),
        closed<msg::AskJoinRequests, msg::JoinRequestsStart>(guild),
        closed<msg::Promote, msg::PromoteReply>(guild),
        closed<msg::Demote, msg::DemoteReply>(guild),
        closed<msg::Expel, msg::ExpelReply>(guild),
        closed<msg::GuildSignIn, msg::GuildSignInReply>(guild),
        closed<msg::AskStove, msg::Stove>(guild),
        closed<msg::AskStoveLog, msg::StoveLogStart>(guild),
        closed<msg::TakePill, msg::TakePillReply>(guild),
        closed<msg::TakeBlasterPosition, msg::BlastReply>(guild),
        closed<msg::AddFirewood, msg::AddFirewoodReply>(guild),
        // The arena's scene.
        closed<msg::GetArenaInfo, msg::ArenaInfo>(arena),
        closed<msg::BuyArenaAttempts, msg::BuyArenaAttemptsReply>(arena),
        closed<msg::ClearArenaCoolDown, msg::ClearArenaCoolDownReply>(arena),
        {msg::AttackArena{}, arena,
         [anyHero](BareClient& client) {
             // Written out instead of using closed(), because reading this reply takes the extra
             // argument.
             const auto reply = client.last<msg::AttackArenaReply>(anyHero);
             return reply && reply->result == demo::kNotAllowed;
         }},
        closed<msg::ArenaFightResult, msg::ArenaVerdict>(arena),
        closed<msg::GetArenaFightDetail, msg::ArenaFightDetail>(arena),
        closed<msg::GetArenaTopPlayers, msg::ArenaTopPlayers>(arena),
        closed<msg::GetArenaPlayerHeroes, msg::ArenaPlayerHeroes>(arena),
        closed<msg::GetArenaScoreRewards, msg::ArenaScoreRewards>(arena),
        closed<msg::ClaimArenaScoreReward, msg::ClaimArenaScoreRewardReply>(arena),
        // The tower's scene.
        closed<msg::TowerFloorInfo, msg::TowerFloorInfoReply>(tower),
        closed<msg::AttackTower, msg::AttackTowerReply>(tower),
        closed<msg::TowerFightResult, msg::TowerFightVerdict>(tower),
        closed<msg::BuyVigour, msg::BuyVigourReply>(tower),
        closed<msg::ResetTower, msg::ResetTowerReply>(tower),
        closed<msg::SweepTower, msg::SweepTowerReply>(tower),
        // The boss and the melee, whose entrances open together.
        {msg::JoinBoss{}, boss,
         [](BareClient& client) {
             // This reply refuses through its allowed flag and has no use for the result code that
             // closed() looks at.
             const auto reply = client.last<msg::JoinBossReply>();
             return reply && !reply->allowed;
         }},
        closed<msg::EnterBoss, msg::EnterBossReply>(boss),
        {msg::AttackBoss{}, boss,
         [anyHero](BareClient& client) {
             const auto reply = client.last<msg::AttackBossReply>(anyHero);
             return reply && reply->result == demo::kNotAllowed;
         }},
        closed<msg::InspireBoss, msg::InspireBossReply>(boss),
        closed<msg::ClearBossCoolDown, msg::ClearBossCoolDownReply>(boss),
        closed<msg::LeaveBoss, msg::LeaveBossReply>(boss),
        closed<msg::RegisterForMelee, msg::RegisterForMeleeReply>(boss),
        closed<msg::GetMeleeInfo, msg::MeleeInfo>(boss),
        closed<msg::GetMeleeFightDetail, msg::MeleeFightDetail>(boss),
        closed<msg::UseSubstitute, msg::UseSubstituteReply>(boss),
        closed<msg::AskPoemQuestion, msg::PoemQuestion>(poems),
        closed<msg::AnswerPoem, msg::AnswerPoemReply>(poems),
        closed<msg::TakePoemReward, msg::TakePoemRewardReply>(poems),
    };
    // The shops, each with its screen: the merchant's, the arena's and the tower's; none shows the guild's shop or
    // the activities'.
    const Expected shops[] = {atLevel(&Levels::Shop), arena, tower, kNoScreen, kNoScreen};
    // The index is the shop's number in the request and also the row's kind, so the order of the
    // array above is part of the expectation: shop 1 opens with the arena, shops 3 and 4 never.
    for (int shop = 0; shop < std::ssize(shops); ++shop) {
        rows.push_back(closed<msg::RefreshShop, msg::RefreshShopReply>(shops[shop], {shop}, shop));
        // The second field is the same for every shop; only the shop decides what opens the
        // request.
        rows.push_back(closed<msg::BuyShopGoods, msg::BuyShopGoodsReply>(shops[shop], {shop, 1}, shop));
    }
    return rows;
}

// Names a row in failure traces. The first test also cuts off the leading word and compares the
// rest with names built from the server's kinds, so the two formats must agree.
std::string nameOf(const Row& row)
{
    return fmt::format("request {}/{}{}", row.request.id.main, row.request.id.sub,
                       row.kind ? fmt::format(" of kind {}", *row.kind) : "");
}

/// The server as it ships, over the demo pack, with a newcomer.
class Openings : public ShippedWorld {
protected:
    // The account and the role are made here, so each test starts with a logged-in player who has
    // only what a new role gets.
    Openings()
    {
        EXPECT_TRUE(m_client.logIn("li"));
        EXPECT_EQ(m_client.ask<msg::CreateRoleReply>(msg::CreateRole{{true, 1, "新人"}})->result, msg::kSuccess);
    }

    /// The declaration as the server holds it.
    demo::Opens declared(const Row& row)
    {
        // Stays empty when the server has no route for the id. The value is copied out, since the
        // realm is only reached inside withRealm.
        std::optional<demo::Opens> opens;
        m_server.withRealm([&](demo::Realm& realm) {
            const demo::Handlers::Route* route = realm.handlers().route(row.request.id);
            if (!route)
                return;
            opens = route->opens;
            // A route with kinds holds a declaration for each, and the one for the row's kind
            // replaces the route's own.
            if (row.kind) {
                const auto& kinds = opens->kinds();
                const auto kind = std::ranges::find(kinds, *row.kind, &std::pair<int, demo::Opens>::first);
                // An undeclared kind falls back to opening from the start, which a row expecting a
                // level, a limit or a building then reports as a mismatch.
                opens = kind == kinds.end() ? demo::Opens::fromStart("") : kind->second;
            }
        });
        return opens.value_or(demo::Opens::fromStart(""));
    }

    // The server's running total, which is only useful as a difference: turnedAway() reads it
    // before and after a sending.
    int closedRequests()
    {
        int count = 0;
        m_server.withRealm([&](demo::Realm& realm) { count = realm.closedRequests(); });
        return count;
    }

    /// Sends the request from the newcomer shaped so, and tells whether what opens it turned it away.
    bool turnedAway(const Row& row, int level, bool built)
    {
        // Everything the opening depends on is set before the request goes out. State left by
        // earlier rows, such as a level or a building, would otherwise decide the outcome.
        m_server.withPlayer("li", [&](demo::Session& session) {
            session.player.user.level = level;
            // Erased first in both cases, so that a sending with built false really lacks the
            // building, even if an earlier row added it.
            session.player.buildings.erase(row.opens.building);
            if (built)
                session.player.buildings.emplace(row.opens.building, msg::BuildingRecord{row.opens.building, 1});
            if (row.prepare)
                row.prepare(session);
        });
        // A row refused by hanging up leaves the client without a link. Logging in comes before
        // the count is read and the messages are dropped, so nothing from the login is mistaken
        // for an answer.
        if (!m_client.connected()) {
            EXPECT_TRUE(m_client.logIn("li"));
        }
        const int before = closedRequests();
        // Drops older messages, so that the row's refused() can find only a reply to this sending.
        // Another row with the same reply type, such as another shop, would otherwise satisfy it.
        m_client.forget();
        m_client.send(row.request);
        // The count tells a closed feature from a handler's own refusal. Many rows send a blank
        // body, which a handler may turn down with the same code even when the feature is open.
        return closedRequests() > before;
    }

    // The level at which the row opens, read from the pack. Rows opened by a building or by
    // nothing have neither column and give 1.
    int levelOf(const Expected& opens)
    {
        int level = 0;
        m_server.withPlayer("li", [&](demo::Session& session) {
            // A pointer to a member is applied to the loaded table, so changing a level in the
            // pack moves the test along with it.
            level = opens.level   ? session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().*opens.level
                    : opens.limit ? session.limits().*opens.limit
                                  : 1;
        });
        return level;
    }

    // Runs after the test body, while the log inherited from the base still exists, so a check
    // that failed inside the server fails the test even if the replies looked right.
    ~Openings() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }
};

// First matches the table with the server's handlers in both directions, then takes the rows one
// by one: the declaration first, a sending that must be refused next, and one that must be served
// last.
TEST_F(Openings, EveryRequestOpensAsTheClientOpensItAndIsRefusedBelowThat)
{
    const std::vector<Row> rows = requests();

    // A handler without a row here fails, as does a row without a handler.
    std::set<MessageId> registered, listed;
    m_server.withRealm([&](demo::Realm& realm) {
        for (const MessageId id : realm.handlers().requests())
            registered.insert(id);
    });
    // A set, so a request with several kinds, such as UseItem or RefreshShop, is listed once.
    for (const Row& row : rows)
        listed.insert(row.request.id);
    // Gives the ids as text, so that a failure prints which requests are missing and not just that
    // the sets differ.
    const auto onlyIn = [](const std::set<MessageId>& these, const std::set<MessageId>& those) {
        std::vector<std::string> names;
        for (const MessageId id : these)
            if (!those.contains(id))
                names.push_back(fmt::format("{}/{}", id.main, id.sub));
        return names;
    };
    EXPECT_THAT(onlyIn(registered, listed), IsEmpty()) << "handlers without a row";
    EXPECT_THAT(onlyIn(listed, registered), IsEmpty()) << "rows without a handler";

    // So has every kind of a request whose kinds open apart, and a row names only a kind that is declared.
    std::set<std::string> declaredKinds, listedKinds;
    // Requests without kinds add nothing here, so the set holds only the pairs of request and kind
    // that need rows of their own.
    m_server.withRealm([&](demo::Realm& realm) {
        for (const MessageId id : realm.handlers().requests())
            for (const auto& [kind, opens] : realm.handlers().route(id)->opens.kinds())
                declaredKinds.insert(fmt::format("{}/{} of kind {}", id.main, id.sub, kind));
    });
    // Cutting off the leading word turns "request 7/3 of kind 2" into "7/3 of kind 2", the form
    // used for the declared kinds.
    for (const Row& row : rows)
        if (row.kind)
            listedKinds.insert(nameOf(row).substr(std::string_view("request ").size()));
    EXPECT_EQ(declaredKinds, listedKinds);

    // The hero screen buys its cauldron in the store only from the level that passes experience: never before the store
    // opens, so the store's opening is the request's.
    m_server.withPlayer("li", [](demo::Session& session) {
        EXPECT_GE(session.limits().SendPowerOpenLevel,
                  session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().Shop);
    });

    for (const Row& row : rows) {
        SCOPED_TRACE(nameOf(row));
        const demo::Opens opens = declared(row);
        // With different ways of opening, the column or building comparisons below would mean
        // nothing, so the row ends here. Failures are not fatal in this loop, and one run reports
        // every wrong row.
        if (opens.by() != row.opens.by) {
            ADD_FAILURE() << "declared by " << static_cast<int>(opens.by()) << ", opened by "
                          << static_cast<int>(row.opens.by) << " in the client";
            continue;
        }
        // The way of opening is already known to match; what is compared now is the exact column
        // or building. A break goes on to the sendings, while the continue for By::Start moves to
        // the next row.
        switch (row.opens.by) {
        case By::Start: EXPECT_THAT(opens.screen(), Not(IsEmpty())) << "it names the screen"; continue;
        case By::Level: EXPECT_EQ(opens.levelColumn(), row.opens.level); break;
        case By::Limit: EXPECT_EQ(opens.limitColumn(), row.opens.limit); break;
        case By::Building: EXPECT_EQ(opens.building(), row.opens.building); break;
        default: break;
        }

        // Levels and limits both open by the player's level and differ only in the table that
        // holds it.
        const bool byLevel = row.opens.by == By::Level || row.opens.by == By::Limit;
        const int level = levelOf(row.opens);
        // At level 1 there is no lower level to be refused at, so the sendings below could not
        // show anything.
        if (byLevel && level <= 1) {
            ADD_FAILURE() << "a newcomer has it";
            continue;
        }
        // A feature that opens at level 20 is tried at 19. One that opens with a building is tried
        // at level 30 without it, to show that a high level doesn't stand in for the building.
        EXPECT_TRUE(turnedAway(row, byLevel ? level - 1 : std::max(level, 30), false));
        // The count above shows that the server turned the request away; this shows that the
        // client also got an answer it can display.
        EXPECT_TRUE(row.refused(m_client));
        // The other side of the boundary: exactly level 20 in the example above, or level 1 with
        // the building, so neither asks for more than was declared.
        if (row.opens.by != By::Never) {
            EXPECT_FALSE(turnedAway(row, byLevel ? level : 1, true)) << "served where it opens";
        }
    }
}

/// What the screen that sends a request would never send for this hero, method or piece, though the feature is open.
TEST_F(Openings, WhatTheScreenWouldNotSendForAHeroAMethodOrAPieceIsRefused)
{
    // Zero means not found, and the assertions after the search rely on that.
    int untrainable = 0, initHero = 0, method = 0;
    std::vector<int> trainable;
    m_server.withPlayer("li", [&](demo::Session& session) {
        // High level, plenty of copper and the hall are given up front, so that the refusals below
        // come from the rule under test and not from a lack of means.
        session.player.user.level = 30;
        session.player.user.copper = 1'000'000'000;
        session.player.buildings.emplace(building::kMethodHall, msg::BuildingRecord{building::kMethodHall, 1});
        // Kept out of the trainable list, because it is the hero that gets fed and must not also
        // be the food.
        initHero = session.limits().InitHero;
        for (const auto& [id, row] : session.table<HeroConfig>().rows()) {
            if (row.Nurturance == 0)
                untrainable = id;
            else if (id != initHero)
                trainable.push_back(id);
        }
        for (const auto& [id, row] : session.table<MethodConfig>().rows())
            if (method == 0 && row.Max_Level > 6)
                method = id;
    });
    // The pack has to offer each sort of hero and a suitable method. Stopping here also keeps
    // back() and front() from being called on an empty list.
    ASSERT_NE(untrainable, 0);
    ASSERT_NE(method, 0);
    ASSERT_GE(trainable.size(), 2U);
    // The last trainable hero is the food and the first is the recruit; with at least two in the
    // list they are different heroes.
    const int food = trainable.back();

    // Grants exactly the number of fragments that the hero's row asks for, so a refusal can't be
    // put down to too few. The id must come from HeroConfig, as the row is used without a check.
    const auto fragments = [&](int heroId) {
        m_server.withPlayer("li", [&](demo::Session& session) {
            const HeroConfigData& row = *session.table<HeroConfig>().find(heroId);
            demo::grant(session, {SGoods::item(row.PieceId, row.InviteNum)});
        });
    };
    // Adds both the hero and its food before each request, since a successful feeding may use the
    // food up.
    const auto feed = [&](int heroId) {
        m_server.withPlayer("li", [&](demo::Session& session) {
            demo::addHero(session, heroId);
            demo::addHero(session, food);
        });
        return m_client.ask<msg::FeedAptitudeReply>(msg::FeedAptitude{heroId, {food}})->result;
    };
    // Puts the method back to level 5 each time, so the two cases differ only in the player's
    // level: at 5 the step to 6 would pass the player, at 6 it just reaches him. The search wanted
    // a maximum above 6, so the method's own limit doesn't interfere.
    const auto levelUp = [&](int playerLevel) {
        m_server.withPlayer("li", [&](demo::Session& session) {
            session.player.user.level = playerLevel;
            session.player.methods[method] = {.id = method, .level = 5};
        });
        return m_client.ask<msg::LevelUpMethodReply>(msg::LevelUpMethod{method})->result;
    };
    // Sends the same request for both heroes, so only the hero's Nurturance sets the two cases
    // apart.
    const auto recruit = [&](int heroId) {
        fragments(heroId);
        return m_client.ask<msg::ImproveHeroReply>(msg::ImproveHero{heroId})->result;
    };
    // Grants a fresh piece each time, so the second case doesn't depend on what the first did to
    // its own. With a million ingots in hand, only the level can stand in the way of paying.
    const auto strengthen = [&](int playerLevel) {
        int uid = 0;
        m_server.withPlayer("li", [&](demo::Session& session) {
            session.player.user.level = playerLevel;
            session.player.user.ingots = 1'000'000;
            const int piece = session.table<EquipConfig>().rows().begin()->first;
            // The uid is given out by the server on granting, so it has to be read from the
            // result; at() throws if nothing was granted.
            uid = demo::grant(session, {SGoods::item(piece, 1)}).items.at(0).uid;
        });
        return m_client.ask<msg::StrengthenEquipReply>(msg::StrengthenEquip{.uid = uid, .autoIngots = true})->result;
    };
    // Read from the pack, so the two strengthening cases sit directly on either side of the
    // boundary, whatever its value.
    int ingotsOffered = 0;
    m_server.withPlayer("li", [&](demo::Session& session) { ingotsOffered = session.limits().StrongOpenLevel; });

    // The cases share one player and run in this order. Recruiting and feeding don't set a level
    // and count on the 30 given above, so they come before the cases that change it.
    const std::tuple<const char*, std::function<int()>, int> cases[] = {
        {"recruiting by fragments a hero that cannot be trained", [&] { return recruit(untrainable); },
         demo::kNotAllowed},
        {"recruiting one that can", [&] { return recruit(trainable.front()); }, msg::kSuccess},
        {"aptitude for a hero that cannot be trained", [&] { return feed(untrainable); }, demo::kNotAllowed},
        {"aptitude for one that can", [&] { return feed(initHero); }, msg::kSuccess},
        {"a method levelled past the player's level", [&] { return levelUp(5); }, demo::kNotAllowed},
        {"a method below it", [&] { return levelUp(6); }, msg::kSuccess},
        {"paying ingots for a strengthening below the level that offers it",
         [&] { return strengthen(ingotsOffered - 1); }, demo::kNotAllowed},
        {"at that level", [&] { return strengthen(ingotsOffered); }, msg::kSuccess},
    };
    // Each request is sent only here, when its function is called, and not while the table is
    // being built.
    for (const auto& [what, send, expected] : cases)
        EXPECT_EQ(send(), expected) << what;
}

} // namespace
} // namespace wuxia::test
