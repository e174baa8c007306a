#pragma once

#include "protocol/Fields.h"

#include <functional>
#include <optional>
#include <vector>

/// Other players' heroes, as the arena, the world boss and the replays carry them.
namespace wuxia::msg {

struct WornHeart {
    int id = 0;
    int level = 0;

    void fields(auto& io) { io(id, level); }
};

struct WornEquip {
    int id = 0;
    int level = 0;

    void fields(auto& io) { io(id, as<std::int16_t>(level)); }
};

/// A hero to look at in the other-player view.
struct PvpHero {
    int heroId = 0;
    int quality = 0;
    int level = 0;
    int exp = 0;
    int metaId = 0;
    int metaCount = 0;
    int metaLevel = 0;
    int xuanRank = 0;
    int skillId = 0;
    int skillLevel = 0;
    int passiveSkillId = 0;
    int passiveSkillLevel = 0;
    int aptitudeLevel = 0;
    int aptitudeExp = 0;
    /// By slot; id 0 for an empty one.
    std::array<WornHeart, 8> hearts{};
    std::array<WornEquip, 4> equips{};

    void fields(auto& io)
    {
        io(heroId, as<std::int8_t>(quality), level, exp, as<std::int8_t>(metaId), metaCount, metaLevel, xuanRank);
        io(skillId, skillLevel, passiveSkillId, passiveSkillLevel, aptitudeLevel, aptitudeExp, hearts, equips);
    }
};

/// The fact that fight data needs: whether a hero's quality can be raised, and so travels. No answer for a hero
/// that the table does not have.
using HeroHasQuality = std::function<std::optional<bool>(int heroId)>;

struct FightHero {
    int heroId = 0;
    int quality = 0;
    int level = 0;
    /// 1 to 9.
    int position = 0;
    int metaId = 0;
    int metaLevel = 0;
    int metaCount = 0;
    int xuanRank = 0;
    int skillId = 0;
    int skillLevel = 0;
    int passiveSkillId = 0;
    int passiveSkillLevel = 0;
    int aptitudeLevel = 0;
    std::array<WornHeart, 8> hearts{};
    std::array<WornEquip, 4> equips{};

    void fields(auto& io, const HeroHasQuality& hasQuality)
    {
        io(heroId);
        if (hasQuality(heroId).value_or(false))
            io(as<std::int8_t>(quality));
        io(level, as<std::int8_t>(position), as<std::int8_t>(metaId), metaLevel, metaCount, xuanRank);
        io(skillId, skillLevel, passiveSkillId, passiveSkillLevel, aptitudeLevel, hearts, equips);
    }
};

struct MethodLevel {
    int methodId = 0;
    int level = 0;

    void fields(auto& io) { io(as<std::int8_t>(methodId), as<std::int8_t>(level)); }
};

/// All that is needed to fight one player. After a hero that the table does not have, nothing that follows can be
/// trusted: the reader must refuse the whole message.
struct FightData {
    MethodLevel method;
    /// Hero ids of the skill-priority row and of the forbidden row.
    std::array<int, 5> priority{};
    std::array<int, 5> forbidden{};
    int firstAttack = 0;
    int methodTecLevel = 0;
    int metaTecLevel = 0;
    std::vector<MethodLevel> heldMethods;
    std::vector<FightHero> heroes;

    void fields(auto& io)
    {
        io(method, priority, forbidden, firstAttack, as<std::int16_t>(methodTecLevel), as<std::int16_t>(metaTecLevel));
        io(counted<std::int8_t>(heldMethods), counted<std::int8_t>(heroes));
    }
};

} // namespace wuxia::msg
