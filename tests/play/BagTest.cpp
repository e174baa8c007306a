/*
 * Plays the bag window from the outside: a test logs in to a demo server, often arranging the
 * player's session in the login callback, then taps tabs, icons and buttons through the driver.
 * Results are checked in three places that have to agree, namely what the screen shows, the
 * client's pack and user data, and the messages the server received. Time moves only when a test
 * runs or steps the driver or waits on a condition, so a tap is followed by one of these before
 * its effect is read. A purchase, sale or use is followed by waitForUnlock before stock and money
 * are compared. A second fixture opens the same dialogs by direct calls at several screen sizes to
 * take pictures of them.
 */
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "config/LimitTables.h"
#include "data/UserInfo.h"
#include "data/heroes/PackManager.h"
#include "demo/server/Rules.h"
#include "engine/nodes/ColorLayer.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/items/bag/OpenBagGrad.h"
#include "features/items/bag/SaleItemDialog.h"
#include "features/items/overview/ItemOverview.h"
#include "features/mainui/bar/BarRules.h"
#include "protocol/messages/Items.h"
#include "shell/window/Panels.h"
#include "shell/window/WindowsShowManager.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

// More than one piece, so the sale goes through the slider, and enough that a quarter of it, 3,
// lies strictly between one piece and the whole stack.
constexpr int kStack = 12;

class Bag : public PlayTest {
protected:
    // Dereferences the singleton unchecked, so the panel must exist by the time of the call. It is
    // looked up each time, which keeps the helpers usable after a quit and a new login.
    static CGamePackPanel& bag() { return *CGamePackPanel::getSingletonPtr(); }

    /// A material that sells, granted as a stack: its goods id.
    static int grantSellableStack(demo::Session& session)
    {
        // The first matching row in the table's order is taken. Without one nothing is granted and
        // the result is 0, which callers treat as a failed setup.
        for (const auto& [id, row] : session.table<GoodConfig>().rows())
            if (row.type == GoodsType::Material && row.salePrice > 0) {
                demo::grant(session, {SGoods::item(id, kStack)});
                return id;
            }
        return 0;
    }

    /// The icon of that entry in the grid.
    static const Node* iconOf(int uid)
    {
        // Stays null when no icon in the bag's tree carries the id, which is how the tests tell
        // that an entry is not listed on the open tab.
        const Node* found = nullptr;
        bag().view()->forEachInTree([&](Node& node) {
            if (const auto* item = dynamic_cast<const CGamePackItem*>(&node); item && item->getUniqueId() == uid)
                found = item;
        });
        return found;
    }

    // The id of the first entry holding the item, or 0 when the pack has none.
    static int uidOf(int itemId)
    {
        const auto entries = pack().GetPackItemInfoById(itemId);
        return entries.empty() ? 0 : entries.front().uid;
    }

    /// Opens the bag on the tab and selects the first entry of the item there; gives its uid.
    int selectIn(BagTab tab, int itemId)
    {
        if (!tapBarButton(BarButton::Bag, EWindowShowId::Bag))
            return 0;
        // The tab has to be open before the icon is sought, since iconOf finds only what the grid
        // holds at that moment.
        driver->tap(bag().tabButton(tab));
        driver->runFor(0.3f);
        const int uid = uidOf(itemId);
        // Without an icon nothing is tapped, yet the id is still returned. A caller therefore
        // compares it with getSelectId to know that the selection took place.
        if (const Node* icon = iconOf(uid)) {
            driver->tap(icon);
            driver->runFor(0.6f);
        }
        return uid;
    }

    // Lets 0.6 seconds pass before the picture, so a call also moves the game on between the
    // checks around it.
    void shoot(std::string_view name)
    {
        driver->runFor(0.6f);
        driver->screenshot(Strprintf("bag/%s", name));
    }
};

// The stages build on one another: the sale needs the selection made on the last tab visited, and
// the checks after the relogin use the stock and cell counts left by the sale and the purchase.
TEST_F(Bag, AVeteranPagesTheTabsSellsPartOfAStackBuysCellsAndFindsItAllAfterARelogin)
{
    int itemId = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) { itemId = grantSellableStack(session); }));
    ASSERT_NE(itemId, 0);
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    EXPECT_EQ(bag().getCurrentTab(), BagTab::Others);
    shoot("others");
    // An unselected tab greys its title only, on both its images; the selected one keeps its colours.
    for (const BagTab tab : {BagTab::Materials, BagTab::Equipment, BagTab::Fragments, BagTab::Others}) {
        const MenuItemScale* button = bag().tabButton(tab);
        for (const Node* image : {button->getNormalImage(), button->getSelectedImage()}) {
            EXPECT_FALSE(image->IsGray()) << static_cast<int>(tab);
            // The title is the first child of the image, so there must be a child before front()
            // is called.
            ASSERT_FALSE(image->getChildren().empty());
            EXPECT_EQ(image->getChildren().front()->IsGray(), tab != BagTab::Others) << static_cast<int>(tab);
        }
    }

    // Every tab lists exactly the entries of its kinds, and nothing stays selected across tabs.
    for (const BagTab tab : {BagTab::Equipment, BagTab::Fragments, BagTab::Materials}) {
        driver->tap(bag().tabButton(tab));
        driver->runFor(0.3f);
        ASSERT_EQ(bag().getCurrentTab(), tab);
        for (const int uid : bag().GetPackItem())
            EXPECT_EQ(bagTabOf(pack().GetPackItemInfo(uid)->type), tab);
        EXPECT_EQ(bag().getSelectId(), 0);
    }
    shoot("materials");

    // The veteran may hold some already: the grant joins the stack.
    const int stack = pack().GetPackItemNum(itemId);
    // Later checks count from this stack, not from kStack, because the player may own more than
    // was granted.
    ASSERT_GE(stack, kStack);
    const int uid = uidOf(itemId);
    ASSERT_NE(uid, 0);
    // The loop above ended on the Materials tab, so the icon is in the grid without another tap on
    // a tab.
    const Node* icon = iconOf(uid);
    ASSERT_NE(icon, nullptr);
    driver->tap(icon);
    driver->runFor(0.6f);
    EXPECT_EQ(bag().getSelectId(), uid);
    EXPECT_TRUE(bag().useLayer()->isVisible());
    shoot("selected");

    // A stack goes through the slider, which offers all of it at first.
    ASSERT_TRUE(tapKey("pack_string_3"));
    driver->runFor(0.5f);
    auto* dialog = findIn<SaleItemDialog>(&bag());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getCount(), stack);
    // The dialog shows the value of the whole count chosen: 12 pieces at a price of 5 would read
    // 60.
    EXPECT_TRUE(
        driver->showsText(std::to_string(stack * GoodConfig::instance()->GetGoodConfigData(itemId)->salePrice)));
    shoot("sale-dialog");
    // The slider's ends stand centred on their points of the frame.
    for (const auto& [end, at] :
         {std::pair{dialog->minimumLabel(), Point{81, 250}}, {dialog->maximumLabel(), Point{444, 250}}}) {
        EXPECT_EQ(end->getPosition(), at) << end->getText();
        EXPECT_EQ(end->getAnchor(), kCenter) << end->getText();
    }
    // A tap at a quarter of the track chooses about a quarter of the stack.
    const Rect track = dialog->slider()->getTrack()->getWorldBounds();
    // A quarter of 12 is about 3. The exact count depends on how the slider rounds, so it is read
    // back below and only its bounds are checked: more than one piece sold, and some left over.
    driver->tap({track.x + track.width * 0.25f, track.y + track.height / 2});
    driver->step();
    const int sold = dialog->getCount();
    EXPECT_GT(sold, 1);
    EXPECT_LT(sold, stack);
    // Taken before the confirmation, as the sale changes it.
    const std::int64_t copper = user().copper;
    ASSERT_TRUE(tapKey("saleItem_5"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::SellItem>().size(), 1u);
    EXPECT_EQ(server.received<msg::SellItem>().front().count, sold);
    EXPECT_EQ(pack().GetPackItemNum(itemId), stack - sold);
    // Widened before the multiplication, so the product is worked out in 64 bits.
    EXPECT_EQ(user().copper,
              copper + static_cast<std::int64_t>(sold) * GoodConfig::instance()->GetGoodConfigData(itemId)->salePrice);
    // A sale drops the selection even though part of the stack remains, unlike using a piece,
    // which keeps it.
    EXPECT_EQ(bag().getSelectId(), 0);
    driver->runFor(0.5f);

    // Two cells, in one purchase, and the dialog stays for more.
    const int cells = pack().GetPackTotalGridNum();
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(driver->tapPicture("wup_fuzhong_01.png"));
    driver->runFor(0.5f);
    ASSERT_NE(bag().bagGradDialog(), nullptr);
    // The price is asked before buying, because it depends on how many extra cells the player
    // already has.
    const std::int64_t price = bag().GetOpenGameBagGradCostIngot(2);
    ASSERT_GT(price, 0);
    Slider* slider = bag().bagGradDialog()->slider();
    const Rect places = slider->getTrack()->getWorldBounds();
    // On a scale from 1 to 10 this point is 1 + 0.14 * 9 = 2.26, which gives 2.
    driver->tap({places.x + places.width * 0.14f, places.y + places.height / 2});
    driver->step();
    ASSERT_EQ(bag().bagGradDialog()->getNum(), 2);
    EXPECT_EQ(bag().bagGradDialog()->costLabel()->getText(), std::to_string(price));
    shoot("cells-dialog");
    ASSERT_TRUE(tapKey("querenxuanze"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(pack().GetPackTotalGridNum(), cells + 2);
    EXPECT_EQ(user().ingots, ingots - price);
    EXPECT_TRUE(driver->showsText(Strprintf("%d/%d", pack().GetUsePackNum(), cells + 2)));
    EXPECT_NE(bag().bagGradDialog(), nullptr);
    shoot("cells-bought");

    quit();
    // This login arranges nothing in the session, so the counts below must come from the sale and
    // the purchase made before quitting.
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    EXPECT_EQ(pack().GetPackTotalGridNum(), cells + 2);
    EXPECT_EQ(pack().GetPackItemNum(itemId), stack - sold);
    driver->tap(bag().tabButton(BagTab::Materials));
    driver->runFor(0.3f);
    // The entry's id is looked up anew instead of relying on the one from before the relogin.
    EXPECT_NE(iconOf(uidOf(itemId)), nullptr);
    EXPECT_TRUE(driver->showsText(Strprintf("%d/%d", pack().GetUsePackNum(), cells + 2)));
}

// The monkey took away a selected entry through a window over the bag, and a tap on a bag button named it.
TEST_F(Bag, AnEntryThatGoesWithoutAWordToTheBagLeavesNeitherItsIconNorItsSelection)
{
    int itemId = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) { itemId = grantSellableStack(session); }));
    const int uid = selectIn(BagTab::Materials, itemId);
    ASSERT_NE(uid, 0);
    ASSERT_EQ(bag().getSelectId(), uid);

    // As a draw, a reward or a hero's growth takes it: the pack changes, and nobody tells the bag.
    pack().ErasePackItemInfo(uid);
    // One step is all the bag gets: it must notice the missing entry by itself, without a call
    // from the code that removed it.
    driver->step();
    EXPECT_EQ(bag().getSelectId(), 0);
    EXPECT_EQ(iconOf(uid), nullptr);
    // The sell button goes together with the selection, so nothing is left to tap for the lost
    // entry.
    EXPECT_FALSE(driver->showsText(text("pack_string_3")));
    EXPECT_EQ(std::ranges::count(bag().GetPackItem(), uid), 0);
}

TEST_F(Bag, UsingAnEntryThatIsGoneNamesTheBagAsWhereItFailed)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    // Announced before the call that makes the check fail, so that this failure counts as
    // expected.
    allowFailedCheck("GetPackItemInfo failed");
    bag().UserItem(-7);
    ASSERT_EQ(log.failures().size(), 1u);
    // The log must name the bag's source as the place of the failure, not the pack's, so that a
    // report leads to the caller that held the stale id.
    EXPECT_EQ(log.failures()[0].file, "GamePackPanel.cpp");
}

TEST_F(Bag, WithFewCellsLeftTheSliderStopsAtThemAndASecondConfirmBuysThemAll)
{
    // Five cells short of the largest bag.
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        // The bag's size is InitGradNum plus the extra cells. With a limit of 200 and 50 at the
        // start, 145 extra cells make 195, five short.
        session.player.user.extraBagCells = kMostBagCells - session.limits().InitGradNum - 5;
    }));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    ASSERT_TRUE(driver->tapPicture("wup_fuzhong_01.png"));
    driver->runFor(0.5f);
    OpenBagGrad& dialog = *bag().bagGradDialog();
    // The scale keeps its ten steps although five cells remain. The limit is applied to the number
    // chosen, not to the slider's maximum.
    EXPECT_EQ(dialog.slider()->getMaximum(), 10);
    const auto dim = std::ranges::find_if(dialog.getChildren(),
                                          [](const auto& child) { return dynamic_cast<ColorLayer*>(child.get()); });
    ASSERT_NE(dim, dialog.getChildren().end());
    EXPECT_EQ((*dim)->getZ(), -1) << "the dimmer lies just under the board";
    // Moved to the far end, the slider stops at the five that remain; back at its start it gives one.
    const Rect track = dialog.slider()->getTrack()->getWorldBounds();
    // Two units inside the right edge, so the tap still lands on the track. The scale's end would
    // mean 10, and the five free cells cut it down.
    driver->tap({track.maxX() - 2, track.y + track.height / 2});
    driver->step();
    EXPECT_EQ(dialog.getNum(), 5);
    driver->tap({track.x + 1, track.y + track.height / 2});
    driver->step();
    ASSERT_EQ(dialog.getNum(), 1);
    ASSERT_TRUE(tapKey("querenxuanze"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::OpenBagCells>().back().count, 1);
    ASSERT_EQ(pack().GetPackTotalGridNum(), kMostBagCells - 4);
    shoot("last-cells");

    // The next confirm, the slider untouched, buys the four that remain at their price.
    const std::int64_t ingots = user().ingots;
    // Asked after the first purchase, since the cell just bought shifts which cells the next four
    // are.
    const std::int64_t price = bag().GetOpenGameBagGradCostIngot(4);
    ASSERT_TRUE(tapKey("querenxuanze"));
    // The count and its price are read before the answer arrives, because after it the bag is full
    // and the dialog has nothing left to price.
    EXPECT_EQ(dialog.getNum(), 4);
    EXPECT_EQ(dialog.costLabel()->getText(), std::to_string(price));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::OpenBagCells>().size(), 2u);
    EXPECT_EQ(server.received<msg::OpenBagCells>().back().count, 4);
    EXPECT_EQ(pack().GetPackTotalGridNum(), kMostBagCells);
    EXPECT_EQ(user().ingots, ingots - price);

    // A full bag offers nothing more to buy.
    ASSERT_TRUE(driver->tapPicture("t_anniu_055.png"));
    driver->runFor(0.6f);
    ASSERT_TRUE(driver->tapPicture("wup_fuzhong_01.png"));
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(text("pack_string_10")));
    // The dialog is fetched from the bag again, as reopening it may have replaced the one that the
    // reference above was bound to.
    EXPECT_FALSE(bag().bagGradDialog()->costLabel()->isVisible());
    shoot("full");
    ASSERT_TRUE(tapKey("querenxuanze"));
    // No answer is awaited here, as the confirm must send nothing; the server's count of purchases
    // stays at two.
    driver->step();
    EXPECT_EQ(server.received<msg::OpenBagCells>().size(), 2u);
}

TEST_F(Bag, ACountWithoutAPriceIsRefusedAndTheCountBoughtBeforeIsNotBoughtInItsPlace)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    ASSERT_TRUE(driver->tapPicture("wup_fuzhong_01.png"));
    driver->runFor(0.5f);
    OpenBagGrad& dialog = *bag().bagGradDialog();
    ASSERT_EQ(dialog.getNum(), 1);
    // This purchase leaves a valid earlier count of 1 behind, the one that must not be bought
    // again when the next choice is refused.
    ASSERT_TRUE(tapKey("querenxuanze"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::OpenBagCells>().size(), 1u);
    driver->runFor(1.5f); // till the purchase's message has gone

    // The client's table lacks the price of the fourth cell to be bought.
    auto& rows = const_cast<OpenGradConfig::Rows&>(OpenGradConfig::instance()->rows());
    // With no extra cells before, one is held now, and three more would be cells 2, 3 and 4. Key 1
    // + 3 = 4 is the last of them, so only counts of three or more run into the gap.
    rows.erase(user().extraBagCells + 3);
    const Rect track = dialog.slider()->getTrack()->getWorldBounds();
    // On the scale from 1 to 10 this is 1 + 0.25 * 9 = 3.25, which gives 3, the smallest count
    // that reaches the erased row.
    driver->tap({track.x + track.width * 0.25f, track.y + track.height / 2});
    driver->step();
    ASSERT_EQ(dialog.getNum(), 3);
    // The price lookup answers -1 for a count it cannot price, and the label shows that as it is.
    EXPECT_EQ(dialog.costLabel()->getText(), "-1");
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(tapKey("querenxuanze"));
    // A fixed short wait, since a refused purchase brings no answer to wait for.
    driver->runFor(0.2f);
    EXPECT_TRUE(driver->showsText(text("pack_string_10"))) << driver->describeScreen();
    EXPECT_EQ(server.received<msg::OpenBagCells>().size(), 1u);
    EXPECT_EQ(user().ingots, ingots);
}

// Two pieces are used one after the other to cover both outcomes: with one left the same entry
// stays selected, with none left the selection and the buttons for it go.
TEST_F(Bag, UsingAGiftBagKeepsTheStackSelectedAndUsingTheLastPieceClearsTheSelection)
{
    int giftBag = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        // Takes the first gift bag whose Cond_banneret the player's level reaches and whose
        // Next_Good_ID is zero.
        for (const auto& [id, row] : session.table<GiftBagConfig>().rows())
            if (row.Cond_banneret <= session.player.user.level && row.Next_Good_ID == 0) {
                giftBag = id;
                break;
            }
        ASSERT_NE(giftBag, 0);
        // Pieces already held are removed first, so the stack is exactly two and the loop below
        // can expect 1 and then 0.
        std::erase_if(session.player.bag, [&](const auto& entry) { return entry.second.itemId == giftBag; });
        demo::grant(session, {SGoods::item(giftBag, 2)});
    }));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    const int uid = uidOf(giftBag);
    // The bag opens on the Others tab, where the gift bag is listed, so no tab is tapped first.
    ASSERT_NE(iconOf(uid), nullptr);
    driver->tap(iconOf(uid));
    driver->runFor(0.6f);
    shoot("gift-bag");
    for (const int left : {1, 0}) {
        ASSERT_TRUE(tapKey("pack_string_4"));
        ASSERT_TRUE(waitForUnlock());
        EXPECT_EQ(pack().GetPackItemNum(giftBag), left);
        EXPECT_EQ(bag().getSelectId(), left > 0 ? uid : 0);
        driver->runFor(0.6f);
    }
    EXPECT_EQ(server.received<msg::UseItem>().size(), 2u);
    EXPECT_FALSE(bag().useLayer()->isVisible());
}

TEST_F(Bag, AHeroCardWhoseHeroesAreAllHeldSaysSoAndIsKept)
{
    int card = 0;
    // Each hero named by the first suitable card is added if missing, so using the card could
    // bring nobody new.
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        for (const auto& [id, row] : session.table<GoodConfig>().rows())
            if (row.type == GoodsType::HeroCard && !row.heroes.empty()) {
                card = id;
                for (const int hero : row.heroes)
                    if (!session.player.heroes.contains(hero))
                        demo::addHero(session, hero);
                demo::grant(session, {SGoods::item(id, 1)});
                break;
            }
    }));
    ASSERT_NE(card, 0);
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    // Read from the pack rather than taken as 1, as the player may have had such cards before the
    // grant.
    const int held = pack().GetPackItemNum(card);
    const int uid = uidOf(card);
    ASSERT_NE(iconOf(uid), nullptr);
    driver->tap(iconOf(uid));
    driver->runFor(0.6f);
    ASSERT_TRUE(tapKey("pack_string_4"));
    EXPECT_TRUE(driver->waitForText(text("yiyongyouxiake")));
    // A further second gives a wrongly sent message time to reach the server before its absence is
    // checked.
    driver->runFor(1);
    EXPECT_TRUE(server.received<msg::UseItem>().empty());
    EXPECT_EQ(pack().GetPackItemNum(card), held);
}

TEST_F(Bag, EnoughFragmentsOfAHeroNotYetRecruitedLeadToTheHeroScreen)
{
    int pieces = 0;
    ASSERT_TRUE(logIn("master1", [&](demo::Session& session) {
        // Picks the first hero the player lacks who can be recruited with fragments, and grants
        // the full InviteNum, so the pieces suffice whatever was held before.
        for (const auto& [id, row] : session.table<HeroConfig>().rows())
            if (row.InviteNum > 0 && row.PieceId > 0 && !session.player.heroes.contains(id)) {
                pieces = row.PieceId;
                demo::grant(session, {SGoods::item(row.PieceId, row.InviteNum)});
                break;
            }
    }));
    ASSERT_NE(pieces, 0);
    const int uid = selectIn(BagTab::Fragments, pieces);
    // selectIn returns the id even when it found no icon to tap, so this comparison is what proves
    // the selection.
    ASSERT_EQ(bag().getSelectId(), uid);
    shoot("fragments");
    // Not recruited yet: the button recruits, and the bag gives way to the hero screen.
    ASSERT_TRUE(tapKey("pack_string_12"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Bag));
}

// Both goods share the type ExpPill and are told apart by their exp: zero is eaten in the bag and
// sends a message, more than zero leads to the hero screen and sends none.
TEST_F(Bag, AnExperiencePillGoesToTheHeroScreenAndAStaminaBunIsEatenAtOnce)
{
    ASSERT_TRUE(logIn("master1", [](demo::Session& session) {
        // There is no break, so each item of this type with zero exp is granted three times. Pills
        // with exp are not granted; the player must already own one.
        for (const auto& [id, row] : session.table<GoodConfig>().rows())
            if (row.type == GoodsType::ExpPill && row.exp == 0)
                demo::grant(session, {SGoods::item(id, 3)});
    }));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    // Gives the first entry on the open tab whose exp matches the wish, or 0 if there is none. An
    // item with exp 0 matches held(false), one with exp 50 matches held(true).
    const auto held = [](bool withExp) {
        for (const int uid : bag().GetPackItem()) {
            const GoodConfigData& goods =
                *GoodConfig::instance()->GetGoodConfigData(pack().GetPackItemInfo(uid)->itemId);
            if (goods.type == GoodsType::ExpPill && (goods.exp > 0) == withExp)
                return uid;
        }
        return 0;
    };
    const int bun = held(false);
    ASSERT_NE(bun, 0);
    driver->tap(iconOf(bun));
    driver->runFor(0.6f);
    ASSERT_TRUE(tapKey("pack_string_4"));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::UseItem>().size(), 1u);
    EXPECT_EQ(server.received<msg::UseItem>().front().uid, bun);
    driver->runFor(0.6f);

    const int pill = held(true);
    ASSERT_NE(pill, 0);
    driver->tap(iconOf(pill));
    driver->runFor(0.6f);
    ASSERT_TRUE(tapKey("pack_string_4"));
    ASSERT_TRUE(driver->runUntil([] { return windows().isVisible(EWindowShowId::Hero); }));
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Bag));
    // Still the one message from the bun: the pill is not used up by going to the hero screen.
    EXPECT_EQ(server.received<msg::UseItem>().size(), 1u);
}

TEST_F(Bag, ASingleItemAndAnyEquipmentSellThroughTheConfirmationOnePieceAtATime)
{
    ASSERT_TRUE(logIn("master1"));
    ASSERT_TRUE(tapBarButton(BarButton::Bag, EWindowShowId::Bag));
    driver->tap(bag().tabButton(BagTab::Equipment));
    driver->runFor(0.3f);
    ASSERT_FALSE(bag().GetPackItem().empty());
    const int uid = bag().GetPackItem().front();
    // A copy, so its values outlast the pack's own entry, which the sale removes.
    const PackItemInfo entry = *pack().GetPackItemInfo(uid);
    const GoodConfigData& goods = *GoodConfig::instance()->GetGoodConfigData(entry.itemId);
    ASSERT_GT(goods.salePrice, 0);
    driver->tap(iconOf(uid));
    driver->runFor(0.6f);
    shoot("equipment");
    ASSERT_TRUE(tapKey("pack_string_3"));
    driver->runFor(0.5f);
    EXPECT_EQ(findIn<SaleItemDialog>(&bag()), nullptr);
    // The entry's count does not multiply the price here but goes into GetEquipStrongCopper. A
    // price of 100 with 40 from that call shows 140.
    const std::int64_t value =
        goods.salePrice + EquipStrongConfig::instance()->GetEquipStrongCopper(entry.itemId, entry.count);
    EXPECT_TRUE(driver->showsText(std::to_string(value)));
    shoot("equipment-sale");
    ASSERT_TRUE(driver->tapText(text("queding")));
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::SellItem>().size(), 1u);
    EXPECT_EQ(server.received<msg::SellItem>().front().count, 1);
    // One piece sold takes the whole entry away, whatever its count was.
    EXPECT_EQ(pack().GetPackItemInfo(uid), nullptr);
    driver->runFor(0.5f);
    EXPECT_FALSE(bag().useLayer()->isVisible());
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

/// What the general gallery cannot open by a window id: the bag's dialogs and the items tab of the overview window.
class BagGallery : public PlayTest, public testing::WithParamInterface<Size> {
protected:
    // The launch comes first because it sets the screen size under test. A failed login here is
    // fatal, and googletest then skips the test body.
    void SetUp() override
    {
        launch({.screen = GetParam()});
        ASSERT_TRUE(logIn("master1"));
    }

    // The size is part of the path, so the runs at different sizes do not overwrite one another's
    // pictures.
    void shoot(std::string_view name)
    {
        driver->runFor(1);
        driver->screenshot(Strprintf("gallery/%gx%g/%s", GetParam().width, GetParam().height, name));
    }
};

// Calls the bag's handlers directly instead of tapping, so the pictures do not depend on where the
// buttons lie at each size. The order matters: the sale needs a selected entry, and the selection
// needs a tab that lists something.
TEST_P(BagGallery, TheBagsDialogsAndTheItemsTabOpen)
{
    openWindow(EWindowShowId::Bag);
    driver->runFor(0.5f);
    CGamePackPanel& bag = *CGamePackPanel::getSingletonPtr();
    bag.menu_ItemType(BagTab::Materials);
    ASSERT_FALSE(bag.GetPackItem().empty());
    bag.setSelectIdOne(bag.GetPackItem().front());
    shoot("bag-selected");
    bag.menu_SaleItem();
    shoot("bag-sale");
    bag.menu_PlusItem();
    shoot("bag-cells");

    openPanel(RecordId::Overview, 2);
    driver->runFor(1);
    ASSERT_TRUE(CItemOverview::getSingletonPtr());
    EXPECT_TRUE(CItemOverview::getSingletonPtr()->isShown());
    shoot("overview-items");
}

// Whole sizes give names such as 960x576. A fractional size would put a dot into the name, which
// googletest does not accept.
INSTANTIATE_TEST_SUITE_P(Screens, BagGallery, testing::Values(Size{960, 576}, Size{1280, 720}, Size{1024, 768}),
                         [](const auto& info) { return Strprintf("%gx%g", info.param.width, info.param.height); });

} // namespace
} // namespace wuxia::test
