#pragma once

#include "protocol/Fields.h"

/// Formation methods (main 211), and the attacks that a formation sets out on.
namespace wuxia::msg {

/// A method's board and skill settings, as every request carries them. The arrays hold hero ids, 0 for none.
struct Lineup {
    int methodId = 0;
    std::array<int, 9> positions{};
    std::array<int, 5> priorityRow{};
    std::array<int, 5> normalRow{};
    std::array<int, 5> bannedRow{};

    void fields(auto& io) { io(as<std::int16_t>(methodId), positions, priorityRow, normalRow, bannedRow); }
};

/// Also saves the line-up and makes its method the current one.
struct AttackGate {
    static constexpr MessageId kId{201, 1001};
    std::string roleName;
    int copyId = 0;
    /// The gate's place in its copy, from 1.
    int gateIndex = 0;
    bool pendingCopy = false;
    int fightNum = 0;
    Lineup lineup;

    void fields(auto& io) { io(roleName, copyId, as<std::int8_t>(gateIndex), pendingCopy, fightNum, lineup); }
};

struct AttackTower {
    static constexpr MessageId kId{243, 1050};
    int floor = 0;
    int towerCopyId = 0;
    int fightNum = 0;

    void fields(auto& io) { io(as<std::int8_t>(floor), towerCopyId, fightNum); }
};

struct AttackArena {
    static constexpr MessageId kId{245, 1061};
    /// Leaves the choice of the opponent to the server.
    bool anyOpponent = false;
    int opponentId = 0;

    void fields(auto& io) { io(anyOpponent, opponentId); }
};

struct SaveMethods {
    static constexpr MessageId kId{211, 1014};
    std::vector<Lineup> lineups;

    void fields(auto& io) { io(counted<std::int16_t>(lineups)); }
};
using SaveMethodsReply = ResultOnly<211, 1015>;

struct ChooseMethod {
    static constexpr MessageId kId{211, 1018};
    int methodId = 0;

    void fields(auto& io) { io(as<std::int16_t>(methodId)); }
};
using ChooseMethodReply = ResultOnly<211, 1019>;

/// The player's totals after paying for something.
struct Materials {
    std::int64_t stone = 0;
    std::int64_t lumber = 0;
    std::int64_t copper = 0;

    void fields(auto& io) { io(stone, lumber, copper); }
};

/// The cool-down that was to be bought off had ended by itself.
inline constexpr std::int16_t kCoolDownOver = 1014;
inline constexpr std::int16_t kMethodTooDear = 1024;
inline constexpr std::int16_t kMethodNotLevellingUp = 1029;

struct LevelUpMethod {
    static constexpr MessageId kId{211, 1011};
    int methodId = 0;

    void fields(auto& io) { io(as<std::int16_t>(methodId)); }
};

struct LevelUpMethodReply {
    static constexpr MessageId kId{211, 1012};
    std::int16_t result = kSuccess;
    int methodId = 0;
    std::int64_t endTime = 0;
    Materials materials;

    bool hasBody() const { return result == kSuccess || result == kMethodTooDear; }
    void fields(auto& io)
    {
        io(result);
        if (hasBody())
            io(as<std::int16_t>(methodId), endTime, materials);
    }
};

struct NewMethodLevel {
    int methodId = 0;
    int level = 0;

    void fields(auto& io) { io(as<std::int16_t>(methodId), as<std::int16_t>(level)); }
};

struct MethodsLevelledUp {
    static constexpr MessageId kId{211, 1013};
    std::vector<NewMethodLevel> methods;

    void fields(auto& io) { io(counted<std::int16_t>(methods)); }
};

struct ClearMethodCoolDownReply {
    static constexpr MessageId kId{211, 1017};
    std::int16_t result = kSuccess;
    std::int64_t serverTime = 0;
    NewMethodLevel method;
    std::int64_t ingots = 0;

    bool hasTime() const { return result == kSuccess || result == kCoolDownOver || result == kMethodNotLevellingUp; }
    void fields(auto& io)
    {
        io(result);
        if (hasTime())
            io(serverTime);
        if (result == kSuccess)
            io(method, ingots);
    }
};

} // namespace wuxia::msg
