/*
 * Runs the sign-in calendar window, its rolling notice banner and the card lottery that takes its
 * place when a draw is due. The calendar reads the shared record in user().signIn, and
 * notifications tell it when to refresh, stamp a day or add a notice. A stamp passes through
 * ShowSignFlag, stampDay and fillDay, and ends in a check for the lottery. There, a touched card
 * sends a request, and the faces that come back travel through FilpLotteryPanel to FilpLottery.
 * The two windows reach each other through their singletons, and closing the lottery brings the
 * calendar back.
 */
#include "features/rewards/signin/DailySignPanel.h"

#include "base/Check.h"
#include "base/Format.h"
#include "config/GuideTables.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsInfo.h"
#include "features/mainui/CGameUi.h"
#include "features/mainui/notices/GameRollingNotice.h"
#include "features/rewards/signin/SignInGuideSteps.h"
#include "features/rewards/signin/SignInRules.h"
#include "features/rewards/window/RechargePage.h"
#include "protocol/messages/Rewards.h"
#include "shell/dialogs/GameCommonDialog.h"
#include "shell/dialogs/GameTipPanel.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/guide/SpeechLayout.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/CGameSystem.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"
#include "toolkit/Style.h"
#include "toolkit/text/ColorMultiLabel.h"
#include "toolkit/utilUi.h"
#include "toolkit/views/CTableViewLayer.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/goods/GoodsIcons.h"

#include <cmath>
#include <cstdlib>

namespace wuxia {

using namespace signInRules;

namespace {

// One below the windows' own touch priority, and shared by the calendar list and the menus of both
// windows, so that they stay apart from the lottery window, which swallows touches at that
// priority.
constexpr int kMenuPriority = DailySignPanel::kTraits.touchPriority - 1;
constexpr Size kCalendarView{846, 188};
constexpr Size kCell{kCellWidth, 188};
constexpr float kScrollPointsPerSecond = 2000;
// Used both for the stamp's fall and for the delay before the reward is named, so changing it
// keeps the two in step.
constexpr float kStampSeconds = 0.3f;
constexpr float kLotteryDelay = 1.0f;
constexpr int kHelpTextId = 10003;
constexpr Color kIvory = kIvoryText;
constexpr Color kPastTint = kPressedTint;
constexpr Size kNoticeView{674, 40};
constexpr float kNoticePointsPerSecond = 100;
constexpr Color kNoticePrefix = kLackText;

SignInState& signIn()
{
    return user().signIn;
}

Action blinking()
{
    return act::forever(act::sequence(act::fadeOut(1), act::fadeIn(1)));
}

void addFrame(Node* window)
{
    window->add(nineSlice("wupin_zuiditoumingkuang_02.png", {949, 550}), {.at = fromTopLeft(478, 296)});
    window->add(sprite("t_biaoti_001.png"), {.at = fromTopLeft(480, 54), .z = 1});
    window->add(sprite("qitian_wenzi_denglujiangli.png"), {.at = fromTopLeft(480, 38), .z = 1});
    window->add(label(text("dailytip_3"), 20), {.at = fromTopLeft(480, 115)});
}

// Gives an empty string when the day has no goods, which stampDay takes as a sign to show no text.
std::string rewardSaid(int day)
{
    const std::optional<SGoods> goods = GetDailyItemInfo(signIn(), day, user().vipLevel);
    return goods ? GoodsInfo::getGoodsShowName(*goods, true) : "";
}

} // namespace

// The notices.

DailyRollingNotice::DailyRollingNotice() : m_view(create<ScrollView>(kNoticeView, ScrollDirection::Horizontal))
{
    auto* strip = add(nineSlice("renwu_xinxidi_001.png"), {.at = fromTopLeft(498, 170), .z = -1});
    strip->setContentSize({694, strip->getHeight()});
    add(m_view, {.at = fromTopLeft(161, 200)})->setTouchEnabled(false);
    setVisible(false);
    scheduleUpdate();
}

void DailyRollingNotice::update(float)
{
    // The banner's own visibility decides nothing: it shows itself when there is a notice to run.
    const Node* parent = getParent();
    // A hidden calendar leaves the banner as it is, so no new notice is started while the lottery
    // covers the window.
    if (parent && !parent->isShown())
        return;
    const DailySignPanel* panel = DailySignPanel::getSingletonPtr();
    if (!panel || panel->GetDailyNoticeNum() == 0) {
        setVisible(false);
        return;
    }
    setVisible(true);
    // One notice runs at a time; the flag is set only after a line was really created, so a failed
    // pick is tried again on the next frame.
    if (m_running)
        return;
    if (const SystemMsg* notice = panel->GetDailyNoticeRand()) {
        createNotice(*notice);
        m_running = true;
    }
}

void DailyRollingNotice::createNotice(const SystemMsg& notice)
{
    Node* container = m_view->getContainer();
    // The previous line stays in the container after its run and is cleared here, before the next
    // one is added.
    container->removeAllChildren();
    Segments runs{{Strprintf("%s%s%s: ", text("["), text("gonggao"), text("]")), kNoticePrefix}};
    for (SegmentAndColor& run : noticeRuns(notice))
        runs.push_back(std::move(run));
    auto* line = container->add(richLabel(std::move(runs), 20, 20480));
    const float width = line->getWidth();
    // The line hangs from its top-left corner: its middle goes on the view's.
    const Point start{kNoticeView.width, (kNoticeView.height + line->getHeight()) / 2};
    line->setPosition(start);
    // The line has to cross the whole view and then its own width to be gone on the left: a text
    // 326 wide travels 674 + 326 = 1000 points, which takes 10 seconds.
    const float distance = kNoticeView.width + width;
    line->run(act::sequence(act::moveBy(distance / kNoticePointsPerSecond, {-distance, 0}),
                            act::call(this, [this, line, start] {
                                line->setPosition(start);
                                _finishShowANotice();
                            })));
}

// The calendar.

DailySignPanel::DailySignPanel()
{
    // The plate and the day frame are the shop's and the equipment's.
    loadAtlases({"daily_reward.plist", "vip_panel.plist", "game_shop_panel.plist", "equip_panel.plist"});
    addFrame(this);
    auto* tip = add(nineSlice("t_xinxikuang_001.png", {221, 37}), {.at = fromTopLeft(133, 55)});
    tip->add(label(text("dailytip_1"), 20, kValueText), {.at = centerOf(tip)});
    m_missedBox = add(nineSlice("t_xinxikuang_001.png", {221, 37}), {.at = fromTopLeft(706, 435)});
    m_missedLabel = m_missedBox->add(label("", 20, kValueText), {.at = centerOf(m_missedBox)});
    m_lotteryLabel = add(label("", 20), {.at = fromTopLeft(245, 527)});

    auto* buttons = add(menu(kMenuPriority), {.z = 3});
    m_closeButton = buttons->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(918, 50)});
    guide().registerButton(kSignInClose, m_closeButton);
    buttons->add(captionButton("t_anniu_054.png", {"dailytip_2", 25, kIvory}, [this] { menu_RewardItem(); }),
                 {.at = fromTopLeft(129, 111)});
    // How far the lottery is, and the way to it, stay in view while the guide speaks over the calendar.
    keepClearOfGuideWords(buttons->add(button("chongzhi_chengzhanglibao_001.png", [this] { menu_RewardItem(); }),
                                       {.at = fromTopLeft(240, 461)}));
    keepClearOfGuideWords(m_lotteryLabel);
    m_makeUp = buttons->add(captionButton("t_anniu_054.png", {"dailytip_4", 25, kIvory}, [this] { menu_SignItem(); }),
                            {.at = fromTopLeft(714, 500)});

    m_leftArrow = add(mirroredSprite("t_jiantou_005.png"), {.at = fromTopLeft(37, 309)});
    m_rightArrow = add(sprite("t_jiantou_005.png"), {.at = fromTopLeft(919, 309)});
    m_leftArrow->run(blinking());
    m_rightArrow->run(blinking());

    // The list asks fillDay for its cells, with the day counted from 0, so a change in the sign-in
    // state shows once the cells are filled again.
    m_calendar = add(listView({.view = kCalendarView,
                               .cell = kCell,
                               .direction = ScrollDirection::Horizontal,
                               .count = kDays,
                               .priority = kMenuPriority,
                               .fill = [this](Node& cell, int day) { fillDay(cell, day); }}),
                     {.at = fromTopLeft(56, 383)});

    add(nineSlice("chongzhi_biaoqian_001.png", {50, 43}), {.at = fromTopLeft(50, 214)});
    add(label(text("dailytip_7"), 20, kIvory), {.at = fromTopLeft(50, 217)});
    m_banner = add(create<DailyRollingNotice>(), {.z = 2});

    observe(kSignInPanelUpdate, [this] { UpdatePanel(); });
    observe(kShowSignFlag, [this](const SignFlag& flag) { ShowSignFlag(flag.day, flag.animated); });
    observe(kUpdateSignTip, [this] { UpdateSignTip(); });
    observe(kUpdateIphoneTip, [this] { UpdateIphoneTip(); });
    observe(kFlipLottery, [this](const LotteryFaces& faces) { FilpLotteryPanel(faces); });
    observe(kClearDailyNotice, [this] { ClearDailyNotice(); });
    observe(kAddDailyNotice, [this](const SystemMsg& notice) { AddDailyNotice(notice); });
    // The two tips are filled from the record at once, so the labels created empty above have
    // their text before the first notification.
    UpdateSignTip();
    UpdateIphoneTip();
    scheduleUpdate();
}

DailySignPanel::~DailySignPanel() = default;

// Below kRewardWaiting there is nothing to collect and the calendar is refreshed directly; from
// that state on, the reward is requested instead and no refresh is made here. The notices are
// requested in both cases.
void DailySignPanel::ShowPanel()
{
    open();
    if (signIn().signState < msg::SignInCalendar::kRewardWaiting)
        UpdatePanel();
    else
        sendAndLock(msg::TakeSignInReward{});
    send(msg::GetSignInNotices{});
}

void DailySignPanel::menu_CloseItem()
{
    HidePanel();
    // Nothing from here on uses a member of the panel, and showClosed captures nothing, so the
    // callback does not depend on the panel still existing when the gift is closed.
    if (!guide().isAt(kSignInClose))
        return;
    // The guide's next step points at the city, which the gift covers until it is closed: the step waits for it.
    const auto showClosed = [] {
        // Asked again because the gift may stay open for a while and the guide may have moved on
        // meanwhile. Without a city interface there is no gift, and the step is shown immediately.
        if (guide().isAt(kSignInClose))
            guide().showNewbieGuidePanel(kSignInClosed);
    };
    if (CGameUi* ui = CGameUi::getSingletonPtr())
        ui->add(create<FirstRechageGift>())->whenClosed(showClosed);
    else
        showClosed();
}

void DailySignPanel::fillDay(Node& cell, int day)
{
    const float w = kCellWidth;
    // The line joining the days is drawn as two halves, centred at a quarter and three quarters of
    // the cell. The last day leaves out the right half, as no day follows it.
    for (const float x : {w / 4, 3 * w / 4}) {
        if (x > w / 2 && day >= kDays - 1)
            break;
        auto* bar = cell.add(nineSlice("huakuai_wulianshan_01.png", {5, w / 2 + 2}), {.at = {x, 168}, .rotation = 90});
        (void)bar;
    }
    const SignInState& state = signIn();
    const bool signedIn = day >= 0 && day < kDays && state.days[static_cast<std::size_t>(day)].signedIn;
    // Covers today as well as earlier days that were missed; days still to come get the same plate
    // as signed ones.
    const bool toSign = !signedIn && day <= state.today;
    cell.add(nineSlice(toSign ? "jl_di_01.png" : "t_xinxikuang_001.png", {44, 38}), {.at = {w / 2, 168}});
    cell.add(label(Strprintf("%d", day + 1), 20), {.at = {w / 2, 168}, .z = 1});
    auto* ground = cell.add(nineSlice("yingxiongbang_dengjidi_01.png", {141, 143}), {.at = {w / 2, 76}});
    ground->setColor(day > state.today ? kWhite : kPastTint);
    cell.add(sprite("smsd_di_01.png"), {.at = {w / 2, 34}});
    if (day == state.today)
        cell.add(nineSlice("t_tubiaoxuanze_006.png", {156, 158}), {.at = {w / 2, 76}, .z = -1});
    if (const std::optional<SGoods> goods = GetDailyItemInfo(state, day, user().vipLevel)) {
        if (Node* icon = GoodsInfo::createGoodsIconSprite(*goods))
            cell.add(icon, {.at = {w / 2, 90}, .z = 1});
        if (Label* name = GoodsInfo::createGoodsNameColorLabel(*goods))
            cell.add(name, {.at = {w / 2, 34}, .z = 1});
        // The badge needs both a day that is marked with a value of 1 or more and a player with a
        // VIP level of at least 1.
        if (state.days[static_cast<std::size_t>(day)].value >= 1 && user().vipLevel >= 1) {
            auto* badge = cell.add(sprite("jl_vipdi.png"), {.at = {3, 188 - 43}, .anchor = kTopLeft, .z = 1});
            badge->add(sprite("chongzhi_wenzi_vip.png"), {.at = {17, 23}, .anchor = kBottomLeft, .rotation = -45});
            badge->add(digitLabel(Strprintf("%d", user().vipLevel), "font/chongzhi_shuzi_001.png", {18, 24}),
                       {.at = {38, 0}});
        }
    }
    auto* stamp = cell.add(sprite("jl_yqd.png"), {.at = {w / 2, 76}, .z = 10, .tag = 1, .visible = signedIn});
    // The mark is used up by the first fill that finds it, so filling the same cell again, for
    // instance after scrolling, shows a still stamp. The stamp shrinks from three times its size
    // to normal.
    if (day == m_stampDay && signedIn) {
        m_stampDay = -1;
        stamp->setScale(3);
        stamp->run(act::scaleTo(kStampSeconds, 1));
    }
}

void DailySignPanel::UpdatePanel()
{
    m_calendar->UpdateCellUsed();
    // A fresh signature is shown once: the state is moved on to kSignedBefore, so the next refresh
    // takes the other branch. The lottery is not checked here in this case, because stampDay does
    // so later, after the stamp.
    if (signIn().signState == msg::SignInCalendar::kJustSigned) {
        ShowSignFlag(signIn().today, false);
        signIn().signState = msg::SignInCalendar::kSignedBefore;
    } else {
        moveDailyViewCenter(signIn().today, false);
        if (signIn().signState != msg::SignInCalendar::kSignedBefore)
            showMessage("dailytip_8");
        CheckShowLotterPanel();
    }
    UpdateSignTip();
    UpdateIphoneTip();
}

// Returns how long the scroll will take, so the caller can wait for it. A jump returns 0, and an
// animated move over 1000 points returns 0.5 seconds.
float DailySignPanel::moveDailyViewCenter(int day, bool animated)
{
    CTableViewControl* table = m_calendar->getTableView();
    const float target = calendarOffset(day, kCalendarView.width, table->minContainerOffset().x, 0);
    const float current = table->getContentOffset().x;
    if (!animated) {
        table->setContentOffset({target, 0});
        return 0;
    }
    const float seconds = std::abs(current - target) / kScrollPointsPerSecond;
    table->setContentOffsetInDuration({target, 0}, seconds);
    return seconds;
}

void DailySignPanel::ShowSignFlag(int day, bool animated)
{
    const float seconds = moveDailyViewCenter(day, animated);
    // The stamp waits until the scroll has ended, so it comes down on a calendar at rest; without
    // animation the delay is 0.
    scheduleOnce("stamp", seconds, [this, day] { stampDay(day); });
}

void DailySignPanel::stampDay(int day)
{
    // Must be set before the cells are refreshed, since fillDay reads it to decide which stamp to
    // animate.
    m_stampDay = day;
    m_calendar->UpdateCellUsed();
    // The reward is named once the stamp has come down.
    scheduleOnce("reward", kStampSeconds, [day] {
        if (const std::string said = rewardSaid(day); !said.empty())
            showText(text("dailytip_11", said));
    });
    // Counted from the start of the stamp, this leaves 0.7 seconds between its landing and the
    // lottery, in which the reward text can be read.
    scheduleOnce("lottery", kLotteryDelay, [this] { CheckShowLotterPanel(); });
}

int DailySignPanel::GetNoSignNum() const
{
    // The qualifier is needed: inside the class the plain name finds this method, which takes no
    // argument and hides the free function.
    return signInRules::GetNoSignNum(signIn());
}

void DailySignPanel::CheckShowLotterPanel()
{
    // Exactly 0 means a draw is due. A positive count is shown as what remains, and a negative one
    // has a text of its own in UpdateIphoneTip.
    if (signIn().lotteryCount == 0)
        ShowLotteryPanel();
}

void DailySignPanel::UpdateSignTip()
{
    const int missed = GetNoSignNum();
    m_missedLabel->setText(text("dailytip_5", missed));
    m_makeUp->setVisible(missed >= 1);
    m_missedBox->setVisible(missed >= 1);
}

void DailySignPanel::UpdateIphoneTip()
{
    const int count = signIn().lotteryCount;
    m_lotteryLabel->setText(count < 0 ? std::string{text("dailytip_10")} : text("dailytip_6", count));
}

void DailySignPanel::menu_RewardItem()
{
    const std::string* help = Text::instance()->GetTextData(kHelpTextId);
    if (CGameSystem* system = GetGameSystemPtr())
        system->add(create<GameTipPanel>(help ? *help : ""));
}

void DailySignPanel::menu_SignItem()
{
    // The button is hidden when no day is missed, but the count is checked again before the player
    // is asked to pay. Nothing is sent until the dialog is confirmed.
    if (!check(GetNoSignNum() >= 1, "menu_SignItem"))
        return;
    add(create<GameCommonDialog>(Question{.text = {{std::string{text("querenhuafei")}, kPaleText},
                                                   {Strprintf("%d", kMakeUpCost), kValueText},
                                                   {std::string{text("dailytip_9")}, kPaleText}},
                                          .onConfirm = [this] { menu_SignItem_Certain(); },
                                          .cost = kMakeUpCost}),
        {.z = 100});
}

void DailySignPanel::menu_SignItem_Certain()
{
    sendAndLock(msg::MakeUpSignIn{});
}

const SystemMsg* DailySignPanel::GetDailyNoticeRand() const
{
    if (!check(!m_notices.empty(), "GetDailyNoticeRand"))
        return nullptr;
    // The pointer leads into m_notices and holds only until that list changes, so the caller must
    // use it at once. lrand48 is never negative, which keeps the index in range.
    return &m_notices[static_cast<std::size_t>(lrand48() % static_cast<long>(m_notices.size()))];
}

void DailySignPanel::update(float)
{
    CTableViewControl* table = m_calendar->getTableView();
    const float x = table->getContentOffset().x;
    // The offset is 0 at the left end and falls to the minimum at the right end. With a minimum of
    // -1000, an offset of 0 shows the right arrow, -1000 the left one and -500 both.
    m_rightArrow->setVisible(x > table->minContainerOffset().x);
    m_leftArrow->setVisible(x < 0);
}

void DailySignPanel::ShowLotteryPanel()
{
    // Checks can come from a refresh, a stamp or a closing lottery, so a lottery already in view
    // is kept and no second one is laid over it.
    if (DailyLotteryPanel* lottery = DailyLotteryPanel::getSingletonPtr(); lottery && lottery->isVisible())
        return;
    if (Node* panels = GetCurScenePanel()) {
        auto* lottery = panels->add(create<DailyLotteryPanel>(), {.z = 1});
        lottery->ShowPanel();
    }
}

void DailySignPanel::FilpLotteryPanel(const LotteryFaces& faces)
{
    DailyLotteryPanel* lottery = DailyLotteryPanel::getSingletonPtr();
    if (!check(lottery, "FilpLotteryPanel"))
        return;
    // The order matters to the receiver: FilpLottery gives the first entry to the touched card as
    // the win and deals the rest to the other cards.
    lottery->FilpLottery(shuffleLosers(std::vector<SGoods>(faces.begin(), faces.end()),
                                       [](int n) { return static_cast<int>(lrand48() % n); }));
}

// The lottery.

DailyLotteryItem::DailyLotteryItem(Callback callback) : MenuItem(std::move(callback))
{
    constexpr Size kCard{189, 247};
    setContentSize(kCard);
    m_front = add(nineSlice("renwu_dikuang_001.png", kCard), {.at = centerOf(this)});
    m_picture = m_front->add(sprite("jl.dianji_01.png"), {.at = {94.5f, 185}});
    m_finger =
        m_front->add(sprite("zhujiemian_shouzhi_001.png"), {.at = {94.5f + 80, 185 - 100}, .anchor = kBottomRight});
    m_finger->run(act::forever(act::sequence(act::rotateTo(0.2f, -20), act::delay(1), act::rotateTo(0.2f, 0))));
    // The back stays hidden and without contents until FlipItem knows the prize.
    m_back = add(nineSlice("renwu_dikuang_001.png", kCard), {.at = centerOf(this), .visible = false});
}

void DailyLotteryItem::HideFigher()
{
    m_finger->setVisible(false);
    m_picture->setVisible(false);
}

// Fills the back, then imitates a turn by width alone: the front narrows to nothing in half a
// second, and the back widens in the next half. Returns the time of one half, so a caller waiting
// for the full turn must double it.
float DailyLotteryItem::FlipItem(const SGoods& prize, bool won)
{
    constexpr float kHalf = 0.5f;
    m_turned = true;
    if (won) {
        auto* halo = m_back->add(sprite("jl_guangquan_01.png"), {.at = {94.5f, 130}});
        halo->run(act::forever(act::rotateBy(10, 360)));
    }
    if (Node* icon = GoodsInfo::createGoodsIconSprite(prize))
        m_back->add(icon, {.at = {94.5f, 130}, .z = 1});
    auto* box = m_back->add(nineSlice("t_xinxikuang_001.png", {110, 37}), {.at = {94.5f, 65}});
    if (Label* name = GoodsInfo::createGoodsNameColorLabel(prize))
        box->add(name, {.at = centerOf(box)});
    m_front->run(act::sequence(act::scaleTo(kHalf, 0, 1), act::hide()));
    // Starts without width, so that the back grows from the edge where the front vanished.
    m_back->setScaleX(0);
    m_back->run(act::sequence(act::delay(kHalf), act::show(), act::scaleTo(kHalf, 1, 1)));
    return kHalf;
}

DailyLotteryPanel::DailyLotteryPanel()
{
    loadAtlas("daily_reward.plist");
    addFrame(this);
    m_closeMenu = add(menu(kMenuPriority), {.z = 2});
    m_closeMenu->add(button("t_anniu_055.png", [this] { menu_CloseItem(); }), {.at = fromTopLeft(918, 50)});
    m_closeMenu->add(captionButton("t_anniu_054.png", {"menuCertain", 25, kIvory}, [this] { menu_CloseItem(); }),
                     {.at = fromTopLeft(480, 505)});
    m_cardMenu = add(menu(kMenuPriority), {.z = 1});
    for (int i = 0; i < 4; ++i) {
        auto* card = create<DailyLotteryItem>();
        // The card is created first and given its callback afterwards, because the callback has to
        // name the card itself.
        card->setCallback([this, card] { menu_LotteryItem(card); });
        m_cards[static_cast<std::size_t>(i)] =
            m_cardMenu->add(card, {.at = fromTopLeft(150 + 210.f * static_cast<float>(i), 270)});
    }
    // Hidden until ShowPanel, since ShowLotteryPanel judges by visibility whether a lottery is
    // already open.
    setVisible(false);
    setTouchPriority(DailySignPanel::kTraits.touchPriority);
    setSwallowsTouches(true);
    setTouchEnabled(true);
}

void DailyLotteryPanel::ShowPanel()
{
    setVisible(true);
    // The window cannot be closed before a card has been drawn; filpLotteryItem enables the close
    // buttons again after the winning card has turned.
    m_closeMenu->setEnabled(false);
    m_cardMenu->setEnabled(true);
    if (DailySignPanel* sign = DailySignPanel::getSingletonPtr())
        sign->setVisible(false);
}

void DailyLotteryPanel::HidePanel()
{
    setVisible(false);
    // Removal from the parent may drop the last reference, so this one keeps the object alive to
    // the end of the method.
    Ref<DailyLotteryPanel> hold(this);
    removeFromParent();
    if (DailySignPanel* sign = DailySignPanel::getSingletonPtr()) {
        sign->setVisible(true);
        // Another draw may already be due, in which case a new lottery opens straight away. This
        // one was hidden above, so it does not block that.
        sign->CheckShowLotterPanel();
    }
}

void DailyLotteryPanel::menu_LotteryItem(DailyLotteryItem* card)
{
    // Remembered until the answer arrives, because the prizes come without saying which card was
    // touched.
    m_touched = card;
    sendAndLock(msg::DrawLottery{});
}

void DailyLotteryPanel::FilpLottery(const std::vector<SGoods>& prizes)
{
    m_prizes = prizes;
    const auto at = std::ranges::find(m_cards, m_touched);
    if (!check(at != m_cards.end() && m_touched, "FilpLottery"))
        return;
    // From here the cards take no more touches, so a second draw cannot start during the turn.
    m_cardMenu->setEnabled(false);
    filpLotteryItem(static_cast<int>(at - m_cards.begin()));
}

void DailyLotteryPanel::filpLotteryItem(int index)
{
    if (m_prizes.empty())
        return;
    const float half = m_cards[static_cast<std::size_t>(index)]->FlipItem(m_prizes.front(), true);
    for (DailyLotteryItem* card : m_cards)
        card->HideFigher();
    // The others wait for the winning card's full turn, 2 * 0.5 = 1 second. Prize 0 is already
    // spent, so dealing begins at 1: with card 2 touched and four prizes, cards 0, 1 and 3 get
    // prizes 1, 2 and 3. With fewer prizes, the last cards stay unturned.
    scheduleOnce("others", 2 * half, [this, index] {
        std::size_t next = 1;
        for (int i = 0; i < static_cast<int>(m_cards.size()); ++i)
            if (i != index && next < m_prizes.size())
                m_cards[static_cast<std::size_t>(i)]->FlipItem(m_prizes[next++], false);
        m_closeMenu->setEnabled(true);
        showText(text("dailytip_11", GoodsInfo::getGoodsShowName(m_prizes.front(), true)));
    });
}

} // namespace wuxia
