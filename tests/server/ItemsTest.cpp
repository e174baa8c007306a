/*
 * Checks selling, opening, strengthening, combining and buying goods against the demo pack and a
 * veteran's bag. The helpers give, entry and onServer carry values in and out of the session,
 * while the requests themselves go through the client as in play. Since the veteran already owns
 * goods, the tests read amounts and prices from the server or set them, and do not assume an empty
 * bag. Most checks follow a uid: whether its entry survives, changes its goods or disappears.
 */
#include "protocol/messages/Items.h"

#include "config/GoodsTables.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Shop.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

// Goods of the demo pack.
constexpr int kIron = 3001, kFirstGiftBag = 5001, kSecondGiftBag = 5002, kCauldron = 210002;

/// The demo server as it ships, with the veteran "master" logged in.
class ServerItems : public Test {
protected:
    ServerItems() { EXPECT_TRUE(client.logIn("master")); }
    ~ServerItems() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    /// Puts goods into the bag and returns the uid of the entry of the first.
    int give(std::vector<SGoods> goods)
    {
        int uid = 0;
        // The callback's result is carried out through uid. If nothing was granted, at(0) throws
        // and the test fails instead of going on with a wrong uid.
        server.withPlayer("master", [&](demo::Session& session) { uid = grant(session, goods).items.at(0).uid; });
        return uid;
    }

    // A uid of -1 in the result means that the bag has no such entry; the tests use this to see
    // that goods are gone.
    msg::BagRecord entry(int uid)
    {
        msg::BagRecord found{.uid = -1};
        server.withPlayer("master", [&](demo::Session& session) {
            if (const auto* record = demo::find(session.player.bag, uid))
                found = *record;
        });
        return found;
    }

    /// What `use` finds on the server's thread.
    template <class Use>
    auto onServer(Use use)
    {
        // The value is made first and assigned inside the callback, so its type needs a default
        // constructor. Return copies from `use`, not pointers into the session.
        std::invoke_result_t<Use, demo::Session&> result{};
        server.withPlayer("master", [&](demo::Session& session) { result = use(session); });
        return result;
    }

    // The server uses the folder and the client uses the server, so they are declared in this
    // order and destroyed in reverse.
    LogCapture m_log;
    TempDir m_state;
    demo::DemoServer server{{.packFolder = demoPackFolder(),
                             .stateFolder = m_state.path(),
                             .clock = [] { return 1'700'020'800; },
                             .seed = 1,
                             .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }}};
    BareClient client{server};
};

TEST_F(ServerItems, AStackSoldWithoutACountGoesWhole)
{
    // The balance the client was told at login, before anything is sold.
    const std::int64_t copper = client.last<msg::CharacterInfo>()->copper;
    const int uid = give({SGoods::item(kIron, 4)});
    // Read back from the server, because the four may have joined iron that the veteran already
    // had; the whole stack is sold and paid for.
    const int count = entry(uid).count;
    const auto sold = client.ask<msg::SellItemReply>(msg::SellItem{uid});
    ASSERT_TRUE(sold);
    EXPECT_EQ(sold->remaining, 0);
    const int price =
        onServer([](demo::Session& session) { return session.table<GoodConfig>().find(kIron)->salePrice; });
    EXPECT_EQ(sold->copper, copper + count * price);
    EXPECT_EQ(entry(uid).uid, -1);
}

TEST_F(ServerItems, AGiftBagTurnsIntoItsNextStageAloneAndLeavesOneFromAStack)
{
    const auto held = [&](int itemId) {
        return onServer([&](demo::Session& session) { return demo::itemCount(session.player, itemId); });
    };
    for (const int stack : {2, 1}) {
        const int uid = give({SGoods::item(kFirstGiftBag, stack)});
        // Sets the size outright, since the granted bag may have joined an earlier one, such as
        // the one left over from the first round.
        server.withPlayer("master", [&](demo::Session& session) { session.player.bag.at(uid).count = stack; });
        const int nextBefore = held(kSecondGiftBag);
        const auto opened = client.ask<msg::UseItemReply>(msg::UseItem{uid});
        ASSERT_TRUE(opened);
        ASSERT_EQ(opened->result, msg::kSuccess);
        const msg::BagRecord after = entry(uid);
        // From a stack of 2, one first bag remains under this uid and the next stage gets another
        // entry. A stack of 1 is turned into the next stage in place and keeps its uid.
        EXPECT_EQ(std::tuple(after.itemId, after.count), std::tuple(stack == 1 ? kSecondGiftBag : kFirstGiftBag, 1));
        // In both cases the reply has to report the entry that was opened, with its new contents.
        EXPECT_THAT(opened->items,
                    Contains(AllOf(Field(&msg::ItemGoods::uid, uid), Field(&msg::ItemGoods::itemId, after.itemId),
                                   Field(&msg::ItemGoods::count, 1))));
        EXPECT_EQ(held(kSecondGiftBag), nextBefore + 1) << stack;
    }
}

TEST_F(ServerItems, AWornPieceIsStrengthenedAndCombinedWithoutLeavingItsHero)
{
    // A copy of the list sent at login. It keeps the old values, so worn stays valid and
    // worn->count is still the level from before the strengthening.
    const auto bag = client.last<msg::BagList>()->items;
    const auto worn = std::ranges::find_if(bag, [](const msg::BagRecord& item) { return item.heroId != 0; });
    ASSERT_NE(worn, bag.end());

    const auto strengthened = client.ask<msg::StrengthenEquipReply>(msg::StrengthenEquip{worn->uid, false, 1});
    ASSERT_TRUE(strengthened);
    // For a piece of equipment, count holds its level.
    EXPECT_EQ(std::tuple(strengthened->result, strengthened->mode, strengthened->level),
              std::tuple(msg::kSuccess, 1, worn->count + 1));
    EXPECT_EQ(std::tuple(entry(worn->uid).heroId, entry(worn->uid).position), std::tuple(worn->heroId, -1));

    // Every material at hand.
    const auto recipe = onServer([&](demo::Session& session) {
        // The row is copied out of the table, so that it can be used after the callback has ended.
        const auto* row = session.table<EquipCombineConfig>().GetEquipCombineConfigDataByEquipId(worn->itemId);
        return row ? std::optional(*row) : std::nullopt;
    });
    ASSERT_TRUE(recipe);
    // The scroll must come first because give returns the uid of the first goods. The recipe's
    // first ingredient is left out, and an id of 0 marks an unused place.
    std::vector<SGoods> materials{SGoods::item(recipe->Good_ID, 1)};
    for (const Ingredient& needed : std::span(recipe->ingredients).subspan(1))
        if (needed.id != 0)
            materials.push_back(SGoods::item(needed.id, needed.count));
    const int scroll = give(materials);
    // And a wearer who may wear the better piece.
    server.withPlayer("master", [&](demo::Session& session) { session.player.heroes.at(worn->heroId).level = 50; });
    const auto combined = client.ask<msg::CombineEquipReply>(msg::CombineEquip{false, scroll, worn->uid});
    ASSERT_TRUE(combined);
    ASSERT_EQ(combined->result, msg::kSuccess);
    EXPECT_EQ(combined->mode, 0);
    const msg::BagRecord made = entry(combined->newUid);
    // The new piece inherits the level and the wearer. Had the old one been at level 5 at login,
    // it was strengthened to 6, and the new one must be at 6 too.
    EXPECT_EQ(std::tuple(made.itemId, made.count, made.heroId),
              std::tuple(recipe->Des_Good_ID, worn->count + 1, worn->heroId));
    // The old piece and the scroll are used up, and the hero's equipment must name the new uid, or
    // it would point to an entry that no longer exists.
    EXPECT_EQ(entry(worn->uid).uid, -1);
    EXPECT_EQ(entry(scroll).uid, -1);
    server.withPlayer("master", [&](demo::Session& session) {
        EXPECT_THAT(session.player.heroes.at(worn->heroId).equipment, Contains(combined->newUid));
    });
}

TEST_F(ServerItems, TheStoreSellsTheExperienceCauldron)
{
    const auto bought = client.ask<msg::BuyStoreGoodsReply>(msg::BuyStoreGoods{kCauldron});
    ASSERT_TRUE(bought);
    EXPECT_EQ(bought->result, msg::kSuccess);
    // The reply must list exactly one changed entry, the cauldron.
    EXPECT_THAT(bought->items, ElementsAre(Field(&msg::ItemGoods::itemId, kCauldron)));
}

} // namespace
} // namespace wuxia::test
