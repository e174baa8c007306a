#pragma once

#include "protocol/messages/Records.h"
#include "protocol/messages/Spirits.h"

/// Growing, equipping, dismissing and rejoining heroes (main 221).
namespace wuxia::msg {

/// A hero's two skills. A request that names none means the active one.
enum class SkillKind : std::int8_t { Unnamed = 0, Active = 1, Passive = 2 };

namespace detail {

/// A last field that some senders leave out: written only when set, and read as unset from a body that ends before it.
template <class T>
void optionalLast(auto& io, T& value)
{
    if (reading(io) || value != T{})
        io(value);
    if (reading(io) && value == static_cast<T>(-1))
        value = T{};
}

} // namespace detail

/// Everything that a hero has grown, as the passing of experience rewrites it.
struct HeroTraining {
    int heroId = 0;
    int level = 0;
    int exp = 0;
    int xuanRank = 0;
    int aptitudeLevel = 0;
    int aptitudeExp = 0;
    int skillId = 0;
    int skillLevel = 0;
    int passiveSkillId = 0;
    int passiveSkillLevel = 0;

    void fields(auto& io)
    {
        io(heroId, as<std::int16_t>(level), exp, as<std::int16_t>(xuanRank), aptitudeLevel, aptitudeExp);
        io(skillId, skillLevel, passiveSkillId, passiveSkillLevel);
    }
};

/// A worn heart that went back into the heart bag.
struct HeartReturned {
    int uid = 0;
    int bagPosition = 0;

    void fields(auto& io) { io(uid, unused<std::int32_t>(), bagPosition); }
};

/// The bag uids in a hero's four equipment slots, 0 for an empty one.
using EquipSlots = std::array<int, 4>;

struct InviteBackHero {
    static constexpr MessageId kId{221, 1016};
    int heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct InviteBackHeroReply {
    static constexpr MessageId kId{221, 1017};
    std::int16_t result = kSuccess;
    int heroId = 0;

    void fields(auto& io) { resultThen(io, result, heroId); }
};

/// Puts on and takes off in one: the slots as the hero is to wear them.
struct SetEquipment {
    static constexpr MessageId kId{221, 1019};
    int heroId = 0;
    EquipSlots equipment{};
    /// Where a piece taken off should go; -1 lets the server choose.
    int bagPosition = -1;

    void fields(auto& io) { io(heroId, equipment, as<std::int16_t>(bagPosition)); }
};

struct SetEquipmentReply {
    static constexpr MessageId kId{221, 1020};
    std::int16_t result = kSuccess;
    int heroId = 0;
    EquipSlots equipment{};
    std::vector<ItemGoods> items;
    /// The hero who wore a piece that moved to the first, 0 for none.
    int otherHeroId = 0;
    EquipSlots otherEquipment{};

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(heroId, equipment, counted<std::int8_t>(items), otherHeroId);
        if (otherHeroId >= 1)
            io(otherEquipment);
    }
};

struct UpgradeSkill {
    static constexpr MessageId kId{221, 1021};
    int heroId = 0;
    SkillKind kind = SkillKind::Unnamed;

    void fields(auto& io)
    {
        io(heroId);
        detail::optionalLast(io, kind);
    }
};

struct UpgradeSkillReply {
    static constexpr MessageId kId{221, 1022};
    std::int16_t result = kSuccess;
    int heroId = 0;
    SkillKind kind = SkillKind::Active;
    int level = 0;
    std::int64_t copper = 0;
    std::vector<ItemGoods> items;

    void fields(auto& io) { resultThen(io, result, heroId, kind, level, copper, counted<std::int8_t>(items)); }
};

struct DismissHero {
    static constexpr MessageId kId{221, 1023};
    int heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct DismissHeroReply {
    static constexpr MessageId kId{221, 1024};
    std::int16_t result = kSuccess;
    int heroId = 0;
    /// Where the hero's spirits went; a spirit id of 0 when it carried none.
    SpiritStock spirits;
    std::int64_t copper = 0;

    void fields(auto& io) { resultThen(io, result, heroId, spirits, copper); }
};

struct LearnSkill {
    static constexpr MessageId kId{221, 1025};
    int heroId = 0;
    SkillKind kind = SkillKind::Unnamed;

    void fields(auto& io)
    {
        io(heroId);
        detail::optionalLast(io, kind);
    }
};

struct LearnSkillReply {
    static constexpr MessageId kId{221, 1026};
    std::int16_t result = kSuccess;
    int heroId = 0;
    SkillKind kind = SkillKind::Active;
    int skillId = 0;
    std::int64_t copper = 0;
    std::vector<ItemGoods> items;

    void fields(auto& io) { resultThen(io, result, heroId, kind, skillId, copper, counted<std::int8_t>(items)); }
};

using BuyHeroPlace = Empty<221, 1027>;

struct BuyHeroPlaceReply {
    static constexpr MessageId kId{221, 1028};
    std::int16_t result = kSuccess;
    int heroLimit = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, heroLimit, ingots); }
};

struct RankUpHero {
    static constexpr MessageId kId{221, 1031};
    int heroId = 0;
    /// The rank to reach, one above the hero's.
    int rank = 0;

    void fields(auto& io) { io(heroId, as<std::int16_t>(rank)); }
};

struct RankUpHeroReply {
    static constexpr MessageId kId{221, 1032};
    std::int16_t result = kSuccess;
    int heroId = 0;
    int rank = 0;
    /// The player's rank-up materials left.
    int stoneFragments = 0;
    int bookFragments = 0;

    void fields(auto& io) { resultThen(io, result, heroId, as<std::int16_t>(rank), stoneFragments, bookFragments); }
};

struct HeroLevel {
    int heroId = 0;
    int level = 0;
    int exp = 0;

    void fields(auto& io) { io(heroId, level, exp); }
};

/// Sent unasked when heroes gain experience.
struct HeroLevels {
    static constexpr MessageId kId{221, 1033};
    std::int16_t result = kSuccess;
    std::vector<HeroLevel> heroes;

    void fields(auto& io) { resultThen(io, result, counted<std::int16_t>(heroes)); }
};

/// The sender passes its growth to the receiver.
struct PassExperience {
    static constexpr MessageId kId{221, 1034};
    int senderId = 0;
    int receiverId = 0;
    /// The experience cauldron to use up; the window of passing modes names none.
    int cauldronUid = 0;

    void fields(auto& io)
    {
        io(senderId, receiverId);
        detail::optionalLast(io, cauldronUid);
    }
};

struct PassExperienceReply {
    static constexpr MessageId kId{221, 1035};
    std::int16_t result = kSuccess;
    HeroTraining sender;
    HeroTraining receiver;
    /// The sender's equipment, back in the bag.
    std::vector<ItemGoods> items;
    std::vector<HeartReturned> hearts;
    /// The sender's spirits, back in their store; a spirit id of 0 when it carried none.
    SpiritStock spirits;

    void fields(auto& io)
    {
        resultThen(io, result, sender, receiver, counted<std::int32_t>(items), counted<std::int8_t>(hearts), spirits);
    }
};

struct RejoinHero {
    static constexpr MessageId kId{221, 1036};
    int heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct RejoinHeroReply {
    static constexpr MessageId kId{221, 1037};
    std::int16_t result = kSuccess;
    int heroId = 0;
    std::int64_t ingots = 0;

    void fields(auto& io) { resultThen(io, result, heroId, ingots); }
};

/// Goods fed to a hero's aptitude, from one bag entry.
struct FedGoods {
    int uid = 0;
    int count = 0;

    void fields(auto& io) { io(uid, count); }
};

struct FeedAptitude {
    static constexpr MessageId kId{221, 1038};
    int heroId = 0;
    /// The heroes to be eaten, in the order picked.
    std::vector<int> heroIds;
    /// In ascending uid order.
    std::vector<FedGoods> goods;

    void fields(auto& io) { io(heroId, counted<std::int32_t>(heroIds), counted<std::int32_t>(goods)); }
};

struct FeedAptitudeReply {
    static constexpr MessageId kId{221, 1039};
    std::int16_t result = kSuccess;
    int heroId = 0;
    int aptitudeLevel = 0;
    int aptitudeExp = 0;
    /// The heroes eaten, and what they wore and carried, given back.
    std::vector<int> eatenHeroIds;
    std::vector<ItemGoods> items;
    std::vector<HeartReturned> hearts;
    std::vector<SpiritStock> spirits;

    void fields(auto& io)
    {
        io(result);
        if (result != kSuccess)
            return;
        io(heroId, aptitudeLevel, aptitudeExp, counted<std::int32_t>(eatenHeroIds), counted<std::int32_t>(items));
        io(counted<std::int8_t>(hearts), counted<std::int8_t>(spirits));
    }
};

/// Sent unasked when a hero's aptitude rises.
struct AptitudeLevelUp {
    static constexpr MessageId kId{221, 1041};
    std::int16_t result = kSuccess;
    int heroId = 0;
    int aptitudeLevel = 0;
    ItemGoods item;

    void fields(auto& io) { resultThen(io, result, heroId, aptitudeLevel, item); }
};

} // namespace wuxia::msg
