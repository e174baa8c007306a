#pragma once

#include "features/heroes/screen/HeroAtrNode.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace wuxia {

struct HeroAttributeData;

/// What a passing gives the receiver, as the animation floats it.
struct ReceiverAddInfo {
    int heroId = 0;
    int expGained = 0;
    int levelBefore = 0;
    int levelAfter = 0;
    int rankBefore = 0;
    int rankAfter = 0;

    bool operator==(const ReceiverAddInfo&) const = default;
};

/// The experience of `level` (HeroExpConfig's Hero_Exp, the experience to pass it).
using LevelExp = std::function<int(int level)>;

/// A hero's experience with that of every level below its own.
std::int64_t totalExp(int level, int exp, const LevelExp& levelExp);

/// ceil(amount × rate / 10000), the rates being in ten-thousandths.
std::int64_t atRate(std::int64_t amount, int rate);

/// The level that a total experience reaches from level 1, never past `maxLevel`.
int levelOfTotal(std::int64_t total, int maxLevel, const LevelExp& levelExp);

/// A skill as a step of its hero's chain and a level.
struct SkillStep {
    int skillId = 0;
    int level = 0;
    /// Whether the passing leaves it as it is.
    bool unchanged = true;

    bool operator==(const SkillStep&) const = default;
};

/// The receiver's skill after a passing. Progress is the index of the skill in its own hero's chain × 10 + its level;
/// a sender further on moves the receiver to that progress in the receiver's own chain, but never past its last step.
SkillStep skillAfter(const std::vector<int>& senderChain, int senderSkill, int senderLevel,
                     const std::vector<int>& receiverChain, int receiverSkill, int receiverLevel);

/// What a star row shows of an aptitude: the experience counts from the start of its level (ExpNeed is cumulative),
/// and the top level, which has no next row, earns no partial star.
struct AptitudeStars {
    int level = 0;
    int progress = 0;
    int expNeed = 0;
    std::optional<int> nextExpNeed;

    bool operator==(const AptitudeStars&) const = default;
};
/// `expNeed(level)` is none for a level without a row.
AptitudeStars aptitudeStars(int level, int cumulativeExp, const std::function<std::optional<int>(int level)>& expNeed);

/// The modes of the window with modes: 1 normal, 2 advanced, 3 supreme.
struct PassMode {
    int expRate = 0;
    int rankRate = 0;
    int cost = 0;
};

/// Whether a mode gives the receiver anything; the supreme mode accepts equal totals.
bool canSend(int mode, const PassMode& rates, std::int64_t senderTotal, std::int64_t receiverTotal, int senderRank,
             int receiverRank);

/// What a mode would give the receiver: experience, the level it reaches, the rank.
struct SendPreview {
    std::int64_t newTotal = 0;
    std::int64_t gain = 0;
    /// 0 when the level would not rise.
    int level = 0;
    /// 0 when the rank would not rise.
    int rank = 0;
};
SendPreview sendPreview(const PassMode& rates, std::int64_t senderTotal, std::int64_t receiverTotal, int receiverLevel,
                        int maxLevel, int senderRank, int receiverRank, int maxRank, const LevelExp& levelExp);

/// The gains that the animation floats over the receiver: the five main attributes for each level gained at the
/// hero's growth, the experience, and the rank steps.
std::vector<HeroAtrInfo> passGains(const ReceiverAddInfo& added, const HeroAttributeData& growthPerLevel);

} // namespace wuxia
