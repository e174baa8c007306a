/*
 * Turns a row of each limits file into a plain record: the global limits and prices, the levels at
 * which features open, and the prices of bag cells. Each read() asks the RowReader for columns by
 * name and returns the finished record by value, so the functions share no state. A column and its
 * field are tied only by the string passed to the reader, so renaming a column in a file means
 * changing that string. The numbers are stored as read, with no range check or conversion here.
 */
#include "config/LimitTables.h"

#include "config/RowReader.h"

namespace wuxia {

// The designated initializers must follow the declaration order of AttributeLimitConfigData or the
// code does not compile, so a new field goes at the same place in both lists. They are also
// evaluated in that order, so the columns are asked for from MaxThew down to MaxStoneFarmer.
// buildQueueBasePrice and buildQueuePriceStep are not named and keep the 0 of their default
// initializers.
AttributeLimitConfigData AttributeLimitConfig::read(RowReader& row)
{
    return {
        .MaxThew = row.integer("MaxThew"),
        .ThewRecover = row.integer("ThewRecover"),
        .ThewSpace = row.integer("ThewSpace"),
        .CoolingTimeValue = row.integer("CoolingTimeValue"),
        .YuanQiBase = row.integer("YuanQiBase"),
        .FailDecYuanQi = row.integer("FailDecYuanQi"),
        .WinDecYuanQiPerHero = row.integer("WinDecYuanQiPerHero"),
        .WinDecYuanQiMetaBase = row.integer("WinDecYuanQiMetaBase"),
        .BaseYuanQiPrice = row.integer("BaseYuanQiPrice"),
        .AddYuanQiPrice = row.integer("AddYuanQiPrice"),
        .MaxFriend = row.integer("MaxFriend"),
        .BaseBuyHeroNum = row.integer("BaseBuyHeroNum"),
        .AddBuyHeroNum = row.integer("AddBuyHeroNum"),
        .InitMaxHeroNum = row.integer("InitMaxHeroNum"),
        .FinalMaxHeroNum = row.integer("FinalMaxHeroNum"),
        .ArenaBuyTimesPrice = row.integer("ArenaBuyTimesPrice"),
        .ArenaBuyTimesIncreasePrice = row.integer("ArenaBuyTimesIncreasePrice"),
        .ArenaBuyTimesToplimitPrice = row.integer("ArenaBuyTimesToplimitPrice"),
        .BuyThewCount = row.integer("BuyThewCount"),
        .InitHero = row.integer("InitHero"),
        .InitGradNum = row.integer("InitGradNum"),
        .GradMaxOpenNum = row.integer("GradMaxOpenNum"),
        .CreamNum = row.integer("CreamNum"),
        .ResetYuanBao = row.integer("ResetYuanBao"),
        .StrongOpenLevel = row.integer("StrongOpenLevel"),
        .StrongYuanBao = row.integer("StrongYuanBao"),
        .BossCDYuanBao = row.integer("BossCDYuanBao"),
        .BossInterTime = row.integer("BossInterTime"),
        .SendPowerOpenLevel = row.integer("SendPowerOpenLevel"),
        .NormalSendExpRate = row.integer("NormalSendExpRate"),
        .HighSendExpRate = row.integer("HighSendExpRate"),
        .SuperSendExpRate = row.integer("SuperSendExpRate"),
        .NormalSendXuanRate = row.integer("NormalSendXuanRate"),
        .HighSendXuanRate = row.integer("HighSendXuanRate"),
        .SuperSendXuanRate = row.integer("SuperSendXuanRate"),
        .HighSendYuanBao = row.integer("HighSendYuanBao"),
        .SuperSendYuanBao = row.integer("SuperSendYuanBao"),
        .EquipPos3OpenLevel = row.integer("EquipPos3OpenLevel"),
        .EquipPos4OpenLevel = row.integer("EquipPos4OpenLevel"),
        .HeroReJoinYuanBao = row.integer("HeroReJoinYuanBao"),
        .HeroPieceExp = row.integer("HeroPieceExp"),
        .MaxWoodFarmer = row.optionalInteger("MaxWoodFarmer"),
        .MaxStoneFarmer = row.optionalInteger("MaxStoneFarmer"),
    };
}

// Every column goes through integer() and none through optionalInteger(), so a feature added to
// this record should get its column in the file at the same time.
NewOpenLevelConfigData NewOpenLevelConfig::read(RowReader& row)
{
    return {
        .Method = row.integer("Method"),
        .Good = row.integer("Good"),
        .Synthe = row.integer("Synthe"),
        .Daily = row.integer("Daily"),
        .Xinfa = row.integer("Xinfa"),
        .Friend = row.integer("Friend"),
        .Market = row.integer("Market"),
        .Boss = row.integer("Boss"),
        .Shop = row.integer("Shop"),
        .pvp = row.integer("pvp"),
        .ShiLianZhen = row.integer("ShiLianZhen"),
        .Sweep = row.integer("Sweep"),
        .FightPRI = row.integer("FightPRI"),
        .Party = row.integer("Party"),
        .Unity = row.integer("Unity"),
        .Equip = row.integer("Equip"),
        .Exercise = row.integer("Exercise"),
        .EquipStrong = row.integer("EquipStrong"),
        .Aptitude = row.integer("Aptitude"),
    };
}

// OpenNum is the key of the table, so this column decides under which cell number the price is
// found. A row with OpenNum 12 and NeedYuanBao 50 makes GetOpenGradConfigData(12) lead to a record
// with the price 50.
OpenGradConfigData OpenGradConfig::read(RowReader& row)
{
    return {
        .OpenNum = row.integer("OpenNum"),
        .NeedYuanBao = row.integer("NeedYuanBao"),
    };
}

} // namespace wuxia
