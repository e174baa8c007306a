/*
 * Computes positions, selection, wording and permission for the friend screens from the arguments
 * and config tables, keeping no state between calls.
 */
#include "features/social/friends/FriendsRules.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/GoodsTables.h"
#include "data/ResourceData.h"
#include "data/goods/Currency.h"
#include "data/goods/GoodsInfo.h"
#include "toolkit/Style.h"

namespace wuxia::friendsRules {
namespace {

constexpr std::int64_t kWeek = 604800;
constexpr std::int64_t kDay = 86400;
constexpr Color kRequestText = kSilverText;
constexpr Color kRequestName = kValueText;

} // namespace

float friendRowY(int count, int row, float rowHeight)
{
    // Three rows of height 100 are centred at 328, 189 and 50.
    return static_cast<float>(count - row - 1) * kFriendRowPitch + rowHeight / 2;
}

Point recommendationAt(int index)
{
    // Even indices go left, odd ones right, so index 3 stands at 551, 216.
    return {index % 2 == 0 ? 209.f : 551.f, 382 - static_cast<float>(index / 2) * kRecommendationPitch};
}

std::optional<int> rowAfterRemoval(std::optional<int> removed, int remaining)
{
    if (remaining <= 0)
        return std::nullopt;
    if (!removed)
        return 0;
    // With four rows remaining, removing row 1 selects row 1, and removing the last, row 4,
    // selects row 3.
    return std::min(*removed, remaining - 1);
}

std::string presenceText(bool online, std::int64_t now, std::int64_t lastTime)
{
    if (online)
        return text("zaixian");
    const std::int64_t away = now - lastTime;
    // The day count starts at 1, so an hour away reads as 1 and exactly a week as 8.
    if (away <= kWeek)
        return Strprintf("%d%s", away / kDay + 1, text("tianqian"));
    return text(away > 2 * kWeek ? "liangzhouqian" : "yizhouqian");
}

bool mayGiveFlowers(std::int64_t lockTime, std::int64_t now)
{
    // At the lock time itself the gift is still refused.
    return lockTime < now;
}

SegmentAndColor flowerGain(const Rewards& reward)
{
    if (reward.kind == GoodsKind::Value) {
        const auto type = static_cast<PureNumType>(reward.id);
        return {utilString::resourcenumTostring(reward.count) + nameWithPureNumType(type),
                ResourceData::GetColorByQua(3)};
    }
    if (reward.kind == GoodsKind::Item) {
        const auto* row = GoodConfig::instance()->GetGoodConfigData(reward.id);
        // An unknown item gets an empty name, but still its count and colour.
        std::string name = row ? row->name : "";
        if (reward.count >= 2)
            name = Strprintf("%s%s%d", name, text("chenghao"), reward.count);
        return {name, GoodsInfo::getGoodsNameColor(SGoods::item(reward.id, reward.count))};
    }
    // Other kinds of goods yield an empty segment.
    return {};
}

std::vector<SegmentAndColor> requestRuns(const std::string& nickname)
{
    return {{text("wanjia"), kRequestText}, {nickname, kRequestName}, {text("friend_request_prompt"), kRequestText}};
}

} // namespace wuxia::friendsRules
