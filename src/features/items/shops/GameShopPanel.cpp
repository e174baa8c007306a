/*
 * Builds a shop window with two pages on one board and switches between them by visibility. Both
 * pages and both tab buttons are made in the constructor before the first _selectePage(), which
 * touches all of them. The tabs, ShowShopPanel() and the constructor go through _selectePage(),
 * the one place that changes m_page. The first page sends its refresh through the shared shop
 * helpers and its grid redraws itself; the store page lays its cards out once, when it is built.
 */
#include "features/items/shops/GameShopPanel.h"

#include "base/Check.h"
#include "config/GoodsTables.h"
#include "config/PlayerTables.h"
#include "data/goods/ShopManager.h"
#include "features/items/shops/ShopGrid.h"
#include "features/items/shops/ShopParts.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/CGameTopInfo.h"

namespace wuxia {
namespace {

// Both are counted from the panel's own priority, so they keep their distance to it when that
// changes.
constexpr int kMenus = GameShopPanel::kTraits.touchPriority - 3;
constexpr int kLists = GameShopPanel::kTraits.touchPriority - 4;

} // namespace

GameShopPage::GameShopPage() : m_price(MysticalShopConf::instance()->getRefreshYuanbao(MysticalShopEnter::Mystical))
{
    add(menu(kMenus), {.z = 2})->add(refreshButton(m_price, [this] { _menu_refresh(); }), {.at = {46, 486}});
    add(label(text("shop_refresh_time_prompt"), 20, kTitleText), {.at = {245, 450}, .anchor = kLeft, .z = 2});
    m_grid = add(create<ShopShelfGrid>(ShopType::Mystical, kMenus, kLists));
}

void GameShopPage::_menu_refresh()
{
    askToRefresh(*this, m_price, [this] { _confirm_refresh(); });
}

void GameShopPage::_confirm_refresh()
{
    refreshShop(ShopType::Mystical);
}

GameStorePage::GameStorePage()
{
    auto* view = add(create<ScrollView>(Size{721, 436}, ScrollDirection::Vertical, kLists), {.at = {33, 24}});
    add(create<ScrollBar>(Point{754, 450}, 424))->follow(view);
    const int count = store().getSellGoodsNum();
    // Three cards to a row, rounded up: 7 goods give (7 + 2) / 3 = 3 rows. No goods give 0, raised
    // to 1 so that the content keeps a height.
    const int rows = std::max((count + 2) / 3, 1);
    auto* cards = view->getContainer()->add(create<ScrollMenu>(kMenus));
    for (int i = 0; i < count; ++i) {
        const GoodConfigData* row = store().getGoodConfDataByIdx(i);
        // A missing row leaves its cell empty, since i still counts it.
        if (!row)
            continue;
        check(row->storeCurrency != 0, "buyType == 0");
        cards->add(create<ShopGoodsItem>(ShopType::Mystical, row->ID, row->storeCount, ShopGoodsItemType::StoreGood, 0),
                   {.at = shopRules::cardPosition(i, rows), .anchor = kCenter});
    }
    view->setContentSize({721, 206.f * static_cast<float>(rows)});
    // Brings the top of the content to the top of the view: 3 rows are 618 high, so the offset is
    // 436 - 618 = -182, while a single row gets 230.
    view->setContentOffset({0, 436 - 206.f * static_cast<float>(rows)});
}

GameShopPanel::GameShopPanel()
{
    loadAtlas("game_shop_panel.plist");
    m_board =
        add(nineSlice("wupin_zuiditoumingkuang_01.png", {783, 486}), {.at = fromTopLeft(49, 83), .anchor = {0, 1}});
    Menu* buttons = m_board->add(menu(kMenus), {.z = 3});
    buttons->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = {783, 486}});
    const auto tab = [&](float y, std::string_view title, std::function<void()> pick) {
        auto* item = buttons->add(button("wupin_weixuanzhong_01.png", std::move(pick)), {.at = {873, y}});
        // _selectePage() finds this mark by its tag 1, so the tag must stay unique among the
        // button's children.
        item->add(
            sprite("kezhan_xuanzhong_01.png"),
            {.at = {-30 + item->getWidth(), item->getHeight() / 2}, .anchor = {1, 0.5f}, .tag = 1, .visible = false});
        Node* caption = item->add(sprite(title), {.at = centerOf(item) - Point{5, 0}, .z = 1});
        return std::pair{item, caption};
    };
    std::tie(m_shopTab, m_shopTitle) = tab(343, "smsd_name.png", [this] { _menu_shop(); });
    std::tie(m_storeTab, m_storeTitle) = tab(175, "smsd_zahuodian.png", [this] { _menu_store(); });
    add(create<CGameTopInfo>(GameTopInfoType::Shop), {.z = 2});
    m_shopPage = m_board->add(create<GameShopPage>(), {.z = 1});
    m_storePage = m_board->add(create<GameStorePage>(), {.z = 1});
    _selectePage(kShopPage);
}

void GameShopPanel::ShowShopPanel(int page)
{
    open([this, page] {
        // kKeepPage is passed on as well; _selectePage() ignores it and so leaves the last page
        // standing.
        _selectePage(page);
        if (!guide().getIsIdPassed(GuideId::Merchant))
            guide().finishId(GuideId::Merchant, true);
    });
}

void GameShopPanel::_exit()
{
    guide().showGuidePanelWithLevel(true, false, true);
    HideShopPanel();
}

void GameShopPanel::_selectePage(int page)
{
    if (page != kShopPage && page != kStorePage)
        return;
    m_page = page;
    const bool shop = page == kShopPage;
    // The tab in view is disabled, so only the other one can be tapped.
    m_shopTab->setEnabled(!shop);
    m_storeTab->setEnabled(shop);
    m_shopTab->findChild(1)->setVisible(shop);
    m_storeTab->findChild(1)->setVisible(!shop);
    utilUi::setNodeGrayScale(shop ? m_storeTitle : m_shopTitle);
    utilUi::resetNodeShader(shop ? m_shopTitle : m_storeTitle);
    m_shopPage->setVisible(shop);
    m_storePage->setVisible(!shop);
}

} // namespace wuxia
