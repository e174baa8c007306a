#pragma once

#include "config/CampaignTables.h"
#include "data/contests/CampaignProgress.h"

/// What the campaign's tables and the player's progress allow. Gates are numbered from 1 within their copy.
namespace wuxia {

/// One chapter map in one difficulty.
struct MapId {
    /// From 0; the chapter's number is one more.
    int index = -1;
    /// kNormalCopy or kEliteCopy.
    int type = 0;

    MapId neighbour(int step) const { return {index + step, type}; }
    bool operator==(const MapId&) const = default;
};

/// These give null for an id that the table lacks, and tell the player that its file is damaged.
const CopyConfigData* copyRow(int copyId);
const GateConfigData* gateRow(int gateId);

// Copies and maps

bool isCopyCleared(int copyId);
/// With `tellPlayer`, tells the player why a copy is closed.
bool CheckOpenFB(int copyId, bool tellPlayer = false);
/// A chapter can be looked at once the one before it can be played.
bool CheckOpenMap(MapId map);
/// The map on which the player goes on in a difficulty.
int GetMaxFightMap(int type = kNormalCopy);
inline int GetMaxFightMapHard()
{
    return GetMaxFightMap(kEliteCopy);
}
/// The lowest closed copy of a difficulty; 0 when all are open.
int GetFirstDebarFB(int type);
/// The last open copy of a map unless it is cleared; else 0.
int copyToPlayNext(MapId map);
bool isChapterAwardWaiting(int mapIndex);
/// A Chinese numeral in the glyphs of the chapter strip, where ':' is the character for ten.
std::string chapterNumeral(int chapter);

// Gates

inline constexpr int kShownGates = 5;
inline constexpr int kAllStars = 3;

int shownGateCount(const CopyConfigData& copy);
/// 0, and a failed check, when the copy has no such gate.
int GetGateIndex(int copyId, int gateId);
bool CheckOpenGate(int copyId, int gateNumber);
int starsOf(int copyId, int gateNumber);
/// The first gate that is not won yet, or else the last.
int gateToPlayNext(const CopyConfigData& copy);
/// A gate won with all its stars can be swept once the player's level allows sweeping.
bool canBeSwept(int copyId, int gateNumber);

enum class FBAwardType { Item = -1, Copper, Experience, Prestige };

struct GateAward {
    FBAwardType type = FBAwardType::Item;
    /// The item's id, or the amount.
    int value = 0;

    bool operator==(const GateAward&) const = default;
};

/// Whether the gate shows what it may drop, in place of what it is sure to give.
bool hasDrops(const GateConfigData& gate);
std::vector<GateAward> awardsOf(const GateConfigData& gate);

/// An elite copy with no attempt left today at any gate.
bool isCopyExhausted(const CopyConfigData& copy);
/// How often the stamina, and in an elite copy today's attempts, allow the gate to be swept.
int GetMaxRaidNum(int copyId, int gateNumber);

} // namespace wuxia
