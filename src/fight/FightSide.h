#pragma once

#include <array>

namespace wuxia {

/// The player stands on the left.
enum class FightSide { Left, Right, None };

inline constexpr std::array kBothSides{FightSide::Left, FightSide::Right};

constexpr FightSide opposite(FightSide side)
{
    return side == FightSide::Left ? FightSide::Right : FightSide::Left;
}

/// One value for the left side and one for the right.
template <class T>
struct PerSide {
    T left{};
    T right{};

    constexpr T& operator[](FightSide side) { return side == FightSide::Left ? left : right; }
    constexpr const T& operator[](FightSide side) const { return side == FightSide::Left ? left : right; }
};

} // namespace wuxia
