/*
 * Declares three limit tables and the records they hold. The global limits and the opening levels
 * are single records, handed out by reference without a key, while the bag cells are looked up by
 * number and answered with a pointer. Each class passes itself and its record type to a base
 * template and supplies the path of its file and a static read() that builds one record. Every
 * field starts at 0, so one that read() leaves out still has a defined value.
 */
#pragma once

#include "config/Table.h"

namespace wuxia {

/// The game's global limits and prices.
struct AttributeLimitConfigData {
    int MaxThew = 0;
    int ThewRecover = 0;
    int ThewSpace = 0;
    int CoolingTimeValue = 0;
    int YuanQiBase = 0;
    int FailDecYuanQi = 0;
    int WinDecYuanQiPerHero = 0;
    int WinDecYuanQiMetaBase = 0;
    int BaseYuanQiPrice = 0;
    int AddYuanQiPrice = 0;
    int MaxFriend = 0;
    int BaseBuyHeroNum = 0;
    int AddBuyHeroNum = 0;
    int InitMaxHeroNum = 0;
    int FinalMaxHeroNum = 0;
    int ArenaBuyTimesPrice = 0;
    int ArenaBuyTimesIncreasePrice = 0;
    int ArenaBuyTimesToplimitPrice = 0;
    int BuyThewCount = 0;
    int InitHero = 0;
    int InitGradNum = 0;
    int GradMaxOpenNum = 0;
    int CreamNum = 0;
    int ResetYuanBao = 0;
    int StrongOpenLevel = 0;
    int StrongYuanBao = 0;
    int BossCDYuanBao = 0;
    int BossInterTime = 0;
    int SendPowerOpenLevel = 0;
    int NormalSendExpRate = 0;
    int HighSendExpRate = 0;
    int SuperSendExpRate = 0;
    int NormalSendXuanRate = 0;
    int HighSendXuanRate = 0;
    int SuperSendXuanRate = 0;
    int HighSendYuanBao = 0;
    int SuperSendYuanBao = 0;
    int EquipPos3OpenLevel = 0;
    int EquipPos4OpenLevel = 0;
    int HeroReJoinYuanBao = 0;
    int HeroPieceExp = 0;
    int MaxWoodFarmer = 0;       ///< An optional column.
    int MaxStoneFarmer = 0;      ///< An optional column.
    int buildQueueBasePrice = 0; ///< No column fills it.
    int buildQueuePriceStep = 0; ///< No column fills it.
};

// The whole table is one record, so its getter takes no key.
class AttributeLimitConfig : public RecordTable<AttributeLimitConfig, AttributeLimitConfigData> {
public:
    static constexpr std::string_view kPath = "config/AttributeLimitConfig.xml";
    static Row read(RowReader& row);

    // Gives a reference and not a copy, so a caller that needs the values beyond the life of the
    // table must copy the record.
    const Row& GetAttributeLimitConfigData() const { return record(); }
};

/// The player level at which each feature opens.
struct NewOpenLevelConfigData {
    int Method = 0;
    int Good = 0;
    int Synthe = 0;
    int Daily = 0;
    int Xinfa = 0;
    int Friend = 0;
    int Market = 0;
    int Boss = 0;
    int Shop = 0;
    int pvp = 0;
    int ShiLianZhen = 0;
    int Sweep = 0;
    int FightPRI = 0;
    int Party = 0;
    int Unity = 0;
    int Equip = 0;
    int Exercise = 0;
    int EquipStrong = 0;
    int Aptitude = 0;
};

// This table is not among the steps of tableLoadingSteps(). It is loaded on first use, or ahead of
// time by loadAllTables().
class NewOpenLevelConfig : public RecordTable<NewOpenLevelConfig, NewOpenLevelConfigData> {
public:
    static constexpr std::string_view kPath = "config/NewOpenLevel.xml";
    static Row read(RowReader& row);

    const Row& GetNewOpenLevelConfigData() const { return record(); }
};

struct OpenGradConfigData {
    int OpenNum = 0; ///< The number of the bag cell that is bought.
    int NeedYuanBao = 0;
};

// The member pointer names OpenNum as the key, so a lookup goes by the cell number stored in the
// row and not by the row's place in the file.
class OpenGradConfig : public KeyedTable<OpenGradConfig, OpenGradConfigData, &OpenGradConfigData::OpenNum, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/OpenGradConf.xml";
    static Row read(RowReader& row);

    // The pointer is null when no row has that number, so test it before reading the price.
    const Row* GetOpenGradConfigData(int openNum) const { return find(openNum); }
};

} // namespace wuxia
