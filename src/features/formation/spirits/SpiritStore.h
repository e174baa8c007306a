#pragma once

#include "base/HeroAttributeData.h"
#include "data/heroes/HeroInfo.h"
#include "data/heroes/MetaInfo.h"

/// What the spirit store offers, what that costs, and the requests for it.
namespace wuxia {

inline constexpr int kTopSpiritLevel = 120;

/// The player's store of a kind; null, and a failed check, when it is not open yet.
const MetaInfo* requireStore(int kind);
/// A missing row is a failed check and gives 0, here and below.
int missingFromStore(const MetaInfo& store);
/// In copper: for all that is missing, and for the next level.
std::int64_t productionPrice(const MetaInfo& store);
std::int64_t levelUpPrice(const MetaInfo& store);

/// The first two things that one spirit adds, as the bubble words them.
std::vector<std::string> attributeLines(const HeroAttributeData& perSpirit);

enum class HeroAction { Fill, TakeOff, Replace, PutOn, None };

/// The button that a hero shows while a kind (0 for none) or the hero itself is selected.
HeroAction actionFor(const HeroInfo& hero, int selectedKind, bool heroSelected);

/// Each tells the player what stands in its way, if anything does, and then sends nothing.
void SendProduceMeta(int kind);
void SendLevelupMeta(int kind);
void SendCoolTimeMeta(int kind);
void SendAssignMeta(int kind, int heroId);
void SendUnAssignMeta(int heroId);

} // namespace wuxia
