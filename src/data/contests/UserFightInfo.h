#pragma once

#include "config/HeroFormula.h"

#include <array>
#include <optional>
#include <string>

namespace wuxia {

namespace msg {
struct FightData;
}

/// One side of an arena, boss or replayed fight.
struct UserFightInfo {
    struct Slot {
        /// 0 for an empty slot.
        int heroId = 0;
        int quality = 0;
        int level = 0;
        int heroType = 0;
        HeroAttributeData attributes;
        EquipRateData equipRates;
        XinfaRateData xinfaRates;
        int metaId = 0;
        int metaLevel = 0;
        int metaCount = 0;
        int metaMaxCount = 0;
        /// 0 to 4 in the priority row, 5 normal, 6 forbidden.
        int skillPriority = 0;
        SkillAtLevel skill;
        SkillAtLevel passiveSkill;
    };

    /// These five are set by the handler; FillInfo() leaves them alone.
    int userId = 0;
    std::string name;
    int level = 0;
    int sex = 0;
    int face = 0;

    int methodId = 0;
    int methodLevel = 0;
    int methodTecLevel = 0;
    int metaTecLevel = 0;
    int firstAttack = 0;
    /// The sum over all formation methods that the side holds.
    int methodsFirstAttack = 0;
    /// By formation position, from 0.
    std::array<Slot, 9> slots{};

    /// The fact to decode a message with fight data by: `msg::HeroHasQuality{UserFightInfo::heroHasQuality}`.
    static std::optional<bool> heroHasQuality(int heroId);

    /// False, with every slot empty, when the data names a hero that the table does not have. The rest of the
    /// message was then misread and must not be used.
    [[nodiscard]] bool FillInfo(const msg::FightData& data);
    int GetCharacterCount() const;
    int GetTotalFirstAtkVal() const { return firstAttack + methodsFirstAttack; }
};

} // namespace wuxia
