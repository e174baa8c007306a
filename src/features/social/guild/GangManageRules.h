#pragma once

#include "data/social/GangManager.h"

#include <optional>
#include <string_view>

/// The checks of the guild's management and list pages and of the founding dialog, over plain values.
namespace wuxia::gangRules {

/// Where a list's thumb stands, downwards from the top of the design frame, or nothing while the list fits its view.
/// `travelStart` is where it stands at the first row, `travel` how much lower it stands at the last. Offset 0 shows
/// the bottom of the content.
std::optional<float> thumbDown(float contentHeight, float viewHeight, float offsetY, float travelStart, float travel);

/// The text that asks the player to confirm leaving: the only member dissolves the guild, a leader hands it on.
std::string_view leaveQuestion(const GangInfo& gang, int playerId);

/// Leaders, vice leaders and elite members answer requests to join; plain members only see them.
bool answersJoinRequests(bool hasGang, GangOccupation occupation);

/// Whether the guild has room for one more at its level's cap.
bool hasRoomFor(const GangInfo& gang, int maxMember);

enum class NameCheck { Empty, Free, Taken };

/// A name is taken when it equals a listed guild's byte for byte; case counts.
NameCheck checkGangName(std::string_view name, const std::vector<GangBriefInfo>& gangs);

} // namespace wuxia::gangRules
