#include "protocol/messages/Inn.h"

#include "config/HeroTables.h"
#include "data/GameData.h"
#include "demo/server/Rules.h"
#include "features/inn/InnMessages.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

using namespace testing;

/// The guest whom the guides expect after the first draw.
constexpr int kGuest = 150007;

class Inn : public PlayTest {
protected:
    Inn()
    {
        m_watching.push_back(observe(kShowNewHero, [this](const GetNewHeroParams& shown) { single.push_back(shown); }));
        m_watching.push_back(
            observe(kShowTenHeroes, [this](const std::vector<GetNewHeroParams>& shown) { grids.push_back(shown); }));
    }

    testing::AssertionResult ask(const auto& request)
    {
        sendAndLock(request);
        return waitForUnlock();
    }

    /// The client holds what the server says the player has.
    void expectSameAsServer()
    {
        server.withPlayer(accountName, [](demo::Session& session) {
            const demo::Player& player = session.player;
            EXPECT_EQ(std::tuple(user().copper, user().ingots), std::tuple(player.user.copper, player.user.premium));
            for (const auto& [id, hero] : player.heroes) {
                const HeroInfo* held = heroes().GetHeroByID(id);
                ASSERT_NE(held, nullptr) << id;
                EXPECT_EQ(held->quality, hero.quality) << id;
            }
            for (const auto& [uid, entry] : player.bag)
                EXPECT_EQ(pack().GetPackItemNum(entry.itemId), demo::itemCount(player, entry.itemId)) << entry.itemId;
            EXPECT_EQ(hearts().getMapXinfaBagItem().size(), player.hearts.size());
            EXPECT_THAT(inn().getPlace_1(), FieldsAre(player.inn.normalFreeDraws, player.inn.normalFreeTime));
            EXPECT_THAT(inn().getPlace_2(), FieldsAre(player.inn.specialFreeTime, player.inn.specialFlag));
        });
    }

    std::string accountName = "newcomer";
    std::vector<GetNewHeroParams> single;
    std::vector<std::vector<GetNewHeroParams>> grids;

private:
    std::vector<Subscription> m_watching;
};

TEST_F(Inn, TheFirstFreeDrawBringsTheGuestAndTenDrawsKeepBothSidesAlike)
{
    ASSERT_TRUE(logIn(accountName));
    const int freeDraws = inn().getPlace_1().freeDraws;
    ASSERT_TRUE(ask(msg::InnDraw{msg::InnPlace::Normal, 1}));
    EXPECT_THAT(single, ElementsAre(GetNewHeroParams{GetNewHeroKind::NewHero, kGuest, 5, 0, 0}));
    EXPECT_EQ(inn().getPlace_1().freeDraws, freeDraws - 1);
    EXPECT_FALSE(inn().getIsPlace_1_free());

    server.withPlayer(accountName, [](demo::Session& session) { session.player.user.premium = 5000; });
    ASSERT_TRUE(ask(msg::InnDraw{msg::InnPlace::Special, 10}));
    ASSERT_THAT(grids, ElementsAre(SizeIs(10)));
    EXPECT_THAT(grids[0], Contains(Field(&GetNewHeroParams::heroId, Ne(0))));
    expectSameAsServer();
}

TEST_F(Inn, FragmentsRecruitAHeroWhomTheClientThenHolds)
{
    const int heroId = 120001;
    const HeroConfigData* row = nullptr;
    ASSERT_TRUE(logIn(accountName, [&](demo::Session& session) {
        row = session.table<HeroConfig>().find(heroId);
        ASSERT_NE(row, nullptr);
        demo::grant(session, {SGoods::item(row->PieceId, row->InviteNum)});
    }));
    ASSERT_TRUE(ask(msg::ImproveHero{heroId}));
    EXPECT_THAT(single, ElementsAre(GetNewHeroParams{GetNewHeroKind::NewHero, heroId, 2, 0, 0}));
    ASSERT_NE(heroes().GetHeroByID(heroId), nullptr);
    EXPECT_EQ(pack().GetPackItemNum(row->PieceId), 0);
    expectSameAsServer();
}

} // namespace
} // namespace wuxia::test
