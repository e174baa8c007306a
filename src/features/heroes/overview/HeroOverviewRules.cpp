/*
 * Answers questions of dismissal, team places, page layout and speaking order from the arguments
 * alone, so the functions keep no state and may be called in any order.
 */
#include "features/heroes/overview/HeroOverviewRules.h"

#include "base/Format.h"

#include <algorithm>
#include <cmath>

namespace wuxia {

std::optional<std::string_view> dismissRefusal(const DismissCase& hero)
{
    if (hero.activeHeroes <= 1)
        return "cannot_fire_hero";
    // Wearing both kinds has a key of its own, so it is tested before the single cases, which
    // would otherwise answer first.
    if (hero.wearsEquipment && hero.wearsHearts)
        return "tuoguangzhuangbeixinfa";
    if (hero.wearsEquipment)
        return "tuoguangzhuangbei";
    if (hero.wearsHearts)
        return "tuoguangxinfa";
    return std::nullopt;
}

long long dismissCopper(int price, int levelDropCopper, int rankDropCopper)
{
    // Widened before multiplying: 50000 * 50000 would overflow an int.
    return static_cast<long long>(price) * levelDropCopper + rankDropCopper;
}

PassExpButton passExpButton(int level, int openLevel, bool passedExp)
{
    if (level <= 1 || level < openLevel)
        return PassExpButton::Hidden;
    return passedExp ? PassExpButton::Grey : PassExpButton::Shown;
}

InviteBack inviteBackAction(int activeHeroes, int heroLimit, int finalLimit)
{
    if (activeHeroes >= finalLimit)
        return InviteBack::TeamFull;
    return activeHeroes < heroLimit ? InviteBack::Send : InviteBack::OfferPlace;
}

int catalogueRows(int heroes)
{
    // Rounds (heroes + 1) / 2 up: 4 heroes and the locked place need 3 rows.
    return (heroes + 2) / 2;
}

SlotPlace catalogueSlot(int slot, int rows)
{
    // Rows count down from the top while y grows upwards: slot 3 of 3 rows lies at x 246, y 228.
    return {72.0f + 174.0f * static_cast<float>(slot % 2), 76.0f + 152.0f * static_cast<float>(rows - slot / 2 - 1)};
}

int nextSpeaker(int count, int last, double r)
{
    if (count <= 1)
        return 0;
    // A change of sect may leave the last speaker beyond the new figures: then all of them are candidates.
    if (last < 0 || last >= count)
        return std::min(static_cast<int>(r * count), count - 1);
    // The candidates are all but the last speaker, in order.
    const int pick = std::min(static_cast<int>(r * (count - 1)), count - 2);
    // Steps over the last speaker: count 4, last 1 and r 0.5 pick 1, which becomes 2.
    return pick < last ? pick : pick + 1;
}

} // namespace wuxia
