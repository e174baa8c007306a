#pragma once

#include "config/Table.h"

#include <array>

namespace wuxia {

struct CareerRestrainConfigData {
    int Profess_ID = 0;
    std::array<float, 5> factors{}; ///< Damage against the careers 1 to 5: Knife, Sword, Gas, Stick, Hidden.
};

class CareerRestrainConfig
    : public KeyedTable<CareerRestrainConfig, CareerRestrainConfigData, &CareerRestrainConfigData::Profess_ID> {
public:
    static constexpr std::string_view kPath = "config/ProfessConfig.xml";
    static Row read(RowReader& row);

    const Row* GetCareerRestrainConfigData(int career) const { return find(career); }
};

/// The anger that an event gives the acting side and the other one.
struct AtkAngerConfData {
    int ID = 0; ///< 1 hit, 2 crit, 3 dodge, 4 change of round.
    int Self = 0;
    int Other = 0;
};

class AtkAngerConf : public KeyedTable<AtkAngerConf, AtkAngerConfData, &AtkAngerConfData::ID> {
public:
    static constexpr std::string_view kPath = "config/AtkAngerConf.xml";
    static Row read(RowReader& row);

    const Row* GetAtkAngerConfData(int id) const { return find(id); }
};

struct LevelPenaltyConfigData {
    int LevelEx = 0; ///< The attacker's level less the target's.
    int PVE = 0;
    int PVP = 0;
};

class LevelPenaltyConfig
    : public KeyedTable<LevelPenaltyConfig, LevelPenaltyConfigData, &LevelPenaltyConfigData::LevelEx> {
public:
    static constexpr std::string_view kPath = "config/LevelPenaltyConf.xml";
    static Row read(RowReader& row);

    const Row* GetLevelPenaltyConfigData(int levelEx) const { return find(levelEx); }
    /// Before a fight that costs something: whether a row stands for every lead that fighters of these levels can
    /// have over each other. A missing one, which would take each blow down to a single point, is told as a
    /// damaged table.
    bool coversLevels(int lowest, int highest) const;
    /// Damage in percent. A missing row is a failed check and gives 0.
    int GetPveLevelPenalty(int levelEx) const;
    int GetPvpLevelPenalty(int levelEx) const;
};

} // namespace wuxia
