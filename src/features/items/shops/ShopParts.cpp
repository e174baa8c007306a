/*
 * Draws the goods of the shops and asks the server to sell them. A ShopGoodsItem works out its
 * price once, when it is built, then keeps re-reading the player's purse and the shelf, so its
 * price colour and bought mark follow changes made elsewhere. A tap leads through showBuyDialog to
 * a ShopBuyDialog, which prices the good by the same rule, checks currency and bag, and sends the
 * request to the store or to the shop. Nothing here takes the currency or marks a slot as bought;
 * that is read from the shared data. GoodsDetailBoard stands apart as a pop-up text.
 */
#include "features/items/shops/ShopParts.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/GoodsTables.h"
#include "config/GuideTables.h"
#include "data/ResourceData.h"
#include "data/goods/Currency.h"
#include "data/goods/ShopManager.h"
#include "data/heroes/PackManager.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/text/ScrollLabel.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {
namespace {

constexpr int kBuySound = 5055;

// Exactly enough counts as enough: for a price of 100, holding 100 gives the title colour and 99
// the lack colour.
Color priceColor(const shopRules::Price& price)
{
    return getPureNumTypeCount(price.currency) < price.amount ? kLackText : kTitleText;
}

// Null when the table has no such good, so callers test the result before they read it.
const GoodConfigData* goodsRow(int goodsId)
{
    const auto* row = GoodConfig::instance()->GetGoodConfigData(goodsId);
    check(row, "GetGoodConfigData failed");
    return row;
}

// A good without a table row gets the default price, currency None and amount 0, instead of a read
// through a null row.
shopRules::Price priceFor(ShopType type, ShopGoodsItemType kind, int goodsId, int count)
{
    const GoodConfigData* row = goodsRow(goodsId);
    return row ? shopRules::priceOf(type, kind, *row, count) : shopRules::Price{};
}

Node* goodsPicture(int goodsId, int count)
{
    Node* picture = ResourceData::GetGoodItemSprite(goodsId);
    // A single piece carries no number. The badge is placed from the picture's right edge, so it
    // fits pictures of different widths.
    if (count > 1)
        picture->add(create<CItemNumNode>(), {.at = {picture->getWidth() - 5, 5}, .z = 2})->setNum(false, count);
    return picture;
}

} // namespace

ShopGoodsItem::ShopGoodsItem(ShopType type, int goodsId, int count, ShopGoodsItemType kind, int index)
    : m_type(type), m_goodsId(goodsId), m_count(count), m_kind(kind), m_index(index),
      m_price(priceFor(type, kind, goodsId, count))
{
    Node* back = add(nineSlice("yingxiongbang_dengjidi_01.png", {227, 198}), {.anchor = {0, 0}});
    setContentSize(back->getContentSize());
    auto* plate = add(sprite("smsd_di_01.png"), {.at = {113.5f, 168}});
    // Stretches the plate to 182 whatever the picture's own width: one 91 wide is scaled by 2. The
    // lower bound of 1 keeps an empty sprite from causing a division by zero.
    plate->setScaleX(182 / std::max(plate->getWidth(), 1.f));
    if (const GoodConfigData* row = goodsRow(goodsId))
        add(label(row->name, 18, ResourceData::GetColorByQua(row->quality)), {.at = {113.5f, 168}, .z = 1});
    add(goodsPicture(goodsId, count), {.at = {113.5f, 110}});
    add(nineSlice("t_xinxikuang_001.png", {160, 43}), {.at = {113.5f, 42}});
    add(sprite(smallIconWithPureNumType(m_price.currency)), {.at = {45, 42}, .anchor = kLeft});
    m_priceLabel = add(label(utilString::resourcenumTostring(m_price.amount), 20), {.at = {124, 42}});
    m_boughtMark = add(sprite("t_yigoumai_001.png"), {.at = {113.5f, 99}, .z = 3, .rotation = -45, .visible = false});
    // The item listens to no message and polls instead; the direct call after it sets colour and
    // mark before the first tick.
    schedule("update", 0, [this] { update(); });
    update();
}

// Store goods never count as bought. For a slot the shelf is looked up afresh at each call and no
// pointer to it is kept; a shelf that is absent, or too short for m_index, reads as not bought.
bool ShopGoodsItem::isBought() const
{
    if (m_kind != ShopGoodsItemType::ShopSlot)
        return false;
    const ShopInfo::Shelf* shelf = shopInfo().shelf(m_type);
    return shelf && m_index >= 0 && m_index < std::ssize(*shelf) && (*shelf)[static_cast<std::size_t>(m_index)].bought;
}

void ShopGoodsItem::update()
{
    m_priceLabel->setColor(priceColor(m_price));
    m_boughtMark->setVisible(isBought());
}

// The base class handles the tap first, for a bought slot too; only the dialog is withheld then.
void ShopGoodsItem::activate()
{
    ScaleMenuItem::activate();
    if (isBought())
        return;
    showBuyDialog(m_type, m_goodsId, m_count, m_kind, m_index);
}

ShopBuyDialog::ShopBuyDialog(ShopType type, int goodsId, int count, ShopGoodsItemType kind, int index)
    : Dialog(priority::kShopBuyDialog), m_type(type), m_kind(kind), m_goodsId(goodsId), m_index(index),
      m_price(priceFor(type, kind, goodsId, count))
{
    constexpr float kW = 595;
    Node* frame = addBoard(nineSlice("renwu_dikuang_001.png", {kW, 304}, {114, 48, 2, 3}), {.tag = 1});
    Menu* buttons = frame->add(menu(priority::kShopBuyDialog - 1), {.z = 2});
    buttons->add(button("t_anniu_055.png", [this] { _menu_exit(); }), {.at = {580, 303}});
    m_buy = buttons->add(captionButton("t_anniu_054.png", {"querengoumai", 22, kTitleText}, [this] { _menu_buy(); }),
                         {.at = {kW / 2, 60}});
    frame->add(nineSlice("t_xinxikuang_001.png", {471, 168}), {.at = {kW / 2, 200}});
    frame->add(goodsPicture(goodsId, count), {.at = {131, 220}, .z = 1});
    if (const GoodConfigData* row = goodsRow(goodsId)) {
        frame->add(label(row->name, 18, ResourceData::GetColorByQua(row->quality)), {.at = {131, 167}});
        frame->add(create<CColorLabel>(row->description, 20, 305, 26), {.at = {202, 263}, .anchor = {0, 1}});
    }
    frame->add(label(Strprintf("%s:", text("jiage")), 20, kTitleText), {.at = {202, 146}, .anchor = kLeft});
    Node* icon = frame->add(sprite(smallIconWithPureNumType(m_price.currency)), {.at = {257, 146}, .anchor = kLeft});
    // Starts at the icon's right edge: an icon 30 wide puts the amount at 287.
    m_priceLabel = frame->add(label(utilString::resourcenumTostring(m_price.amount), 20),
                              {.at = {257 + icon->getWidth(), 146}, .anchor = kLeft});
    schedule("update", 0, [this] { m_priceLabel->setColor(priceColor(m_price)); });
    setTouchEnabled(true);
    popIn();
}

// Both checks come before anything is sent, currency first, and a failed one leaves the dialog
// open. They run again at each tap, which matters for a store good, whose button stays enabled for
// the next purchase. The sound marks a request sent, not the server's answer.
void ShopBuyDialog::_menu_buy()
{
    if (getPureNumTypeCount(m_price.currency) < m_price.amount)
        return showText(Strprintf("%s%s", nameWithPureNumType(m_price.currency), text("buzu")));
    if (pack().IsPackFull(true))
        return;
    if (m_kind == ShopGoodsItemType::StoreGood) {
        store().sendBuyItemGoodMsg(m_goodsId);
    } else {
        // The message counts slots from 1 and m_index from 0, so the first card goes out as 1. The
        // button is disabled before the dialog closes, so that a second tap does not order the
        // same slot again.
        shops().sendBuyGoodsMsg(m_type, m_index + 1);
        m_buy->setEnabled(false);
        close();
    }
    playSound(kBuySound);
}

ShopBuyDialog* showBuyDialog(ShopType type, int goodsId, int count, ShopGoodsItemType kind, int index)
{
    CGameSystem* system = GetGameSystemPtr();
    return system ? system->add(create<ShopBuyDialog>(type, goodsId, count, kind, index)) : nullptr;
}

GoodsDetailBoard::GoodsDetailBoard()
{
    setTouchPriority(priority::kShop - 2);
    m_board = add(sprite("t_zhutikuang_005.png"), {.anchor = {0, 0}});
    m_title = m_board->add(label("", 18, kPlainText), {.at = {23, 163}, .anchor = kLeft});
    m_text =
        m_board->add(create<ScrollColorLabel>(Segments{}, 18, Size{225, 107}), {.at = {23, 130}, .anchor = {0, 1}});
    m_text->setTouchPriority(priority::kShop - 3);
    // Starts hidden, and onTouchBegan turns touches away until showBoard is called.
    setVisible(false);
}

// The type has no effect on the board. The body is split into segments for the scrolling text,
// while the title is set as it stands.
void GoodsDetailBoard::showBoard(int /*type*/, std::string_view title, std::string_view body)
{
    setVisible(true);
    setTouchEnabled(true);
    m_title->setText(title);
    m_text->setString(NewStepTextConfig::getVecSegByString(body));
}

void GoodsDetailBoard::hideBoard()
{
    setVisible(false);
    setTouchEnabled(false);
}

// A touch inside the board is claimed; one outside hides the board and is reported as not taken.
bool GoodsDetailBoard::onTouchBegan(const Touch& touch)
{
    if (!isShown())
        return false;
    if (m_board->containsWorldPoint(touch.location))
        return true;
    hideBoard();
    return false;
}

} // namespace wuxia
