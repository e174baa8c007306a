#pragma once

#include "base/Color.h"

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

/// Touch priorities of the layers that come before every panel, the most urgent first. Panels lie between 0 and 221.
/// A window's controls take a number just below the window's own.
namespace priority {
inline constexpr int kReloginMenu = INT_MIN;
inline constexpr int kRelogin = INT_MIN + 1;
inline constexpr int kExitMenu = INT_MIN + 1;
inline constexpr int kExit = INT_MIN + 2;
inline constexpr int kVersionMenu = INT_MIN + 3;
inline constexpr int kVersion = INT_MIN + 4;
inline constexpr int kLocker = INT_MIN + 5;
inline constexpr int kLoading = INT_MIN + 7;
inline constexpr int kGuide = INT_MIN + 9;
inline constexpr int kItemTip = INT_MIN + 11;
inline constexpr int kStory = INT_MIN + 12;
inline constexpr int kDialogMenu = INT_MIN + 13;
inline constexpr int kDialog = INT_MIN + 14;
} // namespace priority

} // namespace wuxia
