#pragma once

#include "base/Goods.h"
#include "base/HeroAttributeData.h"
#include "config/Table.h"

#include <array>
#include <cstdint>

namespace wuxia {

/// A time of the server's day, written "20:30".
struct TimeOfDay {
    int hour = 0;
    int minute = 0;

    static TimeOfDay parse(std::string_view text);
    /// The server time at which it falls on the day of that server time.
    std::int64_t onDayOf(std::int64_t now) const;
};

struct BossConfigData {
    int level = 0;
    std::string Monster_Name;
    int Monster_Profess = 0;
    int Monster_Uni = 0;
    int Monster_Qua = 0;
    int Party = 0;
    int Monster_Type = 0;
    HeroAttributeData attributes; ///< The Base_ columns.
    int Model = 0;
    int UiModel = 0;
    int Meta_ID = 0;
    int Monster_Uni_Level = 0;
    int Method = 0;
    int Pos = 0;
    int Hurt_Value = 0;
    int Atk_Value = 0;
};

class BossConfig : public KeyedTable<BossConfig, BossConfigData, &BossConfigData::level> {
public:
    static constexpr std::string_view kPath = "config/boss/BossConf.xml";
    static Row read(RowReader& row);

    const Row* GetBossConfig(int level) const { return find(level); }
};

struct BossStartConfigData {
    int Boss_ID = 0;
    std::vector<std::string> Boss_Start_Time;
};

class BossStartConfig : public RecordTable<BossStartConfig, BossStartConfigData, Keep::Last> {
public:
    static constexpr std::string_view kPath = "config/boss/BossOpenConf.xml";
    static Row read(RowReader& row);

    const std::vector<std::string>& GetBossStartTimeString() const { return record().Boss_Start_Time; }
    /// The seconds until a start that is less than half an hour away, or -1.
    int GetBossStartLastTime(std::int64_t now) const;
    /// True from a start until 90 minutes after it.
    bool IsTimeToJoin(std::int64_t now) const;
    /// An hour after the start, as "21:30".
    static std::string GetBossFinishTime(std::string_view start);
};

struct InspireConfigData {
    int Inspire_Num = 0;
    int Hurt_Ext = 0;    ///< In ten-thousandths.
    int YuanBao_Use = 0; ///< Price of the next boost.
};

class InspireConfig : public KeyedTable<InspireConfig, InspireConfigData, &InspireConfigData::Inspire_Num> {
public:
    static constexpr std::string_view kPath = "config/boss/InspireConf.xml";
    static Row read(RowReader& row);

    const Row* GetDataByInspireNum(int count) const { return find(count); }
};

/// The award for the arena ranks from min to max.
struct PvpAwardConfigData {
    int min = 0;
    int max = 0;
    std::array<Rewards, 4> rewards{}; ///< ItemType, ItemID and ItemNum 1 to 4.
};

class PvpAwardConfig : public KeyedTable<PvpAwardConfig, PvpAwardConfigData, &PvpAwardConfigData::min> {
public:
    static constexpr std::string_view kPath = "config/PVPRewardConfig.xml";
    static Row read(RowReader& row);

    const Row* GetPvpAwardConfigData(int rank) const;
    const Rows& GetPvpAwardConfigDatas() const { return rows(); }
};

struct PvpscoreConfigData {
    int Score = 0;
    int HeroCoin = 0;
    int CopperCoin = 0;
    std::array<RewardItem, 3> goods{};
};

class PvpScoreConfig : public KeyedTable<PvpScoreConfig, PvpscoreConfigData, &PvpscoreConfigData::Score> {
public:
    static constexpr std::string_view kPath = "config/PVPScoreConfig.xml";
    static Row read(RowReader& row);

    const Row* GetPvpscoreConfigData(int score) const { return find(score); }
    const Rows& GetPvpscoreConfigDatas() const { return rows(); }
};

/// One melee contest of the day.
struct PlayerFightConfData {
    int ID = 0;
    std::string Regist_Time;
    std::string Start_Time;
    std::string End_Time;
    int Pause_Time = 0;  ///< Seconds between rounds.
    int Replay_Time = 0; ///< Minutes for which replays are kept.
};

class PlayerFightConf : public KeyedTable<PlayerFightConf, PlayerFightConfData, &PlayerFightConfData::ID> {
public:
    static constexpr std::string_view kPath = "config/qunying/PlayerFightConf.xml";
    static Row read(RowReader& row);

    const Row* GetPlayerFightConfDataById(int id) const { return find(id); }
    const Rows& GetPlayerFightConfData() const { return rows(); }
    /// The seconds until a start that is less than half an hour away, or -1.
    int GetPlayerFightStartLastTime(std::int64_t now) const;
};

struct PlayerFightRewardConfData {
    int Rank = 0;
    std::string Desc;
    int YuanBao = 0;
    int CopperCoin = 0;
    std::array<RewardItem, 4> goods{};
};

class PlayerFightRewardConf
    : public KeyedTable<PlayerFightRewardConf, PlayerFightRewardConfData, &PlayerFightRewardConfData::Rank> {
public:
    static constexpr std::string_view kPath = "config/qunying/PlayerFightRewardConf.xml";
    static Row read(RowReader& row);

    const Row* GetPlayerFightRewardConfDataByRank(int rank) const { return find(rank); }
};

/// What a paid substitute brings home from an activity.
struct ReplaceBabyData {
    int ID = 0;    ///< The activity.
    int Level = 0; ///< The player's level.
    std::string Desc;
    int UseYuanBao = 0;
    int CopperCoin = 0;
    int Humber = 0;
    int Stone = 0;
    int YuanBao = 0;
    int Prestige = 0;
    int Threw = 0;
    int XinFaID = 0;
    int XinFa_Level = 0;
    int Xinfa_Num = 0;
    int XinFa_Piece = 0;
    int MiJi = 0;
    int Linshi = 0;
    std::array<RewardItem, 6> goods{};
};

class ReplaceBaby : public TwoKeyTable<ReplaceBaby, ReplaceBabyData, &ReplaceBabyData::ID, &ReplaceBabyData::Level> {
public:
    static constexpr std::string_view kPath = "config/ReplaceBaby.xml";
    static Row read(RowReader& row);

    const Row* getReplaceBabyData(int id, int level) const { return find(id, level); }
};

} // namespace wuxia
