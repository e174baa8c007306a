/*
 * Works out what a receiver's experience, level, rank and skill become when a sender passes its
 * own on. Experience is compared as one total counted from level 1: totalExp() flattens a level
 * and its remainder into it, atRate() takes a mode's share and levelOfTotal() turns a total back
 * into a level. canSend() and sendPreview() both go through atRate(), so they round alike. Nothing
 * is stored here; rates and config values come in as arguments or callbacks.
 */
#include "features/growth/passing/PassExpRules.h"

#include "base/HeroAttributeData.h"

#include <algorithm>

namespace wuxia {
namespace {

constexpr int kSkillLevels = 10;

int progressIn(const std::vector<int>& chain, int skillId, int level)
{
    // A skill that is not in the chain counts as standing on the first step, so only its level
    // adds progress.
    const auto at = std::ranges::find(chain, skillId);
    const int index = at == chain.end() ? 0 : static_cast<int>(at - chain.begin());
    return index * kSkillLevels + level;
}

} // namespace

std::int64_t totalExp(int level, int exp, const LevelExp& levelExp)
{
    std::int64_t total = exp;
    for (int below = 1; below < level; ++below)
        total += levelExp(below);
    return total;
}

std::int64_t atRate(std::int64_t amount, int rate)
{
    const std::int64_t product = amount * rate;
    // Any remainder rounds up by one: 5 at a rate of 5000 is 25000, which gives 2 + 1 = 3.
    return product / 10000 + (product % 10000 > 0 ? 1 : 0);
}

int levelOfTotal(std::int64_t total, int maxLevel, const LevelExp& levelExp)
{
    int level = 1;
    while (level < maxLevel) {
        const int need = levelExp(level);
        // A level without a positive cost ends the climb, and a total that exactly equals the cost
        // still passes the level.
        if (need <= 0 || total < need)
            break;
        total -= need;
        ++level;
    }
    return level;
}

SkillStep skillAfter(const std::vector<int>& senderChain, int senderSkill, int senderLevel,
                     const std::vector<int>& receiverChain, int receiverSkill, int receiverLevel)
{
    const SkillStep kept{receiverSkill, receiverLevel, true};
    const int sender = progressIn(senderChain, senderSkill, senderLevel);
    if (receiverChain.empty() || sender <= progressIn(receiverChain, receiverSkill, receiverLevel))
        return kept;
    const int last = static_cast<int>(receiverChain.size()) - 1;
    // A full level stays on its own step: 20 gives (20 + 9) / 10 - 1 = 1 and level 10, while 21
    // gives step 2 and level 1. In a chain of two steps, 35 is held at step 1 and its level cut
    // from 25 to 10.
    const int index = std::clamp((sender + kSkillLevels - 1) / kSkillLevels - 1, 0, last);
    const int level = std::min(sender - kSkillLevels * index, kSkillLevels);
    const SkillStep moved{receiverChain[static_cast<std::size_t>(index)], level, false};
    // A receiver already at the end of its chain is clamped back to where it stands, which must
    // count as unchanged.
    return moved.skillId == receiverSkill && moved.level == receiverLevel ? kept : moved;
}

AptitudeStars aptitudeStars(int level, int cumulativeExp, const std::function<std::optional<int>(int level)>& expNeed)
{
    const int need = expNeed(level).value_or(0);
    return {level, cumulativeExp - need, need, expNeed(level + 1)};
}

bool canSend(int mode, const PassMode& rates, std::int64_t senderTotal, std::int64_t receiverTotal, int senderRank,
             int receiverRank)
{
    const std::int64_t exp = atRate(senderTotal, rates.expRate);
    const std::int64_t rank = atRate(senderRank, rates.rankRate);
    switch (mode) {
    case 1: return exp > receiverTotal;
    case 2: return exp > receiverTotal || rank > receiverRank;
    case 3: return exp >= receiverTotal || rank >= receiverRank;
    default: return false;
    }
}

SendPreview sendPreview(const PassMode& rates, std::int64_t senderTotal, std::int64_t receiverTotal, int receiverLevel,
                        int maxLevel, int senderRank, int receiverRank, int maxRank, const LevelExp& levelExp)
{
    SendPreview preview;
    preview.newTotal = atRate(senderTotal, rates.expRate);
    preview.gain = std::max<std::int64_t>(preview.newTotal - receiverTotal, 0);
    if (receiverLevel < maxLevel) {
        const int reached = levelOfTotal(preview.newTotal, maxLevel, levelExp);
        // Level and rank stay 0 unless they rise above the receiver's own.
        if (reached > receiverLevel)
            preview.level = reached;
    }
    if (receiverRank < maxRank) {
        const auto rank = static_cast<int>(atRate(senderRank, rates.rankRate));
        if (rank > receiverRank)
            preview.rank = rank;
    }
    return preview;
}

std::vector<HeroAtrInfo> passGains(const ReceiverAddInfo& added, const HeroAttributeData& growthPerLevel)
{
    std::vector<HeroAtrInfo> gains;
    if (const int levels = added.levelAfter - added.levelBefore; levels > 0) {
        const HeroAttributeData& g = growthPerLevel;
        // The first entry spells out std::pair, which fixes the element type for the braced
        // entries after it.
        for (const auto& [kind, value] : {std::pair{HeroAtrType::Blood, g.blood},
                                          {HeroAtrType::PhyAttack, g.phyAttack},
                                          {HeroAtrType::PhyDF, g.phyDF},
                                          {HeroAtrType::UniAttack, g.uniAttack},
                                          {HeroAtrType::UniDF, g.uniDF}})
            gains.push_back({kind, levels * value});
    }
    if (added.expGained > 0)
        gains.push_back({HeroAtrType::Exp, added.expGained});
    if (const int steps = added.rankAfter - added.rankBefore; steps > 0)
        gains.push_back({HeroAtrType::Rank, steps});
    return gains;
}

} // namespace wuxia
