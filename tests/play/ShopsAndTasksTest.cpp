/*
 * Tests shops, payments, presents and tasks below their screens. Requests are sent through the
 * game's managers or as bare messages, and some replies are pushed from the server without a
 * request. The effects are then read from the client's data, and several tests end by comparing
 * amounts with the server's. Where a test needs progress that no request here could make, it edits
 * the player's session on the server.
 */
#include "config/GoodsTables.h"
#include "config/PlayerTables.h"
#include "config/TaskTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "data/goods/ShopInfo.h"
#include "data/goods/ShopManager.h"
#include "data/rewards/RewardManager.h"
#include "data/rewards/TaskManager.h"
#include "demo/server/CampaignRules.h"
#include "demo/server/DailyTasks.h"
#include "demo/server/Rules.h"
#include "protocol/messages/Login.h"
#include "shell/net/Messages.h"
#include "tests/play/PlayTest.h"

namespace wuxia::test {
namespace {

/// These messages have no screens of their own here, so the tests send what the screens would.
class Dealings : public PlayTest {
protected:
    static const ShopInfo::Offer& offer(ShopType type, int index) { return shopInfo().shelf(type)->at(index); }
};

TEST_F(Dealings, AShopASlotOrADayOutOfRangeIsLoggedAndSkipped)
{
    ASSERT_TRUE(logIn());
    // These three failures are provoked on purpose and must be allowed before the replies arrive.
    allowFailedCheck("shopType invalid");
    allowFailedCheck("ShopInfo::buyGoods err");
    allowFailedCheck("no daily reward");
    const std::int64_t refreshTime = shopInfo().refreshTime;
    for (const int type : {-1, 5}) {
        server.push(msg::ShopStock{.shopType = type});
        server.push(msg::RefreshShopReply{.shopType = type, .ingots = 7});
        server.push(msg::BuyShopGoodsReply{.shopType = type, .purse = {3, 8}, .slot = 1});
    }
    // Slots count from 1 and days from 0, so the two passes send slots 0 and 8 and days -1 and 7.
    for (const int place : {0, 8}) {
        server.push(msg::BuyShopGoodsReply{.purse = {3, 8}, .slot = place});
        server.push(msg::TakeDailyPresentReply{.day = place - 1});
    }
    driver->step();
    // A bad shop or slot does not hold back the amounts in the replies: ingots end at the 7 of the
    // refresh and copper at the 8 in the purse. The refresh time must stay, since it came with
    // stock for an unknown shop.
    EXPECT_EQ(std::tuple(shopInfo().refreshTime, user().ingots, user().copper), std::tuple(refreshTime, 7, 8));
    for (const ShopInfo::Shelf& shelf : shopInfo().shelves)
        EXPECT_TRUE(std::ranges::none_of(shelf, &ShopInfo::Offer::bought));
    EXPECT_EQ(std::ranges::count(rewards().dailyRewards(), GiftState::Taken, &RewardManager::Gift::state), 0);
}

TEST_F(Dealings, APaymentBringsIngotsVipLevelsAndTheFirstRechargeGift)
{
    ASSERT_TRUE(logIn());
    // The rows are ordered by key, so this is the product with the last one.
    const YuanBaoShopConfigData product = YuanBaoShopConfig::instance()->rows().rbegin()->second;
    const std::int64_t ingots = user().ingots;
    for (int times = 0; times < 2; ++times)
        ask([&] { recharge().sendRepPayMsg(product.PayItemID); });
    // The first purchase adds the first gift and the second the normal gift. With a cash count of
    // 100 and gifts of 50 and 10, two purchases bring 200 + 50 + 10 = 260 ingots.
    EXPECT_EQ(user().ingots, ingots + 2 * product.CashCount + product.FirstGift + product.NormalGift);
    EXPECT_EQ(rewards().getVipRewardStateByLevel(4), GiftState::Ready);
    ASSERT_EQ(rewards().firstRechargeGift().state, GiftState::Ready);

    ask([] { rewards().sendReceiveRewardMsg_FirstRecharge(); });
    EXPECT_EQ(rewards().firstRechargeGift().state, GiftState::Taken);
    expectAmountsOfTheServer();

    launch();
    ASSERT_TRUE(logIn());
    // The record of the purchase must come back with the login, as the relaunched client starts
    // without it.
    EXPECT_TRUE(rewards().getRechargeRecord(product.PayItemID));
}

TEST_F(Dealings, PresentsAreTakenOnce)
{
    ASSERT_TRUE(logIn());
    ASSERT_EQ(rewards().dailyRewards()[0].state, GiftState::Ready);
    ask([] { rewards().sendReceiveRewardMsg_Daily(0); });
    // A day later the first present stays taken and the second becomes ready.
    server.advanceTime(std::chrono::hours(24));
    driver->step(2);
    EXPECT_EQ(std::pair(rewards().dailyRewards()[0].state, rewards().dailyRewards()[1].state),
              std::pair(GiftState::Taken, GiftState::Ready));

    ask([] { rewards().sendReceiveRewardMsg_Vip(2); });
    EXPECT_EQ(rewards().getVipRewardStateByLevel(2), GiftState::Taken);
    ask([] { rewards().sendReceiveRewardMsg_Vip(2); });
    EXPECT_TRUE(waitForKey("gailibaoyilingquguo"));

    // The order matters: an unknown code, a good one, then the same one again, which is refused
    // because the second pass used it.
    for (const auto& [code, answer] :
         {std::pair{"?", "jihuomabucunzai"}, {"JIANGHU", "huode"}, {"JIANGHU", "libaoyijinglingquguole"}}) {
        ask([code = code] { rewards().sendReceiveRewardMsg_Popularize(code); });
        EXPECT_TRUE(waitForKey(answer));
    }
    EXPECT_EQ(rewards().popularizeGiftGoods().size(), 3u);
    expectAmountsOfTheServer();
}

TEST_F(Dealings, AWonGateFinishesItsTaskAndTheClaimStartsTheNext)
{
    static constexpr int kChain = 1, kFirstTask = 20000;
    // Clears the copies and sets the chain back to its first task, so that the win below is what
    // finishes it.
    ASSERT_TRUE(logIn("master", [](demo::Session& session) {
        session.player.copies.clear();
        session.player.openedCopies.clear();
        session.player.tasks[kChain] = {kChain, kFirstTask, false, msg::TaskRecord::kRunning};
    }));
    server.withPlayer("master", [](demo::Session& session) { demo::winGate(session, 1, 1, 3); });
    send(msg::DeviceId{});
    ASSERT_TRUE(driver->waitForPicture("renwuwancheng_2_tx.png"));
    ASSERT_EQ(tasks().GetTaskInfo(kChain)->status, TaskStatus::Finished);
    // Winning alone does not open the next copy; the claim further down does.
    EXPECT_FALSE(gameData().GetCopyOpenInfos().contains(2));

    const std::int64_t ingots = user().ingots;
    ask([] { sendAndLock(msg::ClaimTask{kChain}); });
    const TaskInfo& chain = *tasks().GetTaskInfo(kChain);
    // The chain keeps its id and moves on from task 20000 to 20001, already running.
    EXPECT_EQ(std::pair(chain.taskId, chain.status), std::pair(kFirstTask + 1, TaskStatus::Running));
    EXPECT_GT(user().ingots, ingots);
    EXPECT_TRUE(gameData().GetCopyOpenInfos().contains(2));
}

// Exactly one chain exists at the start, and its first task is running without a claim.
TEST_F(Dealings, ANewPlayerBeginsWithTheFirstTask)
{
    ASSERT_TRUE(logIn("newcomer"));
    ASSERT_EQ(tasks().GetTaskInfos().size(), 1u);
    const TaskInfo& chain = tasks().GetTaskInfos().begin()->second;
    EXPECT_EQ(std::pair(chain.taskId, chain.status), std::pair(20000, TaskStatus::Running));
}

TEST_F(Dealings, LivenessReadiesABoxThatARefusalLeavesClosed)
{
    ASSERT_TRUE(logIn());
    server.withPlayer("master", [](demo::Session& s) { demo::countDailyTask(s, demo::DailyTask::Poem); });
    ASSERT_TRUE(driver->runUntil([] { return dailyTasks().getIsCanOpenBox(); }));
    // This refusal is pushed to the client alone, so the server still holds the box unopened. The
    // real request that follows succeeds, which shows that the refusal did not mark the box as
    // opened.
    server.push(msg::OpenDailyBoxReply{.result = msg::kBagFull});
    EXPECT_TRUE(driver->waitForText("背包已满"));

    ask([] { sendAndLock(msg::OpenDailyBox{1}); });
    EXPECT_EQ(dailyTasks().getDailyTreasureBoxInfo(1)->state, BoxState::Opened);
    expectAmountsOfTheServer();
}

} // namespace
} // namespace wuxia::test
