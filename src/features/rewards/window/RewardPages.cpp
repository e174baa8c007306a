/*
 * Builds three pages of the reward window and turns their taps into server requests. The code page
 * sends what was typed, while the VIP and growth fund pages fill their table cells from the config
 * tables joined with the player's current state. No page changes that state itself: a request goes
 * out, the shared data changes elsewhere, and a listener callback or notification makes the page
 * refill its cells. Cells are therefore throwaway views, and the button handlers look their data
 * up again by page index or fund id.
 */
#include "features/rewards/window/RewardPages.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/PlayerTables.h"
#include "config/RewardTables.h"
#include "data/UserInfo.h"
#include "features/rewards/RewardMessages.h"
#include "features/rewards/window/RewardRules.h"
#include "protocol/messages/Rewards.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/text/EditTextField.h"
#include "toolkit/text/ScrollLabel.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollBar.h"
#include "toolkit/views/ScrollMenu.h"
#include "widgets/goods/GoodsColView.h"
#include "widgets/goods/GoodsTips.h"

namespace wuxia {

namespace {

// Both are offsets from the window's own priority, so the pages move with it. Tables, tips and
// scrolling text take the lower number, the buttons and the code field the higher.
constexpr int kPagePriority = priority::kRewards - 2;
constexpr int kPageMenuPriority = priority::kRewards - 1;
constexpr Size kPageSize{914, 360};
constexpr float kPageTurn = 150;
constexpr float kBlinkSeconds = 1;
constexpr Rect kFrameInsets{114, 48, 2, 3};
/// The take button's caption: a shade off the plain text, as the page has always drawn it.
constexpr Color kTakeCaption{191, 189, 179};

// One full blink takes two seconds, one to fade out and one to fade in, and it repeats for as long
// as the node runs it.
Action blinking()
{
    return act::forever(act::sequence(act::fadeOut(kBlinkSeconds), act::fadeIn(kBlinkSeconds)));
}

/// A take button in the look of its gift's state; null for a state that has none.
MenuItemScale* takeButton(GiftState state, MenuItem::Callback callback)
{
    // Without this test an unexpected state would come out as a grey "lingqu" button, looking just
    // like a gift not yet earned.
    if (state != GiftState::NotEarned && state != GiftState::Ready && state != GiftState::Taken) {
        check(false, "vip reward state err");
        return nullptr;
    }
    // NotEarned and Taken are both grey and disabled, so the caption alone tells them apart.
    auto* take = captionButton("t_anniu_054.png", {state == GiftState::Taken ? "yilingqu" : "lingqu", 25, kPlainText},
                               std::move(callback));
    take->setEnabled(state == GiftState::Ready);
    take->setGray(state != GiftState::Ready);
    return take;
}

} // namespace

// The promotion gift.

GiftRewardPage* GiftRewardPage::create()
{
    // The namespace has to be spelled out, because inside the class the plain name create finds
    // this static method first.
    auto* page = wuxia::create<GiftRewardPage>();
    return page->init() ? page : nullptr;
}

// Builds nothing: m_field stays null until init has run, which is why pages should come from
// create().
GiftRewardPage::GiftRewardPage() = default;

bool GiftRewardPage::init()
{
    const Point c = screenCenter();
    const float bottom = c.y - 288;
    auto* panel = add(nineSlice("renwu_dikuang_001.png", {440, 97}, kFrameInsets), {.at = {c.x, bottom + 242}});
    auto* box = panel->add(nineSlice("t_xinxikuang_001.png", {388, 50}), {.at = centerOf(panel)});
    m_field =
        box->add(EditTextField::textFieldWithPlaceHolder(text("qingshuruxinshouzhanghao"), 18), {.at = centerOf(box)});
    m_field->setColor(kPlainText);
    m_field->setTouchPriority(kPageMenuPriority);
    // The field is as large as its box: a tap anywhere in it takes the keyboard.
    m_field->setTapArea(box);
    add(menu(kPageMenuPriority))
        ->add(captionButton("t_anniu_054.png", {"lingqu", 25, kTakeCaption}, [this] { menu_receiveBtn(); }),
              {.at = {c.x, bottom + 96}});
    return true;
}

void GiftRewardPage::menu_receiveBtn()
{
    // A copy, because the field is emptied before the code is sent.
    const std::string code = m_field->getString();
    if (code.empty())
        return showMessage("qingshurutuiguanglibaoma");
    // The field is cleared before the server answers, so a refused code has to be typed again.
    m_field->setString("");
    rewards().sendReceiveRewardMsg_Popularize(code);
}

void GiftRewardPage::onTakePopularizeRewardSuccess()
{
    // Not registered: the handler's own message names what the code brought.
    showMessage("chenggonglingqutuiguanglibao");
}

// The VIP privileges.

VipRewardPage::VipRewardPage()
{
    const Point origin = fromBottomLeft(0, 0);
    // The arrows are added before the table that fills the page, so their z of 1 is what keeps
    // them above it; the tips use 5 to lie over both.
    auto* arrows = add(menu(kPageMenuPriority), {.z = 1});
    // A pressed arrow turns grey.
    const auto arrow = [](bool mirrored) {
        // Two separate sprites are made for each arrow, since greying a shared one would grey the
        // resting look too.
        Sprite* pressed = mirrored ? mirroredSprite("t_jiantou_005.png") : sprite("t_jiantou_005.png");
        pressed->setGray(true);
        return std::pair{mirrored ? mirroredSprite("t_jiantou_005.png") : sprite("t_jiantou_005.png"), pressed};
    };
    const auto [left, leftPressed] = arrow(true);
    m_left = arrows->add(create<MenuItemScale>(left, leftPressed, nullptr, [this] { menu_leftArrow(); }),
                         {.at = origin + Point{56, 193}});
    const auto [right, rightPressed] = arrow(false);
    m_right = arrows->add(create<MenuItemScale>(right, rightPressed, nullptr, [this] { menu_rightArrow(); }),
                          {.at = origin + Point{900, 193}});
    m_left->run(blinking());
    m_right->run(blinking());

    // The cell is exactly as large as the view, so that one page of the table is one VIP level.
    m_table = add(listView({.view = kPageSize,
                            .cell = kPageSize,
                            .direction = ScrollDirection::Horizontal,
                            .count = static_cast<int>(VipConfig::instance()->size()),
                            .priority = kPagePriority,
                            .swallows = false,
                            .paged = true,
                            .fill = [this](Node& cell, int index) { fillCell(cell, index); }}),
                  {.at = {screenCenter().x - kPageSize.width / 2, origin.y + 20}});
    m_table->getPageView()->SetScrollOffset(kPageTurn);
    m_tips = add(create<GoodsTips>(), {.z = 5});
    m_tips->setTouchPriority(kPagePriority);
    // Registered last, because the VIP callbacks refill m_table, which must exist by then.
    m_listening = rewards().addListener(*this);
}

// The page is the row's position in the table, not the level itself: if the rows began at level 1,
// level 3 would be page 2. For a level without a row the result is the number of rows, one past
// the last page.
int VipRewardPage::_vipLevelToPageIdx(int level)
{
    int index = 0;
    for (const auto& [key, row] : VipConfig::instance()->rows()) {
        if (row.VIP_Level == level)
            return index;
        ++index;
    }
    return index;
}

// The inverse of _vipLevelToPageIdx. An index outside the table gives -1, which callers pass on as
// a level, so their lookups must cope with finding nothing.
int VipRewardPage::_pageIdxToVipLevel(int index)
{
    const auto& rows = VipConfig::instance()->rows();
    if (index < 0 || index >= static_cast<int>(rows.size()))
        return -1;
    return std::next(rows.begin(), index)->second.VIP_Level;
}

int VipRewardPage::pageIndex() const
{
    return m_table->getPageView()->GetPageIndex();
}

// Runs whenever the table needs a page drawn, and reads the gift state afresh each time; this is
// what makes UpdateCellUsed enough to update a take button.
void VipRewardPage::fillCell(Node& cell, int index)
{
    const int level = _pageIdxToVipLevel(index);
    const VipConfigData* row = VipConfig::instance()->GetVipConfigData(level);
    auto* buttons = cell.add(create<ScrollMenu>(kPageMenuPriority));
    const std::string number = Strprintf("%d", level);
    cell.add(sprite("chongzhi_wenzi_vip.png"), {.at = {131, 311}, .anchor = kBottomLeft});
    cell.add(digitLabel(number, "font/chongzhi_shuzi_001.png", {18, 24}), {.at = {172, 311}});
    cell.add(sprite("chongzhi_wenzi_dengjitequan.png"), {.at = {198, 311}, .anchor = kBottomLeft});
    cell.add(create<ScrollLabel2>(row ? row->Description : "", 18, kWhite, HAlign::Left, Size{300, 300}),
             {.at = {95, 300}, .anchor = kTopLeft})
        ->setTouchPriority(kPagePriority);

    cell.add(sprite("chongzhi_wenzi_vip.png"), {.at = {562, 311}, .anchor = kBottomLeft});
    cell.add(digitLabel(number, "font/chongzhi_shuzi_001.png", {18, 24}), {.at = {605, 311}});
    cell.add(sprite("chongzhi_wenzi_tequanlibao.png"), {.at = {631, 311}, .anchor = kBottomLeft});
    // A level without goods is not an error: the view gets an empty span. Otherwise the span
    // points into the reward manager's own list, without a copy.
    const auto goods = rewards().vipRewardGoods().find(level);
    auto* row2 = cell.add(create<GoodsColView>(goods == rewards().vipRewardGoods().end() ? std::span<const SGoods>{}
                                                                                         : std::span(goods->second),
                                               4, Size{432, 215}, 30.f, 25.f),
                          {.at = {418, 79}});
    row2->setScrollTouchPriority(kPagePriority);
    row2->setTouchPriority(kPageMenuPriority);
    // Captures by value, because the callback runs long after fillCell has returned. The view's
    // pointer stays good since the callback belongs to that same view.
    row2->setSelectedCallback([this, index, row2](int i) {
        const SGoodsIConShow* shown = row2->getGoodsIconShow(i);
        // Falls back to the whole row's bounds when the icon is missing. The point passed on is
        // the middle of the left edge: a box at (100, 40) sized 60 by 60 gives (100, 70), and the
        // tip is then placed from (98, 70).
        const Rect box = shown && shown->icon ? shown->icon->getWorldBounds() : row2->getWorldBounds();
        onSelectGoodsItem(index, i, {box.x, box.y + box.height / 2});
    });
    // An unknown state yields no button, and the page is drawn without one.
    if (auto* take = takeButton(rewards().getVipRewardStateByLevel(level), [this, index] { menu_btnClicked(index); }))
        buttons->add(take, {.at = {637, 44}, .anchor = kBottomLeft, .tag = index});
    cell.add(sprite("t_fengexian_006.png"), {.at = {402, 179}, .anchor = kBottomLeft});
}

// Opens at the player's own level, whatever page number is passed in. The jump is not animated and
// comes before updateArrow, which reads the current page; the scheduled update then keeps the
// arrows right while the player swipes.
void VipRewardPage::showPage(int)
{
    setVisible(true);
    m_table->getPageView()->SetPageIndex(_vipLevelToPageIdx(user().vipLevel), false);
    m_table->UpdateCellUsed();
    updateArrow();
    scheduleUpdate();
}

void VipRewardPage::menu_leftArrow()
{
    // There is no range test here: the step relies on updateArrow having hidden this arrow at the
    // lowest level, as it hides the other at the highest.
    m_table->getPageView()->SetPageIndex(pageIndex() - 1, true);
}

void VipRewardPage::menu_rightArrow()
{
    m_table->getPageView()->SetPageIndex(pageIndex() + 1, true);
}

void VipRewardPage::menu_btnClicked(int pageIndex)
{
    rewards().sendReceiveRewardMsg_Vip(_pageIdxToVipLevel(pageIndex));
}

void VipRewardPage::onSelectGoodsItem(int pageIndex, int goodsIndex, Point iconLeft)
{
    // The goods are looked up again rather than remembered from fillCell, and the index is checked
    // against the present list, which may differ from the one drawn.
    const auto goods = rewards().vipRewardGoods().find(_pageIdxToVipLevel(pageIndex));
    if (goods == rewards().vipRewardGoods().end() || goodsIndex < 0 ||
        goodsIndex >= static_cast<int>(goods->second.size()))
        return;
    m_tips->showTips(goods->second[goodsIndex], iconLeft - Point{2, 0}, kRight);
}

// Compares levels, not page numbers, so it holds wherever the table's levels start. With a single
// level both arrows are hidden.
void VipRewardPage::updateArrow()
{
    const int level = _pageIdxToVipLevel(pageIndex());
    m_left->setVisible(level != VipConfig::instance()->GetMinVipLevel());
    m_right->setVisible(level != VipConfig::instance()->GetMaxVipLevel());
}

void VipRewardPage::onVipRewardStateChanged()
{
    m_table->UpdateCellUsed();
}

// The level taken is not needed, as all cells in use are refilled.
void VipRewardPage::onTakeVipRewardSuccess(int)
{
    showText(Strprintf("%s%s", text("huode"), text("vipjiangli")));
    m_table->UpdateCellUsed();
}

// The growth fund.

GrowRewardPage::GrowRewardPage()
{
    // Comes before the table, whose rows draw on sprites by name.
    loadAtlases({"vip_panel.plist", "reward_panel.plist", "game_shop_panel.plist"});
    m_ended = add(label(text("chengzhanghuodongjiesu"), 20), {.at = fromTopLeft(480, 228), .visible = false});
    auto* bar = add(create<ScrollBar>(fromTopLeft(925, 258), 290.f));
    m_table = add(listView({.view = {885, 300},
                            .cell = {885, 125},
                            .count = static_cast<int>(GrowUpMoneyConf::instance()->size()),
                            .priority = kPagePriority,
                            .swallows = false,
                            .fill = [this](Node& cell, int index) { fillRow(cell, index); }}),
                  {.at = fromTopLeft(25, 558), .visible = false});
    bar->follow(m_table->getTableView());
    // Also the second half of showPage: when the funds were not loaded yet, the table appears
    // through this notification.
    observe(kGrowthFundChanged, [this] { updateShow(); });
}

void GrowRewardPage::showPage(int)
{
    m_ended->setVisible(false);
    m_table->setVisible(false);
    if (user().growthFund.loaded)
        updateShow();
    else
        sendAndLock(msg::GetGrowthFunds{});
    scheduleUpdate();
    setVisible(true);
}

void GrowRewardPage::hidPage(int)
{
    unscheduleUpdate();
    setVisible(false);
}

// Refills the rows before showing them, so that old contents are not seen first.
void GrowRewardPage::updateShow()
{
    m_table->UpdateCellUsed();
    m_table->setVisible(true);
    m_ended->setVisible(true);
}

void GrowRewardPage::fillRow(Node& cell, int index)
{
    const float m = 125.f / 2;
    // Funds are numbered from 1 without gaps: row 0 shows fund 1. A missing id is reported below
    // and leaves a row with only its background.
    const int fundId = index + 1;
    cell.add(nineSlice("renwu_dikuang_001.png", {885, 125}, kFrameInsets), {.at = {885.f / 2, m}});
    cell.add(nineSlice("t_xinxikuang_001.png", {436, 85}), {.at = {472, m}});
    cell.add(sprite("chongzhi_chengzhanglibao_001.png"), {.at = {62, m}});
    const GrowUpMoneyConfData* fund = GrowUpMoneyConf::instance()->find(fundId);
    if (!check(fund, "GetGrowUpMoneyConfData failed"))
        return;
    const GrowthFundState& state = user().growthFund;
    const auto bought = state.takenLevels.find(fundId);
    // Having an entry is what marks a fund as bought. Its list holds the levels already paid out
    // and may be empty.
    const bool isBought = bought != state.takenLevels.end();
    cell.add(digitLabel(Strprintf("%d", fund->BuyCost), "chongzhi_shuzi_001.png", {18, 24}),
             {.at = {185, m}, .anchor = kRight});
    cell.add(sprite("chongzhi_wenzi_yuanbao.png"), {.at = {185, m}, .anchor = kLeft});
    cell.add(sprite("t_yigoumai_001.png"), {.at = {185, m}, .rotation = -45, .visible = isBought});

    // Must keep the order of kPayoutLevels, as must kLines: i = 2 pairs level 50 with TakeNum50 at
    // the lower left.
    const int amounts[] = {fund->TakeNum10, fund->TakeNum30, fund->TakeNum50, fund->TakeNum70};
    constexpr Point kLines[] = {{278, 82}, {500, 82}, {278, 45}, {500, 45}};
    for (std::size_t i = 0; i < GrowthFundState::kPayoutLevels.size(); ++i) {
        const int level = GrowthFundState::kPayoutLevels[i];
        // isBought is tested first because bought is the end iterator for a fund not bought and
        // must not be read.
        const bool taken = isBought && std::ranges::find(bought->second, level) != bought->second.end();
        auto* tick = sprite("t_duigou_001.png");
        tick->setVisible(taken);
        addRow(&cell, kLines[i],
               {label(Strprintf("%d%s%s", level, text("ji"), text("kelingqu")), 18),
                label(Strprintf("%d", amounts[i]), 18, kValueText), sprite("ico_yuanbao_003.png"), tick},
               4);
    }
    auto* buttons = cell.add(create<ScrollMenu>(kPageMenuPriority));
    if (!isBought) {
        auto* buy = buttons->add(captionButton("t_anniu_054.png", {"grow_buy", 20}, [fundId] { menu_BuyItem(fundId); }),
                                 {.at = {800, m}});
        buy->setEnabled(state.endTime >= user().level);
        buy->setGray(state.endTime < user().level);
    } else {
        auto* get = buttons->add(captionButton("t_anniu_054.png", {"grow_get", 20}, [fundId] { menu_GetItem(fundId); }),
                                 {.at = {800, m}});
        // The same rule chooses the level in menu_GetItem, so the button is enabled exactly when a
        // payment can be asked for.
        const bool due = rewardRules::nextGrowthPayout(bought->second, user().level).has_value();
        get->setEnabled(due);
        get->setGray(!due);
    }
}

void GrowRewardPage::menu_BuyItem(int fundId)
{
    const GrowUpMoneyConfData* fund = GrowUpMoneyConf::instance()->find(fundId);
    if (!check(fund, "GetGrowUpMoneyConfData failed"))
        return;
    if (user().checkResouceEnough(true, fund->BuyCost))
        sendAndLock(msg::BuyGrowthFund{fundId});
}

void GrowRewardPage::menu_GetItem(int fundId)
{
    const auto bought = user().growthFund.takenLevels.find(fundId);
    const std::vector<int> none;
    check(bought != user().growthFund.takenLevels.end(), "TakeBaneretGrowUpMoney failed");
    // Worked out at the tap, not when the row was drawn, so it follows the state as it is now. At
    // player level 35 with 10 taken, 30 is requested.
    const std::optional<int> level = rewardRules::nextGrowthPayout(
        bought == user().growthFund.takenLevels.end() ? none : bought->second, user().level);
    // With no payment due nothing is sent: a level of 0 would only be refused.
    if (!check(level.has_value(), "menu_GetItem failed"))
        return;
    sendAndLock(msg::TakeGrowthFundPayout{fundId, *level});
}

} // namespace wuxia
