#pragma once

#include "base/HeroAttributeData.h"
#include "widgets/HeroModelNode.h"

#include <optional>
#include <string>
#include <vector>

namespace wuxia {

struct HeroConfigData;
struct HeroInfo;
struct pvpHeroInfo;

/// One hero as the hero screen shows it, whoever holds it: the player (their record), another player (the record
/// that came with their details) or nobody yet (the configured row at its starting values). Panels read this and
/// never ask which of the three it is, except where the screen offers something only for the player's own.
struct HeroView {
    using Kind = HeroViewing::Type;

    Kind kind = Kind::Own;
    int heroId = 0;
    const HeroConfigData* row = nullptr;
    /// Set for the kind that has one.
    const HeroInfo* own = nullptr;
    const pvpHeroInfo* other = nullptr;

    int quality = 0;
    int level = 0;
    int exp = 0;
    int xuanRank = 0;
    int aptitudeLevel = 0;
    int aptitudeExp = 0;
    int fightNum = 0;
    int skillId = 0;
    int skillLevel = 0;
    int passiveSkillId = 0;
    int passiveSkillLevel = 0;

    bool isOwn() const { return kind == Kind::Own; }
    std::string name() const;
    std::string rankName() const;
    /// The attribute sheet's split: what comes with the hero (base, growth, aptitude), and everything in all.
    HeroAttributeData basicAttributes() const;
    HeroAttributeData totalAttributes() const;
};

/// The hero as the current view sees it; none for an id that the view does not hold or a hero without a row.
std::optional<HeroView> viewHero(int heroId);
/// The heroes of the current view in list order: the player's own sorted as the lists sort them, another player's
/// as the server sent them, or the one configured hero.
std::vector<int> viewHeroIds();

} // namespace wuxia
