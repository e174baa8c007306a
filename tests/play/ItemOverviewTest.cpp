/*
 * Plays the items tab of the overview window through the driver and compares three sides of each
 * outcome: what the widgets show, what the pack and hero data hold, and which messages reached the
 * server. The fixture logs in and opens the tab, so a test starts on the first page of the first
 * tab. Tests look an icon up by a question about its pack entry, tap or drag it, and let time run
 * before they look again. Where an action sends a request, the wait for the unlock comes before
 * the messages and the data are read. Since icons come and go with the pack, uids and places are
 * copied out first and later lookups go by uid.
 */
#include "features/items/overview/ItemOverview.h"

#include "base/Log.h"
#include "config/GoodsTables.h"
#include "config/HeroTables.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "features/items/overview/ItemOverviewWidgets.h"
#include "features/items/overview/OverviewPanel.h"
#include "protocol/messages/Heroes.h"
#include "protocol/messages/Items.h"
#include "shell/window/Panels.h"
#include "tests/play/PlayTest.h"
#include "toolkit/Layout.h"

namespace wuxia::test {
namespace {

/// The veteran's overview window opened on its items tab through its record.
class ItemOverviewPlay : public PlayTest {
protected:
    // A fatal failure in here keeps the test's body from running, so the bodies rely on the tab
    // being there and shown.
    void SetUp() override
    {
        ASSERT_TRUE(logIn("master1"));
        openPanel(RecordId::Overview, 2);
        driver->runFor(1);
        ASSERT_TRUE(CItemOverview::getSingletonPtr());
        ASSERT_TRUE(tab().isShown());
    }

    // Dereferences the singleton unchecked, which holds because SetUp has asserted that it exists.
    static CItemOverview& tab() { return *CItemOverview::getSingletonPtr(); }

    // Asks for the current page anew at each call, so after a page turn the same expression means
    // another cell. It passes on whatever the table returns, and the callers use it without a null
    // check.
    static CItemTableCell* page() { return tab().itemTable()->cellAtIndex<CItemTableCell>(tab().getCurrentPage()); }

    /// The icon of the first item on the page that answers the question, null for none.
    static CItemIcon* firstIcon(const std::function<bool(const PackItemInfo&)>& wanted)
    {
        // Places are walked upwards, so the lowest place that matches wins. A place without an
        // icon, or an icon whose uid has no pack entry, is passed over before the question is
        // asked, so the question can rely on a real entry.
        for (int index = 0; index < PackManager::GetPackCellNum(); ++index)
            if (CItemIcon* icon = page()->iconAt(index))
                if (const PackItemInfo* item = pack().GetPackItemInfo(icon->getUniqueId()); item && wanted(*item))
                    return icon;
        return nullptr;
    }

    // Lets half a second of play pass first, so the picture shows the settled screen and not the
    // frame of the action.
    void shoot(std::string_view name)
    {
        driver->runFor(0.5f);
        driver->screenshot(Strprintf("itemoverview/%s", name));
    }
};

TEST_F(ItemOverviewPlay, TheAllTabShowsEveryItemAtItsPlaceAndTheOtherTabsPackThemFromTheFirst)
{
    // The window must open on the tab for everything, as the loop below compares places with the
    // pack's own positions.
    EXPECT_EQ(tab().getCurrentTab(), 0);
    shoot("all");
    // The first page alone is in view, so entries at a position beyond it, or at a negative one,
    // are left out.
    for (const auto& [uid, item] : pack().GetPackItemInfoPtr()) {
        if (item.position >= 0 && item.position < PackManager::GetPackCellNum()) {
            // A missing icon counts as uid 0, so it shows up as a mismatch instead of a null
            // dereference.
            const CItemIcon* icon = page()->iconAt(item.position);
            EXPECT_EQ(icon ? icon->getUniqueId() : 0, uid);
        }
    }
    // From here on places are no longer pack positions: a tab with a filter numbers its items
    // without gaps.
    driver->tap(tab().tabButton(2));
    driver->runFor(0.3f);
    ASSERT_EQ(tab().getCurrentTab(), 2);
    int index = 0;
    for (const auto& [pageNumber, places] : tab().currentPages())
        for (const auto& [at, item] : places) {
            // The running index goes on across pages, so the place on the page is turned into a
            // place in the whole tab. With 15 to a page, place 2 of page 1 is 1 * 15 + 2 = 17 and
            // has to be the eighteenth item visited. A gap or a wrong order breaks the equality.
            EXPECT_EQ(pageNumber * 15 + at, index++);
            EXPECT_EQ(item.kind, static_cast<int>(GoodsType::Scroll));
        }
    // Without this a tab that came up empty would pass, since the loop would check nothing.
    EXPECT_GT(index, 0);
    shoot("scrolls");

    // Back from the heroes' tab, the all tab alone looks selected.
    OverviewPanel::getSingletonPtr()->selectItem(static_cast<int>(OverviewPanelItem::Heroes));
    // The panel gets time to change before it is sent back; the visit to the other tab is what has
    // to reset the choice of scrolls.
    driver->runFor(0.3f);
    OverviewPanel::getSingletonPtr()->selectItem(static_cast<int>(OverviewPanelItem::Items));
    driver->runFor(0.3f);
    ASSERT_EQ(tab().getCurrentTab(), 0);
    // Checks the unselected pictures too, so a tab that kept its selected look from before is
    // caught, and the category is named in the failure.
    for (int category = 0; category < 5; ++category)
        EXPECT_EQ(tab().tabButton(category)->getNormalImage()->shownPicture(),
                  category == 0 ? "t_xiaobiaoqian_003.png" : "t_xiaobiaoqian_002.png")
            << category;
}

TEST_F(ItemOverviewPlay, ATapOpensTheTipAndItsButtonPutsTheEquipmentOnTheHeroInView)
{
    const int heroId = tab().getCurrentHero();
    ASSERT_NE(heroId, 0);
    // A hero id of 0 on an entry means that nobody wears it. The tab's own check decides whether
    // the hero in view may wear the piece, so the tip can offer to put it on.
    CItemIcon* icon = firstIcon([&](const PackItemInfo& item) {
        return item.isEquip() && item.heroId == 0 && tab().CheckEquipAssign(false, item.itemId, heroId);
    });
    ASSERT_NE(icon, nullptr) << "the veteran has a piece that the hero in view may wear";
    // Taken before the tap, because the icon leaves the page once the piece is worn and the checks
    // after that still need the uid.
    const int uid = icon->getUniqueId();
    driver->tap(icon);
    driver->runFor(0.5f);
    EXPECT_EQ(tab().getSelectEquip(), uid);
    EXPECT_TRUE(tab().itemTip()->isVisible());
    EXPECT_EQ(tab().itemTip()->getUniqueId(), uid);
    shoot("tip");
    ASSERT_TRUE(tapKey("zhuanbei_"));
    // The checks below read the outcome of the request, so they have to come after this wait.
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::SetEquipment>().size(), 1u);
    EXPECT_EQ(server.received<msg::SetEquipment>().front().heroId, heroId);
    EXPECT_THAT(heroes().GetHeroByID(heroId)->equipUids, testing::Contains(uid));
    driver->runFor(0.5f);
    // Searches by uid instead of using the old pointer, which may not be used once the page has
    // dropped the icon.
    EXPECT_EQ(firstIcon([&](const PackItemInfo& item) { return item.uid == uid; }), nullptr);
    shoot("worn");
}

TEST_F(ItemOverviewPlay, ATabThatIsNotThereNamesTheOverviewAsWhereItFailed)
{
    // Announced before the call, since the failed check would otherwise count against the test.
    allowFailedCheck("menu_LabelItem Failed");
    tab().menu_LabelItem(-1);
    // Exactly one failure is expected, and its file shows which source the check is attributed to.
    // The index 0 below depends on this assertion.
    ASSERT_EQ(log.failures().size(), 1u);
    EXPECT_EQ(log.failures()[0].file, "ItemOverview.cpp");
    EXPECT_EQ(tab().getCurrentTab(), 0);
}

TEST_F(ItemOverviewPlay, AnEntryThatGoesWithoutAWordLeavesNeitherItsIconNorItsTip)
{
    CItemIcon* icon = firstIcon([](const PackItemInfo& item) { return item.heroId == 0; });
    ASSERT_NE(icon, nullptr);
    const int uid = icon->getUniqueId();
    // Kept along with the uid, because the second half selects this same place after its entry is
    // gone.
    const int place = icon->getIndex();
    driver->tap(icon);
    driver->runFor(0.5f);
    ASSERT_TRUE(tab().itemTip()->isVisible());
    ASSERT_EQ(tab().itemTip()->getUniqueId(), uid);

    // As a draw, a reward or a hero's growth takes it: the pack changes, and nobody tells the overview.
    pack().ErasePackItemInfo(uid);
    // A single frame is all the page gets, so the icon, the tip and the selection must all follow
    // the pack within the next update.
    driver->step();
    EXPECT_EQ(firstIcon([&](const PackItemInfo& item) { return item.uid == uid; }), nullptr);
    EXPECT_FALSE(tab().itemTip()->isVisible());
    EXPECT_EQ(tab().getSelectIndex(), -1);

    // A place without an entry is told, and selects nothing.
    allowFailedCheck("GetPackItem failed");
    // The place must really be empty, or the selection below would find an entry and prove
    // nothing.
    ASSERT_FALSE(page()->isOccupied(place));
    // Selected by index, because an empty place has no icon to tap.
    tab().setSelectCellIndex(place);
    driver->step();
    EXPECT_TRUE(log.contains("GetPackItem failed"));
    EXPECT_FALSE(tab().itemTip()->isVisible());
    EXPECT_EQ(tab().getSelectEquip(), 0);
}

TEST_F(ItemOverviewPlay, SortingWaitsTwentySecondsAndALockedPlaceSellsTheCellsUpToIt)
{
    ASSERT_TRUE(tapKey("zhenli_"));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::SortBag>().size(), 1u);
    // The button is looked at one second after the answer and again 20 seconds later. That is 21
    // seconds in all, just past the wait of twenty.
    driver->runFor(1);
    EXPECT_FALSE(tab().sortButton()->isEnabled());
    shoot("sorting");
    driver->runFor(20);
    EXPECT_TRUE(tab().sortButton()->isEnabled());

    // The page after the last open place: its third locked place buys three.
    const int open = pack().GetPackTotalGridNum();
    // Pages count from 0, so the last one is the number of pages less one.
    const int lastPage = pack().GetPackPageNum() - 1;
    tab().itemTable()->getPageView()->SetPageIndex(lastPage, false);
    driver->runFor(0.5f);
    ASSERT_EQ(tab().getCurrentPage(), lastPage);
    // The number of open places is also the index of the first locked one. With 15 to a page, 35
    // open places and page 2 in view, the first locked place is 35 - 30 = 5 and the third is 5 + 2
    // = 7.
    const int third = open - lastPage * PackManager::GetPackCellNum() + 2;
    // Guards the setup: with 43 open places the sum would be 13 + 2 = 15, which is no longer on
    // this page.
    ASSERT_LT(third, PackManager::GetPackCellNum());
    // A locked place is reached by its position, converted from the cell to the screen.
    const Point place = page()->toWorld(CItemTableCell::placeAt(third));
    driver->tap(place);
    driver->runFor(0.5f);
    // The price is asked of the tab for three cells, so the test holds no amount of its own.
    const std::int64_t cost = tab().GetPackGrildLockOpenCostIngot(3);
    EXPECT_TRUE(driver->showsText(std::to_string(cost)));
    shoot("locked-place");
    // Read before the purchase is confirmed, so that the difference afterwards is exactly the
    // price.
    const std::int64_t ingots = user().ingots;
    ASSERT_TRUE(driver->tapText(text("queding")));
    ASSERT_TRUE(waitForUnlock());
    EXPECT_EQ(server.received<msg::OpenBagCells>().front().count, 3);
    EXPECT_EQ(pack().GetPackTotalGridNum(), open + 3);
    EXPECT_EQ(user().ingots, ingots - cost);
}

TEST_F(ItemOverviewPlay, TwoQuickTapsPutEquipmentOnAndASwipeTurnsThePageWithoutLiftingAnything)
{
    const int heroId = tab().getCurrentHero();
    CItemIcon* icon = firstIcon([&](const PackItemInfo& item) {
        return item.isEquip() && item.heroId == 0 && tab().CheckEquipAssign(false, item.itemId, heroId);
    });
    ASSERT_NE(icon, nullptr);
    const int uid = icon->getUniqueId();
    // Declared before the subscription, whose callback writes into it by reference, so the vector
    // outlives the subscription.
    std::vector<std::string> lines;
    const Subscription watching = observeDebugLog([&](std::string_view line) { lines.emplace_back(line); });
    driver->tap(icon);
    // Two frames between the taps make them a pair. The other tests let half a second go by after
    // a tap and get the tip instead.
    driver->step(2);
    driver->tap(icon);
    ASSERT_TRUE(waitForUnlock());
    // One request for two taps: the pair puts the piece on once.
    ASSERT_EQ(server.received<msg::SetEquipment>().size(), 1u);
    // The first tap selected the place, as the log tells.
    EXPECT_THAT(lines, testing::Contains("CPackIcon::onselect"));
    EXPECT_THAT(heroes().GetHeroByID(heroId)->equipUids, testing::Contains(uid));
    driver->runFor(0.5f);
    // The page still takes taps after the pair.
    ASSERT_NE(page()->iconAt(4), nullptr);
    driver->tap(page()->iconAt(4));
    driver->runFor(0.5f);
    EXPECT_EQ(tab().getSelectIndex(), 4);
    EXPECT_TRUE(tab().itemTip()->isVisible());
    // Clears what the tap left. Otherwise the next check for index 4 would hold even if the page
    // had stopped taking taps.
    tab().setSelectCellIndex(-1);
    tab().HideAllItemTip();

    // A short slide that turns no page leaves the page to take taps too.
    driver->drag(page()->iconAt(4)->getWorldPosition(), page()->iconAt(4)->getWorldPosition() - Point{40, 0}, 3);
    driver->runFor(1);
    // The slide of 40 must have left the first page in view, or the tap after it would test
    // another page.
    ASSERT_EQ(tab().getCurrentPage(), 0);
    driver->tap(page()->iconAt(4));
    driver->runFor(0.5f);
    EXPECT_EQ(tab().getSelectIndex(), 4);
    tab().setSelectCellIndex(-1);
    tab().HideAllItemTip();

    // A quick swipe from the item at the right end to the left turns to the next page.
    ASSERT_NE(page()->iconAt(4), nullptr);
    const Point from = page()->iconAt(4)->getWorldPosition();
    // The finger goes 250 to the left without resting first, so the touch counts as a swipe
    // although it begins on an item.
    driver->drag(from, from - Point{250, 0}, 3);
    driver->runFor(1);
    EXPECT_EQ(tab().getCurrentPage(), 1);
    // Had the swipe lifted the item, its release would have sent a move.
    EXPECT_TRUE(server.received<msg::MoveItem>().empty());
    // And after the swipe.
    CItemIcon* next = firstIcon([](const PackItemInfo&) { return true; });
    ASSERT_NE(next, nullptr);
    driver->tap(next);
    driver->runFor(0.5f);
    EXPECT_EQ(tab().getSelectIndex(), next->getIndex());
}

TEST_F(ItemOverviewPlay, AHeldItemIsDraggedToAFreePlaceAndAWornPieceIsDraggedOffItsSlot)
{
    // The second page has free places.
    tab().itemTable()->getPageView()->SetPageIndex(1, false);
    driver->runFor(0.5f);
    ASSERT_EQ(tab().getCurrentPage(), 1);
    CItemIcon* icon = firstIcon([](const PackItemInfo& item) { return !item.isEquip(); });
    ASSERT_NE(icon, nullptr);
    const int uid = icon->getUniqueId();
    // Walks down from the last place and stops at the first hit, so this is the highest place that
    // is both unlocked and empty. It stays -1 when the page has none, which the assertion below
    // catches.
    int free = -1;
    for (int index = PackManager::GetPackCellNum() - 1; index >= 0 && free < 0; --index)
        if (page()->isOpen(index) && !page()->isOccupied(index))
            free = index;
    ASSERT_GE(free, 0);
    const Point target = page()->toWorld(CItemTableCell::placeAt(free));
    driver->touchDown(icon->getWorldPosition());
    // Resting for 0.2 seconds is what turns the touch into a drag; the swipe in the test above
    // moves on at once and turns the page.
    driver->runFor(0.2f);
    EXPECT_EQ(icon->getState(), CItemIcon::State::Dragging);
    driver->touchMove(target);
    // The page gets a frame with the finger over the target before it is lifted.
    driver->step();
    driver->touchUp(target);
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::MoveItem>().size(), 1u);
    // The message counts places across pages, and the second page is in view. With 15 to a page,
    // place 12 here is 15 + 12 = 27.
    EXPECT_EQ(server.received<msg::MoveItem>().front().position, PackManager::GetPackCellNum() + free);
    EXPECT_EQ(pack().GetPackItemInfo(uid)->position, PackManager::GetPackCellNum() + free);
    driver->runFor(0.5f);

    // The weapon of the hero in view, dragged onto a free place of this page, lies there afterwards.
    const HeroInfo& hero = *heroes().GetHeroByID(tab().getCurrentHero());
    // Slot 0 holds the weapon; the uid is copied, because the slot is 0 after the drag.
    const int weapon = hero.equipUids[0];
    ASSERT_GT(weapon, 0);
    // Searched again, as the item moved above has taken one of the free places. This time the
    // lowest one is used.
    int place = -1;
    for (int index = 0; index < PackManager::GetPackCellNum() && place < 0; ++index)
        if (page()->isOpen(index) && !page()->isOccupied(index))
            place = index;
    ASSERT_GE(place, 0);
    auto* cell = tab().heroTable()->cellAtIndex<CEquipOverviewCell>(tab().heroTable()->getPageIndex());
    ASSERT_NE(cell, nullptr);
    // The slot belongs to the hero's page and the drop to the item page, so both are turned into
    // screen positions before the drag.
    const Point slot = cell->slotIcon(0)->getWorldPosition();
    const Point drop = page()->toWorld(CItemTableCell::placeAt(place));
    driver->touchDown(slot);
    driver->step();
    // A worn piece needs no rest before it moves. The finger first goes 40 sideways, with a frame
    // to notice it, and then heads for the drop.
    driver->touchMove(slot + Point{40, 0});
    driver->step();
    driver->touchMove(drop);
    driver->step();
    driver->touchUp(drop);
    ASSERT_TRUE(waitForUnlock());
    ASSERT_EQ(server.received<msg::SetEquipment>().size(), 1u);
    // The request carries the hero's equipment as it shall be: 0 empties the weapon slot, and the
    // bag position says where the piece goes.
    EXPECT_EQ(server.received<msg::SetEquipment>().front().equipment[0], 0);
    EXPECT_EQ(server.received<msg::SetEquipment>().front().bagPosition, PackManager::GetPackCellNum() + place);
    // The hero is looked up again, so the check reads the current record.
    EXPECT_EQ(heroes().GetHeroByID(hero.heroId)->equipUids[0], 0);
    EXPECT_EQ(pack().GetPackItemInfo(weapon)->position, PackManager::GetPackCellNum() + place);
}

TEST_F(ItemOverviewPlay, AnEmptyWeaponSlotOffersTheGateWhereOneIsFound)
{
    const HeroInfo* bare = nullptr;
    // There is no break, so the last hero without equipment is taken; whichever it is, the slot is
    // empty.
    for (const HeroInfo* hero : heroes().GetActiveHeros())
        if (!hero->getIsEquipExist())
            bare = hero;
    ASSERT_NE(bare, nullptr) << "the veteran has a hero who wears nothing";
    tab().selectHeroById(bare->heroId);
    driver->runFor(0.5f);
    ASSERT_EQ(tab().getCurrentHero(), bare->heroId);
    auto* cell = tab().heroTable()->cellAtIndex<CEquipOverviewCell>(tab().heroTable()->getPageIndex());
    ASSERT_NE(cell, nullptr);
    // An empty slot has no icon to ask for its position. The slot's point is given from the top
    // edge of the page, so the page's height is added to get a point in the cell.
    driver->tap(cell->toWorld(Point{0, OverviewBaseTable::kPage.height} + CItemOverview::heroSlotAt(0)));
    driver->runFor(0.5f);
    EXPECT_TRUE(driver->showsText(text("huoquzhuanbei")));
    shoot("trace");
    ASSERT_TRUE(driver->tapText(text("queding")));
    driver->runFor(1);
    // Confirming does two things: it closes the window and starts the search for the gate.
    EXPECT_FALSE(windows().isVisible(EWindowShowId::Overview));
    ASSERT_TRUE(traceEvents().isEventRunning(eTraceEventType::Gate));
    // The expected gate is found by way of the tables: the hero's row gives the type, and the row
    // of that type names where its weapon is found.
    const HeroConfigData& row = *HeroConfig::instance()->GetHeroConfig(bare->heroId);
    EXPECT_EQ(traceEvents().getEvent(eTraceEventType::Gate)->id,
              ProfessInfoConfig::instance()->GetProfessInfoConfigData(row.Hero_Type)->WeaponFindRoadID);
}

TEST_F(ItemOverviewPlay, AHeroPagesComparisonArrowsStandWhereTheyAreDrawn)
{
    // A piece that nobody wears is wanted, since selecting it is what brings up the comparison on
    // the hero's page.
    CItemIcon* icon = firstIcon([](const PackItemInfo& item) { return item.isEquip() && item.heroId == 0; });
    ASSERT_NE(icon, nullptr) << "the veteran holds a piece that nobody wears";
    driver->tap(icon);
    driver->runFor(0.5f);
    ASSERT_EQ(tab().getSelectEquip(), icon->getUniqueId());
    auto* cell = tab().heroTable()->cellAtIndex<CEquipOverviewCell>(tab().heroTable()->getPageIndex());
    ASSERT_NE(cell, nullptr);
    // Describes an arrow's place and flips as one string, so a single comparison covers them and a
    // failure reads in words. It does not ask whether the arrow is visible, so both can be checked
    // although the comparison may show just one.
    const auto drawn = [cell](std::string_view picture) -> std::string {
        const Sprite* arrow = nullptr;
        // Runs through the whole tree; if two sprites showed the picture, the later one would be
        // described.
        cell->forEachInTree([&](Node& node) {
            if (auto* sprite = dynamic_cast<const Sprite*>(&node); sprite && sprite->shownPicture() == picture)
                arrow = sprite;
        });
        if (!arrow)
            return "missing";
        // Positions in the cell count from its bottom, while the expected ones count from the top
        // of the page. An arrow at the page's height less 384 comes out as -384.
        const Point at = arrow->getPosition() - Point{0, OverviewBaseTable::kPage.height};
        return Strprintf("%s%s at (%.0f, %.0f)", arrow->isFlipX() ? "mirrored, " : "",
                         arrow->isFlipY() ? "upside down" : "upright", at.x, at.y);
    };
    struct Arrow {
        std::string_view picture;
        std::string_view expected;
    };
    for (const Arrow& arrow :
         std::initializer_list<Arrow>{{"t_zhanlixiajiang_001.png", "upright at (242, -384)"},
                                      {"t_zhanlishangsheng_001.png", "upside down at (242, -384)"}})
        EXPECT_EQ(drawn(arrow.picture), arrow.expected) << arrow.picture;
    // Which arrow appears depends on the piece and the hero, so either will do.
    EXPECT_TRUE(driver->showsPicture("t_zhanlixiajiang_001.png") || driver->showsPicture("t_zhanlishangsheng_001.png"));
    shoot("comparison");
}

// The monkey used an aptitude pill and a cauldron from their tips, which the bag offers no use for.
TEST_F(ItemOverviewPlay, AnItemThatIsUsedElsewhereSaysSoWhenUsedHere)
{
    for (const GoodsType type : {GoodsType::AptitudePill, GoodsType::ExpCauldron}) {
        const std::vector<PackItemInfo> held = pack().GetPackItemInfoByType(type);
        ASSERT_FALSE(held.empty()) << static_cast<int>(type);
        // Called directly with the uid, past the tip and its buttons, so the refusal has to come
        // from the tab itself.
        tab().UserItem(held.front().uid);
        EXPECT_TRUE(driver->waitForText(text("wupingbunengshiyong"))) << static_cast<int>(type);
        // Gives the notice time to go, so the first item's text does not answer for the second.
        driver->runFor(2);
    }
    // The refusal happens in the client: the server hears nothing of either item.
    EXPECT_TRUE(server.received<msg::UseItem>().empty());
}

} // namespace
} // namespace wuxia::test
