/*
 * Turns rows of the guild, sect and flower files into structs and answers questions about them.
 * Each read() builds one row, which the table base stores through insert(), and the file-local
 * helpers gather numbered columns into maps and lists. Later lookups work only on the stored rows.
 * The stove's level arithmetic expects levels numbered from 1 without gaps, because the row count
 * doubles as the highest level.
 */
#include "config/SocialTables.h"

#include "base/Text.h"
#include "config/Quality.h"
#include "config/RowReader.h"

#include <algorithm>

namespace wuxia {
namespace {

struct Occupation {
    std::string_view nameKey;
    int quality = kLowestQuality;
};

// Numbers outside 1 to 4 give a blank Occupation with an empty key and the lowest quality, so
// callers need no range check of their own.
Occupation occupationOf(int number)
{
    constexpr std::array<Occupation, 4> kOccupations{
        {{"bangzhu", 5}, {"fubangzhu", 4}, {"jingyingchengyuan", 3}, {"bangzhong", 1}}};
    return number >= 1 && number <= std::ssize(kOccupations) ? kOccupations[number - 1] : Occupation{};
}

std::map<int, int> readDrugs(RowReader& row)
{
    std::map<int, int> drugs;
    // emplace() keeps the first count when an id repeats; counts are not added up.
    for (const RewardItem& drug : row.items<6>("DrugId", "DrugNum"))
        drugs.emplace(drug.id, drug.count);
    return drugs;
}

std::vector<PartyHeroData> readHeroes(RowReader& row)
{
    constexpr int kMostHeroes = 10;
    std::vector<PartyHeroData> heroes;
    for (int n = 1; n <= kMostHeroes; ++n) {
        const Numbered idColumn("HeroId", n);
        // An empty slot is skipped and does not end the loop, so with slots 1 and 3 filled the
        // hero of slot 3 becomes the second in the list.
        if (row.value(idColumn, "null") != "null")
            heroes.push_back(
                {row.integer(idColumn), row.text(Numbered("HeroName", n)), row.text(Numbered("Dialog", n))});
    }
    return heroes;
}

Rewards readOneReward(RowReader& row, std::string_view column)
{
    const std::vector<Rewards> rewards = row.rewards(column);
    // Only the first reward of the column is kept; an empty list gives a blank Rewards.
    return rewards.empty() ? Rewards{} : rewards.front();
}

} // namespace

PartyLevelData PartyLevel::read(RowReader& row)
{
    // Designated initializers must follow the order in which the struct declares its members, so a
    // new field goes in the same place in both.
    return {
        .Level = row.integer("Level"),
        .MaxMember = row.integer("MaxMember"),
        .NeedExp = row.integer("NeedExp"),
        .SignInValue = row.integer("SignInValue"),
    };
}

PartyBurnerData PartyBurner::read(RowReader& row)
{
    return {
        .Level = row.integer("Level"),
        .Name = row.text("Name"),
        .BurnerValue = row.integer("BurnerValue"),
        .PartyExp = row.integer("PartyExp"),
        .drugs = readDrugs(row),
    };
}

int PartyBurner::getLevelWithExp(int exp) const
{
    // Rows are walked by rising level, so thresholds must rise too. With thresholds 0, 100 and
    // 300, exp 100 first falls short at level 3 and gives level 2; exp 300 falls short nowhere and
    // gives the highest level.
    const Row* notReached = findIf([&](const Row& stove) { return stove.BurnerValue > exp; });
    return notReached ? notReached->Level - 1 : getHighestLevel();
}

int PartyBurner::getNextLevelExp(int level) const
{
    // A level whose successor has no row, such as one above the highest, reads as 0.
    return valueOf(level == getHighestLevel() ? level : level + 1, &Row::BurnerValue);
}

PartyValueSetData PartyValueSet::read(RowReader& row)
{
    return {
        .SignInGetPartyValue = row.integer("SignInGetPartyValue"),
        .BlasterGetPartyValue = row.integer("BlasterGetPartyValue"),
        .BlasterNeedTime = row.integer("BlasterNeedTime"),
        .AddFireGetPartyValue = row.integer("AddFireGetPartyValue"),
        .AddFireNeedYuanBao = row.integer("AddFireNeedYuanBao"),
        .CreatePartyCopper = row.integer("CreatePartyCopper"),
        .CreatePartyBanneret = row.integer("CreatePartyBanneret"),
        .BurnerOpenTime = row.text("BurnerOpenTime"),
    };
}

std::string PartyValueSet::getNameWithOccupation(int occupation)
{
    const std::string_view key = occupationOf(occupation).nameKey;
    // An unknown occupation gives an empty name without a text lookup.
    return key.empty() ? std::string() : text(key);
}

Color PartyValueSet::getColorWithOccupation(int occupation)
{
    return colorOfQuality(occupationOf(occupation).quality);
}

PartyConfigData PartyConfig::read(RowReader& row)
{
    return {
        .Party_ID = row.integer("Party_ID"),
        .Pic = row.text("Pic"),
        .Scene = row.text("Scene"),
        .Name = row.text("Name"),
        .Desc = row.text("Desc"),
        .heroes = readHeroes(row),
    };
}

std::vector<const PartyConfigData*> PartyConfig::getPartyDatas() const
{
    // The pointers lead into the table's own rows, in order of Party_ID, and must not outlive the
    // table.
    return rowsIf([](const Row& sect) { return !sect.heroes.empty(); });
}

int PartyConfig::getIdIndex(int id) const
{
    const std::vector<const Row*> sects = getPartyDatas();
    const auto found = std::ranges::find(sects, id, &Row::Party_ID);
    // A result of 0 can also mean the first sect, so it does not prove that the id was found.
    return found == sects.end() ? 0 : static_cast<int>(found - sects.begin());
}

int PartyConfig::neighbour(int id, int step) const
{
    const std::vector<const Row*> sects = getPartyDatas();
    const int count = static_cast<int>(sects.size());
    // Adding count keeps the remainder from going negative: with 5 sects, position 0 and step -1
    // give (0 - 1 + 5) % 5 = 4, the last one. An unknown id counts as position 0.
    return count == 0 ? 0 : sects[(getIdIndex(id) + step + count) % count]->Party_ID;
}

FlowerConfigData FlowerConfig::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Icon = row.text("Icon"),
        .FlowerNum = row.integer("FlowerNum"),
        .CostValue = readOneReward(row, "CostValue"),
        .RewardValue = readOneReward(row, "RewardValue"),
    };
}

} // namespace wuxia
