/*
 * Turns guild records and config rows into the decisions and texts that the guild screens show,
 * without touching a node or keeping state. Callers pass the records in, while the level, stove
 * and goods tables are read through their singletons on each call. A missing table row does not
 * stop a result: a pill's name falls back to its number, a stove's name to an empty string and a
 * level's amounts to 0. Coloured text is returned as runs, and the pill helpers serve both the
 * store's rows and the log's lines.
 */
#include "features/social/guild/GuildRules.h"

#include "base/Format.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/GoodsTables.h"
#include "config/Quality.h"
#include "config/SocialTables.h"

#include <algorithm>

namespace wuxia::guildRules {
namespace {

using enum GangOccupation;

constexpr int kMostElite = 3;
constexpr int kMostViceLeaders = 1;
constexpr Color kNameRun{255, 234, 0};

// Null when the table has no such level; the callers turn that into 0.
const PartyLevelData* levelRow(int level)
{
    return PartyLevel::instance()->GetPartyLevelDataById(level);
}

Color plain()
{
    return colorOfQuality(kLowestQuality);
}

Color value()
{
    return colorOfQuality(5);
}

// A pill missing from the goods table still shows as its digits, so id 1203 gives "1203".
std::string pillName(const GoodConfigData* pill, int drugId)
{
    return pill ? pill->name : std::to_string(drugId);
}

/// The pill's name in its quality's colour; an unknown pill shows its number.
SegmentAndColor pillRun(int drugId)
{
    const GoodConfigData* pill = GoodConfig::instance()->find(drugId);
    return {pillName(pill, drugId), pill ? colorOfQuality(pill->quality) : plain()};
}

/// " name×count" of a brewed pill, in the pill's colour.
SegmentAndColor brewedRun(const DrugCount& drug)
{
    const GoodConfigData* pill = GoodConfig::instance()->find(drug.drugId);
    return {Strprintf(" %s%s%d", pillName(pill, drug.drugId), text("chenghao"), drug.count),
            pill ? colorOfQuality(pill->quality) : plain()};
}

} // namespace

std::optional<float> thumbFraction(float offsetY, float contentHeight, float viewHeight)
{
    // With content 540 high in a view of 270 the excess is 270: offset -270 gives 0, -135 gives
    // 0.5 and 0 gives 1.
    const float excess = contentHeight - viewHeight;
    // Leaving here also keeps the division from a zero divisor and the clamp from reversed bounds.
    if (excess <= 0)
        return std::nullopt;
    // The clamp holds the thumb at the end of its track while the list is pulled past its first or
    // last row.
    return (std::clamp(offsetY, -excess, 0.0f) + excess) / excess;
}

std::optional<MemberActions> allowedActions(GangOccupation player, GangOccupation member, bool isSelf)
{
    // Asked before the job, so even a leader gets no button on their own record.
    if (isSelf)
        return MemberActions{};
    switch (player) {
    case Leader:
        return MemberActions{.promote = member == Elite || member == Member,
                             .demote = member == ViceLeader || member == Elite,
                             .befriend = true,
                             .expel = true};
    case ViceLeader: return MemberActions{.befriend = true, .expel = member == Member};
    case Elite:
    case Member: return MemberActions{.befriend = true};
    // Not the same as four times false: the caller learns that there is no rule to apply.
    default: return std::nullopt;
    }
}

bool isPromotionFull(const GangInfo& gang, GangOccupation member)
{
    // A promotion goes one step up, so a Member is checked against the number of Elite and an
    // Elite against the number of ViceLeader.
    if (member == Member)
        return GangManager::getOccupationMemberNum(gang, Elite) > kMostElite;
    if (member == Elite)
        return GangManager::getOccupationMemberNum(gang, ViceLeader) > kMostViceLeaders;
    return false;
}

bool isDemotionFull(const GangInfo& gang, GangOccupation member)
{
    // An Elite steps down to Member, which has no limit here, so only a ViceLeader's demotion can
    // be blocked.
    return member == ViceLeader && GangManager::getOccupationMemberNum(gang, Elite) > kMostElite;
}

int guildExpGoal(int level)
{
    const int last = static_cast<int>(PartyLevel::instance()->GetPartyLevelData().size());
    // Relies on level ids running from 1 to the table's size. With 10 rows, level 3 reads row 4,
    // and level 10 reads its own row because there is no row 11.
    const PartyLevelData* row = levelRow(level >= last ? level : level + 1);
    return row ? row->NeedExp : 0;
}

int guildMaxMembers(int level)
{
    const PartyLevelData* row = levelRow(level);
    return row ? row->MaxMember : 0;
}

int signInCopper(int level)
{
    const PartyLevelData* row = levelRow(level);
    return row ? row->SignInValue : 0;
}

std::vector<LeaderLine> leaderLines(const GangInfo& gang)
{
    std::vector<LeaderLine> lines;
    // One pass over the members for each job orders the lines by job and keeps member order within
    // it; plain members match no pass.
    for (const GangOccupation job : {Leader, ViceLeader, Elite})
        for (const GangPersonInfo& member : gang.members)
            if (member.occupation == job)
                lines.push_back({job, member.nickname});
    return lines;
}

std::optional<std::string> timeLeftText(std::int64_t endTime, std::int64_t serverTime)
{
    const std::int64_t left = endTime - serverTime;
    // Exactly 0 still gives a text, so a countdown can show its zero.
    if (left < 0)
        return std::nullopt;
    return utilString::timeTostring4(left);
}

std::string stoveLevelText(int stoveExp)
{
    const PartyBurner& levels = *PartyBurner::instance();
    // The level is derived from the experience and then yields both the name and the goal.
    const int level = levels.getLevelWithExp(stoveExp);
    const PartyBurnerData* row = levels.GetPartyBurnerDataById(level);
    return Strprintf("%s : %d/%d", row ? row->Name : std::string(), stoveExp, levels.getNextLevelExp(level));
}

std::vector<SegmentAndColor> drugRow(const DrugCount& drug)
{
    return {pillRun(drug.drugId), {Strprintf("%s%d", text("chenghao"), drug.count), plain()}};
}

std::vector<SegmentAndColor> noticeRuns(const StoveNoticeStruct& notice)
{
    using Kind = StoveNoticeStruct::Kind;
    switch (notice.kind) {
    case Kind::Firewood:
        return {
            {notice.nickname, kNameRun}, {text("firewoodSuccess_1"), plain()}, {std::to_string(notice.value), value()}};
    case Kind::DrugTaken: return {{notice.nickname, kNameRun}, {text("huodeleyike"), plain()}, pillRun(notice.drugId)};
    case Kind::Produced: {
        const PartyBurner& levels = *PartyBurner::instance();
        const PartyBurnerData* row = levels.GetPartyBurnerDataById(levels.getLevelWithExp(notice.stoveExp));
        std::vector<SegmentAndColor> runs{{text("drug_success_1"), plain()},
                                          {row ? row->Name : std::string(), value()},
                                          {text("drug_success_2"), plain()},
                                          {std::to_string(notice.count), value()},
                                          {text("drug_success_3"), plain()}};
        // Each of these runs starts with a space, which parts the pills from the sentence and from
        // one another.
        for (const DrugCount& drug : notice.produced)
            runs.push_back(brewedRun(drug));
        return runs;
    }
    default: return {};
    }
}

bool hasPills(const DrugInfo& stock)
{
    // Entries with a count of 0 do not count as stock, so a list that is not empty can still give
    // false.
    return std::ranges::any_of(stock.drugs, [](const DrugCount& drug) { return drug.count > 0; });
}

} // namespace wuxia::guildRules
