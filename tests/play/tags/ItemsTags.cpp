/*
 * Lists item, shop and overview screens, with a way to bring each one up in the running game and
 * the tagged nodes it is expected to hold. The functions at the top steer the game through
 * test.driver and return the node to look into, or null if the screen could not be reached. The
 * table pairs such an opener with rows. A row gives a label, the path of steps down from the
 * opened node, the tag at its end and, for many rows, the type of that node.
 */
#include "data/goods/ShopManager.h"
#include "data/heroes/PackManager.h"
#include "engine/nodes/NineSlice.h"
#include "engine/nodes/Sprite.h"
#include "engine/text/Label.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "features/hearts/HeartOverview.h"
#include "features/heroes/overview/HeroOverview.h"
#include "features/heroes/screen/ProfessionPanel.h"
#include "features/items/bag/GamePackPanel.h"
#include "features/items/bag/OpenBagGrad.h"
#include "features/items/equipment/CEquipChangePanel.h"
#include "features/items/overview/ItemOverview.h"
#include "features/items/overview/OverviewPanel.h"
#include "features/items/shops/GameShopPanel.h"
#include "features/items/shops/ShopBasePanel.h"
#include "features/items/shops/ShopGrid.h"
#include "features/items/shops/ShopParts.h"
#include "features/mainui/CGameUi.h"
#include "shell/scene/Scenes.h"
#include "shell/window/Panels.h"
#include "tests/play/ScreenTags.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CGameTopInfo.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartCards.h"
#include "widgets/hearts/HeartPositionSprite.h"

namespace wuxia::test {
namespace {

// Gets to the dialog in two steps, the bag window and then a tap on the picture that leads to it.
// The tap is tried only once the window is open, and a failure of either step gives null.
Node* bagPlacePurchase(ScreenTags& test)
{
    if (!openExhibit(test, EWindowShowId::Bag) || !test.driver->tapPicture("wup_fuzhong_01.png"))
        return nullptr;
    // Time has to pass after the tap before the panel is asked for the dialog.
    test.driver->runFor(0.5f);
    return CGamePackPanel::getSingletonPtr()->bagGradDialog();
}

// Needs a Conversion item in the pack, since the panel is opened for one particular item. With
// several, the first is taken; with none, the function returns null before it enters the city.
Node* weaponConversion(ScreenTags& test)
{
    const auto charms = pack().GetPackItemInfoByType(GoodsType::Conversion);
    if (charms.empty() || !test.enter(sceneState::City))
        return nullptr;
    openPanel(RecordId::EquipChange, charms.front().uid);
    // Polled by runUntil, so it looks the singleton up afresh on each call: the panel may not
    // exist yet, or may exist and still be hidden.
    const auto shown = [] {
        const CEquipChangePanel* panel = CEquipChangePanel::getSingletonPtr();
        return panel && panel->isVisible();
    };
    if (!test.driver->runUntil(shown))
        return nullptr;
    // Visibility only ends the wait above; the panel then gets this further run before it is
    // handed over.
    test.driver->runFor(0.6f);
    return CEquipChangePanel::getSingletonPtr();
}

// Returns the whole window, not the page of the chosen tab. Two table entries share it: one
// inspects the window itself, the other uses the result only as a sign of success.
Node* overviewOn(ScreenTags& test, OverviewPanelItem tab)
{
    if (!openExhibit(test, EWindowShowId::Overview))
        return nullptr;
    OverviewPanel::getSingletonPtr()->selectItem(static_cast<int>(tab));
    test.driver->runFor(1);
    return OverviewPanel::getSingletonPtr();
}

// A step in a path is either a tag or a test such as is<Menu>. A tag may recur at another depth:
// in the overview window the row {10001}, 10001 means a label inside the heroes' tab, which itself
// has the tag 10001. The number in a heldBy step repeats the tag of its row, so the two have to be
// changed together.
const TagTable kItemsTags{
    "items",
    {
        {"the bag's place purchase",
         bagPlacePurchase,
         {
             {"the count", {is<NineSlice>}, 10, is<Label>},
             {"the cost", {is<NineSlice>}, 13, is<Label>},
             {"the slider", {is<NineSlice>}, 14},
         }},
        {"the weapon conversion",
         weaponConversion,
         {
             {"the frame", {}, 1},
             {"the scroll bar", {1}, 2, is<ScrollBar>},
         }},
        {"the shop",
         window<GameShopPanel>(EWindowShowId::Shop),
         {
             {"the goods", {is<ShopShelfGrid>}, 1, is<ScrollView>},
         }},
        {"the exchange shop",
         made([] { return showExchangeShop(ShopType::Trial); }),
         {
             {"the goods", {is<ShopShelfGrid>}, 1, is<ScrollView>},
         }},
        {"the shop's buy dialog",
         made([] {
             // The good is looked up when the lambda runs, so by then the store must hold at least
             // one good.
             return showBuyDialog(ShopType::Mystical, store().getGoodConfDataByIdx(0)->ID, 5,
                                  ShopGoodsItemType::StoreGood, 0);
         }),
         {
             {"the frame", {}, 1},
         }},
        {"the city's top bar",
         [](ScreenTags& test) -> Node* { return test.enter(sceneState::City) ? CGameUi::getSingletonPtr() : nullptr; },
         {
             {"the top bar", {}, 1, is<CGameTopInfo>},
             {"the ingots' button", {1, is<Menu>}, 0, is<MenuItem>},
             {"the copper's button", {1, is<Menu>}, 1, is<MenuItem>},
             {"the stamina's button", {1, is<Menu>}, 2, is<MenuItem>},
         }},
        {"the overview window",
         [](ScreenTags& test) { return overviewOn(test, OverviewPanelItem::Heroes); },
         {
             {"the menu", {}, 1, is<Menu>},
             {"the heroes' tab button", {1}, 1, is<MenuItem>},
             {"the items' tab button", {1}, 2, is<MenuItem>},
             {"the hearts' tab button", {1}, 3, is<MenuItem>},
             {"the profession chart", {}, 2, is<ProfessionPanel>},
             {"the heroes' tab", {}, 10001, is<HeroOverview>},
             {"the items' tab", {}, 10002, is<CItemOverview>},
             {"the hearts' tab", {}, 10003, is<HeartOverview>},
             {"a tab's page", {10001}, 10001, is<Label>},
             {"a tab's spirit details", {10001}, 10002},
             {"a tab's menu", {10001}, 10003, is<Menu>},
             {"a tab's left arrow", {10001, 10003}, 10004, is<MenuItem>},
             {"a tab's right arrow", {10001, 10003}, 10005, is<MenuItem>},
         }},
        {"the hearts' overview",
         [](ScreenTags& test) -> Node* {
             // The window is opened to get at its hearts page, and the page is what is returned.
             // The paths below therefore start at HeartOverview and have no 10003 step.
             return overviewOn(test, OverviewPanelItem::Hearts) ? HeartOverview::getSingletonPtr() : nullptr;
         },
         {
             {"the bag", {}, 1, is<ScrollView>},
             {"the thumb", {}, 2, is<Sprite>},
             {"the count", {}, 3, is<Label>},
             {"the board", {}, 4, is<HeartInfoBoard>},
             {"the menu", {}, 6, is<Menu>},
             {"the go-find button", {6}, 5, is<MenuItem>},
             {"a bag heart", {1, heldBy<HeartPositionSprite, 10000>}, 10000, is<HeartBook>},
             {"a worn heart", {is<HeartOverviewCell>}, 10000, is<HeartBook>},
             {"a book's icon", {1, is<HeartBook>}, 1},
             {"a book's level", {1, is<HeartBook>}, 2},
             {"a book's name", {1, is<HeartBook>}, 3, is<Label>},
             {"a book's chain", {1, is<HeartBook>}, 4, is<Sprite>},
             {"a slot's lock", {1, is<HeartPositionSprite>}, 1, is<Sprite>},
             {"a slot's opening level", {1, is<HeartPositionSprite>}, 2, is<Label>},
         }},
    }};

} // namespace
} // namespace wuxia::test
