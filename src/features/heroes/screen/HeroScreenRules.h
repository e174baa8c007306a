#pragma once

#include "config/HeroFormula.h"
#include "shell/window/WindowIds.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wuxia {

struct HeroConfigData;
struct Point;

/// The six left panels; a panel's child tag is 600 + its number. 0: none chosen yet.
enum class HeroLeftPanelType {
    None = 0,
    HLPT_HERO = 1,
    HLPT_EQUIP = 2,
    HLPT_EXP = 3,
    HLPT_SKILL_ACTIVE = 4,
    HLPT_SKILL_PASSIVE = 5,
    HLPT_ATTRIBUTE = 6
};
/// The two right panels. 0: none chosen yet.
enum class HeroRightPanelType { None = 0, HRPT_EQUIP = 1, HRPT_HEART = 2 };

struct HeroScreenOpening {
    HeroLeftPanelType left = HeroLeftPanelType::HLPT_HERO;
    HeroRightPanelType right = HeroRightPanelType::HRPT_EQUIP;
    /// The hero list's fragments tab.
    bool fragments = false;
    /// A hero to select once the panels stand.
    int heroId = 0;
};

/// What an opening argument asks for.
HeroScreenOpening openingOf(int type);

/// The hero after or before `current` in the list, wrapping round; a current hero not in it counts as the first.
int nextHeroId(const std::vector<int>& ids, int current, bool next);

/// A short, flat swipe: -1 selects the previous hero, +1 the next, 0 neither.
int swipeStep(Point start, Point end, float seconds);

/// Higher share of the fragments needed first, equal shares by smaller id.
void sortNotInviteHeros(std::vector<int>& ids, const std::map<int, int>& fragments);

/// The two tiers of five star bars, each bar's fill in per cent. `nextExpNeed` is none at the top aptitude level,
/// which has no star to earn and so shows no partial one.
struct StarFills {
    std::array<float, 5> first{};
    std::array<float, 5> second{};
};
StarFills starFills(int aptitudeLevel, int progress, int expNeed, std::optional<int> nextExpNeed);

/// The attributes on the sheet: the rates multiply the sum of the layers, and the spirit adds to the attacks and
/// defences afterwards.
HeroAttributeData sheetTotals(const HeroLayers& layers);

/// What a quality rise adds at the hero's level: blood, both attacks and both defences.
HeroAttributeData qualityRiseGains(const HeroConfigData& row, int level, int oldQuality, int newQuality);

/// The hero that the aptitude guide points at: the lowest id at or above the level; none when nobody qualifies.
struct HeroLevel {
    int heroId = 0;
    int level = 0;
};
std::optional<int> aptitudeGuideHero(std::vector<HeroLevel> heroes, int openLevel);

} // namespace wuxia

namespace wuxia {

struct EquipAttributeData;

/// One line of an equipment's attributes: the text key of its name and its value as shown.
struct AttributeRow {
    std::string_view key;
    std::string value;

    bool operator==(const AttributeRow&) const = default;
};

/// The flat bonuses (blood, attack, defence, unique attack, unique defence), then the rates in ten-thousandths (blood,
/// both attacks, both defences) as per cent; a zero takes no line. `plus` writes a sign before each value.
std::vector<AttributeRow> equipmentRows(const EquipAttributeData& flat, const EquipAttributeData& rates, bool plus);

/// The turn in which a passive skill first fires, by the hero's quality.
int passiveFirstTurn(int quality);

/// A skill's damage: its base and its shares, in ten-thousandths, of the two attacks, cut to an integer.
int skillDamage(int base, int phyRate, int uniRate, int phyAttack, int uniAttack);

/// The amount of an effect line below the total mark: amount and share, or either alone. Kinds 5 to 8 (hit, dodge,
/// crit, toughness) give their amount in hundredths of a per cent.
std::string effectAmountText(int kind, int amount, int percent);
/// A share of 99999 or more stands for everything.
inline constexpr int kTotalEffect = 99999;

/// Where row k of a two-column grid of attribute lines sits.
Point attributeCell(int k, Point first, float columnWidth, float rowHeight);

} // namespace wuxia
