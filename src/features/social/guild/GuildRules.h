#pragma once

#include "base/SegmentAndColor.h"
#include "data/social/GangManager.h"

#include <optional>
#include <string>
#include <vector>

/// What the guild's own screens decide: the member controls, the stove's labels and log lines, the lists' thumbs.
namespace wuxia::guildRules {

/// How far down its track a list's thumb stands, from 0 at the first row to 1 at the last; nothing while the content
/// fits the view. The offset is the container's y, which runs from the content's excess below zero up to zero.
std::optional<float> thumbFraction(float offsetY, float contentHeight, float viewHeight);

/// The four buttons of a selected member.
struct MemberActions {
    bool promote = false;
    bool demote = false;
    bool befriend = false;
    bool expel = false;

    bool operator==(const MemberActions&) const = default;
};

/// What the player's job allows on a member; nothing for a job of the player that allows nothing known.
std::optional<MemberActions> allowedActions(GangOccupation player, GangOccupation member, bool isSelf);

/// Whether the job that a promotion (or demotion) would give the member is taken up already.
bool isPromotionFull(const GangInfo& gang, GangOccupation member);
bool isDemotionFull(const GangInfo& gang, GangOccupation member);

/// The experience that the guild's next level needs; at the last level, its own level's.
int guildExpGoal(int level);
int guildMaxMembers(int level);
int signInCopper(int level);

/// One line of the leading members: the job and the member's name.
struct LeaderLine {
    GangOccupation occupation = GangOccupation::None;
    std::string name;

    bool operator==(const LeaderLine&) const = default;
};
/// The leader, the vice leaders, then the elite, each in member order.
std::vector<LeaderLine> leaderLines(const GangInfo& gang);

/// The time left on a fanning position as "hh:mm:ss"; nothing once it has run out, so the last shown stays.
std::optional<std::string> timeLeftText(std::int64_t endTime, std::int64_t serverTime);

/// "name : exp/goal" of the stove's level.
std::string stoveLevelText(int stoveExp);
/// The runs of one row of the stove's store.
std::vector<SegmentAndColor> drugRow(const DrugCount& drug);
/// The runs of one line of the stove's log.
std::vector<SegmentAndColor> noticeRuns(const StoveNoticeStruct& notice);
/// Whether any pill is left in the store.
bool hasPills(const DrugInfo& stock);

} // namespace wuxia::guildRules
