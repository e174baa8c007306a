#pragma once

#include "data/heroes/HeroInfo.h"
#include "data/heroes/MetaInfo.h"
#include "data/heroes/MethodManager.h"

/// Editing a formation and filling its heroes with spirits, on copies that the server has not seen yet.
/// A slot is row * 3 + column, from the front row. Every edit keeps the skill settings in step with the board.
namespace wuxia {

inline constexpr int kSlots = HoldMethodInfo::kPositions;
inline constexpr int kNoSlot = -1;

/// How many heroes the player's level allows on the board.
int heroLimitAt(int level);
bool isSlotOpen(const HoldMethodInfo& method, int slot);

enum class Placing { Placed, Sealed, LimitReached };

/// The hero that stood on an open slot leaves the board first, so an exchange works at the limit.
Placing placeHero(HoldMethodInfo& method, int slot, int heroId, int limit);
void takeOffHero(HoldMethodInfo& method, int slot);
/// Changes places with the hero on `to`, if there is one. An empty slot that is sealed takes nobody.
void moveHero(HoldMethodInfo& method, int from, int to);
/// Takes off those that the player has dismissed or lost.
void dropInactiveHeroes(HoldMethodInfo& method);
/// Heroes that have left the board leave their row, and those in no row take the first free places of the normal one.
void updateBuzhenSetting(HoldMethodInfo& method);

/// The order of the heroes beside the board: by quality, level and id, each descending.
bool greatemark(const HeroInfo& a, const HeroInfo& b);
/// The active heroes that are not on the board, in that order.
std::vector<HeroInfo> benchOf(const HoldMethodInfo& method);

/// The drafts that differ from what the player holds, by rising id.
std::vector<HoldMethodInfo> changedMethods(const std::map<int, HoldMethodInfo>& drafts);

/// The player's stock of spirits as it will be once the fills of this visit have been sent.
class SpiritReserve {
public:
    /// Forgets the fills, and starts again from the player's stock.
    void ResetFillMetaInfo();
    /// Tops the hero up, once, as far as the stock goes. Returns the spirits added.
    int ImitationFillMeta(int heroId);

    /// Null unless the hero has been filled.
    const HeroInfo* GetImitationHero(int heroId) const;
    /// The hero with its fill, or else as the player has it. Null, and a failed check, when there is neither.
    const HeroInfo* hero(int heroId) const;
    /// In the order of filling.
    std::vector<int> filledHeroIds() const;
    /// Some kind is nearly used up.
    bool runsLow() const;

private:
    std::map<int, MetaInfo> m_stores;
    std::vector<HeroInfo> m_filled;
};

int getBZFightNum(const HeroInfo& hero, const HoldMethodInfo& method, int slot);
/// The sum over the board.
int fightValueOf(const HoldMethodInfo& method, const SpiritReserve& reserve);

} // namespace wuxia
