/*
 * Defines the bodies of the user messages as structs whose `fields` lists the members in wire
 * order for whichever io object visits them. Requests and replies are separate types, tied to
 * their message by `kId`. Most replies carry a 16-bit result through `resultThen`, but two of the
 * peasant replies have a one-byte result and test it themselves. Notices such as the server time
 * have no result at all.
 */
#pragma once

#include "protocol/Fields.h"

/// The user record: role, prestige, salary, peasants, the server's clock, and the notices that end a connection.
/// Amounts in replies are new totals.
namespace wuxia::msg {

struct RoleInfo {
    bool sex = false;
    int face = 0;
    std::string name;

    void fields(auto& io) { io(sex, face, name); }
};

/// Asks for a name that suits the figure.
struct RandomName {
    static constexpr MessageId kId{3, 34};
    bool sex = false;
    int face = 0;

    void fields(auto& io) { io(sex, face); }
};

struct CreateRole {
    static constexpr MessageId kId{3, 36};
    RoleInfo role;

    void fields(auto& io) { io(role); }
};

// At 1604 and 1605 these codes need a 16-bit result such as `RoleReply` has; they would not fit
// the one-byte result of the peasant replies.
inline constexpr std::int16_t kNameInvalid = 1604;
inline constexpr std::int16_t kNameTaken = 1605;

// Two replies share one body and differ in their sub id alone: `RoleReply<35>` has the id {3, 35}.
// Each instantiation is still a type of its own, so the two can be told apart by type.
template <std::uint16_t Sub>
struct RoleReply {
    static constexpr MessageId kId{3, Sub};
    std::int16_t result = kSuccess;
    RoleInfo role;

    void fields(auto& io) { resultThen(io, result, role); }
};

using RandomNameReply = RoleReply<35>;
using CreateRoleReply = RoleReply<37>;

struct PrestigeChanged {
    static constexpr MessageId kId{3, 26};
    int prestige = 0;
    int level = 0;

    void fields(auto& io) { io(prestige, level); }
};

struct ServerTime {
    static constexpr MessageId kId{3, 27};
    std::int64_t seconds = 0;

    void fields(auto& io) { io(seconds); }
};

using TakeSalary = Empty<3, 28>;

struct TakeSalaryReply {
    static constexpr MessageId kId{3, 29};
    std::int16_t result = kSuccess;
    std::int64_t copper = 0;
    std::int64_t salaryTime = 0;

    void fields(auto& io) { resultThen(io, result, copper, salaryTime); }
};

struct BuyPeasant {
    static constexpr MessageId kId{3, 24};
    std::int8_t count = 1;

    void fields(auto& io) { io(count); }
};

struct BuyPeasantReply {
    static constexpr MessageId kId{3, 25};
    // One byte, not two: read as 16 bits, the result would swallow the first byte of the ingots.
    std::int8_t result = kByteSuccess;
    std::int64_t ingots = 0;
    int idlePeasants = 0;
    int allPeasants = 0;
    int purchasesLeft = 0;

    void fields(auto& io)
    {
        io(result);
        // After a failure the totals are not visited and a fresh reply keeps its zeros, so check
        // the result before taking them as new totals.
        if (result == kByteSuccess)
            io(ingots, idlePeasants, allPeasants, purchasesLeft);
    }
};

struct AssignPeasants {
    static constexpr MessageId kId{3, 22};
    /// How many are to work there from now on.
    std::int8_t count = 0;
    // The count goes first here, but `BorrowPeasant` sends the building first. Both members are
    // one byte wide, so a swap would compile and go unnoticed.
    std::int8_t resourceId = 0;

    void fields(auto& io) { io(count, resourceId); }
};

struct AssignPeasantsReply {
    static constexpr MessageId kId{3, 23};
    std::int8_t result = kByteSuccess;
    int idlePeasants = 0;
    int allPeasants = 0;
    int quarryPeasants = 0;
    int lumberPeasants = 0;

    void fields(auto& io)
    {
        io(result);
        // As in `BuyPeasantReply`, the four numbers mean something on success alone.
        if (result == kByteSuccess)
            io(idlePeasants, allPeasants, quarryPeasants, lumberPeasants);
    }
};

/// Moves a peasant from one resource building to the other.
struct BorrowPeasant {
    static constexpr MessageId kId{3, 30};
    std::int8_t fromResourceId = 0;
    std::int8_t count = 1;

    void fields(auto& io) { io(fromResourceId, count); }
};

struct BorrowPeasantReply {
    static constexpr MessageId kId{3, 31};
    std::int16_t result = kSuccess;
    int quarryPeasants = 0;
    int lumberPeasants = 0;

    void fields(auto& io) { resultThen(io, result, quarryPeasants, lumberPeasants); }
};

struct PeasantsFreed {
    static constexpr MessageId kId{3, 38};
    int idlePeasants = 0;
    int allPeasants = 0;

    void fields(auto& io) { io(idlePeasants, allPeasants); }
};

/// The debug money dialog's request.
struct SetCoin {
    static constexpr MessageId kId{50, 1};
    std::int64_t copper = 0;
    std::int64_t ingots = 0;
    int level = 0;
    int vipLevel = 0;

    void fields(auto& io) { io(copper, ingots, level, vipLevel); }
};

struct SetCoinReply {
    static constexpr MessageId kId{50, 2};
    std::int64_t copper = 0;
    std::int64_t ingots = 0;
    int level = 0;
    int vipLevel = 0;
    int prestige = 0;

    // Repeats the four members of `SetCoin` in the same order, then adds the prestige.
    void fields(auto& io) { io(copper, ingots, level, vipLevel, prestige); }
};

struct PlayTimeLimitReached {
    static constexpr MessageId kId{259, 1};

    // Keeps the place of a 64-bit value in the body without storing it in a member.
    void fields(auto& io) { io(unused<std::int64_t>()); }
};

using AccountClosed = Empty<260, 1>;

} // namespace wuxia::msg
