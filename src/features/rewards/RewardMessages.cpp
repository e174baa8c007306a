/*
 * Applies the replies for the sign-in calendar, its lottery and notices, the growth funds and the
 * activity list. Handlers settle a reply where it can be refused, write the result into user() or
 * a manager, and then notify the windows, so an observer finds the state already updated. Some
 * notifications are posted only while the sign-in window is visible. An activity's data comes in
 * pieces, which are passed in order of arrival to ActivityManager.
 */
#include "features/rewards/RewardMessages.h"

#include "base/Check.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/rewards/ActivityManager.h"
#include "data/rewards/RewardManager.h"
#include "protocol/messages/Rewards.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "shell/window/WindowsShowManager.h"

namespace wuxia {
namespace {

using GoodsManager::readAndHandleGoodsListFromNetMsg;
using GoodsManager::readGoodsFromNetMsg;

// With this rule settle() leaves the input hold alone, so these messages cannot release a hold
// that belongs to some other request.
const ReplyRule kUnasked{.unlock = Unlock::Never};

bool signInVisible()
{
    return windows().isVisible(EWindowShowId::SignIn);
}

/// A day outside the calendar fails a check under the handler's name and marks nothing.
void markSigned(int day, const char* handler)
{
    // The day is looked up through findElement(), so a day the calendar does not have yields null
    // here instead of an access outside the list.
    SignInState::Day* entry = findElement(user().signIn.days, day);
    if (check(entry, "%s: no calendar day %d", handler, day))
        entry->signedIn = true;
}

void onSUB_S_LOGON_INFO(const msg::SignInCalendar& calendar)
{
    SignInState& signIn = user().signIn;
    // A difference in length is reported but not fatal: the loop copies as many days as both lists
    // have. With 30 days sent and 31 stored, the last stored day keeps its old contents.
    check(calendar.days.size() == signIn.days.size(), __func__);
    for (std::size_t i = 0; i < std::min(calendar.days.size(), signIn.days.size()); ++i) {
        const msg::SignInDay& day = calendar.days[i];
        // Only a flag of exactly 1 counts as signed; any other value leaves the day unsigned.
        signIn.days[i] = {readGoodsFromNetMsg(day.reward), day.value, day.signedFlag == 1};
    }
    signIn.today = calendar.today;
    signIn.signState = calendar.signState;
    signIn.lotteryCount = calendar.lotteryCount;
    // Goods granted along with the calendar are really received, whereas the rewards of the days
    // are only read for display.
    readAndHandleGoodsListFromNetMsg(calendar.granted);
}

void OnSUB_S_GIVE_REWARD(const msg::TakeSignInRewardReply& reply)
{
    // A full bag leaves the day unsigned; the window says so itself.
    const bool signedIn = settle(reply, __func__, {.soft = {{msg::kBagFull, SoftCode::kSilent}}});
    // A full bag passes this test although settle() returned false, so the window is still
    // refreshed below. Every other failure ends here.
    if (!signedIn && reply.result != msg::kBagFull)
        return;
    if (signedIn) {
        // Reached only on success. The stored state changes even while the window is closed, so it
        // is right when the window is next opened.
        SignInState& signIn = user().signIn;
        markSigned(reply.day, __func__);
        signIn.today = reply.day;
        signIn.lotteryCount = reply.lotteryCount;
        signIn.signState = msg::SignInCalendar::kJustSigned;
        readAndHandleGoodsListFromNetMsg(reply.goods);
    }
    if (signInVisible())
        notify(kSignInPanelUpdate);
}

void onSUB_S_DRAW(const msg::DrawLotteryReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // The faces start out as default goods, and the loop stops at the shorter length. If only
    // three arrive, the check reports it and the fourth card stays at its default.
    check(reply.faces.size() == msg::DrawLotteryReply::kFaces, __func__);
    LotteryFaces faces{};
    for (std::size_t i = 0; i < std::min(reply.faces.size(), faces.size()); ++i)
        faces[i] = readGoodsFromNetMsg(reply.faces[i]);
    user().signIn.lotteryCount = reply.lotteryCount;
    readAndHandleGoodsListFromNetMsg(reply.goods);
    // The faces travel with the notification and are not kept in user(), so the observer has to
    // take from it what it needs.
    notify(kFlipLottery, faces);
    notify(kUpdateIphoneTip);
}

void onSUB_S_FILL_CHECK(const msg::MakeUpSignInReply& reply)
{
    if (!settle(reply, __func__, {.soft = {{msg::kBagFull, "beibaoyiman"}}}))
        return;
    // Unlike an ordinary sign-in, a make-up for an earlier day changes neither today nor
    // signState.
    markSigned(reply.day, __func__);
    user().signIn.lotteryCount = reply.lotteryCount;
    readAndHandleGoodsListFromNetMsg(reply.goods);
    // The calendar and goods are already updated; only the stamp animation and the tips are
    // skipped while the window is hidden.
    if (!signInVisible())
        return;
    notify(kShowSignFlag, {reply.day, true});
    notify(kUpdateSignTip);
    notify(kUpdateIphoneTip);
}

/// The notices' values keep what was sent: the window looks up their names when it shows them.
SystemMsg signInNotice(const msg::SignInNotice& notice)
{
    SystemMsg message{.promptInfoId = msg::SignInNotice::kTextId};
    // The binding takes the item's members in their declared order, so a change to that order in
    // the message silently changes what the names mean here wherever the types still fit.
    for (const auto& [type, itemType, id, name, count] : notice.items)
        message.items.push_back({SystemMsgItem::Type{type}, itemType, id, name, count});
    return message;
}

void onSUB_S_GET_NOTIVE(const msg::SignInNotices& reply)
{
    if (!settle(reply, __func__, kUnasked))
        return;
    // Cleared before any notice is added, so a new list replaces the old one. The clearing is
    // posted even when the window is hidden; the notices themselves are not.
    notify(kClearDailyNotice);
    if (!signInVisible())
        return;
    for (const msg::SignInNotice& notice : reply.notices)
        notify(kAddDailyNotice, signInNotice(notice));
}

void onSUB_S_NOTICE_REFRESH(const msg::SignInDayChanged&)
{
    user().signIn.signState = msg::SignInCalendar::kRewardWaiting;
}

void onSUB_S_GROW_UP_MONEY(const msg::GrowthFunds& list)
{
    GrowthFundState& fund = user().growthFund;
    // The message holds the whole list. Emptying the map first drops funds that are no longer in
    // it.
    fund.takenLevels.clear();
    fund.endTime = list.endTime;
    for (const msg::GrowthFund& bought : list.funds)
        fund.takenLevels[bought.fundId] = bought.takenLevels;
    // Set before the notification, so a page that redraws at once already sees the list as loaded.
    fund.loaded = true;
    notify(kGrowthFundChanged);
    unlockInput();
}

void onSUB_S_BUY_GROW_UP_MONEY(const msg::BuyGrowthFundReply& reply)
{
    const bool bought = settle(reply, __func__, {.soft = {{msg::BuyGrowthFundReply::kOfferEnded, "huodongjiesu"}}});
    // An ended offer is also a reason to redraw the page, so it goes on to the notification; other
    // failures change nothing and stop here.
    if (!bought && reply.result != msg::BuyGrowthFundReply::kOfferEnded)
        return;
    if (bought) {
        // An empty list records a fund that was bought but has paid out nothing yet. Later payouts
        // append their levels to it.
        user().growthFund.takenLevels[reply.fundId] = {};
        user().setCoin1(reply.ingots, __func__);
        rewards().onRes_TakeGrowUpReward();
    }
    notify(kGrowthFundChanged);
}

void onSUB_S_TAKE_BANNERET(const msg::TakeGrowthFundPayoutReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // Adds one level to those taken: after levels 10 and 20, a payout for 30 leaves 10, 20, 30.
    // The ingots are the new total, not the amount gained.
    user().growthFund.takenLevels[reply.fundId].push_back(reply.level);
    user().setCoin1(reply.ingots, __func__);
    notify(kGrowthFundChanged);
    rewards().onRes_TakeGrowUpReward();
    showMessage("lingquchenggong");
}

void OnSUB_S_GROW_UP_END_TIME(const msg::GrowthFundEndTime& push)
{
    user().growthFund.endTime = push.endTime;
}

void onSUB_S_GET_ACTIVITY_START(const msg::ActivityListStart& start)
{
    // The list's end releases the request's hold.
    if (settle(start, __func__, kUnasked))
        activityManager().onGetActivityStart();
}

void onSUB_S_ONE_ACTIVITY_DATA_BEGIN(const msg::ActivityBegin& begin)
{
    // Opens one activity with its announced size; the parts that follow carry no activity id, so
    // their order of arrival decides where they belong.
    activityManager().onOneActivityDataBegin(begin.size);
}

void onSUB_S_ONE_ACTIVITY_DATA_PART(const msg::ActivityPart& part)
{
    activityManager().onOneActivityDataPart(part.bytes);
}

void onSUB_S_ONE_ACTIVITY_DATA_END(const msg::ActivityEnd& end)
{
    // The end message brings bytes of its own, so it must be passed on as data and not treated as
    // a mere marker.
    activityManager().onOneActivityDataEnd(end.bytes);
}

void onSUB_S_GET_ACTIVITY_FINISH(const msg::ActivityListEnd&)
{
    activityManager().onGetActivityFinish();
}

} // namespace

void registerRewardMessages()
{
    onMessage(onSUB_S_LOGON_INFO);
    onMessage(OnSUB_S_GIVE_REWARD);
    onMessage(onSUB_S_DRAW);
    onMessage(onSUB_S_FILL_CHECK);
    onMessage(onSUB_S_GET_NOTIVE);
    onMessage(onSUB_S_NOTICE_REFRESH);
    onMessage(onSUB_S_GROW_UP_MONEY);
    onMessage(onSUB_S_BUY_GROW_UP_MONEY);
    onMessage(onSUB_S_TAKE_BANNERET);
    onMessage(OnSUB_S_GROW_UP_END_TIME);
    onMessage(onSUB_S_GET_ACTIVITY_START);
    onMessage(onSUB_S_ONE_ACTIVITY_DATA_BEGIN);
    onMessage(onSUB_S_ONE_ACTIVITY_DATA_PART);
    onMessage(onSUB_S_ONE_ACTIVITY_DATA_END);
    onMessage(onSUB_S_GET_ACTIVITY_FINISH);
}

} // namespace wuxia
