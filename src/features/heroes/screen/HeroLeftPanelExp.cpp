/*
 * Lists the experience pills with the number held and feeds one to the viewed hero, or buys and
 * feeds it in one request when none is held. A tap leads through UseExp to a UseItem message, or
 * through BuyExp and a price question to a UseExpPill message. Both ways ask an extra question
 * first when the hero's level is not below the player's. Between the steps a row keeps only the
 * goods id and looks up the hero, stock and price again, because a dialog may have stood open in
 * between.
 */
#include "features/heroes/screen/HeroLeftPanelExp.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GoodsTables.h"
#include "data/ResourceData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "data/heroes/PackManager.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "features/heroes/screen/HeroScreenParts.h"
#include "protocol/messages/Items.h"
#include "shell/dialogs/CGameMessageDlg.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/net/Messages.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CColorLabel.h"
#include "toolkit/views/ScrollBar.h"
#include "widgets/CItemNumNode.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {

using namespace heroParts;
namespace {

constexpr Size kView{272, 492};
constexpr Size kCell{272, 130};

std::vector<int> pills()
{
    return PackManager::GetExpList();
}

// Null when the screen is closed or the hero is not found, so each step checks the result before
// using it.
const HeroInfo* viewedHero()
{
    const GameHeroPanel* panel = screen();
    return panel ? heroes().GetHeroByID(panel->getHeroId()) : nullptr;
}

// Decides both the coin picture in the row and the icon in the price question, which keeps the two
// in agreement.
bool copperPill(const GoodConfigData& goods)
{
    return goods.storeCurrency == 1;
}

/// Both questions of a pill read "#" as their colour flag, in letters of 20.
constexpr float kQuestionFontSize = 20;

// The colour flag and the letter size are set before the dialog is given its words.
void askFirst(std::string_view key, std::function<void()> onOk, Node* owner)
{
    CGameMessageDlg* dialog = CGameMessageDlg::create(true, std::move(onOk), owner);
    dialog->setColorFlag("#");
    dialog->setFontSize(kQuestionFontSize);
    dialog->ShowGameMessageDlg(text(key), true);
}

} // namespace

CHeroExpCell::CHeroExpCell()
{
    m_name = add(label("", 20), {.at = {95, 100}, .anchor = kLeft});
    m_exp = add(create<CColorLabel>("", 20), {.at = {95, 75}});
    m_price = add(create<CColorLabel>("", 20), {.at = {95, 50}});
    m_currency = add(sprite("ico_tongbi_003.png"), {.anchor = kTopLeft});
    add(nineSlice("t_fengexian_007.png", {316, 4}), {.at = {136, 0}, .anchor = {0.5f, 0}});
}

void CHeroExpCell::onUpdateViewCell(int index)
{
    const std::vector<int> list = pills();
    if (!check(index >= 0 && index < static_cast<int>(list.size()), "onUpdateViewCell"))
        return;
    m_goodsId = list[static_cast<std::size_t>(index)];
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(m_goodsId);
    if (!check(goods, "onUpdateViewCell"))
        return;
    // The badge is a child of the icon and goes with it, so both are made anew on each fill. For
    // an icon 81 wide the badge sits at x = 76.
    if (m_icon)
        m_icon->removeFromParent();
    m_icon = add(ResourceData::GetGoodItemSprite(m_goodsId), {.at = {50, 65}});
    const int held = pack().GetPackItemNum(m_goodsId);
    m_badge = m_icon->add(create<CItemNumNode>(), {.at = {m_icon->getWidth() - 5, 5}, .z = 1});
    m_badge->setNum(false, held);
    m_name->setText(goods->name);
    m_name->setColor(ResourceData::GetColorByQua(goods->quality));
    m_exp->setString(text("pack_string_6", goods->exp));
    m_price->setString(text("pack_string_7", goods->storePrice));
    // The price and its coin show only when none is held, which is also when a tap buys instead of
    // using.
    m_price->setVisible(held == 0);
    m_currency->setPicture(copperPill(*goods) ? "ico_tongbi_003.png" : "ico_yuanbao_003.png");
    // The coin follows the end of the price text, so the text must be set first: a label 60 wide
    // puts the coin at x = 155.
    m_currency->setPosition({95 + m_price->getLabelSize().width, 50});
    m_currency->setVisible(held == 0);
}

void CHeroExpCell::onSelectViewCell()
{
    CTableViewCell::onSelectViewCell();
    // The pack is asked at the moment of the tap, so the choice does not depend on the number last
    // drawn on the badge.
    if (pack().GetPackItemNum(m_goodsId) > 0)
        UseExp();
    else
        BuyExp();
}

// With a player at level 30, a hero at 29 is fed at once and a hero at 30 brings up the question.
void CHeroExpCell::UseExp()
{
    const HeroInfo* hero = viewedHero();
    if (!check(hero, "UseExp"))
        return;
    // Experience above the player's level waits, so a hero at that level is asked about first.
    if (hero->level < user().level)
        return menu_UseExpCertain();
    askFirst(
        "exp_use_tip_1", [this] { menu_UseExpCertain(); }, this);
}

// The pack may hold the pill in several entries; the uid of the first is sent, so the list must
// not be empty.
void CHeroExpCell::menu_UseExpCertain()
{
    const HeroInfo* hero = viewedHero();
    const std::vector<PackItemInfo> held = pack().GetPackItemInfoById(m_goodsId);
    if (!check(hero, "menu_UseExpCertain") || !check(!held.empty(), "menu_UseExpCertain"))
        return;
    if (m_icon)
        flyIcon(m_goodsId, m_icon->getWorldPosition());
    sendAndLock(msg::UseItem{.uid = held.front().uid, .heroOrWeapon = hero->heroId, .targetItemId = 0});
}

// Uses the same level test as UseExp. Agreeing here only leads on to the price question, so a hero
// at the player's level is asked about twice.
void CHeroExpCell::BuyExp()
{
    const HeroInfo* hero = viewedHero();
    if (!check(hero, "BuyExp"))
        return;
    if (hero->level < user().level)
        return menu_BuyExpConfirm();
    askFirst(
        "exp_use_tip_2", [this] { menu_BuyExpConfirm(); }, this);
}

// The dialog is given a cost only for currency 2. A price of 50 is passed as 50 there and as 0 for
// copper, although the text shows 50 either way.
void CHeroExpCell::menu_BuyExpConfirm()
{
    const GoodConfigData* goods = GoodConfig::instance()->GetGoodConfigData(m_goodsId);
    if (!check(goods, "menu_BuyExpConfirm"))
        return;
    const bool copper = copperPill(*goods);
    askToConfirm({.text = {{text("huafei"), kWhite},
                           {Strprintf("%d%s", goods->storePrice, text(copper ? "icon2" : "icon1")), kGoldText},
                           {text("goumai"), kWhite},
                           {goods->name, ResourceData::GetColorByQua(goods->quality)},
                           {text("bingshiyongdaoxiake"), kWhite}},
                  .onConfirm = [this] { menu_BuyExpCertain(); },
                  .cost = goods->storeCurrency == 2 ? goods->storePrice : 0,
                  .owner = this});
}

// Names the pill by its goods id, not by a uid, since the pack held none to point to.
void CHeroExpCell::menu_BuyExpCertain()
{
    if (const HeroInfo* hero = viewedHero(); check(hero, "menu_BuyExpCertain"))
        sendAndLock(msg::UseExpPill{.itemId = m_goodsId, .heroId = hero->heroId});
}

// The row count is set once, here; later updates only refill the rows.
CHeroExpView::CHeroExpView()
{
    init({.view = kView,
          .cell = kCell,
          .count = static_cast<int>(pills().size()),
          .priority = heroScreen::kTables,
          .makeCell = [] { return create<CHeroExpCell>(); }});
    add(create<ScrollBar>(Point{kView.width, kView.height}, 484), {.z = 1})->follow(getTableView());
}

HeroLeftPanelExp::HeroLeftPanelExp() : HeroLeftBasePanel(HeroLeftPanelType::HLPT_EXP)
{
    m_view = add(create<CHeroExpView>(), {.at = fromTopLeft(31, 558)});
}

// Refilling brings the numbers held up to date, and with them the switch between a price and a
// badge alone.
void HeroLeftPanelExp::updateData()
{
    if (isCurrent())
        m_view->UpdateCellUsed();
}

} // namespace wuxia
