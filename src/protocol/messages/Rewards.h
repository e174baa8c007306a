#pragma once

#include "protocol/messages/Notices.h"
#include "protocol/messages/Records.h"

/// Presents, the online reward, the growth fund, the sign-in calendar with its lottery, and the activities.
namespace wuxia::msg {

struct Present {
    static constexpr std::int8_t kNotEarned = 0, kReady = 1, kTaken = 2;
    std::int8_t state = kNotEarned;
    std::vector<PreviewGoods> goods;

    void fields(auto& io) { io(state, counted<std::int8_t>(goods)); }
};

struct DailyPresents {
    static constexpr MessageId kId{252, 1};
    std::array<Present, 7> days{};

    void fields(auto& io) { io(days); }
};

struct FirstRechargePresent {
    static constexpr MessageId kId{252, 2};
    Present present;

    void fields(auto& io) { io(present); }
};

struct VipTableRows {
    int count = 0;
};

/// One present for each VIP level from 0, one more than the VIP table has rows. A state other than 0 means taken.
struct VipPresents {
    static constexpr MessageId kId{252, 3};
    std::vector<Present> levels;

    void fields(auto& io, const VipTableRows& rows) { io(exactly(rows.count + 1, levels)); }
};

struct NewcomerPresent {
    static constexpr MessageId kId{252, 4};
    Present present;

    void fields(auto& io) { io(present); }
};

struct OnlineRewardState {
    static constexpr MessageId kId{256, 1};
    int boxId = 0;
    int countedSeconds = 0;

    void fields(auto& io) { io(boxId, countedSeconds); }
};

using TakeOnlineReward = Empty<256, 3>;

struct TakeOnlineRewardReply {
    static constexpr MessageId kId{256, 4};
    static constexpr std::int16_t kTooEarly = 4002;

    std::int16_t result = kSuccess;
    OnlineRewardState state;
    std::int64_t copper = 0;
    std::int64_t ingots = 0;
    std::int64_t lumber = 0;
    std::int64_t stone = 0;
    std::vector<ItemGoods> items;

    bool hasState() const { return result == kSuccess || result == kTooEarly; }

    void fields(auto& io)
    {
        io(result);
        if (hasState())
            io(state, copper, ingots, lumber, stone, counted<std::int8_t>(items));
    }
};

/// Free stamina waits to be taken.
using StaminaGift = Empty<261, 1>;
using TakeStaminaGift = Empty<261, 2>;

struct TakeStaminaGiftReply {
    static constexpr MessageId kId{261, 3};
    std::int16_t result = kSuccess;
    int stamina = 0;

    void fields(auto& io) { resultThen(io, result, stamina); }
};

struct SignInDay {
    PreviewGoods reward;
    int value = 0;
    /// Signed when exactly 1.
    std::int8_t signedFlag = 0;

    void fields(auto& io) { io(reward, value, signedFlag); }
};

struct SignInCalendar {
    static constexpr MessageId kId{262, 1};
    static constexpr int kDays = 30;
    /// The values of `signState`: today's reward comes with this message, was given earlier, or waits to be asked for.
    static constexpr int kJustSigned = 0, kSignedBefore = 1, kRewardWaiting = 2;

    int today = 0;
    int signState = kSignedBefore;
    std::vector<SignInDay> days;
    int lotteryCount = 0;
    GoodsList granted;

    void fields(auto& io)
    {
        io(today, as<std::int16_t>(signState), counted<std::int8_t>(days), lotteryCount);
        if (signState == kJustSigned)
            io(granted);
    }
};

struct TakeDailyPresent {
    static constexpr MessageId kId{252, 5};
    /// From 0.
    int day = 0;

    void fields(auto& io) { io(as<std::int8_t>(day)); }
};

using TakeFirstRechargePresent = Empty<252, 7>;

struct TakeVipPresent {
    static constexpr MessageId kId{252, 9};
    int vipLevel = 0;

    void fields(auto& io) { io(vipLevel); }
};

struct RedeemGiftCode {
    static constexpr MessageId kId{252, 13};
    std::string code;

    void fields(auto& io) { io(code); }
};

inline constexpr std::int16_t kGiftTaken = 1801;
inline constexpr std::int16_t kVipPresentTaken = 1804;
inline constexpr std::int16_t kNoSuchCode = 1806;
inline constexpr std::int16_t kCodeUsed = 1807;
inline constexpr std::int16_t kCodeServerBusy = 1808;
inline constexpr std::int16_t kCodeNotYetValid = 1809;
inline constexpr std::int16_t kCodeExpired = 1810;

struct TakeDailyPresentReply {
    static constexpr MessageId kId{252, 6};
    std::int16_t result = kSuccess;
    int day = 0;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, as<std::int8_t>(day), unused<std::int8_t>(), goods); }
};

struct TakeFirstRechargePresentReply {
    static constexpr MessageId kId{252, 8};
    std::int16_t result = kSuccess;
    std::int8_t state = 0;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, state, goods); }
};

struct TakeVipPresentReply {
    static constexpr MessageId kId{252, 10};
    std::int16_t result = kSuccess;
    GoodsList goods;
    int vipLevel = 0;

    void fields(auto& io) { resultThen(io, result, goods, vipLevel); }
};

struct TakeNewcomerPresentReply {
    static constexpr MessageId kId{252, 12};
    std::int16_t result = kSuccess;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, goods); }
};

struct RedeemGiftCodeReply {
    static constexpr MessageId kId{252, 14};
    std::int16_t result = kSuccess;
    std::vector<PreviewGoods> contents;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(contents), goods); }
};

struct DailyPresentStates {
    static constexpr MessageId kId{252, 15};
    std::array<std::int8_t, 7> states{};

    void fields(auto& io) { io(states); }
};

using FirstRechargeMade = Empty<252, 16>;

using GetActivities = Empty<251, 1>;

/// The list of activities follows: each in a beginning, parts and an end, then 251/6.
struct ActivityListStart {
    static constexpr MessageId kId{251, 2};
    std::int16_t result = kSuccess;

    void fields(auto& io) { io(result); }
};

/// The size of the activity whose bytes follow.
struct ActivityBegin {
    static constexpr MessageId kId{251, 3};
    int size = 0;

    void fields(auto& io) { io(size); }
};

/// A piece of an activity's bytes: the whole body.
struct ActivityPart {
    static constexpr MessageId kId{251, 4};
    Body bytes;

    void fields(auto& io) { io(untilEnd(bytes)); }
};

/// The last piece of an activity's bytes.
struct ActivityEnd {
    static constexpr MessageId kId{251, 5};
    Body bytes;

    void fields(auto& io) { io(untilEnd(bytes)); }
};

using ActivityListEnd = Empty<251, 6>;

/// An operators' activity; its bytes come in the parts 251/4 and 251/5.
struct SActivity {
    std::string title;
    std::string time;
    std::string content;
    std::string description;
    std::string reward;

    void fields(auto& io) { io(title, time, content, description, reward); }
};

using GetGrowthFunds = Empty<257, 1>;

struct GrowthFund {
    int fundId = 0;
    /// The player levels whose payout was taken.
    std::vector<int> takenLevels;

    void fields(auto& io) { io(fundId, counted<std::int16_t>(takenLevels)); }
};

/// The funds that the player bought.
struct GrowthFunds {
    static constexpr MessageId kId{257, 2};
    /// The client has never looked at this one.
    std::int16_t result = kSuccess;
    std::int64_t endTime = 0;
    std::vector<GrowthFund> funds;

    void fields(auto& io) { io(result, endTime, counted<std::int16_t>(funds)); }
};

struct BuyGrowthFund {
    static constexpr MessageId kId{257, 3};
    int fundId = 0;

    void fields(auto& io) { io(fundId); }
};

struct BuyGrowthFundReply {
    static constexpr MessageId kId{257, 4};
    /// The fund is no longer offered.
    static constexpr std::int16_t kOfferEnded = 4101;

    std::int16_t result = kSuccess;
    int fundId = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, fundId, ingots); }
};

struct TakeGrowthFundPayout {
    static constexpr MessageId kId{257, 5};
    int fundId = 0;
    int level = 0;

    void fields(auto& io) { io(fundId, level); }
};

struct TakeGrowthFundPayoutReply {
    static constexpr MessageId kId{257, 6};
    std::int16_t result = kSuccess;
    int fundId = 0;
    int level = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, fundId, level, ingots); }
};

struct GrowthFundEndTime {
    static constexpr MessageId kId{257, 7};
    std::int64_t endTime = 0;

    void fields(auto& io) { io(endTime); }
};

using TakeSignInReward = Empty<262, 2>;

/// A day of the calendar was signed: today's (262/3) or a missed one (262/7).
template <std::uint16_t Sub>
struct SignedDay {
    static constexpr MessageId kId{262, Sub};
    std::int16_t result = kSuccess;
    int day = 0;
    int lotteryCount = 0;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, day, lotteryCount, goods); }
};

using TakeSignInRewardReply = SignedDay<3>;

using DrawLottery = Empty<262, 4>;

struct DrawLotteryReply {
    static constexpr MessageId kId{262, 5};
    static constexpr std::size_t kFaces = 4;

    std::int16_t result = kSuccess;
    /// The faces of the four cards; the first is the prize.
    std::vector<PreviewGoods> faces;
    int lotteryCount = 0;
    GoodsList goods;

    void fields(auto& io) { resultThen(io, result, counted<std::int8_t>(faces), lotteryCount, goods); }
};

/// The server chooses the missed day.
using MakeUpSignIn = Empty<262, 6>;

using MakeUpSignInReply = SignedDay<7>;

using GetSignInNotices = Empty<262, 8>;

/// A notice of the sign-in window, on the template text 8008.
struct SignInNotice {
    static constexpr int kTextId = 8008;
    std::vector<NoticeItem> items;

    void fields(auto& io) { io(counted<std::int8_t>(items)); }
};

struct SignInNotices {
    static constexpr MessageId kId{262, 9};
    std::int16_t result = kSuccess;
    std::vector<SignInNotice> notices;

    void fields(auto& io) { resultThen(io, result, counted<std::int32_t>(notices)); }
};

/// A new day: today's reward waits to be asked for.
using SignInDayChanged = Empty<262, 10>;

} // namespace wuxia::msg
