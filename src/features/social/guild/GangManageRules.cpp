/*
 * Decides the guild pages' questions from the values passed in, without reading or changing any
 * shared state.
 */
#include "features/social/guild/GangManageRules.h"

#include <algorithm>

namespace wuxia::gangRules {

std::string_view leaveQuestion(const GangInfo& gang, int playerId)
{
    // Tested before the office, so a leader who is alone gets this question and not the leader's.
    if (gang.members.size() <= 1)
        return "exit_gang_3";
    const auto me = std::ranges::find(gang.members, playerId, &GangPersonInfo::playerId);
    return me != gang.members.end() && me->occupation == GangOccupation::Leader ? "exit_gang_2" : "exit_gang_1";
}

bool answersJoinRequests(bool hasGang, GangOccupation occupation)
{
    // The guild test is needed because None also differs from Member.
    return hasGang && occupation != GangOccupation::Member;
}

bool hasRoomFor(const GangInfo& gang, int maxMember)
{
    // The signed size compares correctly even with a cap of 0.
    return std::ssize(gang.members) < maxMember;
}

NameCheck checkGangName(std::string_view name, const std::vector<GangBriefInfo>& gangs)
{
    if (name.empty())
        return NameCheck::Empty;
    return std::ranges::any_of(gangs, [&](const GangBriefInfo& gang) { return gang.name == name; }) ? NameCheck::Taken
                                                                                                    : NameCheck::Free;
}

} // namespace wuxia::gangRules
