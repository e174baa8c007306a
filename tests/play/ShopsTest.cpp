/*
 * Plays the game's shops the way a player does: walks into a building or opens a window, taps a
 * card, confirms, and then compares purse, pack and shelf with what they held before. Logging in
 * again afterwards shows whether the server kept the result, because the client's data is then
 * filled afresh. Refusals are tested by altering the client's own purse, pack or quota and then
 * counting the messages that reached the server. One group sends its requests without screens, and
 * the last group lets the beginner's guide lead through the same windows.
 */
#include "base/Strings.h"
#include "config/GoodsTables.h"
#include "data/UserInfo.h"
#include "data/city/CityRecords.h"
#include "data/goods/Currency.h"
#include "data/goods/ShopInfo.h"
#include "data/goods/ShopManager.h"
#include "data/heroes/PackManager.h"
#include "demo/pack/world/Numbers.h"
#include "demo/server/Rules.h"
#include "demo/server/Session.h"
#include "features/arena/PvpMainPanel.h"
#include "features/items/market/GameMarketPanel.h"
#include "features/items/market/MarketMessages.h"
#include "features/items/shops/GameShopPanel.h"
#include "features/items/shops/ShopBasePanel.h"
#include "features/items/shops/ShopParts.h"
#include "features/tower/GameShilianLayer.h"
#include "protocol/messages/Market.h"
#include "protocol/messages/Shop.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/CGameSystem.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "tests/support/LogCapture.h"
#include "toolkit/Layout.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;
using Window = EWindowShowId;

// A fatal assertion in a helper returns from that helper alone. The tests therefore call the
// openers of the exchange shops through ASSERT_NO_FATAL_FAILURE, which ends the test as well.
class Shops : public PlayTest {
protected:
    // `index` counts from 0 while the purchase requests count slots from 1: slot 3 is index 2
    // here. The reference is to the live shelf, so a test that needs the offer as it was before a
    // purchase must copy it.
    static const ShopInfo::Offer& offer(ShopType type, int index) { return shopInfo().shelf(type)->at(index); }
    static std::string nameOf(int itemId) { return GoodConfig::instance()->GetGoodConfigData(itemId)->name; }

    void shoot(std::string_view name)
    {
        driver->runFor(1);
        driver->screenshot(Strprintf("shops/%s", name));
    }

    // What the client holds after this comes from the server, so values that a test altered on the
    // client's side are gone.
    void relogin()
    {
        quit();
        ASSERT_TRUE(logIn());
        driver->runFor(1);
    }

    /// Goes from the city into a building that changes the scene, and waits for its screen.
    void enterScene(int buildingId, sceneState scene, const std::function<bool()>& shown)
    {
        ASSERT_TRUE(tapBuilding(buildingId, scene));
        // Arriving in the scene is not enough: its screen must be shown and the lock released
        // before a tap can count.
        ASSERT_TRUE(driver->runUntil(shown));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(1);
    }

    /// The arena's change button.
    void openArenaShop()
    {
        ASSERT_NO_FATAL_FAILURE(enterScene(building::kArena, sceneState::Arena, [] {
            PvpMainPanel* board = PvpMainPanel::ifVisible();
            // The board may be visible before its opponents are there, so it counts as shown once
            // the list has entries.
            return board && !board->enemies().empty();
        }));
        ASSERT_TRUE(driver->tapPicture("njjc_anniu_04.png"));
        ASSERT_TRUE(driver->runUntil([] { return findShop(ShopType::Arena) != nullptr; }));
        driver->runFor(0.6f);
    }

    /// The tower's change button.
    void openTowerShop()
    {
        ASSERT_NO_FATAL_FAILURE(enterScene(building::kTower, sceneState::Tower, [] {
            // The layer's pointer is null until the scene has made it, so it is tested before it
            // is used.
            return GameShilianLayer::getSingletonPtr() && GameShilianLayer::getSingletonPtr()->isShown();
        }));
        ASSERT_TRUE(driver->tapPicture("shilian_duihuan.png"));
        ASSERT_TRUE(driver->runUntil([] { return findShop(ShopType::Trial) != nullptr; }));
        driver->runFor(0.6f);
    }

    // Searches the whole tree below the game system for a shop panel of this type. Gives null when
    // there is none or when no game system exists, which lets the openers poll it; with several
    // matches the last one visited is returned.
    static ShopBasePanel* findShop(ShopType type)
    {
        ShopBasePanel* found = nullptr;
        if (CGameSystem* system = GetGameSystemPtr())
            system->forEachInTree([&](Node& node) {
                if (auto* shop = dynamic_cast<ShopBasePanel*>(&node); shop && shop->shopType() == type)
                    found = shop;
            });
        return found;
    }

    /// Taps the card of a good, buys it in the dialog, and waits for the answer.
    void buy(const std::string& name)
    {
        ASSERT_TRUE(driver->tapText(name)) << name;
        // The card opens a dialog first, and the purchase is sent by the dialog's button. In the
        // store the dialog stays open afterwards, so a caller may confirm again without tapping
        // the card.
        ASSERT_TRUE(driver->waitForText(text("querengoumai")));
        driver->runFor(0.5f);
        ASSERT_TRUE(tapKey("querengoumai"));
        ASSERT_TRUE(waitForUnlock());
        driver->runFor(0.5f);
    }
};

/// The replies as the handlers take them, without the screens.
class ShopHandlers : public Shops {
protected:
};

TEST_F(ShopHandlers, ShopsSellAndRestock)
{
    ASSERT_TRUE(logIn());
    // Read before the purchase and the refresh, since a refresh may put another good into this
    // slot.
    const int itemId = offer(ShopType::Arena, 2).itemId;
    const std::int64_t coins = user().heroCoins;
    ask([] { shops().sendBuyGoodsMsg(ShopType::Arena, 3); });
    EXPECT_TRUE(driver->showsText(text("chenggonggoumai") + GoodConfig::instance()->GetGoodConfigData(itemId)->name));
    EXPECT_EQ(user().heroCoins, coins - ShopInfo::getShopCoinNeed(ShopType::Arena, itemId));
    // The shelves are kept apart: the same slot of the tower's shop must stay unsold.
    EXPECT_TRUE(offer(ShopType::Arena, 2).bought && !offer(ShopType::Trial, 2).bought);

    ask([] { shops().sendRefreshShopMsg(ShopType::Arena); });
    EXPECT_FALSE(offer(ShopType::Arena, 2).bought);
    expectAmountsOfTheServer();
    // Starts to listen just before the purchase it is about, so the earlier ones cannot disturb
    // the check.
    const LogCapture log;
    ask([] { shops().sendBuyGoodsMsg(ShopType::Mystical, 6); });
    EXPECT_FALSE(log.contains("onBuyGoodsSuccessResponse")) << "a shop's purse is set without a line of the log";
    ask([] { store().sendBuyItemGoodMsg(store().getGoodConfDataByIdx(0)->ID); });
    expectAmountsOfTheServer();
}

TEST_F(Shops, TheMysteryShopAndTheStoreSellByTapsAndRemember)
{
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    // From the building list, as the merchant opens it.
    showPanel(RecordId::Shop);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Shop); }));
    driver->runFor(0.5f);
    shoot("mystery");

    int slot = 0;
    // Passes over sold slots and empty ones, whose item is 0. Reaching 6 means that the shelf has
    // nothing to buy.
    while (slot < 6 && (offer(ShopType::Mystical, slot).bought || offer(ShopType::Mystical, slot).itemId == 0))
        ++slot;
    ASSERT_LT(slot, 6);
    // A copy, because the purchase marks the offer on the shelf as bought.
    const ShopInfo::Offer wanted = offer(ShopType::Mystical, slot);
    const int held = pack().GetPackItemNum(wanted.itemId);
    buy(nameOf(wanted.itemId));
    EXPECT_TRUE(offer(ShopType::Mystical, slot).bought);
    EXPECT_GT(pack().GetPackItemNum(wanted.itemId), held);
    EXPECT_TRUE(driver->showsPicture("t_yigoumai_001.png"));
    // A bought card opens no dialog.
    ASSERT_TRUE(driver->tapText(nameOf(wanted.itemId)));
    driver->runFor(0.5f);
    EXPECT_FALSE(driver->showsText(text("querengoumai")));
    shoot("mystery-bought");

    ASSERT_TRUE(driver->tapPicture("smsd_zahuodian.png"));
    EXPECT_EQ(GameShopPanel::getSingletonPtr()->shownPage(), GameShopPanel::kStorePage);
    const GoodConfigData* good = store().getGoodConfDataByIdx(0);
    const int itemId = good->ID, bundle = good->storeCount;
    const std::int64_t ingots = user().ingots, copper = user().copper;
    // Counted before the first of two purchases. With 5 held and a bundle of 10, the pack must end
    // at 25.
    const int before = pack().GetPackItemNum(itemId);
    buy(nameOf(itemId));
    // The dialog stays for another purchase.
    ASSERT_TRUE(driver->showsText(text("querengoumai")));
    ASSERT_TRUE(tapKey("querengoumai"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(pack().GetPackItemNum(itemId), before + 2 * bundle);
    // The good may cost either currency, so the sum of both is compared; it must fall by twice the
    // price whichever one was used.
    EXPECT_EQ(user().ingots + user().copper, ingots + copper - 2 * good->storePrice);
    shoot("store");
    // What the opener passes chooses no page: the shop opens on the page shown last.
    GameShopPanel::getSingletonPtr()->HideShopPanel();
    showPanel(RecordId::Shop, GameShopPanel::kShopPage);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Shop); }));
    EXPECT_EQ(GameShopPanel::getSingletonPtr()->shownPage(), GameShopPanel::kStorePage);

    // The mark on the slot and the goods in the pack must both come back from the server.
    relogin();
    EXPECT_TRUE(offer(ShopType::Mystical, slot).bought);
    EXPECT_EQ(pack().GetPackItemNum(itemId), before + 2 * bundle);
    // A window made anew starts on the mystery shop.
    showPanel(RecordId::Shop);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Shop); }));
    EXPECT_EQ(GameShopPanel::getSingletonPtr()->shownPage(), GameShopPanel::kShopPage);
}

TEST_F(Shops, ACurrencyThatFallsShortBuysNothing)
{
    ASSERT_TRUE(logIn());
    showPanel(RecordId::Shop);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Shop); }));
    ASSERT_TRUE(driver->tapPicture("smsd_zahuodian.png"));
    const GoodConfigData* good = store().getGoodConfDataByIdx(0);
    // A good is priced in copper when its currency is 1, and in ingots otherwise.
    const PureNumType currency = good->storeCurrency == 1 ? PureNumType::Copper : PureNumType::Ingots;
    // One short of the price, the nearest amount that must still be refused. It is set on the
    // client's side, where the refusal is expected.
    setPureNumTypeCount(currency, good->storePrice - 1);
    ASSERT_TRUE(driver->tapText(nameOf(good->ID)));
    driver->runFor(0.5f);
    // The price follows the currency's icon, which stands at its own point of the frame.
    const ShopBuyDialog* dialog = findNode<ShopBuyDialog>();
    ASSERT_NE(dialog, nullptr);
    // The label starts where the icon ends: an icon 40 wide puts it at x 297. Its left anchor
    // makes longer prices grow away from the icon.
    EXPECT_EQ(dialog->priceLabel()->getPosition(),
              (Point{257 + sprite(smallIconWithPureNumType(currency))->getWidth(), 146}));
    EXPECT_EQ(dialog->priceLabel()->getAnchor(), kLeft);
    ASSERT_TRUE(tapKey("querengoumai"));
    EXPECT_TRUE(driver->waitForText(nameWithPureNumType(currency) + text("buzu")));
    EXPECT_TRUE(waitForUnlock());
    EXPECT_EQ(getPureNumTypeCount(currency), good->storePrice - 1);

    // Nor does a full bag, whatever the purse holds.
    setPureNumTypeCount(currency, good->storePrice);
    // Adds single pieces of iron under new cell numbers until the pack calls itself full, so the
    // test need not know its size.
    for (int cell = 1000; !pack().IsPackFull(); ++cell)
        pack().CreatePackItemInfo(cell, demo::kIron, 1, cell);
    // The dialog is still open from the refused attempt, so the second one needs no new tap on the
    // card.
    ASSERT_TRUE(tapKey("querengoumai"));
    EXPECT_TRUE(driver->waitForText(text("beibaoyiman")));
    // Gives a purchase sent by mistake time to arrive before the server's list is checked for
    // being empty. That check covers both refusals.
    driver->runFor(0.5f);
    EXPECT_TRUE(server.received<msg::BuyStoreGoods>().empty());
    EXPECT_EQ(getPureNumTypeCount(currency), good->storePrice);
}

TEST_F(Shops, TheArenasExchangeShopSellsForItsCoinsAndRestocks)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(openArenaShop());
    shoot("arena-exchange");
    const ShopInfo::Offer wanted = offer(ShopType::Arena, 0);
    ASSERT_FALSE(wanted.bought);
    const std::int64_t coins = user().heroCoins;
    buy(nameOf(wanted.itemId));
    EXPECT_TRUE(offer(ShopType::Arena, 0).bought);
    // The price is for one piece and the offer sells `count` of them: at 20 coins a piece, an
    // offer of 5 costs 100.
    EXPECT_EQ(user().heroCoins, coins - ShopInfo::getShopCoinNeed(ShopType::Arena, wanted.itemId) * wanted.count);
    // The amount of coins follows without a rebuild.
    EXPECT_TRUE(driver->showsText(utilString::resourcenumTostring(user().heroCoins)));

    relogin();
    EXPECT_TRUE(offer(ShopType::Arena, 0).bought);
    // The new login left the arena, so the shop has to be reached again from the city before it
    // can be refreshed.
    ASSERT_NO_FATAL_FAILURE(openArenaShop());
    // A refresh, for ingots, clears the marks.
    ASSERT_TRUE(driver->tapPicture("smsd_shuaxin.png"));
    ASSERT_TRUE(driver->waitForText(text("yuanbaochongzhisuoyouwupin")));
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_FALSE(offer(ShopType::Arena, 0).bought);
}

// The monkey closed the shop while it was asked to refresh it, and then said yes.
TEST_F(Shops, AnExchangeShopClosedWhileItsRefreshIsAskedRefreshesNothing)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(openArenaShop());
    ASSERT_TRUE(driver->tapPicture("smsd_shuaxin.png"));
    ASSERT_TRUE(driver->waitForText(text("yuanbaochongzhisuoyouwupin")));
    // The exchange shop is a direct child of the game system, so its children are searched without
    // going deeper. The question about the refresh is still open while the shop is taken away.
    const auto& layers = GetGameSystemPtr()->getChildren();
    const auto shop = std::ranges::find_if(layers, [](Node* child) { return dynamic_cast<ShopBasePanel*>(child); });
    ASSERT_NE(shop, layers.end());
    (*shop)->removeFromParent();
    driver->step();
    // Taken after the shop is gone and before the answer, so a difference could only come from
    // saying yes.
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(tapKey("queding"));
    driver->runFor(1);
    EXPECT_EQ(user().ingots, ingots);
}

TEST_F(Shops, TheTowersExchangeShopSellsForItsOwnCoins)
{
    ASSERT_TRUE(logIn());
    ASSERT_NO_FATAL_FAILURE(openTowerShop());
    shoot("tower-exchange");
    const ShopInfo::Offer wanted = offer(ShopType::Trial, 1);
    // Both kinds of coin are noted, because this shop must take the dragon coins and leave the
    // arena's hero coins alone.
    const std::int64_t coins = user().dragonCoins, heroCoins = user().heroCoins;
    buy(nameOf(wanted.itemId));
    EXPECT_TRUE(offer(ShopType::Trial, 1).bought);
    EXPECT_EQ(user().dragonCoins, coins - ShopInfo::getShopCoinNeed(ShopType::Trial, wanted.itemId) * wanted.count);
    EXPECT_EQ(user().heroCoins, heroCoins);
    relogin();
    EXPECT_TRUE(offer(ShopType::Trial, 1).bought);
}

TEST_F(Shops, TheMarketSellsCopperFromTheTopBarsPlus)
{
    ASSERT_TRUE(logIn());
    driver->runFor(1);
    const std::int64_t copper = user().copper, ingots = user().ingots;
    const Point plus = driver->findPicture("ico_tongbi_003.png")->bounds.center();
    driver->tap(plus);
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(Window::Market); }));
    driver->runFor(0.5f);
    // Holds the terms from before the purchase. The checks after it need this batch's amount and
    // price, and the number of purchases left then, less one.
    const marketRules::ResInfo offer = marketRules::getResInfo(emResType::Copper);
    EXPECT_TRUE(driver->showsText(Strprintf("%d%s", offer.remaining(), text("ci"))));
    shoot("market");
    ASSERT_TRUE(tapKey("queding"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(user().copper, copper + offer.amount);
    EXPECT_EQ(user().ingots, ingots - offer.price);
    EXPECT_TRUE(driver->waitForText(Strprintf("%d%s", offer.remaining() - 1, text("ci"))));

    // Short of the next batch's price, OK says so and sends nothing.
    const std::size_t asked = server.received<msg::BuyCopper>().size();
    const std::int64_t held = user().ingots;
    // The price is asked for again rather than taken from `offer`, since the batch already bought
    // may have changed it.
    user().ingots = marketRules::getResInfo(emResType::Copper).price - 1;
    ASSERT_TRUE(tapKey("queding"));
    EXPECT_TRUE(driver->waitForText(text("yuanbaobuzu")));
    // Put back so that the next refusal is for the quota and not for a lack of ingots.
    user().ingots = held;

    // With the quota used up, OK says so and sends nothing.
    user().purchases.copper = offer.maximum;
    ASSERT_TRUE(tapKey("queding"));
    EXPECT_TRUE(
        driver->waitForText(text("goumaicishu1") + nameWithPureNumType(PureNumType::Copper) + text("goumaicishu2")));
    // Leaves time for a request to arrive before the messages are counted.
    driver->runFor(0.5f);
    EXPECT_EQ(server.received<msg::BuyCopper>().size(), asked);
    EXPECT_EQ(user().copper, copper + offer.amount);
    ASSERT_TRUE(tapKey("quxiao"));
    EXPECT_FALSE(windows().isVisible(Window::Market));

    relogin();
    // The quota set by hand is gone after the login; the server counted the one real purchase.
    EXPECT_EQ(user().purchases.copper, 1);
    EXPECT_EQ(user().copper, copper + offer.amount);
}

/// Copper is stored by its handler; stone and lumber by the market panel, so that without it their replies change
/// nothing on this side.
TEST_F(Shops, StoneAndLumberAreStoredByTheMarketAndCopperWithoutIt)
{
    ASSERT_TRUE(logIn());
    // A copy of the whole record, as the live one changes with the replies.
    const UserInfo before = user();
    sendAndLock(msg::BuyStone{});
    sendAndLock(msg::BuyLumber{});
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(std::tuple(user().stone, user().lumber, user().ingots),
              std::tuple(before.stone, before.lumber, before.ingots))
        << "no market";
    sendAndLock(msg::BuyCopper{});
    ASSERT_TRUE(waitForUnlock());
    EXPECT_LT(user().ingots, before.ingots);
    EXPECT_EQ(user().purchases.copper, 1);
    // The notice names the copper gained, so the difference between the two amounts is what must
    // appear.
    EXPECT_TRUE(driver->waitForText(utilString::resourcenumTostring(user().copper - before.copper) + text("tongbi")));

    // From here on the market's panel exists, and the same two requests must change the client's
    // stone and lumber.
    ASSERT_NE(windows().getWindowNodeById(Window::Market), nullptr);
    const std::int64_t ingots = user().ingots;
    sendAndLock(msg::BuyStone{});
    sendAndLock(msg::BuyLumber{});
    ASSERT_TRUE(waitForUnlock());
    EXPECT_GT(user().stone, before.stone);
    EXPECT_GT(user().lumber, before.lumber);
    EXPECT_LT(user().ingots, ingots);
    // Two each, though the client stored one purchase of each: the server had counted those made
    // without the panel, and the panel takes over its numbers.
    EXPECT_EQ(std::tuple(user().purchases.stone, user().purchases.lumber), std::tuple(2, 2));

    std::vector<emResType> usedUp;
    const Subscription watching = observe(kMarketQuotaUsedUp, [&](emResType type) { usedUp.push_back(type); });
    // Raises the count on the server alone, so the client sends its request as usual and learns of
    // the used-up quota from the reply. Exactly one signal must come, for stone.
    server.withPlayer("master", [](demo::Session& session) { session.player.purchases.stone = 10'000; });
    sendAndLock(msg::BuyStone{});
    ASSERT_TRUE(waitForUnlock());
    EXPECT_THAT(usedUp, ElementsAre(emResType::Stone));
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

// For the guides, a test removes the guide from the player's passed ones before the login, shows
// it at a chosen step and lets followRings tap it onwards.
class ShopGuides : public Shops {
protected:
    /// Taps the ring of each step until the guide stands at `end` or has ended.
    void followRings(GuideStep end)
    {
        // Stops at the wanted step or when no guide is left, so a caller that needs the first must
        // check it afterwards. Eight taps are allowed; a guide still short of its end after them
        // fails as trapped instead of looping on.
        for (int taps = 0; !guide().isAt(end) && !guide().isAt(GuideId::None); ++taps) {
            ASSERT_LT(taps, 8) << "trapped at step " << guide().getCurrentStep();
            // The ring's button belongs to the current step, so it is looked up again after each
            // tap.
            Node* button = guide().getButtonWithIdStep({guide().getCurrentId(), guide().getCurrentStep()});
            ASSERT_NE(button, nullptr) << "no ring at step " << guide().getCurrentStep();
            driver->tap(button->getWorldPosition());
            ASSERT_TRUE(waitForUnlock());
            driver->runFor(1.5f);
        }
    }
};

TEST_F(ShopGuides, TheMarketGuideLeadsFromThePlusThroughOneCopperPurchase)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.passedGuides.erase(1029); }));
    driver->runFor(1);
    const std::int64_t copper = user().copper;
    // Starts at the second step, where the ring is on the plus; the rings lead from there through
    // the purchase.
    guide().showNewbieGuidePanel({GuideId::Market, 2});
    driver->runFor(1);
    followRings({GuideId::Market, 5});
    // Tells arriving at step 5 from a guide that ended early, since followRings returns in both
    // cases.
    EXPECT_TRUE(guide().isAt({GuideId::Market, 5}));
    EXPECT_GT(user().copper, copper);
    EXPECT_FALSE(windows().isVisible(Window::Market));
}

TEST_F(ShopGuides, TheMerchantsGuideEndsInHisShop)
{
    ASSERT_TRUE(logIn("master", [](demo::Session& session) { session.player.passedGuides.erase(1009); }));
    driver->runFor(1);
    // The building must be in view before the guide starts, because followRings taps the ring's
    // position on the screen.
    ASSERT_TRUE(scrollToBuilding(building::kMerchant));
    guide().showNewbieGuidePanel({GuideId::Merchant, 1});
    driver->runFor(1);
    // Runs until the guide has ended, which must leave the shop open and the guide recorded as
    // passed.
    followRings({GuideId::None, 0});
    EXPECT_TRUE(windows().isVisible(Window::Shop));
    EXPECT_TRUE(guide().getIsIdPassed(GuideId::Merchant));
}

} // namespace
} // namespace wuxia::test
