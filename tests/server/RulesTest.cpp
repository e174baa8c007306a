/*
 * Checks the rules that change what a player owns: costs, grants, item taking, prestige, hero
 * experience and stamina. The tests call the rule functions on li's Session inside withLi and read
 * the player's fields afterwards; where messages to the client matter, a BareClient logs in first.
 * Options, config files and features are set before a test first reaches the server. Calls within
 * a test build on each other, so their order fixes the expected numbers.
 */
#include "demo/server/Rules.h"

#include "demo/server/DailyTasks.h"
#include "protocol/messages/User.h"
#include "tests/server/SmallWorld.h"

namespace wuxia::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using namespace demo;
using ServerRules = SmallWorld;

// Li starts with 20 stamina, so 21 is refused and 20 leaves exactly 0. A negative cost is refused
// too, since subtracting it would add to the amount.
TEST_F(ServerRules, ACostIsTakenWholeOrNotAtAll)
{
    withLi([](Session& session) {
        EXPECT_FALSE(charge(session, PureNumType::Stamina, 21));
        EXPECT_FALSE(charge(session, PureNumType::Stamina, -1));
        EXPECT_TRUE(charge(session, PureNumType::Stamina, 20));
        EXPECT_EQ(session.player.user.stamina, 0);

        msg::CharacterInfo& user = session.player.user;
        user.stone = user.lumber = 100;
        EXPECT_FALSE(chargeMaterials(session.player, 40, 101));
        EXPECT_FALSE(chargeMaterials(session.player, -1, 0));
        EXPECT_TRUE(chargeMaterials(session.player, 40, 100));
        // The pair also proves that the refusals took nothing: had the call for 101 lumber kept
        // its 40 stone, 20 would remain here instead of 60.
        EXPECT_THAT(std::tuple(user.stone, user.lumber), FieldsAre(60, 0));
    });
}

TEST_F(ServerRules, EveryIngotChargedCountsTowardsTheDaysTaskOfSpendingAndADayStartsTheSumAfresh)
{
    static constexpr int kSpending = static_cast<int>(DailyTask::SpendIngots);
    m_folder.write("pack/config/DailyTaskConfig.xml",
                   R"(<Root><Item TaskID="1001" TaskParam="50" TaskNum="2" AddLiveness="10"/></Root>)");
    std::int64_t now = kStartTime;
    m_options.clock = [&] { return now; };
    // The task's progress, and the day's sum that its line shows.
    const auto after = [&](PureNumType type, std::int64_t cost) {
        std::tuple<int, int> task;
        withLi([&](Session& session) {
            (void)charge(session, type, cost);
            const msg::DailyTaskRecord& record = session.player.dailyTasks.at(kSpending);
            task = {record.progress, record.value};
        });
        return task;
    };
    withLi([](Session& session) { session.player.user.ingots = session.player.user.copper = 1000; });

    EXPECT_EQ(after(PureNumType::Copper, 500), std::tuple(0, 0));
    EXPECT_EQ(after(PureNumType::Ingots, 30), std::tuple(0, 30));
    EXPECT_EQ(after(PureNumType::Ingots, 0), std::tuple(0, 30));
    EXPECT_EQ(after(PureNumType::Ingots, 5000), std::tuple(0, 30)) << "not taken";
    // Progress is the day's sum divided by TaskParam, rounded down: 60 / 50 gives 1. The next 400
    // make 460, which would give 9, but TaskNum caps it at 2.
    EXPECT_EQ(after(PureNumType::Ingots, 30), std::tuple(1, 60));
    EXPECT_EQ(after(PureNumType::Ingots, 400), std::tuple(2, 460));
    withLi([](Session& session) { EXPECT_EQ(session.player.liveness, 10); });

    now += 24 * 3600;
    // Only the record is cleared by hand. If the sum of 460 were carried over, the next charge of
    // 30 would show 490.
    withLi([](Session& session) { session.player.dailyTasks.at(kSpending) = {.id = kSpending}; });
    EXPECT_EQ(after(PureNumType::Ingots, 30), std::tuple(0, 30)) << "yesterday's spending is not today's";
    EXPECT_EQ(after(PureNumType::Ingots, 20), std::tuple(1, 50));
}

TEST_F(ServerRules, GrantsReportNewTotalsAndOverflowIntoTheTemporaryBag)
{
    withLi([](Session& session) {
        // The two herb entries merge into one stack of 5, while the two hearts become separate
        // records.
        const auto changes = grant(session, {SGoods::value(PureNumType::Stamina, 5), SGoods::item(kHerb, 2),
                                             SGoods::item(kHerb, 3), SGoods::xinfa(kHeart, 2)});
        EXPECT_THAT(changes.values, ElementsAre(FieldsAre(5, 25)));
        EXPECT_THAT(changes.items, ElementsAre(FieldsAre(1, kHerb, 5, 0)));
        EXPECT_THAT(changes.hearts, ElementsAre(FieldsAre(2, kHeart, 1), FieldsAre(3, kHeart, 2)));

        EXPECT_EQ(roomFor(session, {SGoods::item(kSword, 2), SGoods::item(kHerb, 100)}), msg::kSuccess);
        // Two swords fill the last two free slots. A hundred herbs still fit on the stack of 5,
        // but kMaxStack of them would need another slot.
        EXPECT_EQ(roomFor(session, {SGoods::item(kSword, 2), SGoods::item(kHerb, kMaxStack)}), kBagFull);
        EXPECT_EQ(roomFor(session, {SGoods::xinfa(kHeart, 79)}), kHeartBagFull);

        EXPECT_THAT(grant(session, {SGoods::item(kSword, 5)}).items,
                    ElementsAre(FieldsAre(4, kSword, 1, 1), FieldsAre(5, kSword, 1, 2)));
        EXPECT_THAT(session.player.tempBag, ElementsAre(FieldsAre(GoodsKind::Item, kSword, 3)));
    });
}

TEST_F(ServerRules, ItemsAreTakenAllOrNoneAndNeverFromAHero)
{
    withLi([](Session& session) {
        Player& player = session.player;
        grant(session, {SGoods::item(kHerb, 5), SGoods::item(kSword, 2)});
        player.bag[2].heroId = kFirstHero;
        // A sword's record stands for one sword whatever its count: two are refused below though
        // this one reads 9, and taking one removes the record. Sword 2 is with the hero and does
        // not count.
        player.bag[3].count = 9;

        EXPECT_FALSE(takeItems(player, {{kHerb, 1}, {kSword, 2}}));
        EXPECT_FALSE(takeItems(player, {{kHerb, 3}, {kHerb, 3}}));
        EXPECT_FALSE(takeItems(player, {{kHerb, -1}}));
        EXPECT_EQ(itemCount(player, kHerb), 5);
        EXPECT_THAT(takeItems(player, {{kHerb, 4}, {0, 0}, {kSword, 1}}).value(),
                    ElementsAre(FieldsAre(1, kHerb, 1, 0), FieldsAre(3, kSword, 0, 2)));
        EXPECT_THAT(player.bag, ElementsAre(Key(1), Key(2)));
    });
}

TEST_F(ServerRules, PrestigeBuysLevelsWhichOpenBuildingsMethodsAndSpirits)
{
    std::vector<int> reached;
    m_feature = [&](Handlers& handlers) {
        handlers.levelUp.add([&](Session&, int level) { reached.push_back(level); });
    };
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    client.forget();
    withLi([](Session& session) {
        addPrestige(session, 43);
        EXPECT_THAT(session.player.methods, ElementsAre(Key(1), Key(2)));
        EXPECT_EQ(session.player.spirits.at(1).stock, 40);
    });
    // One call buys two levels. The client gets a single PrestigeChanged with the end result, but
    // levelUp runs for 2 and then for 3.
    EXPECT_THAT(client.all<msg::PrestigeChanged>(), ElementsAre(FieldsAre(3, 3)));
    EXPECT_THAT(client.last<msg::BuildingsOpened>().value().buildings, ElementsAre(FieldsAre(5, 1), FieldsAre(7, 1)));
    EXPECT_THAT(reached, ElementsAre(2, 3));
}

TEST_F(ServerRules, AHeroDoesNotOutgrowThePlayer)
{
    withLi([](Session& session) {
        session.player.user.level = 2;
        msg::HeroRecord& hero = session.player.heroes.at(kFirstHero);
        EXPECT_FALSE(addHeroExp(session, hero, 9));
        EXPECT_TRUE(addHeroExp(session, hero, 500));
        // Of the 509 points given, 20 remain at level 2: the player's own level stops the climb
        // and the surplus is dropped.
        EXPECT_EQ(std::pair(hero.level, hero.exp), std::pair(2, 20));
    });
}

TEST_F(ServerRules, StaminaComesBackByWholePeriodsUpToItsLimit)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    server().advanceTime(1h);
    withLi([](Session& session) { EXPECT_TRUE(charge(session, PureNumType::Stamina, 7)); });
    // From 13, the spans of 59 and 31 seconds complete one period, giving 15, and 30 seconds are
    // kept. The next 30 complete another, giving 17. Ten more periods would pass the limit, so 20
    // is told, and the last span tells nothing.
    for (const auto span : {59s, 31s, 30s, 600s, 600s})
        server().advanceTime(span);
    const auto stamina = [](int value) { return Field(&msg::VolatileAmounts::stamina, value); };
    EXPECT_THAT(client.all<msg::VolatileAmounts>(), ElementsAre(stamina(15), stamina(17), stamina(20)));
}

} // namespace
} // namespace wuxia::test
