#pragma once

#include "base/Geometry.h"
#include "base/HeroAttributeData.h"
#include "config/Table.h"

#include <array>

namespace wuxia {

inline constexpr int kNormalCopy = 1;
inline constexpr int kEliteCopy = 2;

struct DropChance {
    int id = 0;
    int chance = 0;
};

struct CopyConfigData {
    int CopyID = 0;
    std::string CopyName;
    int CopyType = 0; ///< kNormalCopy or kEliteCopy.
    std::vector<int> PreCopy;
    int CopyLevel = 0;
    int LocatedMap = 0; ///< From 0.
    std::string CopyIcon;
    std::array<int, 6> gates{};        ///< Gate1 to 6; 0 for none.
    std::array<DropChance, 3> drops{}; ///< DropItem1 to 3
    int FirstPassReward = 0;
    std::array<DropChance, 3> items{}; ///< Item1 to 3
    Point UnopenPicPos;
    Point TextPos;
    Point BuildCenterPos;
    int BuildRadius = 0;
    int TaskFlag = 0;
    int ShowLevel = 0;
};

class CopyConfig : public KeyedTable<CopyConfig, CopyConfigData, &CopyConfigData::CopyID> {
public:
    static constexpr std::string_view kPath = "config/CopyConfig.xml";
    static Row read(RowReader& row);

    const Row* GetCopyConfigData(int id) const { return find(id); }
    /// For the campaign's screens, which show the copies that the player has reached: a missing one, or a map
    /// without copies, is told as a damaged table.
    const Row* copyToShow(int id) const
    {
        return needed(find(id), "GetCopyConfigData failed: CopyConfig has no copy %d", id);
    }
    std::vector<const Row*> copiesToShow(int type, int map) const;
    const Rows& GetCopyConfigDatas() const { return rows(); }
    std::vector<const Row*> GetCopyConfigDatByTypeLocal(int type, int map) const;
};

struct MonsterWave {
    int method = 0;                   ///< M1 to M3
    std::array<int, 9> monsters{};    ///< M11 to M39, by slot; 0 for an empty one.
    int boss = 0;                     ///< B1 to B3; 0 for a wave without one.
    std::array<std::string, 5> lines; ///< B11 to B35; "null" for none.
};

/// What gates and tower fights have in common.
struct Encounter {
    std::string name; ///< GN
    std::array<MonsterWave, 3> waves;
    int exp = 0;              ///< E
    int copper = 0;           ///< CC
    int prestige = 0;         ///< AP
    int backgroundOffset = 0; ///< P

    /// The number of waves that hold a monster.
    int GetTotalGroup() const;
    /// The slot of a monster in a wave (both from 0), or -1.
    int GetPos(int wave, int monster) const;
};

struct GateConfigData : Encounter {
    int ID = 0;
    std::string headPicture; ///< That of the monster GI.
    int staminaCost = 0;     ///< CT
    int DIP = 0;
    int power = 0;          ///< POW: the fight number that is recommended.
    std::string background; ///< S: a file under "fightScene/".
    std::vector<int> drops; ///< DI
    int extraDrop = 0;      ///< DP
};

class GateConfig : public KeyedTable<GateConfig, GateConfigData, &GateConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/GateConfig.xml";
    Row read(RowReader& row) const;

    const Row* GetGateConfigData(int id) const { return find(id); }
    /// For the gates' screen, which shows the gates that a copy names: a missing one is told as a damaged table.
    const Row* gateToShow(int id) const { return needed(find(id), "GateConfig has no gate %d", id); }
    /// Before a gate is attacked, which costs stamina: a gate without monsters, whose fight would be lost without
    /// a blow, is told as a damaged table as well.
    const Row* gateToFight(int id) const;
};

struct MonsterConfigData {
    int ID = 0;
    std::string name;        ///< N
    std::string description; ///< D
    int career = 0;          ///< F
    int skill = 0;           ///< U
    int quality = 0;         ///< Q
    int P = 0;
    int T = 0;
    int level = 0;                ///< L
    HeroAttributeData attributes; ///< B, PA, UA, PD, UD, C, Te, Do, H
    int model = 0;                ///< M
    int spirit = 0;               ///< Me
    int skillLevel = 0;           ///< UL
    int attackArea = 1;           ///< AA
};

class MonsterConfig : public KeyedTable<MonsterConfig, MonsterConfigData, &MonsterConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/MonsterConfig.xml";
    static Row read(RowReader& row);

    const Row* GetMonsterConfigData(int id) const { return find(id); }
};

struct TowerConfigData {
    int cengshu = 0;              ///< The floor.
    std::string cengshumingcheng; ///< Its name.
    std::array<int, 5> gates{};   ///< GateID1 to 5: rows of TowerCopyConfig.
};

class TowerConfig : public KeyedTable<TowerConfig, TowerConfigData, &TowerConfigData::cengshu> {
public:
    static constexpr std::string_view kPath = "config/TowerConfig.xml";
    static Row read(RowReader& row);

    const Row* GetTowerConfigData(int floor) const { return find(floor); }
    /// For the tower's screens, which show every floor: a missing one is told as a damaged table.
    const Row* floorToShow(int floor) const { return needed(find(floor), "TowerConfig has no floor %d", floor); }
    const Rows& GetTowerConfigDatas() const { return rows(); }
};

/// A sweep of a tower fight is paid in vigour, the same for every fight; the screens and the server both ask here.
inline constexpr int kTowerSweepVigour = 2;
constexpr bool canPayTowerSweep(int vigour)
{
    return vigour >= kTowerSweepVigour;
}
/// Floors this far below the highest one offer a sweep of the fights already won.
inline constexpr int kTowerSweepDistance = 4;
constexpr bool isTowerFloorSweepable(int floor, int highestFloor)
{
    return floor < highestFloor - kTowerSweepDistance;
}

/// A tower fight, which has one wave.
struct TowerCopyConfigData : Encounter {
    int ID = 0;
    int dragonCoins = 0; ///< DC

    int GetTotalBlood(const MonsterConfig& monsters = *MonsterConfig::instance()) const;
};

class TowerCopyConfig : public KeyedTable<TowerCopyConfig, TowerCopyConfigData, &TowerCopyConfigData::ID> {
public:
    static constexpr std::string_view kPath = "config/TowerCopyConfig.xml";
    static Row read(RowReader& row);

    const Row* GetTowerCopyConfigData(int id) const { return find(id); }
    /// For the tower's screens, which show the fights that its floors name: a missing one is told as a damaged table.
    const Row* fightToShow(int id) const { return needed(find(id), "TowerCopyConfig has no fight %d", id); }
};

/// The award for finishing a chapter.
struct TwelfthConfData {
    int ID = 0;
    std::string Icon;
    std::string Name;
    int Finish_Copy = 0;
    std::array<int, 4> goods{}; ///< Good1 to 4; 0 for none.
    int Map_ID = 0;
    int YuanBao = 0;
    int Copper_Coin = 0;
    std::string CopyIcon;
};

class TwelfthConf : public KeyedTable<TwelfthConf, TwelfthConfData, &TwelfthConfData::ID> {
public:
    static constexpr std::string_view kPath = "config/TwelfthConf.xml";
    static Row read(RowReader& row);

    const Row* GetTwelfthConfData(int chapter) const { return find(chapter); }
};

} // namespace wuxia
