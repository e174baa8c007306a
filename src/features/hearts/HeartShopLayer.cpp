/*
 * Sells hearts for fragments: the window builds one row for each entry of the shop table, and a
 * row's button leads through a question to the BuyHeart message. The fragment balance is not
 * stored here; the rows and the window read it from the heart manager on update while they are
 * visible, so a changed balance shows by itself. The separate dialog puts the same question and
 * sends the same message, and both take their wording from exchangeQuestion.
 */
#include "features/hearts/HeartShopLayer.h"

#include "base/Format.h"
#include "config/XinfaTables.h"
#include "data/heroes/XinfaManager.h"
#include "protocol/messages/Hearts.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/hearts/HeartBook.h"
#include "widgets/hearts/HeartIcon.h"
#include "widgets/hearts/HeartTexts.h"

namespace wuxia {
namespace {

constexpr Size kFrame{651, 493};
constexpr Size kList{606, 466};

int fragments()
{
    return hearts().getXinfafindInfo().fragments;
}

// Yields 0 for a heart without a row in the shop table. The window builds its rows from that same
// table, so each of them finds its price.
int priceOf(int heartId)
{
    const XinfaShopData* row = XinfaShop::instance()->GetXinfaShopData(heartId);
    return row ? row->NeedPieceCount : 0;
}

/// The exchange dialogs draw names in colours of their own.
Color exchangeColor(int quality)
{
    constexpr Color kColors[] = {kPlainText, kGainText, kSkyText, kOrchidText, kValueText};
    // Qualities count from 1 and the array from 0, so quality 3 takes index 2, kSkyText. The range
    // test keeps other values from reading outside the array; they come out black.
    return quality >= 1 && quality <= 5 ? kColors[quality - 1] : kBlack;
}

Segments exchangeQuestion(int heartId)
{
    const XinFaConfigData& row = heartRow(heartId);
    return {{text("buy_xinfa_dialog_01"), kPlainText},
            {std::to_string(priceOf(heartId)), kPlainText},
            {text("buy_xinfa_dialog_02"), kPlainText},
            {row.XinfaName, exchangeColor(row.XinfaQua)},
            {text("buy_xinfa_dialog_03"), kPlainText}};
}

} // namespace

// --- a row

HeartShopItem::HeartShopItem(int heartId) : m_heartId(heartId), m_price(priceOf(heartId))
{
    add(create<HeartIcon>(heartId), {.at = {70, 64}, .z = 2, .scale = 0.9f});
    add(sprite("xkcz_xinfadi_007.png"), {.at = {66, 106}, .anchor = kTop});
    add(label(heartRow(heartId).XinfaName, 18, heartColor(heartId)), {.at = {70, 20}, .z = 3});
    add(label(Strprintf("%s%s", text("meitishengyijizengjia"), HeartBook::getAddxxxString(heartId, 1, true, true)), 20),
        {.at = {155, 50}, .anchor = kLeft});
    auto* buttons = add(create<ScrollMenu>(heartShopPriority::kRowButtons), {.z = 0, .tag = 3});
    buttons->add(captionButton("t_anniu_054.png", {"duihuan2", 25, kIvoryText}, [this] { _buyButtonCallback(); }),
                 {.at = {517, 45}, .tag = 1});
    add(label(Strprintf("%s: ", text("xusuipian")), 20, kAshText), {.at = {482, 101}, .anchor = kTopLeft, .z = 3});
    m_priceLabel = add(label(std::to_string(m_price), 20), {.at = {557, 101}, .anchor = kTopLeft, .z = 3, .tag = 4});
    add(nineSlice("t_fengexian_007.png", {603, 4}), {.anchor = kBottomLeft});
    scheduleUpdate();
}

// The price is tested again on each update, so its colour follows the balance after an exchange
// while the row stays as it was built.
void HeartShopItem::update(float)
{
    if (utilUi::getIsReallyVisible(this))
        m_priceLabel->setColor(fragments() < m_price ? kLackText : kValueText);
}

void HeartShopItem::_buyButtonCallback()
{
    // Lack of fragments is reported at once, before any question; the room in the bag is tested
    // only after the player confirms, because the bag may change while the question is open.
    if (fragments() < m_price)
        return showMessage("xinfasuipianbuzu");
    // The callback holds a copy of the id and not the row, so it does not depend on the row still
    // existing when the player answers.
    askToConfirm({.text = exchangeQuestion(m_heartId), .onConfirm = [heartId = m_heartId] {
                      if (hearts().getIsXinfaBagFull())
                          return showMessage("beibaoyiman");
                      sendAndLock(msg::BuyHeart{heartId});
                  }});
}

void HeartShopItem::_confrimBuyCallback()
{
    if (hearts().getIsXinfaBagFull())
        return showMessage("beibaoyiman");
    sendAndLock(msg::BuyHeart{m_heartId});
}

// --- the window

HeartShopLayer::HeartShopLayer() : Dialog(heartShopPriority::kShop)
{
    auto* frame =
        addBoard(nineSlice("wupin_zuiditoumingkuang_01.png", kFrame), {.at = fromTopLeft(469, 314), .tag = 1});
    frame->add(menu(heartShopPriority::kClose), {.z = 2})
        ->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = {649, 505}});
    frame->add(label(Strprintf("%s: ", text("yongyouxinfasuipian")), 25),
               {.at = {377, 522}, .anchor = kTopLeft, .z = 1});
    m_fragments = frame->add(label("", 25, kValueText), {.at = {550, 522}, .anchor = kTopLeft, .z = 1, .tag = 3});

    const auto& rows = XinfaShop::instance()->GetXinfaShopDatas();
    auto* list = frame->add(create<ScrollView>(kList, ScrollDirection::Vertical, heartShopPriority::kList),
                            {.at = {22, 14}, .z = 0, .tag = 2});
    const float height = static_cast<float>(rows.size()) * HeartShopItem::kHeight;
    list->setContentSize({kList.width, std::max(height, kList.height)});
    // Children are placed from the bottom up, so the first row gets the highest place. Three rows
    // are 327 high: bottom is 466 - 327 = 139 and the first row stands at 139 + 2 * 109 = 357, its
    // top touching the list's top at 466. Five rows are 545 high, bottom is 0 and the list
    // scrolls.
    const float bottom = std::max(0.f, kList.height - height);
    std::size_t k = 0;
    for (const auto& [heartId, row] : rows)
        list->getContainer()->add(
            create<HeartShopItem>(heartId),
            {.at = {0, bottom + static_cast<float>(rows.size() - 1 - k++) * HeartShopItem::kHeight}});
    list->scrollToStart();
    auto* bar = frame->add(create<ScrollBar>(Point{628, 464}, 439.f), {.z = 2});
    bar->follow(list);
    list->setOnScroll([list, bar] { bar->scrollViewDidScroll(*list); });

    popIn();
    scheduleUpdate();
}

// The label is created empty and gets its number here, on the first update in which the window is
// visible.
void HeartShopLayer::update(float)
{
    if (utilUi::getIsReallyVisible(this))
        m_fragments->setText(std::to_string(fragments()));
}

// --- the other confirmation

HeartShopDialog::HeartShopDialog(int heartId) : Dialog(priority::kSmallDialog), m_heartId(heartId)
{
    auto* frame = addBoard(sprite("t_querenkuang_001.png"));
    const float height = frame->getContentSize().height;
    auto* buttons = frame->add(menu(priority::kSmallDialog - 1));
    buttons->add(captionButton("t_anniu_001.png", {"queding", 18, kPaleText}, [this] { _confirm(); }),
                 {.at = {242, height - 123}, .anchor = kTopLeft});
    buttons->add(captionButton("t_anniu_001.png", {"quxiao", 18, kPaleText}, [this] { _cancel(); }),
                 {.at = {358, height - 123}, .anchor = kTopLeft});
    auto* question =
        frame->add(richLabel(exchangeQuestion(heartId), 20, 431), {.at = {45, height - 47}, .anchor = kTopLeft});
    question->setDimensions({431, 37});
}

// The dialog closes as soon as the request is sent and does not wait for the answer.
void HeartShopDialog::_confirm()
{
    sendAndLock(msg::BuyHeart{m_heartId});
    removeFromParent();
}

} // namespace wuxia
