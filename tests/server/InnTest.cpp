/*
 * Checks the inn's draws, its fragments and its daily refill against a small pack written by the
 * fixture. The prices and free draws written there come from the same constants that the tests
 * calculate with, so balances can be worked out exactly. Tests may change the player "li" through
 * withLi before the client logs in, then send requests and compare the replies with the session.
 * Time stands still unless a test moves it with advanceTime, which is what makes waits and new
 * days testable.
 */
#include "protocol/messages/Inn.h"

#include "demo/server/Rules.h"
#include "tests/server/SmallWorld.h"

namespace wuxia::demo {
void serveInn(Handlers& handlers);
}

namespace wuxia::test {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using demo::Session;
using msg::InnPlace;
using msg::InnResultKind;

// These go both into the pack and into the expected results. kPieces has to match the PieceId of
// hero kRecruit in the table below.
constexpr int kRecruit = 8, kPieces = 80, kFreeDraws = 2, kCopperPrice = 1000, kTenIngots = 90;

/// Three heroes with fragments, and prices that a newcomer can pay.
class InnServer : public SmallWorld {
protected:
    InnServer()
    {
        // Takes the rows alone and wraps them in the root element, replacing the whole table of
        // that name.
        const auto write = [this](std::string_view name, std::string_view items) {
            m_folder.write(fmt::format("pack/config/{}.xml", name), fmt::format("<Root>{}</Root>", items));
        };
        // Room in the bag for every goods that a draw can give.
        write("AttributeLimitConfig",
              R"(<Item MaxThew="20" ThewRecover="2" ThewSpace="60" InitHero="7" InitGradNum="10"/>)");
        // Each PieceId is ten times the hero's id, which the test of ten draws relies on. Hero 8
        // costs 10 fragments to recruit and 15 for the next quality.
        write("HeroConfig", R"(
            <Item Hero_ID="7" Hero_Qua="2" Hero_SkillID="70,71" Hero_Type="1" Nurturance="1" PieceId="70" InviteNum="20"/>
            <Item Hero_ID="8" Hero_Qua="1" Hero_SkillID="80" Hero_Type="2" Nurturance="1" PieceId="80" InviteNum="10"
                  GreenNum="15"/>
            <Item Hero_ID="9" Hero_Qua="1" Hero_SkillID="90" Hero_Type="2" Nurturance="1" PieceId="90" InviteNum="10"/>)");
        write("GoodConfig",
              R"(<Item ID="70" T="16"/><Item ID="80" T="16"/><Item ID="90" T="16"/><Item ID="100" T="13"/>)");
        write("HeroGetConfig", fmt::format(R"(<Item Pos="1" FreeTimes="{}" RefreshCost="{}" TenRefreshCost="9000"/>
                                              <Item Pos="2" FreeTimes="1" RefreshCost="20" TenRefreshCost="{}"/>)",
                                           kFreeDraws, kCopperPrice, kTenIngots));
        m_feature = demo::serveInn;
    }

    /// The amount of one goods in the bag after the reply's changes, each a new total.
    static int piecesAfter(const msg::InnDrawReply& reply, int itemId)
    {
        // Assigns instead of adding: entries of 10 and then 20 for the same goods mean 20 in the
        // bag, not 30. Goods that the reply does not mention give 0.
        int count = 0;
        for (const msg::ItemGoods& item : reply.items)
            if (item.itemId == itemId)
                count = item.count;
        return count;
    }
};

TEST_F(InnServer, TheNormalPlaceDrawsFreeUntilItsWaitAndThenForCopper)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    const auto free = client.ask<msg::InnDrawReply>(msg::InnDraw{InnPlace::Normal, 1});
    ASSERT_TRUE(free);
    // The free draw leaves the 20,000 copper untouched, uses one of the two free draws and sets
    // the next free one 600 seconds ahead.
    EXPECT_THAT(*free, FieldsAre(msg::kSuccess, InnPlace::Normal, SizeIs(1), _, _, _, 20'000, kStartTime + 600,
                                 kFreeDraws - 1));

    // The clock has not moved, so the wait still runs. One free draw is left, yet this one costs
    // copper, 20,000 - 1,000 = 19,000, and the number of free draws stays at 1.
    const auto paid = client.ask<msg::InnDrawReply>(msg::InnDraw{InnPlace::Normal, 1});
    ASSERT_TRUE(paid);
    EXPECT_EQ(std::tuple(paid->coins, paid->placeState), std::tuple(20'000 - kCopperPrice, kFreeDraws - 1));
    withLi([](Session& session) { EXPECT_EQ(session.player.user.copper, 20'000 - kCopperPrice); });

    EXPECT_EQ(client.ask<msg::InnDrawReply>(msg::InnDraw{InnPlace::Normal, 3})->result, demo::kNotAllowed);
}

TEST_F(InnServer, TenDrawsFindAHeroOnceAndTheRestOfThemAsFragments)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    const auto reply = client.ask<msg::InnDrawReply>(msg::InnDraw{InnPlace::Special, 10});
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->result, msg::kSuccess);
    EXPECT_THAT(reply->results, SizeIs(10));
    EXPECT_EQ(std::tuple(reply->coins, reply->placeState), std::tuple(200 - kTenIngots, 1));

    std::map<int, int> heroesDrawn;
    for (const msg::InnDrawResult& result : reply->results)
        if (result.kind == InnResultKind::Hero)
            ++heroesDrawn[result.id];
    // Without a hero among the ten results the loop below would check nothing.
    ASSERT_THAT(heroesDrawn, Not(IsEmpty()));
    // If hero 8 came three times, heroIds names it once and the other two become at least 2 * 10 =
    // 20 of goods 80. Hero 7 is owned from the start, so two finds of it give no new hero and at
    // least 2 * 20 = 40 of goods 70.
    for (const auto& [heroId, times] : heroesDrawn) {
        // The first hero is the newcomer's already.
        const int asFragments = heroId == kFirstHero ? times : times - 1;
        EXPECT_EQ(std::ranges::count(reply->heroIds, heroId), times - asFragments) << heroId;
        // A lower bound, because it counts just the fragments that stand for repeated heroes.
        EXPECT_GE(piecesAfter(*reply, heroId * 10), asFragments * (heroId == kFirstHero ? 20 : 10)) << heroId;
    }
    withLi([&](Session& session) {
        for (const int heroId : reply->heroIds)
            EXPECT_TRUE(session.player.heroes.contains(heroId)) << heroId;
        EXPECT_TRUE(session.player.inn.specialFlag);
    });
}

TEST_F(InnServer, FragmentsRecruitAHeroAndThenRaiseIt)
{
    withLi([](Session& session) { demo::grant(session, {SGoods::item(kPieces, 30)}); });
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));

    // The same request recruits a hero that the player lacks and raises one already there. The
    // first call takes 10 of the 30 fragments and leaves 20, the second takes 15 and leaves 5.
    const auto recruited = client.ask<msg::ImproveHeroReply>(msg::ImproveHero{kRecruit});
    ASSERT_TRUE(recruited);
    EXPECT_THAT(*recruited, FieldsAre(msg::kSuccess, kRecruit, 1, ElementsAre(FieldsAre(_, kPieces, 20, _))));
    const auto raised = client.ask<msg::ImproveHeroReply>(msg::ImproveHero{kRecruit});
    ASSERT_TRUE(raised);
    EXPECT_THAT(*raised, FieldsAre(msg::kSuccess, kRecruit, 2, ElementsAre(FieldsAre(_, kPieces, 5, _))));
    // The third is refused, and the hero must keep quality 2.
    EXPECT_EQ(client.ask<msg::ImproveHeroReply>(msg::ImproveHero{kRecruit})->result, demo::kNotAllowed);
    withLi([](Session& session) { EXPECT_EQ(session.player.heroes.at(kRecruit).quality, 2); });
}

TEST_F(InnServer, ADismissedHeroComesBackFresh)
{
    withLi([](Session& session) {
        // Exactly the price of recruiting hero 8.
        demo::grant(session, {SGoods::item(kPieces, 10)});
        // Gives the dismissed hero a quality and a worn uid that a return must wipe out. Its
        // dismissal is recorded in two places, the flag and the set, and both have to be cleared.
        demo::addHero(session, kRecruit)->quality = 3;
        session.player.heroes.at(kRecruit).fired = true;
        session.player.heroes.at(kRecruit).equipment[0] = 55;
        session.player.firedHeroes.insert(kRecruit);
    });
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    EXPECT_EQ(client.ask<msg::ImproveHeroReply>(msg::ImproveHero{kRecruit})->quality, 1);
    withLi([](Session& session) {
        const msg::HeroRecord& hero = session.player.heroes.at(kRecruit);
        EXPECT_EQ(std::tuple(hero.fired, hero.quality, hero.equipment[0]), std::tuple(false, 1, 0));
        EXPECT_FALSE(session.player.firedHeroes.contains(kRecruit));
    });
}

TEST_F(InnServer, ANewDayRefillsTheFreeDrawsAndSaysSo)
{
    BareClient client(server());
    ASSERT_TRUE(client.logIn("li"));
    client.ask<msg::InnDrawReply>(msg::InnDraw{InnPlace::Normal, 1});
    // Drops the messages received so far, so the reset found below must have been sent because of
    // the new day.
    client.forget();
    server().advanceTime(12h);
    // Both free draws are back, while the end of the wait is still the one set by the first draw
    // and by now lies in the past.
    EXPECT_THAT(client.last<msg::InnReset>(), Optional(FieldsAre(kFreeDraws, kStartTime + 600)));
}

} // namespace
} // namespace wuxia::test
