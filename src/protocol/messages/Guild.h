#pragma once

#include "protocol/Fields.h"

#include <string>
#include <vector>

/// Main id 254: the guild and its alchemy stove.
namespace wuxia::msg {

enum class GangOccupation : std::int8_t { None, Leader, ViceLeader, Elite, Member };

struct GangPersonInfo {
    int playerId = 0;
    std::string nickname;
    GangOccupation occupation = GangOccupation::None;
    int level = 0;
    /// The member's contribution.
    int banggong = 0;
    /// The place in the member list, from 1; the client works it out.
    int order = 0;

    void fields(auto& io) { io(playerId, nickname, occupation, level, banggong); }
};

struct GangInfo {
    int gangId = 0;
    std::string name;
    int level = 0;
    int exp = 0;
    std::int64_t value = 0;
    int rank = 0;
    std::vector<GangPersonInfo> members;

    void fields(auto& io) { io(gangId, name, level, exp, value, rank, counted<std::int32_t>(members)); }
};

struct GangJoinRequest {
    int playerId = 0;
    std::string nickname;
    int level = 0;
    int value = 0;
    std::int64_t time = 0;

    void fields(auto& io) { io(playerId, nickname, level, value, time); }
};

struct DrugCount {
    int drugId = 0;
    int count = 0;

    void fields(auto& io) { io(drugId, count); }
};

/// The stove's stock.
struct DrugInfo {
    /// Pills that the player may still take.
    int restPickCount = 0;
    int stoveExp = 0;
    std::vector<DrugCount> drugs;

    void fields(auto& io) { io(restPickCount, stoveExp, counted<std::int32_t>(drugs)); }
};

/// One line of the stove's log.
struct StoveNoticeStruct {
    enum class Kind : std::int8_t { None, Produced, Firewood, DrugTaken };

    Kind kind = Kind::None;
    int count = 0;
    int stoveExp = 0;
    std::vector<DrugCount> produced;
    std::string nickname;
    int value = 0;
    int drugId = 0;

    void fields(auto& io)
    {
        io(kind);
        if (kind == Kind::Produced)
            io(count, stoveExp, counted<std::int16_t>(produced));
        else if (kind == Kind::Firewood)
            io(nickname, value);
        else if (kind == Kind::DrugTaken)
            io(nickname, drugId);
    }
};

} // namespace wuxia::msg
