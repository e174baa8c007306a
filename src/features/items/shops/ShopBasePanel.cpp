/*
 * Builds an exchange shop as a modal layer, complete in its constructor, and removes it once
 * closed. The shop type decides the stacking order, touch priorities, title and currency, and is
 * handed to the grid that shows the goods. The refresh button asks first, and the confirmation
 * sends the request; the grid then redraws itself without this panel's help. The coin balance is
 * polled by update().
 */
#include "features/items/shops/ShopBasePanel.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/PlayerTables.h"
#include "data/goods/Currency.h"
#include "features/items/shops/ShopGrid.h"
#include "features/items/shops/ShopRules.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"

#include <array>

namespace wuxia {
namespace {

/// The two halves of the title of each exchange shop; the activity's has one picture.
constexpr std::array<std::string_view, 4> kTitles{"smsd_lunjian.png", "smsd_shilian.png", "smsd_bangpai.png",
                                                  "smsd_huodongduih.png"};

} // namespace

ShopBasePanel::ShopBasePanel(ShopType type)
    : ModalLayer(shopRules::getShopPanelZOrder(static_cast<int>(type))), m_shopType(type)
{
    loadAtlas("game_shop_panel.plist");
    const shopRules::Priorities priorities = shopRules::prioritiesOf(static_cast<int>(type));
    add(dimmer(), {.z = -2});
    m_board = addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", {783, 486}), {.at = fromTopLeft(469, 317)});
    Menu* buttons = m_board->add(menu(shopRules::getShopPanelMenuZOrder(static_cast<int>(type))), {.z = 4});
    buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = {783, 486}});
    // The Trial entry gives the price whatever the type is; the button and the question both use
    // this one value.
    m_price = MysticalShopConf::instance()->getRefreshYuanbao(MysticalShopEnter::Trial);
    buttons->add(refreshButton(m_price, [this] { _menu_refresh(); }), {.at = {46, 486}});

    m_board->add(label(text("shop_refresh_time_prompt"), 20, kTitleText), {.at = {391.5f, 450}, .z = 2});
    m_board->add(sprite("t_biaoti_001.png"), {.at = {395, 492}, .z = 2});
    // Turns the type into an index into kTitles, with type 1 at 0. Activity is handled first
    // because it has a single picture; another type outside 1 to 3 fails the check and the board
    // stays without a title.
    const int index = static_cast<int>(type) - 1;
    if (type == ShopType::Activity) {
        m_board->add(sprite(kTitles[3]), {.at = {395, 508}, .z = 3});
    } else if (check(index >= 0 && index < 3, "m_shopType invalid")) {
        m_board->add(sprite(kTitles[static_cast<std::size_t>(index)]), {.at = {357, 508}, .z = 3});
        m_board->add(sprite("smsd_shangdian.png"), {.at = {434, 508}, .z = 3});
    }
    const PureNumType currency = ShopInfo::shopTypeToPureNumType(type);
    m_board->add(nineSlice("t_xinxikuang_001.png", {160, 43}), {.at = {658, 451}, .z = 1});
    m_board->add(sprite(smallIconWithPureNumType(currency)), {.at = {621, 451}, .z = 2});
    m_amount = m_board->add(label("", 20, kTitleText), {.at = {672, 451}, .anchor = kLeft, .z = 2});
    m_board->add(create<ShopShelfGrid>(type, priorities.menus, priorities.list), {.z = 1});
    schedule("update", 0, [this] { update(); });
    update();
    setTouchEnabled(true);
    popIn();
}

void ShopBasePanel::update()
{
    // While the panel is hidden the label keeps its old text; the next run after it is shown
    // catches up.
    if (isShown())
        m_amount->setText(
            utilString::resourcenumTostring(getPureNumTypeCount(ShopInfo::shopTypeToPureNumType(m_shopType))));
}

void ShopBasePanel::_menu_refresh()
{
    askToRefresh(*this, m_price, [this] { _confirm_refresh(); });
}

void ShopBasePanel::_menu_exit()
{
    popOut([this] { removeFromParent(); });
}

ShopBasePanel* showExchangeShop(ShopType type)
{
    CGameSystem* system = GetGameSystemPtr();
    // Without a system layer the panel is not even created, so none is left without a parent.
    return system ? system->add(create<ShopBasePanel>(type)) : nullptr;
}

} // namespace wuxia
