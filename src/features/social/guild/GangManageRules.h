#pragma once

#include "data/social/GangManager.h"

#include <string_view>

/// The checks of the guild's management and list pages and of the founding dialog, over plain values.
namespace wuxia::gangRules {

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
