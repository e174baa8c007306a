/*
 * Presents the daily login gifts in two ways, as a window with a list of days and as a page with a
 * row of boxes. Both keep one chosen day, clamp it on selection and draw from the gift states held
 * by the reward manager instead of copying them. Taking a gift only sends a request; the gift is
 * redrawn as taken when the success callback arrives. The constructors build the fixed nodes
 * without any goods, so a day has to be selected before either view shows one.
 */
#include "features/rewards/window/DailyRewardPanel.h"

#include "base/Format.h"
#include "features/items/shops/GoodsLineView.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/StockEffects.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/CTableViewLayer.h"
#include "widgets/goods/GoodsColView.h"
#include "widgets/goods/GoodsTips.h"

namespace wuxia {

namespace {

/// It would stand where the sign-in window stands, under the same window id.
constexpr int kPriority = priority::kSignIn;
constexpr int kTapEffect = 5051;

// Clamps the index, so -1 reads the first day and an index past the end reads the last. The
// manager's list must hold at least kDays entries, because the clamp does not look at its size.
const RewardManager::Gift& dayGift(int day)
{
    return rewards().dailyRewards()[static_cast<std::size_t>(std::clamp(day, 0, RewardManager::kDays - 1))];
}

// Days count from zero but the text keys from one: day 0 looks up "num1".
std::string dayCaption(int day)
{
    return Strprintf("%s%s%s%s", text("denglu"), text(Strprintf("num%d", day + 1)), text("tian"), "");
}

/// The take button of a day by its state.
MenuItemScale* takeButton(GiftState state, MenuItem::Callback callback)
{
    // A gift not yet earned and one ready to take share the same caption; only the enabled and
    // grey settings below tell them apart.
    auto* take = captionButton("t_anniu_054.png", {state == GiftState::Taken ? "yilingqu" : "lingqu", 25, kPlainText},
                               std::move(callback));
    take->setEnabled(state == GiftState::Ready);
    take->setGray(state != GiftState::Ready);
    return take;
}

} // namespace

DailyRewardPanel::DailyRewardPanel()
{
    // The blinking arrow is the tower's.
    loadAtlases({"daily_reward.plist", "daily_panel.plist", "shilian_panel.plist"});
    add(dimmer());
    add(nineSlice("wupin_zuiditoumingkuang_02.png", {760, 460}), {.at = screenCenter()});
    add(menu(kPriority - 1), {.z = 3})
        ->add(button("t_anniu_055.png", [this] { menu_exit(); }), {.at = fromCenter(360, 210)});
    m_days = add(listView({.view = {360, 400},
                           .cell = {360, 110},
                           .count = RewardManager::kDays,
                           .priority = kPriority - 1,
                           .fill = [this](Node& cell, int day) { fillDay(cell, day); },
                           .onTap = [this](int day) { menu_itemClicked(day); }}),
                 {.at = fromCenter(-370, -200)});
    m_goods = add(create<GoodsColView>(std::span<const SGoods>{}, 3, Size{347, 266}), {.at = fromCenter(10, -120)});
    // The tip is anchored at the middle of the icon's right edge: an icon at (100, 50) sized 80 by
    // 80 gives (180, 90). If no icon is found for the index, the bounds of the whole grid stand
    // in.
    m_goods->setSelectedCallback([this](int i) {
        const SGoodsIConShow* shown = m_goods->getGoodsIconShow(i);
        const Rect box = shown && shown->icon ? shown->icon->getWorldBounds() : m_goods->getWorldBounds();
        menu_showGoodsTips(i, {box.x + box.width, box.y + box.height / 2});
    });
    m_takeHolder = add(menu(kPriority - 1), {.z = 3});
    m_tips = add(create<GoodsTips>(), {.z = 5});
    setVisible(false);
    setTouchPriority(kPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    m_listening = rewards().addListener(*this);
}

// Each opening selects the day the manager names, so a day chosen during an earlier visit is not
// kept.
void DailyRewardPanel::ShowPanel()
{
    sceneShowScreenshot(false);
    setVisible(true);
    _selctItem(rewards().getLastDailyRewardIdx());
    windows().show(EWindowShowId::SignIn);
}

void DailyRewardPanel::HidePanel()
{
    sceneHideScreenshot();
    setVisible(false);
    windows().hide(EWindowShowId::SignIn);
}

// Rows hold no state of their own: frame and arrow follow m_day, box and tick follow the gift.
// After either changes, the cells must be refilled through updateShow.
void DailyRewardPanel::fillDay(Node& cell, int day)
{
    cell.add(nineSlice(day == m_day ? "renwu_dikuang_002.png" : "renwu_dikuang_001.png", {350, 104}),
             {.at = {180, 55}});
    const bool taken = dayGift(day).state == GiftState::Taken;
    cell.add(sprite(taken ? "richang_baoxiang_002.png" : "richang_baoxiang_001.png"), {.at = {60, 55}});
    if (taken)
        cell.add(sprite("t_duigou_001.png"), {.at = {272, 58}});
    auto* strip = cell.add(nineSlice("renwu_xinxidi_001.png", {170, 40}), {.at = {196, 58}});
    strip->add(label(dayCaption(day), 20), {.at = centerOf(strip)});
    if (day == m_day)
        cell.add(sprite("t_jiantou_007.png"), {.at = {330, 55}})
            ->run(act::forever(act::sequence(act::fadeIn(1), act::fadeOut(0.5f))));
}

// m_day has to be stored before updateShow runs, because fillDay reads it to decide which row is
// highlighted.
void DailyRewardPanel::_selctItem(int day)
{
    m_day = std::clamp(day, 0, RewardManager::kDays - 1);
    updateShow(m_day);
}

void DailyRewardPanel::updateShow(int day)
{
    m_days->UpdateCellUsed();
    m_goods->setGoods(dayGift(day).goods);
    // The caption is fixed when the button is built, so a change of state needs a new button; the
    // old one goes first or the two would overlap.
    m_takeHolder->removeAllChildren();
    m_takeHolder->add(takeButton(dayGift(day).state, [this] { menu_takeBtn(); }), {.at = fromCenter(180, -180)});
}

// The state is not tested here, since takeButton enables the button only for a gift that is ready.
void DailyRewardPanel::menu_takeBtn()
{
    rewards().sendReceiveRewardMsg_Daily(m_day);
    musicPlayer().playEffect(kTapEffect, false);
}

void DailyRewardPanel::menu_showGoodsTips(int goodsIndex, Point iconRight)
{
    // The index is checked against the goods of the chosen day, so a tap on a slot without goods
    // shows no tip.
    const auto& goods = dayGift(m_day).goods;
    if (goodsIndex >= 0 && goodsIndex < static_cast<int>(goods.size()))
        m_tips->showTips(goods[static_cast<std::size_t>(goodsIndex)], iconRight + Point{5, 0}, kLeft);
}

void DailyRewardPanel::onTakeDailyRewardSuccess(int day)
{
    updateShow(day);
    showText(Strprintf("%s%s", text("huodele"), text("meiridenglujiangli")));
}

DailyRewardPage::DailyRewardPage()
{
    loadAtlas("daily_panel.plist");
    // The boxes stand 120 apart, day 0 at x 110 and day 2 at 350. The groups stay empty until
    // refresh fills them; the captions are added to the page itself, because refresh clears
    // everything inside a group.
    for (int day = 0; day < RewardManager::kDays; ++day) {
        const Point at = fromBottomLeft(110 + 120.f * static_cast<float>(day), 300);
        m_boxes[static_cast<std::size_t>(day)] = add(group(), {.at = at});
        add(label(Strprintf("%s%s", text(Strprintf("num%d", day + 1)), text("tian")), 20), {.at = at - Point{0, 60}});
    }
    m_goods = add(create<GoodsLineView>(std::vector<SGoods>{}, 1, Size{600, 110}), {.at = fromBottomLeft(180, 110)});
    m_goods->setTouchPriority(priority::kRewards - 2);
    auto* buttons = add(menu(priority::kRewards - 3));
    m_take =
        buttons->add(captionButton("t_anniu_054.png", {"lingqu", 25, kPlainText}, [this] { onReceiveBtnClicked(); }),
                     {.at = fromBottomLeft(480, 60)});
    // Shares the take button's place; refresh shows one of the two and hides the other.
    m_allTaken =
        add(label(text("suoyoujiangliyijinglingquwan"), 25), {.at = fromBottomLeft(480, 60), .visible = false});
    setTouchPriority(priority::kRewards - 1);
    setSwallowsTouches(false);
    // The base page constructor switches touches off, so a page that handles taps itself must
    // switch them on again.
    setTouchEnabled(true);
    m_listening = rewards().addListener(*this);
}

void DailyRewardPage::showPage(int)
{
    setVisible(true);
    select(rewards().getLastDailyRewardIdx());
}

void DailyRewardPage::select(int day)
{
    m_day = std::clamp(day, 0, RewardManager::kDays - 1);
    refresh();
}

// Rebuilds the content of each box and then the goods and button of the chosen day. Grey marks a
// gift not yet earned, the looping effect one that is ready, and the other picture one already
// taken.
void DailyRewardPage::refresh()
{
    for (int day = 0; day < RewardManager::kDays; ++day) {
        Node* box = m_boxes[static_cast<std::size_t>(day)];
        box->removeAllChildren();
        const GiftState state = dayGift(day).state;
        auto* picture =
            box->add(sprite(state == GiftState::Taken ? "richang_baoxiang_006.png" : "richang_baoxiang_005.png"),
                     {.scale = day == m_day ? 1.1f : 1.f});
        picture->setGray(state == GiftState::NotEarned);
        if (state == GiftState::Ready)
            box->add(playLooped("texiao/ui/rc_rwtx/rc_rwtx.ani"), {.z = 1});
    }
    m_goods->setGoods(dayGift(m_day).goods);
    const GiftState state = dayGift(m_day).state;
    m_take->setEnabled(state == GiftState::Ready);
    m_take->setGray(state != GiftState::Ready);
    const bool allTaken = std::ranges::all_of(
        rewards().dailyRewards(), [](const RewardManager::Gift& gift) { return gift.state == GiftState::Taken; });
    m_take->setVisible(!allTaken);
    m_allTaken->setVisible(allTaken);
}

void DailyRewardPage::onReceiveBtnClicked()
{
    rewards().sendReceiveRewardMsg_Daily(m_day);
    // Disabled at once so that a second tap does not send the request again before the answer. The
    // next refresh, also one caused by choosing a day, sets the button from the gift state again.
    m_take->setEnabled(false);
}

void DailyRewardPage::onTakeDailyRewardSuccess(int)
{
    refresh();
}

bool DailyRewardPage::onTouchBegan(const Touch& touch)
{
    if (!utilUi::getIsReallyVisible(this))
        return false;
    m_gesture.touchBegan(touch.location);
    return true;
}

void DailyRewardPage::onTouchMoved(const Touch& touch)
{
    m_gesture.touchMove(touch.location);
}

void DailyRewardPage::onTouchEnded(const Touch& touch)
{
    if (m_gesture.touchEnded(touch.location) != EGestureType::Tap)
        return;
    // Tests a 100 by 100 square around each group's position: a box at (200, 300) answers from
    // (150, 250) to (250, 350). The enlarged picture of the chosen day does not change this area.
    for (int day = 0; day < RewardManager::kDays; ++day)
        if (Rect{m_boxes[static_cast<std::size_t>(day)]->getWorldPosition() - Point{50, 50}, {100, 100}}.contains(
                touch.location))
            return select(day);
}

} // namespace wuxia
