/*
 * Lays out the messages that produce spirits, end their cool-downs, raise their level and move
 * them between the stocks and the heroes. Replies start with a result code, which decides how much
 * follows. Where a refusal also carries data, the type has a hasBody() that fields() asks once the
 * code is known; the plainer replies go through resultThen. Spirit kinds travel in 16 bits, hero
 * ids in full.
 */
#pragma once

#include "protocol/messages/Formation.h"

/// Producing spirits, raising their level, and handing them to heroes (main 230).
namespace wuxia::msg {

/// Two refusals that carry the body of a success, so that the client can put its own records right.
inline constexpr std::int16_t kSpiritsTooDear = 1042;
inline constexpr std::int16_t kNoSpiritCarried = 1049;

/// The spirits of a kind that no hero carries.
struct SpiritStock {
    int spiritId = 0;
    int stock = 0;

    // The id must fit in 16 signed bits: 40000 would be read back as -25536. The stock keeps its
    // full width.
    void fields(auto& io) { io(as<std::int16_t>(spiritId), stock); }
};

struct ProduceSpirits {
    static constexpr MessageId kId{230, 1030};
    int spiritId = 0;
    int count = 0;

    void fields(auto& io) { io(as<std::int16_t>(spiritId), count); }
};

struct SpiritProduction {
    SpiritStock store;
    std::int64_t productionTime = 0;
    std::int64_t coolingEndTime = 0;

    void fields(auto& io) { io(store, productionTime, coolingEndTime); }
};

struct ProduceSpiritsReply {
    static constexpr MessageId kId{230, 1031};
    std::int16_t result = kSuccess;
    SpiritProduction made;
    Materials materials;

    bool hasBody() const { return result == kSuccess || result == kSpiritsTooDear; }
    // The result has to go first, because hasBody() tests the member that a reader has only just
    // filled. After any other refusal the remaining members keep their earlier values, zeros in a
    // new object, so ask hasBody() before using them.
    void fields(auto& io)
    {
        io(result);
        // The parts of the production are listed singly because the materials travel between the
        // stock and the two times. Passing the whole of it would put the times first, as
        // AllSpiritsProduced does for its list.
        if (hasBody())
            io(made.store, materials, made.productionTime, made.coolingEndTime);
    }
};

struct AllSpiritsProduced {
    static constexpr MessageId kId{230, 1033};
    std::int16_t result = kSuccess;
    std::vector<SpiritProduction> made;
    Materials materials;

    bool hasBody() const { return result == kSuccess || result == kSpiritsTooDear; }
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(counted<std::int16_t>(made), materials);
    }
};

struct ClearSpiritCoolDownReply {
    static constexpr MessageId kId{230, 1041};
    std::int16_t result = kSuccess;
    std::int64_t serverTime = 0;
    int spiritId = 0;
    std::int64_t ingots = 0;

    bool hasBody() const { return result == kSuccess || result == kCoolDownOver; }
    // Three lengths are possible: success brings the time, the kind and the ingots; kCoolDownOver
    // brings the time alone; any other code stands by itself. A reader that takes hasBody() for
    // success would use a kind and an ingot total that were not sent.
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(serverTime);
        if (result == kSuccess)
            io(as<std::int16_t>(spiritId), ingots);
    }
};

struct SpiritCoolDownsEnded {
    static constexpr MessageId kId{230, 1042};
    std::vector<int> spiritIds;

    // The second type narrows the elements as the first does the count, so these ids take 16 bits
    // like a single spiritId. FillSpirits gives only the first, and its hero ids stay whole.
    void fields(auto& io) { io(counted<std::int16_t, std::int16_t>(spiritIds)); }
};

struct AllSpiritCoolDownsCleared {
    static constexpr MessageId kId{230, 1044};
    std::int16_t result = kSuccess;
    std::int64_t serverTime = 0;
    std::vector<int> spiritIds;
    std::int64_t ingots = 0;

    bool hasBody() const { return result == kSuccess || result == kCoolDownOver; }
    // The same three lengths as in ClearSpiritCoolDownReply, with a list of kinds in place of one.
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(serverTime);
        if (result == kSuccess)
            io(counted<std::int16_t, std::int16_t>(spiritIds), ingots);
    }
};

struct LevelUpSpirit {
    static constexpr MessageId kId{230, 1050};
    int spiritId = 0;

    void fields(auto& io) { io(as<std::int16_t>(spiritId)); }
};

struct LevelUpSpiritReply {
    static constexpr MessageId kId{230, 1051};
    std::int16_t result = kSuccess;
    int spiritId = 0;
    int level = 0;
    Materials materials;

    bool hasBody() const { return result == kSuccess || result == kSpiritsTooDear; }
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(as<std::int16_t>(spiritId), level, materials);
    }
};

/// Puts a kind on a hero, in place of any other, and tops the hero up.
struct AssignSpirit {
    static constexpr MessageId kId{230, 1060};
    int spiritId = 0;
    int heroId = 0;

    void fields(auto& io) { io(as<std::int16_t>(spiritId), heroId); }
};

struct AssignSpiritReply {
    static constexpr MessageId kId{230, 1061};
    std::int16_t result = kSuccess;
    int spiritId = 0;
    int count = 0;
    int heroId = 0;
    std::vector<SpiritStock> stocks;

    // Stocks are a list because replacing one kind by another can touch two of them, the kind put
    // on and the kind taken off.
    void fields(auto& io)
    {
        resultThen(io, result, as<std::int16_t>(spiritId), count, heroId, counted<std::int16_t>(stocks));
    }
};

/// Tops the heroes up in this order, for as long as the stocks last.
struct FillSpirits {
    static constexpr MessageId kId{230, 1062};
    std::vector<int> heroIds;

    void fields(auto& io) { io(counted<std::int16_t>(heroIds)); }
};

struct HeroSpirits {
    int heroId = 0;
    int spiritId = 0;
    int count = 0;

    void fields(auto& io) { io(heroId, as<std::int16_t>(spiritId), count); }
};

struct FillSpiritsReply {
    static constexpr MessageId kId{230, 1063};
    std::int16_t result = kSuccess;
    std::vector<HeroSpirits> heroes;
    std::vector<SpiritStock> stocks;

    void fields(auto& io) { resultThen(io, result, counted<std::int16_t>(heroes), counted<std::int16_t>(stocks)); }
};

struct UnassignSpirit {
    static constexpr MessageId kId{230, 1070};
    int heroId = 0;

    void fields(auto& io) { io(heroId); }
};

struct UnassignSpiritReply {
    static constexpr MessageId kId{230, 1071};
    std::int16_t result = kSuccess;
    int heroId = 0;
    SpiritStock store;

    bool hasBody() const { return result == kSuccess || result == kNoSpiritCarried; }
    // With kNoSpiritCarried the hero and the stock still follow, so both outcomes can be applied
    // in the same way.
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(heroId, store);
    }
};

} // namespace wuxia::msg
