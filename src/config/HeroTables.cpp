/*
 * Reads the tables about heroes: their attributes and growth, experience, recruiting, ranks,
 * aptitude and careers. Each read turns one row into a record. For heroes the attribute columns
 * are read in groups, one for the base and one for each quality, and levelGain later picks the
 * group by quality and multiplies it by the levels gained. The rank queries build on one another:
 * getNextOpenId takes the level found by getNextOpenLevel and lists the ranks that open there.
 */
#include "config/HeroTables.h"

#include "base/Check.h"
#include "config/AttributeColumns.h"
#include "config/Quality.h"

namespace wuxia {
namespace {

// The position is the quality minus one, both when HeroConfig::read fills growth and when
// levelGain reads it, so the order of these lines must not change.
constexpr std::array<AttributeColumns, 5> kGrowthColumns{{
    {"Adv_Blood", "Adv_PhyAttack", "Adv_PhyDF", "Adv_UniAttack", "Adv_UniDF"},
    {"GreenAdvBlood", "GreenAdvPhy", "GreenAdvPhyDF", "GreenAdvUni", "GreenAdvUniDF"},
    {"BlueAdvBlood", "BlueAdvPhy", "BlueAdvPhyDF", "BlueAdvUni", "BlueAdvUniDF"},
    {"PurpleAdvBlood", "PurpleAdvPhy", "PurpleAdvPhyDF", "PurpleAdvUni", "PurpleAdvUniDF"},
    {"GoldenAdvBlood", "GoldenAdvPhy", "GoldenAdvPhyDF", "GoldenAdvUni", "GoldenAdvUniDF"},
}};

// Unlike the growth columns, these also name hit, dodge, crit and tenacity, so aptitude can raise
// all nine attributes.
constexpr AttributeColumns kAptitudeColumns{"Blood", "PhyAttack", "PhyDF", "UniAttack", "UniDF",
                                            "Hit",   "Dodge",     "Crit",  "Tenacity"};

std::vector<int> readPieceGates(RowReader& row)
{
    std::vector<int> gates;
    // Gates of 0 or less are skipped and the rest move up, so a position in the result is not the
    // column's number: 10, 0, 30, 0, 0 becomes 10, 30.
    for (const int gate : row.series<5>("PieceGate"))
        if (gate > 0)
            gates.push_back(gate);
    return gates;
}

} // namespace

int HeroConfigData::piecesToRise(int quality) const
{
    const std::array pieces{GreenNum, BlueNum, PurpleNum, GoldenNum};
    // The range test guards the index, as there are four counts for the steps between five
    // qualities. Quality 2 gives BlueNum.
    return quality >= kLowestQuality && quality < kHighestQuality ? pieces[quality - 1] : 0;
}

HeroAttributeData HeroConfigData::levelGain(int level, int quality) const
{
    // Only the first five base values are passed on, so hit, dodge, crit and tenacity do not grow
    // with the level. Base blood of 100 at level 3 gains 200, and atLevel makes that 300.
    if (quality == 0)
        return HeroAttributeData{base.blood, base.phyAttack, base.phyDF, base.uniAttack, base.uniDF} * (level - 1);
    // growth has five entries, so the index is only valid once isQuality has accepted the quality.
    return isQuality(quality) ? growth[quality - 1] * (level - 1) : HeroAttributeData{};
}

HeroConfigData HeroConfig::read(RowReader& row)
{
    // The members have to be named in the order in which HeroConfigData declares them, or this
    // does not compile. The growth callback receives qualities counted from 1, hence the minus
    // one.
    Row hero{
        .Hero_ID = row.integer("Hero_ID"),
        .ModelId = row.integer("ModelId"),
        .Hero_Name = row.text("Hero_Name"),
        .Hero_SkillID = row.integers("Hero_SkillID"),
        .Special_Uni_ID = row.integers("Special_Uni_ID"),
        .Price = row.integer("Price"),
        .Hero_Dir = row.integer("Hero_Dir"),
        .Aptitude = row.integer("Aptitude"),
        .Hero_Qua = row.integer("Hero_Qua"),
        .Party = row.integer("Party"),
        .Hero_Type = row.integer("Hero_Type"),
        .Nurturance = row.integer("Nurturance"),
        .PieceId = row.integer("PieceId"),
        .InviteNum = row.integer("InviteNum"),
        .GreenNum = row.integer("GreenNum"),
        .BlueNum = row.integer("BlueNum"),
        .PurpleNum = row.integer("PurpleNum"),
        .GoldenNum = row.integer("GoldenNum"),
        .pieceGates = readPieceGates(row),
        .base = kBaseColumns.read(row),
        .growth = row.each<5>([&](int quality) { return kGrowthColumns[quality - 1].read(row); }),
        .Char_Intro = row.text("Char_Intro"),
        .Desc = row.text("Desc"),
        .Attack_Area = row.integer("Attack_Area"),
        .P_auto_skill = row.integer("P_auto_skill"),
        .IsShow = row.integer("IsShow"),
    };
    // The results of both checks are ignored, so a hero that fails one is still returned. Code
    // that uses the skill list has to allow for an empty one.
    check(!hero.Hero_SkillID.empty(), "hero %d has no skill", hero.Hero_ID);
    check(isCareer(hero.Hero_Type), "hero %d has the career %d", hero.Hero_ID, hero.Hero_Type);
    return hero;
}

std::vector<int> HeroConfig::getVecAllHeroId() const
{
    // Leaves out every hero whose Nurturance is anything but 1, in spite of the name.
    return keysIf([](const Row& hero) { return hero.Nurturance == 1; });
}

HeroExpConfigData HeroExpConfig::read(RowReader& row)
{
    // GetMaxLevel returns the number of rows, so it matches the top level only while the levels
    // run from 1 without a gap. The rank and aptitude experience tables rely on the same.
    return {
        .Hero_Level = row.integer("Hero_Level"),
        .Hero_Exp = row.integer("Hero_Exp"),
        .DropCopper = row.integer("DropCopper"),
    };
}

HeroGetConfigData HeroGetConfig::read(RowReader& row)
{
    return {
        .Pos = row.integer("Pos"),
        .FreeTimes = row.integer("FreeTimes"),
        .RefreshCost = row.integer("RefreshCost"),
        .TenRefreshCost = row.integer("TenRefreshCost"),
        .Notice1 = row.text("Notice1"),
        .Notice2 = row.text("Notice2"),
    };
}

XuanRankConfigData XuanRankConfig::read(RowReader& row)
{
    return {
        .XuanRank_Level = row.integer("XuanRank_Level"),
        .Name = row.text("Name"),
        .IN_Attack = row.integer("IN_Attack"),
        .Out_Attack = row.integer("Out_Attack"),
        .Blood = row.integer("Blood"),
        .Meta_Num = row.integer("Meta_Num"),
        .Scroll_Num = row.integer("Scroll_Num"),
        .Stone_Num = row.integer("Stone_Num"),
        .Build_Level = row.integer("Build_Level"),
        .Icon = row.text("Icon"),
        .Word_Icon = row.text("Word_Icon"),
        .DropCopper = row.integer("DropCopper"),
    };
}

int XuanRankConfig::getNextOpenLevel(int level) const
{
    // Takes the first match and not the smallest level, so the opening levels must not fall from
    // one rank to the next. With ranks opening at 10, 20, 20 and 30, player level 12 gives 20, and
    // getNextOpenId then lists both ranks of level 20.
    const Row* next = findIf([&](const Row& rank) { return rank.Build_Level > level; });
    return next ? next->Build_Level : 0;
}

std::vector<int> XuanRankConfig::getNextOpenId(int level) const
{
    const int next = getNextOpenLevel(level);
    // 0 means that no closed rank is left. Passed on as a level, it would match any rank whose
    // Build_Level is 0.
    return next == 0 ? std::vector<int>{} : GetOpenedXuanRankLevel(next);
}

std::vector<int> XuanRankConfig::GetOpenedXuanRankLevel(int level) const
{
    return keysIf([&](const Row& rank) { return rank.Build_Level == level; });
}

AptitudeConfigData AptitudeConfig::read(RowReader& row)
{
    return {
        .AptitudeLevel = row.integer("AptitudeLevel"),
        .attributes = kAptitudeColumns.read(row),
    };
}

AptitudeExpConfigData AptitudeExpConfig::read(RowReader& row)
{
    return {
        .AptitudeLevel = row.integer("AptitudeLevel"),
        .ExpNeed = row.integer("ExpNeed"),
        .AptitudePill = row.integer("AptitudePill"),
    };
}

ProfessInfoConfigData ProfessInfoConfig::read(RowReader& row)
{
    return {
        .ID = row.integer("ID"),
        .Profess_Name = row.text("Profess_Name"),
        .Icon = row.text("Icon"),
        .WeaponFindRoadID = row.integer("WeaponFindRoadID"),
        .DefEquipFindRoadID = row.integer("DefEquipFindRoadID"),
        .Nor_Anger = row.integer("Nor_Anger"),
        .Crit_Anger = row.integer("Crit_Anger"),
        .Atkd_Anger = row.integer("Atkd_Anger"),
        .Dodge_Anger = row.integer("Dodge_Anger"),
    };
}

} // namespace wuxia
