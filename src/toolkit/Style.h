#pragma once

#include "base/Color.h"
#include "toolkit/TouchPriorities.h"

#include <climits>
#include <cstdint>

namespace wuxia {

inline constexpr Color kPlainText{191, 189, 180};
inline constexpr Color kPaleText{211, 202, 185};
inline constexpr Color kValueText{243, 152, 0};
inline constexpr Color kHeaderText{142, 139, 120};
inline constexpr Color kGoldText{255, 234, 0};
inline constexpr Color kLackText{219, 7, 14};
inline constexpr Color kGainText{58, 214, 87};
inline constexpr Color kIvoryText{235, 234, 201};
inline constexpr Color kTitleText{244, 195, 17};
/// The name at the head of an information board.
inline constexpr Color kNameText{132, 123, 98};
inline constexpr Color kAshText{191, 186, 182};
/// Darkens a pressed button or a day gone by, and writes the caption of a second choice.
inline constexpr Color kPressedTint{166, 166, 166};
/// The third rank: a building's upgrade, a percentage bonus, news, a fragment count.
inline constexpr Color kSkyText{45, 227, 249};
/// The fourth rank: a building at its top level, the best of a pick.
inline constexpr Color kOrchidText{255, 64, 226};
/// A player's name inside a question, a recharge row, a fight number.
inline constexpr Color kAmberText{231, 151, 0};
/// A name in a list, a request, the caption of a lesser button.
inline constexpr Color kSilverText{204, 204, 204};
/// The body of a small dialog, a level, what a step needs.
inline constexpr Color kStoneText{188, 185, 175};
/// The title of a small dialog.
inline constexpr Color kLemonText{232, 216, 33};

/// Opacities of the black layer behind a modal window.
inline constexpr std::uint8_t kDeepDim = 204;
inline constexpr std::uint8_t kLightDim = 128;

inline constexpr int kTopmostZ = INT_MAX;

} // namespace wuxia
