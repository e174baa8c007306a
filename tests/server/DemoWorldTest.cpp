/*
 * Drives a demo server through the protocol and checks both what it answers and what it keeps. A
 * test adjusts the fixture's options if it needs another hour or some residents, builds the server
 * from them, and logs bare clients in to send requests. Where the protocol offers no way to
 * prepare or read a state, withPlayer hands over the account's live session. Refusals are mostly
 * checked twice: by the result code, and by the player's fields or account file being as they
 * were. All servers of one test share the fixture's state folder, which is how restarts are
 * played.
 */
#include "base/BuildSettings.h"
#include "base/Files.h"
#include "base/HttpClient.h"
#include "base/PropertyList.h"
#include "config/CampaignTables.h"
#include "config/CityTables.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "config/XinfaTables.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Lineups.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Boss.h"
#include "protocol/messages/Build.h"
#include "protocol/messages/Chat.h"
#include "protocol/messages/Contests.h"
#include "protocol/messages/CoolDowns.h"
#include "protocol/messages/FightResults.h"
#include "protocol/messages/Formation.h"
#include "protocol/messages/Friends.h"
#include "protocol/messages/Gates.h"
#include "protocol/messages/Guide.h"
#include "protocol/messages/Hearts.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Inn.h"
#include "protocol/messages/Items.h"
#include "protocol/messages/Market.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Spirits.h"
#include "protocol/messages/Tower.h"
#include "protocol/messages/User.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

/// The server as it ships: every feature, over the demo pack's tables.
class DemoWorld : public Test {
protected:
    // Servers are locals of the test bodies, so they are already gone when this runs, and checks
    // that fail during their shutdown are counted too. The members, m_log among them, are still
    // alive here.
    ~DemoWorld() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    // Counts the non-zero positions of the first line-up in the last list received; zero is an
    // empty place, so {140009, 0, 0} counts 1. It throws if no list has arrived or the list has no
    // line-ups, so call it after a login.
    static std::ptrdiff_t placedHeroes(BareClient& client)
    {
        return std::ranges::count_if(client.last<msg::MethodList>().value().methods.at(0).positions, std::identity{});
    }

    LogCapture m_log;
    TempDir m_state;
    // Must stay below m_state, whose path its initializer reads. The clock stands still at a
    // moment that a test below calls kNoon, so no wait runs out unless a test supplies its own
    // clock. Any complaint the server logs fails the running test.
    demo::ServerOptions m_options{.packFolder = demoPackFolder(),
                                  .stateFolder = m_state.path(),
                                  .clock = [] { return 1'700'020'800; },
                                  .seed = 1,
                                  .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }};
};

TEST_F(DemoWorld, TakesLogsWhereThePackAndTheBuildSendThem)
{
    const auto settings = utilFile::createDictionaryWithContentsOfFile(demoPackFolder() + "/configuration.plist");
    ASSERT_TRUE(settings);
    const std::string base = (*settings)["updateVersionWeb"].asString();
    const std::string upload = (*settings)["updateLogWeb"].asString();
    EXPECT_EQ(base, buildSettings::kServerListBase);
    EXPECT_EQ(upload, buildSettings::kLogUploadUrl);
    // The slash matters for the request below: cutting base.size() characters off the upload
    // address must leave a path that starts with "/", ready to be appended to this server's own
    // base.
    ASSERT_TRUE(upload.starts_with(base + "/"));

    // The same path on the port that this server happens to have.
    demo::DemoServer server(m_options);
    const std::string log = m_state.path("x.log");
    ASSERT_TRUE(saveFile(log, "packed"));
    // The progress callback returns true each time it is called. The content is compared whole, so
    // a file that arrived with anything added or cut would not match.
    EXPECT_EQ(HttpClient().postFile(server.serverListBase() + upload.substr(base.size()), "uploadFile", log,
                                    [](int) { return true; }),
              HttpClient::kSuccess);
    EXPECT_THAT(server.logUploads(), ElementsAre(Field(&demo::LogUpload::content, "packed")));
}

TEST_F(DemoWorld, ANewPlayerIsReadyForTheFirstGate)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("li"));
    EXPECT_EQ(client.ids().back(), "1/10");
    // ElementsAre without wildcards demands exactly one hero, so an extra starting hero fails here
    // as surely as another id would.
    EXPECT_THAT(client.last<msg::HeroList>()->heroes, ElementsAre(Field(&msg::HeroRecord::id, 140009)));
    EXPECT_EQ(client.last<msg::MethodList>()->currentId, 1);
    // The hero has to be in the formation and not just owned, since fights with an empty formation
    // are refused.
    EXPECT_EQ(placedHeroes(client), 1);
    EXPECT_GT(client.last<msg::CharacterInfo>()->stamina, 0);
}

TEST_F(DemoWorld, AVeteranHasAFullTeamAndRoomToGrowAndKeepsAllOverARestart)
{
    // Server and client live inside the lambda, so each call ends with a shutdown and the next one
    // starts from what the state folder holds. The expectations inside are therefore checked for
    // the freshly made veteran and again for the reloaded one.
    const auto visit = [&] {
        demo::DemoServer server(m_options);
        BareClient client(server);
        EXPECT_TRUE(client.logIn("master"));
        EXPECT_EQ(placedHeroes(client), 5);
        EXPECT_THAT(client.last<msg::SpiritList>()->spirits, SizeIs(5));

        std::string state;
        server.withPlayer("master", [&](demo::Session& session) {
            EXPECT_THAT(session.player.heroes.at(140009).equipment, Each(Gt(0)));
            // Fewer heroes than the table has rows means that there are still heroes to win;
            // together with the free bag cell this is the room to grow.
            EXPECT_LT(std::ssize(session.player.heroes), session.table<HeroConfig>().size());
            EXPECT_TRUE(freeBagCell(session));
            // Archives the whole player into one string, so that the two visits can be compared
            // without naming fields. A field that keep does not archive is not covered by the
            // comparison.
            state = demo::Archive::save([&](demo::Archive archive) { keep(archive, session.player); });
        });
        return state;
    };
    const std::string before = visit();
    // Equality also depends on the fixed clock: with a running one, anything derived from the time
    // could differ between two correct visits.
    EXPECT_EQ(visit(), before);
}

/// The result of the reply to a request, if one came.
template <class Reply>
std::optional<int> resultOf(BareClient& client, const demo::Envelope& request, const auto&... fact)
{
    // Earlier messages are dropped first, so that a reply to a previous request of the same type
    // cannot pass for this one's. The facts go on to the reader of replies that need more than
    // their bytes. A request without an answer yields nullopt, which equals no result code and so
    // fails a comparison with one.
    client.forget();
    client.send(request);
    const auto reply = client.last<Reply>(fact...);
    return reply ? std::optional<int>(reply->result) : std::nullopt;
}

/// A veteran's way into the fights of the demo pack: the first copy's first gate and the tower's first fight.
struct FightsOfAVeteran {
    // Stays 0 if the table has no normal copy, and 0 is also what the constructor's loop takes for
    // "not found yet".
    int copyId = 0;
    int towerFight = 0;
    msg::Lineup lineup;
    std::map<int, bool> nurtured;

    // Reads everything out of the session at once, so that the tests can build requests later
    // without holding the session. It is a snapshot: later changes to the player's formation do
    // not reach lineup.
    explicit FightsOfAVeteran(demo::Session& session)
    {
        // The test for 0 keeps the first normal copy in the order of the rows; without it the last
        // one would win.
        for (const auto& [id, copy] : session.table<CopyConfig>().rows())
            if (copyId == 0 && copy.CopyType == kNormalCopy)
                copyId = id;
        towerFight = session.table<TowerConfig>().GetTowerConfigData(1)->gates[0];
        const msg::MethodRecord& method = session.player.methods.at(session.player.currentMethod);
        lineup = {.methodId = method.id, .positions = method.positions};
        for (const auto& [id, row] : session.table<HeroConfig>().rows())
            nurtured[id] = row.Nurturance != 0;
    }

    /// What the replies that carry fighters need to be read.
    msg::HeroHasQuality qualities() const
    {
        // The function captures this, so the object must outlive it and must not move. The tests
        // keep it in an optional in their own body and fill it with emplace. An id without a row
        // gives nullopt, which is distinct from a hero that is known and not nurtured.
        return [this](int heroId) {
            const auto found = nurtured.find(heroId);
            return found == nurtured.end() ? std::nullopt : std::optional(found->second);
        };
    }
};

TEST_F(DemoWorld, NoFightOfAnyKindStartsWithNobodyInTheFormation)
{
    constexpr std::int64_t kNoon = 1'700'020'800;
    // While the boss may be attacked.
    std::int64_t now = kNoon + 3600 + 10;
    // The clock reads now by reference, so assigning to now later moves the running server's time.
    // This is how one server is seen during both the boss and the melee's registration.
    m_options.clock = [&] { return now; };
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master"));
    std::optional<FightsOfAVeteran> fights;
    msg::TowerProgress tower;
    std::int64_t stamina = 0;
    server.withPlayer("master", [&](demo::Session& session) {
        // All line-ups are emptied, not just the current one, so that no request can fall back on
        // another that still has heroes.
        for (auto& [id, method] : session.player.methods)
            method.positions = {};
        // Comes after the emptying on purpose: the line-up copied here, and sent with the gate
        // attack, is then empty too.
        fights.emplace(session);
        tower = session.player.tower;
        stamina = session.player.user.stamina;
    });

    // The elements of a braced list are evaluated from left to right, so the four requests go out
    // in this order while the table is being built, all at the boss's hour.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"tower", resultOf<msg::AttackTowerReply>(client, msg::AttackTower{1, fights->towerFight})},
        {"gate", resultOf<msg::AttackGateReply>(
                     client, msg::AttackGate{.copyId = fights->copyId, .gateIndex = 1, .lineup = fights->lineup})},
        {"arena", resultOf<msg::AttackArenaReply>(client, msg::AttackArena{.anyOpponent = true}, fights->qualities())},
        {"boss", resultOf<msg::AttackBossReply>(client, msg::AttackBoss{}, fights->qualities())},
    };
    for (const auto& [fight, result] : cases)
        EXPECT_EQ(result, demo::kNotAllowed) << fight;
    // While the melee takes names.
    now = kNoon + 6 * 3600 + 45 * 60;
    // Needs the new time: before it, a refusal could be due to the closed registration and would
    // say nothing about the formation.
    EXPECT_EQ(resultOf<msg::RegisterForMeleeReply>(client, msg::RegisterForMelee{}), demo::kNotAllowed) << "melee";
    server.withPlayer("master", [&](demo::Session& session) {
        // Refusals must come before the price is taken: neither the tower's vigour nor the gate's
        // stamina may have dropped.
        EXPECT_EQ(std::tuple(session.player.tower.vigour, session.player.user.stamina),
                  std::tuple(tower.vigour, stamina));
    });
}

TEST_F(DemoWorld, AGateWinIsTheWinOfTheHeroesWhoFoughtEachNamedOnce)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master"));
    std::optional<FightsOfAVeteran> fights;
    std::vector<int> fielded;
    server.withPlayer("master", [&](demo::Session& session) {
        fights.emplace(session);
        // The heroes the server itself holds to be fielded, so the reports below are measured by
        // its own rule.
        fielded = demo::fieldedHeroes(session.player);
    });
    ASSERT_THAT(fielded, SizeIs(Gt(1)));
    // Builds one outcome for each id given, in order and without removing duplicates, which the
    // second case relies on.
    const auto named = [](std::vector<int> heroIds) {
        std::vector<msg::GateHeroOutcome> outcomes;
        for (const int heroId : heroIds)
            outcomes.push_back({.heroId = heroId, .spirits = 0});
        return outcomes;
    };
    // The full team plus its first hero again: {a, b} becomes {a, b, a}. Every id in it is
    // genuine, so only the repetition can cause the dispute.
    std::vector<int> twice = fielded;
    twice.push_back(fielded[0]);
    const struct {
        const char* report;
        std::vector<msg::GateHeroOutcome> heroes;
        std::int16_t result;
    } cases[] = {
        {"a stranger", named({fielded[0], 1}), msg::kFightDisputed},
        {"a hero twice", named(twice), msg::kFightDisputed},
        {"the heroes who fought", named(fielded), msg::kSuccess},
    };
    for (const auto& [report, heroes, result] : cases) {
        // Each report gets an attack of its own, so that a verdict never depends on the fight that
        // the previous case closed. The two disputed reports come first, which also shows that
        // they do not keep a later honest win from counting.
        ASSERT_EQ(client
                      .ask<msg::AttackGateReply>(
                          msg::AttackGate{.copyId = fights->copyId, .gateIndex = 1, .lineup = fights->lineup})
                      ->result,
                  msg::kSuccess)
            << report;
        const auto verdict = client.ask<msg::GateVerdict>(
            msg::GateFightResult{.copyId = fights->copyId, .gateIndex = 1, .won = true, .victory = {1, 1, heroes}});
        ASSERT_TRUE(verdict) << report;
        // All reports claim a win. The verdict's own flag must follow the result, so a disputed
        // fight comes back as not won.
        EXPECT_EQ(std::tuple(verdict->result, verdict->won), std::tuple(result, result == msg::kSuccess)) << report;
    }

    // This attack is made while the formation is still full, so it is accepted. Emptying the
    // formation afterwards and reporting no heroes makes the report and the current formation
    // agree, nobody against nobody, and that agreement must not be enough for a win.
    ASSERT_EQ(resultOf<msg::AttackGateReply>(
                  client, msg::AttackGate{.copyId = fights->copyId, .gateIndex = 1, .lineup = fights->lineup}),
              msg::kSuccess);
    server.withPlayer("master", [](demo::Session& session) {
        session.player.methods.at(session.player.currentMethod).positions = {};
    });
    EXPECT_EQ(
        resultOf<msg::GateVerdict>(
            client, msg::GateFightResult{.copyId = fights->copyId, .gateIndex = 1, .won = true, .victory = {1, 1, {}}}),
        msg::kFightDisputed)
        << "nobody, with the formation emptied after the attack";
}

TEST_F(DemoWorld, ARequestThatNoScreenSendsLeavesTheStoredPlayerAsItWas)
{
    // While the boss may be attacked.
    m_options.clock = [] { return 1'700'020'800 + 3600 + 10; };
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master"));
    const int id = static_cast<int>(client.last<msg::CharacterInfo>()->userId);
    int dismissed = 0, heart = 0, spirit = 0;
    std::optional<FightsOfAVeteran> fights;
    server.withPlayer("master", [&](demo::Session& session) {
        fights.emplace(session);
        // Takes the first spirit; a veteran has five, so begin() is valid here.
        spirit = session.player.spirits.begin()->first;
        // Ends with the last hero in the roster that is not InitHero. The map may be iterated
        // freely because the dismissal itself is sent as a request afterwards.
        for (const auto& [heroId, hero] : session.player.heroes)
            if (heroId != session.limits().InitHero)
                dismissed = heroId;
        const int heartId = session.table<XinFaConfig>().rows().begin()->first;
        // The heart is granted directly, and its uid is kept because the equip request names the
        // single heart and not its kind.
        heart = demo::grant(session, {SGoods::xinfa(heartId, 1)}).hearts.at(0).uid;
    });
    // Dismissal and boss entrance both come before the snapshot, so the changes they make are part
    // of it and are not blamed on the requests below.
    ASSERT_EQ(resultOf<msg::DismissHeroReply>(client, msg::DismissHero{dismissed}), msg::kSuccess);
    client.send(msg::EnterBoss{});
    // Reads the file afresh on each call. An unreadable file turns into an empty string, and two
    // of those would compare equal; hence the check below that the snapshot is not empty.
    const auto stored = [&] { return readFile(m_state.path(fmt::format("accounts/{}.json", id))).value_or(""); };
    const std::string before = stored();
    ASSERT_THAT(before, Not(IsEmpty()));

    // The requests are wrapped in functions so that they go out one by one in the loop, after the
    // snapshot. The first two succeed and still must change nothing; the others are refused.
    const std::tuple<const char*, std::function<std::optional<int>()>, int> cases[] = {
        {"ending an arena cool-down that is over",
         [&] { return resultOf<msg::ClearArenaCoolDownReply>(client, msg::ClearArenaCoolDown{}); }, msg::kSuccess},
        {"ending a boss cool-down that is over",
         [&] { return resultOf<msg::ClearBossCoolDownReply>(client, msg::ClearBossCoolDown{}); }, msg::kSuccess},
        {"a heart for a dismissed hero",
         [&] {
             return resultOf<msg::DragToEquipPosReply>(client, msg::DragToEquipPos{heart, dismissed, 1});
         },
         demo::kNotAllowed},
        {"line-ups of which the last puts a stranger on the field",
         [&] {
             // The emptied line-up comes first and the faulty one last. A server that stored
             // line-ups while still checking them would have saved the first by the time it
             // refused the second, and the file would show it.
             msg::Lineup emptied = fights->lineup, stranger = fights->lineup;
             emptied.positions = {};
             stranger.positions[0] = 1;
             return resultOf<msg::SaveMethodsReply>(client, msg::SaveMethods{{emptied, stranger}});
         },
         demo::kNotAllowed},
        {"a line-up with a dismissed hero",
         [&] {
             msg::Lineup lineup = fights->lineup;
             // Finds a place that the veteran already uses and puts the dismissed hero there
             // alone: {0, 7, 8, 0} becomes {0, d, 0, 0}. The place itself is thus in order, which
             // leaves the hero as the reason for the refusal. The formation must hold at least one
             // hero, or the iterator would point past the end.
             const auto open = std::ranges::find_if(lineup.positions, [](int heroId) { return heroId != 0; });
             *open = dismissed;
             std::ranges::fill(std::ranges::subrange(lineup.positions.begin(), open), 0);
             std::ranges::fill(std::ranges::subrange(open + 1, lineup.positions.end()), 0);
             return resultOf<msg::SaveMethodsReply>(client, msg::SaveMethods{{lineup}});
         },
         demo::kNotAllowed},
        {"spirits for a dismissed hero",
         [&] {
             return resultOf<msg::AssignSpiritReply>(client, msg::AssignSpirit{spirit, dismissed});
         },
         demo::kNotAllowed},
    };
    for (const auto& [request, send, expected] : cases) {
        // The request goes out first and the file is read after it. As the snapshot is never
        // renewed, a change made by one case also fails the cases after it; look at the first
        // failure.
        EXPECT_EQ(send(), expected) << request;
        // Compared as a whole, and not printed: it is long.
        EXPECT_TRUE(stored() == before) << request;
    }
}

TEST_F(DemoWorld, OnlyTheGuidesUpgradesGoWithoutABuildQueue)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master"));
    std::vector<int> buildings;
    server.withPlayer("master", [&](demo::Session& session) {
        // An assertion in a lambda leaves only the lambda. If it fails, buildings stays empty and
        // the size check after the call ends the test.
        ASSERT_EQ(session.player.user.buildQueues, 1);
        // Buildings at their top level are passed over: an upgrade of one could not succeed,
        // whatever the queue.
        for (const auto& [id, building] : session.player.buildings)
            if (session.table<BuildDetailConfig>().find(id, building.level + 1))
                buildings.push_back(id);
    });
    // Five cases follow, and each one upgrades a building of its own.
    ASSERT_THAT(buildings, SizeIs(Ge(5)));
    // Pairs the result with whether the upgrade took the queue. No reply gives nullopt, which
    // matches none of the expected answers.
    const auto upgrade = [&](int buildingId, bool guided) {
        const auto reply = client.ask<msg::UpgradeBuildingReply>(msg::UpgradeBuilding{buildingId, guided});
        return reply ? std::optional(std::tuple<int, int>(reply->result, reply->queued)) : std::nullopt;
    };
    // The order carries the meaning, as the cases build on each other. With one queue, the first
    // upgrade fills it and the second finds it full; the next two are guided and report 0 queued,
    // and the fifth finds both guided upgrades spent.
    const std::tuple<const char*, bool, std::tuple<int, int>> cases[] = {
        {"the queue's", false, {msg::kByteSuccess, 1}},      {"one past the queue", false, {demo::kRefused, 0}},
        {"the first guide's", true, {msg::kByteSuccess, 0}}, {"the second guide's", true, {msg::kByteSuccess, 0}},
        {"a third guided one", true, {demo::kRefused, 0}},
    };
    // The index advances once per case, so no case is refused merely because its building is
    // already being upgraded.
    for (int building = 0; const auto& [upgrading, guided, answer] : cases)
        EXPECT_EQ(upgrade(buildings[building++], guided), answer) << upgrading;
}

TEST_F(DemoWorld, EveryDeedOfADailyTaskCountsTowardsIt)
{
    using demo::DailyTask;
    demo::DemoServer server(m_options);
    // Two players are needed because flowers go to somebody else; all other deeds are li's alone.
    // Note that li logs in as "master" here, so withPlayer must ask for that account.
    BareClient li(server), wu(server);
    ASSERT_TRUE(li.logIn("master"));
    ASSERT_TRUE(wu.logIn("masterwu"));
    const int wuId = static_cast<int>(wu.last<msg::CharacterInfo>()->userId);
    std::optional<FightsOfAVeteran> fights;
    int piece = 0, spirit = 0;
    server.withPlayer("master", [&](demo::Session& session) {
        fights.emplace(session);
        spirit = session.player.spirits.begin()->first;
        // Picks equipment that lies in the bag without a hero. If there are several pieces, the
        // last one in the map's order is kept.
        for (const auto& [uid, entry] : session.player.bag)
            if (entry.heroId == 0 && session.table<EquipConfig>().find(entry.itemId))
                piece = uid;
    });
    const auto progressOf = [&](DailyTask task) {
        // The starting value of -1 differs from both counts that the loop expects.
        int progress = -1;
        server.withPlayer("master", [&](demo::Session& session) {
            progress = session.player.dailyTasks.at(static_cast<int>(task)).progress;
        });
        return progress;
    };

    const std::pair<DailyTask, std::function<void()>> deeds[] = {
        {DailyTask::SendFlowers,
         [&] {
             li.send(msg::GiveFlowers{wuId, 1});
         }},
        {DailyTask::Strengthen, [&] { li.send(msg::StrengthenEquip{.uid = piece}); }},
        {DailyTask::MakeSpirits,
         [&] {
             li.send(msg::ProduceSpirits{spirit, 1});
         }},
        {DailyTask::Arena,
         [&] {
             li.forget();
             li.send(msg::AttackArena{.anyOpponent = true});
             // The result must name the opponent whom the server chose, so his id is read from the
             // attack's reply, second side. The forget above makes sure that this reply belongs to
             // this attack.
             const int opponent = li.last<msg::AttackArenaReply>(fights->qualities()).value().sides.at(1).userId;
             li.send(msg::ArenaFightResult{.fight = {.outcome = {1, opponent}}});
         }},
        {DailyTask::DrawAtInn, [&] { li.send(msg::InnDraw{}); }},
        {DailyTask::BuyCopper, [&] { li.send(msg::BuyCopper{}); }},
        {DailyTask::WorldChat,
         [&] {
             li.send(msg::SendChatLine{msg::ChatLine::kWorld, "hi"});
         }},
        {DailyTask::Poem,
         [&] {
             // The answer has to carry the id of the question just asked. It is sent without a
             // look at the choices, since the task counts the answering.
             const int question = li.ask<msg::PoemQuestion>(msg::AskPoemQuestion{}).value().questionId;
             li.send(msg::AnswerPoem{.questionId = question, .answer = "?"});
         }},
    };
    for (const auto& [task, deed] : deeds) {
        // A zero before the deed also proves that none of the deeds before it counted towards this
        // task.
        ASSERT_EQ(progressOf(task), 0) << static_cast<int>(task);
        deed();
        EXPECT_EQ(progressOf(task), 1) << static_cast<int>(task);
        EXPECT_TRUE(li.connected()) << static_cast<int>(task);
    }
}

TEST_F(DemoWorld, AHurriedWaitCostsTheWholePriceThatThePlayerWasShown)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master"));
    int method = 0, spirit = 0;
    std::int64_t ingots = 0;
    server.withPlayer("master", [&](demo::Session& session) {
        // Five cooling periods and a second left: six ingots.
        const std::int64_t end = session.now() + 5 * session.limits().CoolingTimeValue + 1;
        // The references write straight into the session's player. Method and spirit get the same
        // end, and so the same price, while the still clock keeps the price from falling between
        // the requests.
        auto& [methodId, record] = *session.player.methods.begin();
        record.endTime = end;
        method = methodId;
        auto& [spiritId, store] = *session.player.spirits.begin();
        store.coolingEndTime = end;
        spirit = spiritId;
        ingots = session.player.user.ingots;
    });
    EXPECT_EQ(resultOf<msg::ClearMethodCoolDownReply>(client, msg::ClearMethodCoolDown{method, 5}), msg::kIngotsShort);
    EXPECT_EQ(resultOf<msg::ClearSpiritCoolDownReply>(client, msg::ClearSpiritCoolDown{spirit, 5}), msg::kIngotsShort);
    // Expecting exactly six less also shows that the two refused offers of five took nothing.
    EXPECT_EQ(client.ask<msg::ClearMethodCoolDownReply>(msg::ClearMethodCoolDown{method, 6}).value().ingots,
              ingots - 6);
    // Two prices of six make twelve. Had the offer of nine been taken as it stood, fifteen would
    // be gone.
    EXPECT_EQ(client.ask<msg::ClearSpiritCoolDownReply>(msg::ClearSpiritCoolDown{spirit, 9}).value().ingots,
              ingots - 12)
        << "an offer above the price pays the price";
}

TEST_F(DemoWorld, TheFirstPaymentsGiftBringsTheHeroThatItsAdvertShows)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("li"));
    // The card is used from the bag, which opens at its level.
    server.withPlayer("li", [](demo::Session& session) {
        // Makes the present ready without any payment, so that only the taking and the card are
        // tested.
        session.player.firstRechargePresent.state = msg::Present::kReady;
        session.player.user.level = session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().Good;
    });
    const auto gift = client.ask<msg::TakeFirstRechargePresentReply>(msg::TakeFirstRechargePresent{});
    ASSERT_TRUE(gift);
    ASSERT_EQ(gift->result, msg::kSuccess);
    EXPECT_THAT(gift->goods.values,
                UnorderedElementsAre(Field(&msg::ValueGoods::type, static_cast<int>(PureNumType::Copper)),
                                     Field(&msg::ValueGoods::type, static_cast<int>(PureNumType::Ingots))));
    // With exactly one item, items[0] below is certain to be the card.
    ASSERT_THAT(gift->goods.items, SizeIs(1));
    const auto used = client.ask<msg::UseItemReply>(msg::UseItem{gift->goods.items[0].uid});
    ASSERT_TRUE(used);
    EXPECT_EQ(std::tuple(used->result, used->secondValue), std::tuple(msg::kSuccess, 120003));
}

TEST_F(DemoWorld, APlayerAloneMeetsTheWorldsOwnPlayersWhoTakeEveryFriendAndWhomNobodyPlays)
{
    // Set before the first server is built and used again for the second, so that both run with
    // the same number over the same folder.
    m_options.residents = 3;
    // Optionals allow both objects to be destroyed and rebuilt in the middle of the test.
    std::optional<demo::DemoServer> server(std::in_place, m_options);
    std::optional<BareClient> client(std::in_place, *server);
    ASSERT_TRUE(client->logIn("master"));
    const auto recommended = client->ask<msg::RecommendedPlayers>(msg::AskRecommendedPlayers{});
    ASSERT_TRUE(recommended);
    ASSERT_THAT(recommended->players, SizeIs(3));
    const msg::RecommendedPlayer resident = recommended->players[0];
    // The prefix is the one that a veteran companion's nickname carries in the next test, so the
    // two kinds can be told apart.
    EXPECT_THAT(resident.nickname, Not(StartsWith("掌门")));

    ASSERT_EQ(resultOf<msg::AddFriendByIdReply>(*client, msg::AddFriendById{resident.playerId}), msg::kSuccess);
    EXPECT_EQ(client->last<msg::Friendship>().value().playerId, resident.playerId) << "taken at once";
    EXPECT_EQ(resultOf<msg::PrivateLine>(*client, msg::SendPrivateLine{resident.playerId, "你好"}), msg::kSuccess);

    // They are made once, and nobody logs in as them.
    client.reset();
    // The client refers to the server and is therefore reset first. emplace destroys the old
    // server before it builds the new one, so the two never have the state folder at the same
    // time.
    server.emplace(m_options);
    client.emplace(*server);
    ASSERT_TRUE(client->logIn("master"));
    // Beside the companion that every veteran arrives with.
    EXPECT_THAT(client->all<msg::Friendship>(),
                UnorderedElementsAre(Field(&msg::Friendship::playerId, resident.playerId), _));
    // Three residents, less the one who is a friend by now.
    EXPECT_THAT(client->ask<msg::RecommendedPlayers>(msg::AskRecommendedPlayers{})->players, SizeIs(2));
    BareClient intruder(*server);
    intruder.connect();
    EXPECT_EQ(intruder.ask<msg::LoginRefused>(msg::LoginRequest{"resident 1", ""}).value().result, msg::kWrongPassword);
}

/// A veteran is never alone: another veteran of the world's own arrives as their friend, whom nobody logs in as, and
/// the friend's screens and the private line have someone to show.
TEST_F(DemoWorld, AVeteranArrivesWithAnotherVeteranAsFriend)
{
    demo::DemoServer server(m_options);
    BareClient client(server);
    ASSERT_TRUE(client.logIn("master7"));
    // Taken before any other request, so these are the friendships that the login itself brought.
    const std::vector<msg::Friendship> friends = client.all<msg::Friendship>();
    ASSERT_THAT(friends, SizeIs(1));
    EXPECT_THAT(friends[0].nickname, StartsWith("掌门"));
    EXPECT_EQ(resultOf<msg::PrivateLine>(client, msg::SendPrivateLine{friends[0].playerId, "你好"}), msg::kSuccess);

    BareClient again(server);
    ASSERT_TRUE(again.logIn("master7"));
    // The id must be the same as at the first login: a second companion, or a new one in place of
    // the old, would fail.
    EXPECT_THAT(again.all<msg::Friendship>(), ElementsAre(Field(&msg::Friendship::playerId, friends[0].playerId)))
        << "one friend, made once";
    // Its account name lacks the "master" that the veterans' names here begin with.
    BareClient newcomer(server);
    ASSERT_TRUE(newcomer.logIn("newcomer"));
    EXPECT_THAT(newcomer.all<msg::Friendship>(), IsEmpty());
}

TEST_F(DemoWorld, ANewcomerIsRefusedEveryFeatureThatHisLevelHasNotOpenedWithNothingGiven)
{
    // While the boss may be attacked.
    m_options.clock = [] { return 1'700'020'800 + 3600 + 10; };
    demo::DemoServer server(m_options);
    BareClient newcomer(server), veteran(server);
    ASSERT_TRUE(veteran.logIn("master"));
    const int veteranId = static_cast<int>(veteran.last<msg::CharacterInfo>()->userId);
    ASSERT_TRUE(newcomer.logIn("li"));
    ASSERT_EQ(resultOf<msg::CreateRoleReply>(newcomer, msg::CreateRole{{true, 1, "新人"}}), msg::kSuccess);
    int id = 0, copy = 0;
    server.withPlayer("li", [&](demo::Session& session) {
        id = session.player.id();
        ASSERT_EQ(session.player.user.level, 1);
        // A gate that could be swept, were sweeping open: the first, won with all stars.
        copy = session.table<CopyConfig>().rows().begin()->first;
        // The record is made if the player has none, hence the id set by hand. The maximum leaves
        // a higher count of cleared gates alone.
        msg::CopyRecord& record = session.player.copies[copy];
        record.id = copy;
        record.gatesCleared = std::max(record.gatesCleared, 1);
        record.stars[0] = 3;
    });
    const auto stored = [&] { return readFile(m_state.path(fmt::format("accounts/{}.json", id))).value_or(""); };
    // A request between the edit above and the snapshot, so that whatever the server writes on
    // handling it is already in the snapshot.
    newcomer.send(msg::GetCharacterInfo{});
    const std::string before = stored();
    ASSERT_THAT(before, Not(IsEmpty()));

    // The boss's entrance is the one case answered with success, as its refusal travels in another
    // field, which is checked after the loop.
    const std::tuple<const char*, std::function<std::optional<int>()>, int> cases[] = {
        {"the tower",
         [&] {
             return resultOf<msg::AttackTowerReply>(newcomer, msg::AttackTower{1, 1});
         },
         demo::kNotAllowed},
        {"the arena", [&] { return resultOf<msg::ArenaInfo>(newcomer, msg::GetArenaInfo{}); }, demo::kNotAllowed},
        {"a hunt for hearts", [&] { return resultOf<msg::FindHeartReply>(newcomer, msg::FindHeart{}); },
         demo::kNotAllowed},
        {"a poem", [&] { return resultOf<msg::PoemQuestion>(newcomer, msg::AskPoemQuestion{}); }, demo::kNotAllowed},
        {"flowers",
         [&] {
             return resultOf<msg::GiveFlowersReply>(newcomer, msg::GiveFlowers{veteranId, 1});
         },
         demo::kNotAllowed},
        {"a friend", [&] { return resultOf<msg::AddFriendByIdReply>(newcomer, msg::AddFriendById{veteranId}); },
         demo::kNotAllowed},
        {"the mystical shop",
         [&] {
             return resultOf<msg::BuyShopGoodsReply>(newcomer, msg::BuyShopGoods{0, 1});
         },
         demo::kNotAllowed},
        {"a sweep",
         [&] {
             return resultOf<msg::SweepGateReply>(newcomer, msg::SweepGate{copy, 1});
         },
         demo::kNotAllowed},
        {"the boss's entrance", [&] { return resultOf<msg::JoinBossReply>(newcomer, msg::JoinBoss{}); }, msg::kSuccess},
        {"the melee", [&] { return resultOf<msg::RegisterForMeleeReply>(newcomer, msg::RegisterForMelee{}); },
         demo::kNotAllowed},
    };
    for (const auto& [feature, send, expected] : cases) {
        EXPECT_EQ(send(), expected) << feature;
        EXPECT_TRUE(stored() == before) << feature;
    }
    EXPECT_FALSE(newcomer.ask<msg::JoinBossReply>(msg::JoinBoss{}).value().allowed);
    newcomer.forget();
    newcomer.send(msg::AttackBoss{});
    // Answers for every hero id; a newcomer has no FightsOfAVeteran to look the ids up in.
    const msg::HeroHasQuality nurtured = [](int) { return std::optional(true); };
    EXPECT_EQ(newcomer.last<msg::AttackBossReply>(nurtured).value().result, demo::kNotAllowed);
    EXPECT_TRUE(stored() == before);

    // The same requests are answered at the levels that open them.
    server.withPlayer("li", [](demo::Session& session) { demo::addPrestige(session, 1 << 30); });
    EXPECT_EQ(resultOf<msg::ArenaInfo>(newcomer, msg::GetArenaInfo{}), msg::kSuccess);
    EXPECT_TRUE(newcomer.ask<msg::JoinBossReply>(msg::JoinBoss{}).value().allowed);
}

TEST_F(DemoWorld, AGuideThatCouldNotHaveComeDueGivesNothing)
{
    demo::DemoServer server(m_options);
    BareClient newcomer(server);
    ASSERT_TRUE(newcomer.logIn("li"));
    ASSERT_EQ(resultOf<msg::CreateRoleReply>(newcomer, msg::CreateRole{{true, 1, "新人"}}), msg::kSuccess);
    int id = 0;
    server.withPlayer("li", [&](demo::Session& session) { id = session.player.id(); });
    const auto stored = [&] { return readFile(m_state.path(fmt::format("accounts/{}.json", id))).value_or(""); };
    const auto finish = [&](int guide) { return resultOf<msg::FinishGuideReply>(newcomer, msg::FinishGuide{guide}); };

    // At level 1, in the order of their numbers: those that nothing the server knows holds back, the inn's (its
    // building stands from the start) and those that follow it.
    std::vector<int> given;
    // The ascending order matters, as a guide accepted early may be what a later one waits for.
    // Each refusal is compared with the file as it was just before it, since accepted guides do
    // change it.
    for (int guide = 1001; guide <= 1035; ++guide) {
        const std::string before = stored();
        if (finish(guide) == msg::kSuccess)
            given.push_back(guide);
        else
            EXPECT_TRUE(stored() == before) << guide;
    }
    // Twelve of the thirty-five are given. 1019, 1032 and 1035 are among the refused, and the rest
    // of the test opens these three.
    EXPECT_THAT(given, ElementsAre(1001, 1002, 1003, 1004, 1011, 1017, 1018, 1022, 1023, 1027, 1028, 1030));

    // The combining guide comes after the fourth copy's, with the level that opens combining.
    server.withPlayer("li", [](demo::Session& session) {
        session.player.user.level = session.table<NewOpenLevelConfig>().GetNewOpenLevelConfigData().Synthe;
    });
    // The level alone is not enough: 1031 has to be among the passed guides as well. Asking
    // between the two changes shows that each is needed.
    EXPECT_EQ(finish(1019), demo::kNotAllowed);
    server.withPlayer("li", [](demo::Session& session) { session.player.passedGuides.insert(1031); });
    EXPECT_EQ(finish(1019), msg::kSuccess);
    EXPECT_EQ(finish(1019), msg::FinishGuideReply::kFinishedBefore);
    EXPECT_EQ(finish(1035), msg::kSuccess);

    // The letter's guide comes after the second copy's, or with a tap on the third copy, which the map shows once the
    // first is cleared.
    EXPECT_EQ(finish(1032), demo::kNotAllowed);
    // Replaces the whole record of copy 1. The refusal just before it shows that neither the
    // raised level nor guide 1031 opens this guide.
    server.withPlayer("li", [](demo::Session& session) { session.player.copies[1] = {.id = 1, .state = 1}; });
    EXPECT_EQ(finish(1032), msg::kSuccess);
}

} // namespace
} // namespace wuxia::test
