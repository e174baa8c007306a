/*
 * Turns rows of the contest, arena and boss tables into records, and answers questions about their
 * start times and rank bands. Each read() maps the columns of one row onto one record, and the
 * queries then work on the stored records. Start times are kept as text and parsed at each query
 * against the caller's now, so nothing here reads a clock or has to be refreshed when the day
 * changes. The boss and melee countdowns share one helper and so keep the same window.
 */
#include "config/ContestTables.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/AttributeColumns.h"
#include "config/Quality.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kCountdownSeconds = 30 * kSecondsPerMinute;
constexpr int kBossJoinSeconds = 90 * kSecondsPerMinute;

// Gives the seconds left only while they lie strictly between 0 and 1800. For a start at 20:30,
// 20:00:00 gives nothing, 20:00:01 gives 1799 and 20:30:00 gives nothing again. The start is
// placed on the server day of now, so a start of the next day is not counted. The narrowing to int
// cannot lose anything, since the range is tested first.
std::optional<int> countdownTo(std::string_view start, std::int64_t now)
{
    const std::int64_t left = TimeOfDay::parse(start).onDayOf(now) - now;
    return left > 0 && left < kCountdownSeconds ? std::optional(static_cast<int>(left)) : std::nullopt;
}

// The columns are numbered from 1, so the first reward comes from ItemType1, ItemID1 and ItemNum1.
// The kind is cast without a range test, so code that switches on it must allow for values outside
// the enumeration.
std::array<Rewards, 4> readRankRewards(RowReader& row)
{
    return row.each<4>([&](int n) {
        return Rewards{static_cast<GoodsKind>(row.integer(Numbered("ItemType", n))), row.integer(Numbered("ItemID", n)),
                       row.integer(Numbered("ItemNum", n))};
    });
}

} // namespace

TimeOfDay TimeOfDay::parse(std::string_view text)
{
    // The hour is converted from the whole text and so relies on the conversion stopping at the
    // colon. Without a colon the minute is 0, so "20" means 20:00.
    const std::size_t colon = text.find(':');
    return {utilString::ToInt(text), colon == text.npos ? 0 : utilString::ToInt(text.substr(colon + 1))};
}

std::int64_t TimeOfDay::onDayOf(std::int64_t now) const
{
    // Only the clock fields are replaced. The date stays that of now in the server's time zone,
    // and converting back through the same zone keeps the result comparable with now.
    std::tm day = utilString::serverLocalTime(now);
    day.tm_hour = hour;
    day.tm_min = minute;
    day.tm_sec = 0;
    return utilString::serverMkTime(day);
}

BossConfigData BossConfig::read(RowReader& row)
{
    Row boss{
        .level = row.integer("level"),
        .Monster_Name = row.text("Monster_Name"),
        .Monster_Profess = row.integer("Monster_Profess"),
        .Monster_Uni = row.integer("Monster_Uni"),
        .Monster_Qua = row.integer("Monster_Qua"),
        .Party = row.integer("Party"),
        .Monster_Type = row.integer("Monster_Type"),
        .attributes = kBaseColumns.read(row),
        .Model = row.integer("Model"),
        .UiModel = row.integer("UiModel"),
        .Meta_ID = row.integer("Meta_ID"),
        .Monster_Uni_Level = row.integer("Monster_Uni_Level"),
        .Method = row.integer("Method"),
        .Pos = row.integer("Pos"),
        .Hurt_Value = row.integer("Hurt_Value"),
        .Atk_Value = row.integer("Atk_Value"),
    };
    // The quality is tested once the whole row has been read, and the outcome does not change the
    // record that is returned.
    check(isQuality(boss.Monster_Qua), "");
    return boss;
}

BossStartConfigData BossStartConfig::read(RowReader& row)
{
    // One column holds all starts of the day, parted by bars: "12:00|20:30" becomes two entries,
    // in that order.
    return {
        .Boss_ID = row.integer("Boss_ID"),
        .Boss_Start_Time = utilString::Tokenize(row.text("Boss_Start_Time"), "|"),
    };
}

int BossStartConfig::GetBossStartLastTime(std::int64_t now) const
{
    // The first start inside the window wins, in the order of the column. That is the nearest one
    // only if the starts are listed in ascending order: at 20:00, "20:20|20:10" gives 1200, not
    // 600.
    for (const std::string& start : GetBossStartTimeString())
        if (const std::optional<int> left = countdownTo(start, now))
            return *left;
    return -1;
}

bool BossStartConfig::IsTimeToJoin(std::int64_t now) const
{
    return std::ranges::any_of(GetBossStartTimeString(), [&](const std::string& start) {
        // Both ends count: a boss that starts at 20:30 can be joined from 20:30:00 to 22:00:00,
        // which is 0 to 5400 seconds passed. The countdown ends at the very second at which
        // joining begins.
        const std::int64_t passed = now - TimeOfDay::parse(start).onDayOf(now);
        return passed >= 0 && passed <= kBossJoinSeconds;
    });
}

std::string BossStartConfig::GetBossFinishTime(std::string_view start)
{
    const TimeOfDay time = TimeOfDay::parse(start);
    // The hour comes from a table and may be any int.
    const std::int64_t hour = std::int64_t{time.hour} + 1;
    // Adding the hour in 64 bits keeps the largest int from overflowing. Only an hour above 24 is
    // wrapped: 20:30 gives "21:30", 23:30 gives "24:30" and 24:10 gives "01:10".
    return Strprintf("%02lld:%02d", static_cast<long long>(hour > 24 ? hour - 24 : hour), time.minute);
}

InspireConfigData InspireConfig::read(RowReader& row)
{
    return {
        .Inspire_Num = row.integer("Inspire_Num"),
        .Hurt_Ext = row.integer("Hurt_Ext"),
        .YuanBao_Use = row.integer("YuanBao_Use"),
    };
}

PvpAwardConfigData PvpAwardConfig::read(RowReader& row)
{
    return {
        .min = row.integer("min"),
        .max = row.integer("max"),
        .rewards = readRankRewards(row),
    };
}

const PvpAwardConfigData* PvpAwardConfig::GetPvpAwardConfigData(int rank) const
{
    // The table is keyed by min alone, so a lookup by key would find only the first rank of a
    // band. The scan tests both ends inclusively: rank 15 finds the band from 11 to 20.
    return findIf([&](const Row& award) { return award.min <= rank && rank <= award.max; });
}

PvpscoreConfigData PvpScoreConfig::read(RowReader& row)
{
    return {
        .Score = row.integer("Score"),
        .HeroCoin = row.integer("HeroCoin"),
        .CopperCoin = row.integer("CopperCoin"),
        .goods = row.items<3>("GoodID", "GoodNum"),
    };
}

PlayerFightConfData PlayerFightConf::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Regist_Time = row.text("Regist_Time"),
        .Start_Time = row.text("Start_Time"),
        .End_Time = row.text("End_Time"),
        .Pause_Time = row.integer("Pause_Time"),
        .Replay_Time = row.integer("Replay_Time"),
    };
}

int PlayerFightConf::GetPlayerFightStartLastTime(std::int64_t now) const
{
    // Walks the contests in the table's order and stops at the first whose Start_Time is inside
    // the window. The registration and end times play no part.
    for (const auto& [id, contest] : rows())
        if (const std::optional<int> left = countdownTo(contest.Start_Time, now))
            return *left;
    return -1;
}

PlayerFightRewardConfData PlayerFightRewardConf::read(RowReader& row)
{
    return {
        .Rank = row.integer("Rank"),
        .Desc = row.text("Desc"),
        .YuanBao = row.integer("YuanBao"),
        .CopperCoin = row.integer("CopperCoin"),
        .goods = row.items<4>("Good", "Good", "_Num"),
    };
}

ReplaceBabyData ReplaceBaby::read(RowReader& row)
{
    // ID and Level together form the key of this table, so both must be filled for a row to be
    // found.
    return {
        .ID = row.integer("ID"),
        .Level = row.integer("Level"),
        .Desc = row.text("Desc"),
        .UseYuanBao = row.integer("UseYuanBao"),
        .CopperCoin = row.integer("CopperCoin"),
        .Humber = row.integer("Humber"),
        .Stone = row.integer("Stone"),
        .YuanBao = row.integer("YuanBao"),
        .Prestige = row.integer("Prestige"),
        .Threw = row.integer("Threw"),
        .XinFaID = row.integer("XinFaID"),
        .XinFa_Level = row.integer("XinFa_Level"),
        .Xinfa_Num = row.integer("Xinfa_Num"),
        .XinFa_Piece = row.integer("XinFa_Piece"),
        .MiJi = row.integer("MiJi"),
        .Linshi = row.integer("Linshi"),
        .goods = row.items<6>("Good", "Good_Num"),
    };
}

} // namespace wuxia
