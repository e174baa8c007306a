/*
 * Shows the offers of one shop's shelf as cards and holds the helpers that ask for and send a
 * refresh. The grid reads the shelf when built and again at each onRefreshShop(). A refresh
 * travels from the button through askToRefresh() to refreshShop(), and the cards follow when the
 * listener call comes.
 */
#include "features/items/shops/ShopGrid.h"

#include "data/goods/Currency.h"
#include "data/goods/ShopInfo.h"
#include "features/items/shops/ShopParts.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"

namespace wuxia {
namespace {

constexpr int kRefreshSound = 5055;
constexpr int kRows = 2;

} // namespace

ShopShelfGrid::ShopShelfGrid(ShopType type, int menuPriority, int listPriority)
    : m_type(type), m_menuPriority(menuPriority)
{
    m_view =
        add(create<ScrollView>(Size{721, 436}, ScrollDirection::Vertical, listPriority), {.at = {33, 24}, .tag = 1});
    // The content is 412 high in a view of 436, so there is nothing to scroll.
    m_view->setTouchEnabled(false);
    keep(shops().addListener(*this));
    updateShopItem();
}

void ShopShelfGrid::updateShopItem()
{
    Node* container = m_view->getContainer();
    // Clears the old menu with its cards; without this each refresh would stack another set on
    // top.
    container->removeAllChildren();
    auto* cards = container->add(create<ScrollMenu>(m_menuPriority));
    if (const ShopInfo::Shelf* shelf = shopInfo().shelf(m_type))
        for (int i = 0; i < std::ssize(*shelf); ++i) {
            const ShopInfo::Offer& offer = (*shelf)[static_cast<std::size_t>(i)];
            // An empty slot leaves a gap: i goes on counting, so position and slot index still
            // match the shelf.
            if (offer.itemId <= 0)
                continue;
            cards->add(create<ShopGoodsItem>(m_type, offer.itemId, offer.count, ShopGoodsItemType::ShopSlot, i),
                       {.at = shopRules::cardPosition(i, kRows), .anchor = kCenter});
        }
    m_view->setContentSize({721, 412});
    m_view->setContentOffset({0, 0});
}

void askToRefresh(Node& owner, int price, std::function<void()> onConfirm)
{
    askToConfirm({.text = {{text("huafei"), kWhite},
                           {std::to_string(price), kValueText},
                           {text("yuanbaochongzhisuoyouwupin"), kWhite}},
                  .onConfirm = std::move(onConfirm),
                  .cost = price,
                  .owner = &owner});
}

void refreshShop(ShopType type)
{
    // This only sends the request; the sound does not wait for a reply.
    shops().sendRefreshShopMsg(type);
    playSound(kRefreshSound);
}

Node* refreshButton(int price, std::function<void()> onTap)
{
    auto* item = button("t_anniu_054.png", std::move(onTap));
    const float middle = item->getWidth() / 2;
    item->add(sprite("smsd_shuaxin.png"), {.at = {middle, 49}});
    item->add(sprite(smallIconWithPureNumType(PureNumType::Ingots)), {.at = {50, 22}});
    // Anchored left, so a longer price grows away from the ingot icon.
    item->add(label(std::to_string(price), 20, kTitleText), {.at = {middle + 3, 22}, .anchor = kLeft});
    return item;
}

} // namespace wuxia
