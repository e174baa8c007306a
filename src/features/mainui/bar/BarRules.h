#pragma once

#include "base/Geometry.h"
#include "data/OpenUiButtonManager.h"

#include <optional>
#include <string>

/// Which buttons the menu bar has, how they look just now, and where they stand.
namespace wuxia {

enum class BarGroup { TopRow, LeftFan, RightRow };

/// Group by group, in the order of their places.
enum class BarButton {
    Melee,
    Boss,
    OnlineBox,
    FreeStamina,
    Recharge,

    Settings,
    Activities,
    Entrances,
    Friends,
    Mail,
    SignIn,

    Guild,
    DailyTasks,
    Tasks,
    Bag,
    Formation,
    Heroes,
};

/// All of a group, whether visible or not. A button's place in this list is its type.
std::vector<BarButton> buttonsOf(BarGroup group);
BarGroup groupOf(BarButton button);
/// By the numbers of the guide's table.
std::optional<BarButton> findBarButton(int type, int kind);
/// The button that a feature brings; most bring a building instead.
std::optional<BarButton> getButtonAndTypeWithOpenNewButtonType(OpenNewButtonType feature);

std::string_view GetButtonFile(BarButton button);
bool CheckButtonVisible(BarButton button);
bool CheckButtonRedTip(BarButton button);
/// The caption under a timed button; empty for any other.
std::string CheckButtonTimer(BarButton button);
/// Nobody announces these buttons' coming and going, so the bar asks every frame.
bool comesWithTime(BarButton button);

/// The fan's angles are degrees, clockwise from the horizontal; index 0 is the lowest of `count` buttons.
float GetLExpandEndAngle(int count, int index);
float GetLExpandBeganAngel(int count, int index);
float GetLExpandTime(float from, float to);
Point GetRExpandEndPos(int count, int index);
/// How far the strip behind the unfolded right row hangs from the middle of its toggle.
float GetRExpandStripHeight(float toggleHeight, int count);
Point GetTaskButtonPos(int index);

} // namespace wuxia
