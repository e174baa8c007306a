/*
 * Offers stamina for ingots and keeps its figures current by reading them again on each scheduled
 * update. The constructor lays out the labels and buttons, and update fills the labels from the
 * player's data and the config tables. Confirming only sends the request, so new figures appear
 * once the player's purchase count has changed.
 */
#include "shell/dialogs/GameBuyThew.h"

#include "base/Strings.h"
#include "config/CityTables.h"
#include "config/LimitTables.h"
#include "config/PlayerTables.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "protocol/messages/City.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/DialogParts.h"

namespace wuxia {
namespace {

constexpr int kPriceTag = 1;
constexpr int kAmountTag = 2;
constexpr int kPurchasesLeftTag = 3;

} // namespace

int staminaPurchasesLeft()
{
    const auto* vip = VipConfig::instance()->GetVipConfigData(user().vipLevel);
    // The count is what the VIP level grants less what has been bought: 5 granted and 3 bought
    // leave 2. A level without a row in the table grants none.
    return vip ? vip->MaxBuyThewCount - user().purchases.stamina : 0;
}

void GameBuyThew::show()
{
    runningScene()->add(create<GameBuyThew>(), {.z = layer::kDialogs});
}

GameBuyThew::GameBuyThew()
    : Dialog(priority::kDialog, kLightDim), m_price(label("", 20)), m_amount(label("", 20)),
      m_purchasesLeft(label("", 18))
{
    m_price->setTag(1);
    m_amount->setTag(2);
    m_purchasesLeft->setTag(3);
    add(dialogBoard({586, 300}), {.at = screenCenter()});
    add(nineSlice("t_xinxikuang_001.png", {467, 144}), {.at = fromBottomLeft(480, 338)});

    // The labels are created empty. They are filled before the rows are built so that addRow lays
    // out the real texts rather than blank ones.
    update(0);
    // The first line: the price stands over its point, and the rest follows from the ingot icon on.
    add(m_price, {.at = fromBottomLeft(390, 350), .anchor = {0.5f, 0}, .tag = kPriceTag});
    m_amount->setTag(kAmountTag);
    // addRow returns where its row ends, and the stamina icon stands 25 beyond that, so a longer
    // amount pushes the icon along.
    const float end =
        addRow(this, fromBottomLeft(405, 350),
               {sprite(smallIconWithPureNumType(PureNumType::Ingots)), label(text("duihuan"), 20), m_amount}, 10);
    add(sprite(smallIconWithPureNumType(PureNumType::Stamina)),
        {.at = {end + 25, fromBottomLeft(0, 345).y}, .anchor = kLeft});
    m_purchasesLeft->setTag(kPurchasesLeftTag);
    addRow(this, fromBottomLeft(426, 305), {label(text("shengyu"), 18), m_purchasesLeft}, 5);

    auto* buttons = add(menu(priority::kDialogMenu));
    buttons->add(captionButton("t_anniu_054.png", {"quxiao", 30, kGoldText}, [this] { removeFromParent(); }),
                 {.at = fromBottomLeft(358, 206)});
    // The dialog stays in place after the request, ready for another purchase.
    buttons->add(captionButton("t_anniu_054.png", {"queding", 30, kGoldText}, [] { sendAndLock(msg::BuyStamina{}); }),
                 {.at = fromBottomLeft(605, 206)});
    scheduleUpdate();
}

void GameBuyThew::update(float)
{
    // The table is keyed by the number of the purchase, counted from 1: after 2 purchases the
    // price comes from entry 3. Past the last entry there is no price, and the label shows a dash.
    const auto* next = BuyResConsumeConfig::instance()->getBuyResConsumeData(user().purchases.stamina + 1);
    const auto& limits = AttributeLimitConfig::instance()->GetAttributeLimitConfigData();

    m_price->setText(next ? std::to_string(next->YuanBaoForThew) : "-");
    m_amount->setText(utilString::resourcenumTostring(limits.BuyThewCount));
    m_purchasesLeft->setText(Strprintf("%d%s", staminaPurchasesLeft(), text("ci")));
}

} // namespace wuxia
