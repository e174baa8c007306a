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
/// Darkens a pressed button, and writes the caption of a second choice.
inline constexpr Color kPressedTint{166, 166, 166};

/// Opacities of the black layer behind a modal window.
inline constexpr std::uint8_t kDeepDim = 204;
inline constexpr std::uint8_t kLightDim = 128;

inline constexpr int kTopmostZ = INT_MAX;

} // namespace wuxia
