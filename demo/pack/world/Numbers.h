#pragma once

#include "base/HeroAttributeData.h"

/// The ids and curves that several tables of the demo world share.
namespace wuxia::demo {

/// Of players, heroes and strengthening alike.
inline constexpr int kTopLevel = 100;

/// The player levels at which features open.
namespace opens {
inline constexpr int kBag = 2, kEquipment = 3, kAutoSkill = 6, kSweep = 8, kCombining = 9, kDailyTasks = 10,
                     kSkills = 11, kHearts = 12, kMethods = 13, kFriends = 14, kArena = 15, kMerchant = 16,
                     kSpirits = 17, kGuild = 18, kPoems = 19, kRanks = 20, kBoss = 21, kTower = 22, kAptitude = 25;
}

/// The prestige that takes a player from this level to the next.
constexpr int prestigeToPass(int level)
{
    return 20 + 12 * level + level * level / 2;
}

constexpr int heroExpToPass(int level)
{
    return 40 + 20 * level + 2 * level * level;
}

/// The yardstick for prices and rewards in copper.
constexpr int copperAt(int level)
{
    return 200 + 60 * level;
}

/// A fighter without a leaning, at level 1.
constexpr HeroAttributeData plainBase(int quality)
{
    const int attack = 100 + 15 * quality, defence = 22 + 3 * quality;
    return {.blood = 600 + 100 * quality,
            .phyAttack = attack,
            .phyDF = defence,
            .uniAttack = attack,
            .uniDF = defence,
            .hit = 300,
            .dodge = 500,
            .crit = 900,
            .tenacity = 200};
}

constexpr HeroAttributeData plainGrowth(int quality)
{
    const int attack = 10 + 2 * quality, defence = 3 + quality;
    return {.blood = 60 + 14 * quality, .phyAttack = attack, .phyDF = defence, .uniAttack = attack, .uniDF = defence};
}

/// Percentages by which a fighter departs from the plain one.
struct Leaning {
    int blood = 100;
    int phyAttack = 100;
    int uniAttack = 100;
    int defence = 100;

    constexpr HeroAttributeData appliedTo(HeroAttributeData values) const
    {
        values.blood = values.blood * blood / 100;
        values.phyAttack = values.phyAttack * phyAttack / 100;
        values.uniAttack = values.uniAttack * uniAttack / 100;
        values.phyDF = values.phyDF * defence / 100;
        values.uniDF = values.uniDF * defence / 100;
        return values;
    }
};

enum Career { kSabre = 1, kSword, kQi, kStaff, kDarts };

inline constexpr int kFirstHero = 140009;
/// The inn's first guest, whom the guides expect in the formation.
inline constexpr int kSecondHero = 150007;

constexpr int piecesOf(int hero)
{
    return hero * 10;
}

// Goods. Grades and tiers run from 1 to 5.

inline constexpr int kGrades = 5;
/// The kinds of equipment: 1 to 5 are the weapons of the careers.
inline constexpr int kArmour = 6, kAmulet = 7, kHorse = 8;

constexpr int equipment(int tier, int kind)
{
    return 10000 + 100 * tier + kind;
}

/// The scroll that raises a piece of this tier to the next.
constexpr int scroll(int tier, int kind)
{
    return 10000 + equipment(tier, kind);
}

constexpr int skillBook(int grade)
{
    return 3100 + grade;
}

constexpr int expPill(int grade)
{
    return 4000 + grade;
}

constexpr int aptitudePill(int grade)
{
    return 4200 + grade;
}

constexpr int giftBag(int grade)
{
    return 5000 + grade;
}

inline constexpr int kIron = 3001, kSilk = 3002, kJade = 3003, kPearl = 3004, kFeather = 3005;
inline constexpr int kCauldron = 210002, kConversionCharm = 4301, kBun = 4401;
inline constexpr int kHeroInvitation = 6001, kMasterInvitation = 6002;
/// The first payment's gift: it brings the hero that the gift's advert shows.
inline constexpr int kGiftHeroInvitation = 6003, kGiftHero = 120003;

/// A heart's type is the attribute that it raises: 1 blood, 2 physical attack and so on.
constexpr int heart(int quality, int type)
{
    return 1000 * quality + type;
}

// The campaign.

inline constexpr int kChapters = 5, kCopiesPerChapter = 4, kCopies = kChapters * kCopiesPerChapter, kGatesPerCopy = 5;

// The trial tower: 36 floors of four fights each, the first of them 40111.
inline constexpr int kTowerFloors = 36, kFightsPerFloor = 4;

constexpr int towerFightId(int floor, int number)
{
    return 40000 + 100 * floor + 10 + number;
}

constexpr int eliteOf(int copy)
{
    return 100 + copy;
}

/// Gates are numbered from 1 within their copy. The game knows the first gate as 10011, and the last of copy 3 as
/// 20035.
constexpr int gateId(int copy, int number)
{
    return (copy == 1 ? 10000 : 20000) + 10 * copy + number;
}

/// The level of a gate's monsters, which a player who wins each gate once keeps pace with.
constexpr int gateLevel(int copy, int number)
{
    return 1 + ((copy - 1) * kGatesPerCopy + number - 1) * 9 / 20;
}

} // namespace wuxia::demo
