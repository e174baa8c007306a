#pragma once

#include "base/HeroAttributeData.h"
#include "config/Table.h"

#include <array>

namespace wuxia {

struct HeroConfigData {
    int Hero_ID = 0;
    int ModelId = 0;
    std::string Hero_Name;
    std::vector<int> Hero_SkillID;   ///< Active skills, in learning order.
    std::vector<int> Special_Uni_ID; ///< Passive skills, in learning order.
    int Price = 0;
    int Hero_Dir = 0; ///< Number of the role picture.
    int Aptitude = 0;
    int Hero_Qua = 0;
    int Party = 0;
    int Hero_Type = 0;  ///< Career.
    int Nurturance = 0; ///< 1 when the hero can rise in quality.
    int PieceId = 0;
    int InviteNum = 0;
    int GreenNum = 0;
    int BlueNum = 0;
    int PurpleNum = 0;
    int GoldenNum = 0;
    std::vector<int> pieceGates;
    HeroAttributeData base; ///< The Base_ columns.
    /// Growth per level at the qualities 1 to 5: the Adv_, GreenAdv, BlueAdv, PurpleAdv and GoldenAdv columns.
    std::array<HeroAttributeData, 5> growth{};
    std::string Char_Intro;
    std::string Desc;
    int Attack_Area = 0;
    int P_auto_skill = 0;
    int IsShow = 0;

    /// The pieces that raise the hero from that quality to the next; 0 outside 1 to 4.
    int piecesToRise(int quality) const;

    /// What the levels above the first have added. Quality 0 grows by the base values, an unknown one not at all.
    HeroAttributeData levelGain(int level, int quality) const;
    HeroAttributeData atLevel(int level, int quality) const { return base + levelGain(level, quality); }

    int GetLevelAddBlood(int level, int quality) const { return levelGain(level, quality).blood; }
    int GetLevelAddPhyAttack(int level, int quality) const { return levelGain(level, quality).phyAttack; }
    int GetLevelAddPhyDF(int level, int quality) const { return levelGain(level, quality).phyDF; }
    int GetLevelAddUniAttack(int level, int quality) const { return levelGain(level, quality).uniAttack; }
    int GetLevelAddUniDF(int level, int quality) const { return levelGain(level, quality).uniDF; }
    int GetLevelBlood(int level, int quality) const { return atLevel(level, quality).blood; }
    int GetLevelPhyAttack(int level, int quality) const { return atLevel(level, quality).phyAttack; }
    int GetLevelPhyDF(int level, int quality) const { return atLevel(level, quality).phyDF; }
    int GetLevelUniAttack(int level, int quality) const { return atLevel(level, quality).uniAttack; }
    int GetLevelUniDF(int level, int quality) const { return atLevel(level, quality).uniDF; }
    int GetLevelHit() const { return base.hit; }
    int GetLevelDodge() const { return base.dodge; }
    int GetLevelCrit() const { return base.crit; }
    int GetLevelTenacity() const { return base.tenacity; }
};

class HeroConfig : public KeyedTable<HeroConfig, HeroConfigData, &HeroConfigData::Hero_ID> {
public:
    static constexpr std::string_view kPath = "config/HeroConfig.xml";
    static Row read(RowReader& row);

    const Row* GetHeroConfig(int id) const { return find(id); }
    /// For the hero screen, which lists the player's heroes: a missing one is told as a damaged table.
    const Row* heroToShow(int id) const { return needed(find(id), "HeroConfig has no hero %d", id); }
    /// The heroes that can rise in quality.
    std::vector<int> getVecAllHeroId() const;
};

struct HeroExpConfigData {
    int Hero_Level = 0;
    int Hero_Exp = 0; ///< Experience to pass this level.
    int DropCopper = 0;
};

class HeroExpConfig : public KeyedTable<HeroExpConfig, HeroExpConfigData, &HeroExpConfigData::Hero_Level> {
public:
    static constexpr std::string_view kPath = "config/HeroExpConfig.xml";
    static Row read(RowReader& row);

    const Row* GetHeroExpConfigData(int level) const { return find(level); }
    int GetMaxLevel() const { return size(); }
};

/// One of the inn's two places.
struct HeroGetConfigData {
    int Pos = 0;
    int FreeTimes = 0;
    int RefreshCost = 0;
    int TenRefreshCost = 0;
    std::string Notice1;
    std::string Notice2;
};

class HeroGetConfig : public KeyedTable<HeroGetConfig, HeroGetConfigData, &HeroGetConfigData::Pos> {
public:
    static constexpr std::string_view kPath = "config/HeroGetConfig.xml";
    static Row read(RowReader& row);

    const Row* GetHeroGetConfigData(int place) const { return find(place); }
};

struct XuanRankConfigData {
    int XuanRank_Level = 0;
    std::string Name;
    int IN_Attack = 0;
    int Out_Attack = 0;
    int Blood = 0;
    int Meta_Num = 0; ///< Spirits that a hero of this rank can carry.
    int Scroll_Num = 0;
    int Stone_Num = 0;
    int Build_Level = 0; ///< The player level that opens the rank.
    std::string Icon;
    std::string Word_Icon;
    int DropCopper = 0;
};

class XuanRankConfig : public KeyedTable<XuanRankConfig, XuanRankConfigData, &XuanRankConfigData::XuanRank_Level> {
public:
    static constexpr std::string_view kPath = "config/XuanRankConfig.xml";
    static Row read(RowReader& row);

    const Row* GetXuanRankConfigData(int rank) const { return find(rank); }
    int Get_in_Attack(int rank) const { return valueOf(rank, &Row::IN_Attack); }
    int Get_out_Attack(int rank) const { return valueOf(rank, &Row::Out_Attack); }
    int Get_blood(int rank) const { return valueOf(rank, &Row::Blood); }
    int Get_meta_Num(int rank) const { return valueOf(rank, &Row::Meta_Num); }
    std::string Get_name(int rank) const { return valueOf(rank, &Row::Name); }
    int getMaxLevel() const { return size(); }

    /// The opening level of the first rank that is still closed at that player level, or 0.
    int getNextOpenLevel(int level) const;
    std::vector<int> getNextOpenId(int level) const;
    /// The ranks that open at exactly that player level.
    std::vector<int> GetOpenedXuanRankLevel(int level) const;
};

struct AptitudeConfigData {
    int AptitudeLevel = 0;
    HeroAttributeData attributes;
};

class AptitudeConfig : public KeyedTable<AptitudeConfig, AptitudeConfigData, &AptitudeConfigData::AptitudeLevel> {
public:
    static constexpr std::string_view kPath = "config/AptitudeConfig.xml";
    static Row read(RowReader& row);

    const Row* GetAptitudeConfigData(int level) const { return find(level); }
};

struct AptitudeExpConfigData {
    int AptitudeLevel = 0;
    int ExpNeed = 0; ///< Cumulative.
    int AptitudePill = 0;
};

class AptitudeExpConfig
    : public KeyedTable<AptitudeExpConfig, AptitudeExpConfigData, &AptitudeExpConfigData::AptitudeLevel> {
public:
    static constexpr std::string_view kPath = "config/AptitudeExpConfig.xml";
    static Row read(RowReader& row);

    const Row* GetAptitudeExpConfigData(int level) const { return find(level); }
    int getMaxLevel() const { return size(); }
};

struct ProfessInfoConfigData {
    int ID = 0;
    std::string Profess_Name;
    std::string Icon;
    int WeaponFindRoadID = 0;
    int DefEquipFindRoadID = 0;
    int Nor_Anger = 0;
    int Crit_Anger = 0;
    int Atkd_Anger = 0;
    int Dodge_Anger = 0;
};

class ProfessInfoConfig : public KeyedTable<ProfessInfoConfig, ProfessInfoConfigData, &ProfessInfoConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/ProfessInfoConfig.xml";
    static Row read(RowReader& row);

    const Row* GetProfessInfoConfigData(int career) const { return find(career); }
};

} // namespace wuxia
