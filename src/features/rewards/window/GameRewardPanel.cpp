/*
 * Builds the reward window and keeps its VIP strip, tabs and pages in step. A page change stores
 * m_page and then runs updateShow, which repaints the tabs and shows one page while hiding the
 * others. The strip is redrawn by _updateVipInfo, which reads the current player data on opening
 * and after each reward or recharge event. Showing the window subscribes to those events and
 * hiding it drops the subscriptions.
 */
#include "features/rewards/window/GameRewardPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/PlayerTables.h"
#include "data/UserInfo.h"
#include "data/goods/Currency.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/rewards/window/RechargePage.h"
#include "features/rewards/window/RewardPages.h"
#include "features/rewards/window/RewardRules.h"
#include "toolkit/Layout.h"
#include "toolkit/utilUi.h"

namespace wuxia {

using namespace rewardRules;

namespace {

constexpr Size kTabSize{240, 59};
constexpr float kVipLineY = 467;
// Speed of the experience bar: a rise of 40 percent takes two seconds.
constexpr float kBarPercentPerSecond = 20;

DigitLabel* vipDigits()
{
    return digitLabel("0", "font/chongzhi_shuzi_001.png", {18, 24});
}

} // namespace

// Pages start without touch handling of their own; one that needs it has to enable it in its own
// constructor.
RewardPageBase::RewardPageBase()
{
    setTouchEnabled(false);
}

GameRewardPanel::GameRewardPanel()
{
    loadAtlases({"reward_panel.plist", "game_shop_panel.plist"});
    add(nineSlice("t_waikuang_001.png", {944, 524}),
        {.at = {screenCenter().x, fromBottomLeft(0, 3).y}, .anchor = kBottom});
    auto* buttons = add(menu(kTraits.touchPriority - 1), {.z = 3});

    auto* privileges =
        buttons->add(captionButton("t_anniu_054.png", {"tequan", 30, kPlainText}, [this] { menu_vipInfo(); }),
                     {.at = fromBottomLeft(27, 512), .anchor = kTopLeft, .scale = 0.8f});
    m_vipDot = privileges->add(sprite("zhujiemian_hongdian_001.png"), {.at = {110, 50}, .visible = false});

    add(sprite("chongzhi_wenzi_vip.png"), {.at = fromBottomLeft(145, kVipLineY), .anchor = kBottomLeft});
    m_vipLevel = add(vipDigits(), {.at = fromBottomLeft(188, kVipLineY)});
    add(sprite("chongzhi_chongzhitiao_001.png"), {.at = fromBottomLeft(227, 463), .anchor = kBottomLeft});
    m_bar = add(create<ProgressTimer>(Picture{"chongzhi_chongzhitiao_002.png"}),
                {.at = fromBottomLeft(227, 463), .anchor = kBottomLeft});
    // The bar grows from its left edge and only along x, so its full height shows at every
    // percentage.
    m_bar->setMidpoint(kLeft);
    m_bar->setBarChangeRate({1, 0});
    m_expLabel = add(label("", 20), {.at = fromBottomLeft(384, 479)});

    // Grouped so that the whole line can be hidden in one call at the top level. The x positions
    // of the parts after the number are provisional; _updateVipInfo lays them out by their real
    // widths.
    m_nextLine = add(group());
    m_nextLine->add(label(text("zaichongzhi"), 18), {.at = fromBottomLeft(560, kVipLineY), .anchor = kBottomLeft});
    m_missing =
        m_nextLine->add(label("", 20, kValueText), {.at = fromBottomLeft(626, kVipLineY), .anchor = kBottomLeft});
    m_nextIcon = m_nextLine->add(sprite(smallIconWithPureNumType(PureNumType::Ingots)),
                                 {.at = fromBottomLeft(666, kVipLineY), .anchor = kBottomLeft});
    m_becomes =
        m_nextLine->add(label(text("jikechengwei"), 18), {.at = fromBottomLeft(716, kVipLineY), .anchor = kBottomLeft});
    m_nextVip = m_nextLine->add(sprite("chongzhi_wenzi_vip.png"),
                                {.at = fromBottomLeft(805, kVipLineY), .anchor = kBottomLeft});
    m_nextLevel = m_nextLine->add(vipDigits(), {.at = fromBottomLeft(848, kVipLineY)});

    auto* divider = add(sprite("t_fengexian_007.png"), {.at = {screenCenter().x, fromBottomLeft(0, 450).y}});
    // The guard avoids a division by zero when the picture has no width. A divider 455 wide is
    // stretched by 910 / 455 = 2.
    if (divider->getWidth() > 0)
        divider->setScaleX(910 / divider->getWidth());

    constexpr const char* kCaptions[] = {"chongzhi_wenzi_yuanbaochongzhi.png", "chongzhi_wenzi_tuiguanglibao.png"};
    // The tab index doubles as the page index, so the tabs must keep the order of the first two
    // entries of m_pages.
    for (int i = 0; i < 2; ++i) {
        const Point at = fromBottomLeft(i == 0 ? 50 : 355, 380);
        m_tabs[i] = add(nineSlice("chongzhi_biaoqian_001.png", kTabSize), {.at = at, .anchor = kBottomLeft});
        add(sprite(kCaptions[i]), {.at = at + Point{120, 29.5f}, .z = 1});
        Sprite* dot = add(sprite("zhujiemian_hongdian_001.png"), {.at = at + Point{180, 40}, .z = 1, .visible = false});
        if (i == 0)
            m_tabDot = dot;
    }

    add(nineSlice("renwu_shuomingkuang_001.png", {930, 380}),
        {.at = {screenCenter().x, fromBottomLeft(0, 10).y}, .anchor = kBottom});

    m_recharge = create<RechargePage>();
    // Never added as a child, so the Ref in m_grow is what keeps this page alive.
    m_grow = create<GrowRewardPage>();
    m_pages = {m_recharge, GiftRewardPage::create(), create<VipRewardPage>()};
    for (RewardPageBase* page : m_pages)
        add(page, {.z = 2});
    // Kept with the window, though no tab leads to it.
    m_grow->setVisible(false);

    buttons->add(button("t_anniu_055.png", [this] { _exit(); }), {.at = fromBottomLeft(910, 536)});
    add(sprite("t_biaoti_001.png"), {.at = {screenCenter().x, fromBottomLeft(0, 525).y}, .z = 1});
    add(sprite("chongzhi_wenzi_vipxinxi.png"), {.at = {screenCenter().x, fromBottomLeft(0, 543).y}, .z = 1});

    // m_page starts at -1, so this first selection is not mistaken for a repeat and brings every
    // page into its shown or hidden state. It has to follow the creation of tabs, dots and pages,
    // all of which updateShow touches.
    selectPage(kRechargePage);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

// An open type that names no page leaves the window on the page it last showed.
void GameRewardPanel::ShowRewardPanel(int openType)
{
    if (const std::optional<int> page = pageOfOpenType(openType, rewards().getCurrReward()))
        selectPage(*page);
    m_rechargeListening = recharge().addListener(*this);
    m_rewardListening = rewards().addListener(*this);
    open([this] {
        _updateVipInfo();
        m_setDirectly = true;
    });
    scheduleUpdate();
}

// Undoes what ShowRewardPanel set up, both subscriptions and the scheduled update, before the
// window closes. The exit button comes through here too.
void GameRewardPanel::HideRewardPanel()
{
    m_rechargeListening = {};
    m_rewardListening = {};
    unscheduleUpdate();
    close();
}

// Choosing the current page again does nothing, so its showPage is not called a second time.
void GameRewardPanel::selectPage(int page)
{
    if (page == m_page)
        return;
    m_page = page;
    updateShow();
}

void GameRewardPanel::menu_vipInfo()
{
    if (m_page == kVipPage)
        return;
    m_page = kVipPage;
    updateShow();
}

int GameRewardPanel::getClickedTag(Point world) const
{
    for (int i = 0; i < 2; ++i)
        if (m_tabs[i]->getWorldBounds().contains(world))
            return i;
    return -1;
}

// False for both tabs while the VIP page is shown, as that page has no tab.
bool GameRewardPanel::tabHighlighted(int tab) const
{
    return tab == m_page;
}

void GameRewardPanel::updateShow()
{
    updateTagShow();
    updatePageShow();
}

void GameRewardPanel::updateTagShow()
{
    for (int i = 0; i < 2; ++i) {
        const std::string_view frame = i == m_page ? "chongzhi_biaoqian_002.png" : "chongzhi_biaoqian_001.png";
        check(Picture::exists(frame), "GameRewardPanel::updateTagShow");
        m_tabs[i]->setPicture(frame);
        // Set again after the picture changes, so that either frame fills the same area, which is
        // also the area getClickedTag tests.
        m_tabs[i]->setContentSize(kTabSize);
    }
    m_vipDot->setVisible(rewards()._isVipReward());
    m_tabDot->setVisible(rewards().firstRechargeGift().state == GiftState::Ready);
}

void GameRewardPanel::updatePageShow()
{
    // Every page gets a call, one to show and the rest to hide, so no earlier page has to be
    // remembered.
    for (int i = 0; i < static_cast<int>(m_pages.size()); ++i) {
        if (i == m_page)
            m_pages[i]->showPage(0);
        else
            m_pages[i]->hidPage(0);
    }
}

void GameRewardPanel::_updateVipInfo()
{
    const int level = user().vipLevel;
    const int exp = user().vipExp;
    const int needed = VipConfig::instance()->GetNextLevelExp(level);
    const float percent = vipPercent(exp, needed);
    m_vipLevel->setText(Strprintf("%d", level));
    m_nextLevel->setText(Strprintf("%d", level + 1));

    // A fill still running would keep moving the bar against the new value.
    m_bar->stopAllActions();
    if (m_setDirectly) {
        m_bar->setPercentage(percent);
        m_setDirectly = false;
    } else {
        // After a level-up the bar starts from empty; otherwise it starts from the experience
        // shown last, measured against the same need. Going from 30 to 50 percent takes (50 - 30)
        // / 20 = 1 second. A drop gives a negative difference, which the max turns into no
        // duration at all.
        const float from = level > m_shownLevel ? 0 : vipPercent(m_shownExp, needed);
        m_bar->run(act::progressFromTo(std::max(0.f, percent - from) / kBarPercentPerSecond, from, percent));
    }
    m_expLabel->setText(Strprintf("%d / %d", exp, needed));

    const bool top = level >= VipConfig::instance()->GetMaxVipLevel();
    m_nextLine->setVisible(!top);
    if (!top) {
        m_missing->setText(Strprintf("%d", needed - exp));
        const float y = fromBottomLeft(0, kVipLineY).y;
        // The number's width varies, so each part starts 10 after the end of the one before. With
        // the number at x 600 and 40 wide, the icon goes to 650; if that is 30 wide, the next text
        // goes to 690.
        float x = m_missing->getPosition().x + m_missing->getWidth() + 10;
        for (Node* part : {m_nextIcon, static_cast<Node*>(m_becomes), static_cast<Node*>(m_nextVip)}) {
            part->setPosition({x, y});
            x += part->getWidth() + 10;
        }
        // The loop leaves x 10 past the VIP picture. Taking that back and adding 5 sets the level
        // digits 5 from its edge: a picture ending at 800 puts them at 805.
        m_nextLevel->setPosition({x - 10 + 5, y});
    }
    // Stored only now, because the bar above needs the previous values as its starting point.
    m_shownLevel = level;
    m_shownExp = exp;
    updateTagShow();
}

// The arguments of this and the following callbacks are ignored; the strip reads level and
// experience afresh from the player data.
void GameRewardPanel::onAddMoneySuccess(int, bool)
{
    _updateVipInfo();
}

void GameRewardPanel::onTakeVipRewardSuccess(int)
{
    _updateVipInfo();
}

void GameRewardPanel::onTakeFirstRechargeRewardSuccess()
{
    _updateVipInfo();
}

void GameRewardPanel::onGrowUpRewardChanged()
{
    _updateVipInfo();
}

bool GameRewardPanel::onTouchBegan(const Touch& touch)
{
    if (!utilUi::getIsReallyVisible(this))
        return false;
    m_gesture.touchBegan(touch.location);
    return true;
}

void GameRewardPanel::onTouchMoved(const Touch& touch)
{
    m_gesture.touchMove(touch.location);
}

// The tab is looked up where the finger lifts, and only for a tap. A tap outside both tabs gives
// -1 and changes nothing.
void GameRewardPanel::onTouchEnded(const Touch& touch)
{
    if (m_gesture.touchEnded(touch.location) != EGestureType::Tap)
        return;
    if (const int tab = getClickedTag(touch.location); tab >= 0)
        selectPage(tab);
}

} // namespace wuxia
