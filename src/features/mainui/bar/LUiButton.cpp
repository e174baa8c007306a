/*
 * Places the fan's buttons on their arc and keeps the mail button's red point current. An angle is
 * the source of a button's position, and a swing sets a new angle at each step of its tween.
 */
#include "features/mainui/bar/LUiButton.h"

#include "data/social/MailManager.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "toolkit/Layout.h"

#include <cmath>

namespace wuxia {
namespace {

constexpr float kFanRadius = 261;

Picture mailImage()
{
    return GetButtonFile(BarButton::Mail);
}

} // namespace

Point LUiButtonBase::GetButtonPosWithAngle(float degrees)
{
    const float angle = radians(degrees);
    // At 0 degrees a button stands at x 181 on the screen's middle line; at 90 it would be at x
    // -80, 261 below it.
    return {kFanRadius * std::cos(angle) - 80, screenCenter().y - kFanRadius * std::sin(angle)};
}

void LUiButtonBase::setButtonAngle(float degrees)
{
    m_angle = degrees;
    setButtonPosition(GetButtonPosWithAngle(degrees));
}

Action LUiButtonBase::swing(float seconds, float from, float to)
{
    return act::tween(seconds, from, to, [this](float degrees) { updateTweenAction(degrees); });
}

LUiButton* GetLUiButton(const Picture& image, MenuItem::Callback callback)
{
    return create<LUiButton>(sprite(image), CControlTools::GetPressedImage(image), nullptr, std::move(callback));
}

GameMailButton::GameMailButton(Callback callback)
    : LUiButton(sprite(mailImage()), CControlTools::GetPressedImage(mailImage()),
                CControlTools::GetGrayImage(mailImage()), std::move(callback), Press::Still)
{
    scheduleUpdate();
}

void GameMailButton::update(float)
{
    const int unread = mailbox().getNotReadMailCount();
    // The previous count matters too: when 3 unread become 0, one more pass takes the red point
    // off.
    if (unread > 0 || m_unread > 0) {
        setVisible(true);
        SetRedPointSpr(CheckButtonRedTip(BarButton::Mail));
    }
    m_unread = unread;
}

void GameMailButton::_openAniFinished()
{
    setEnabled(true);
    setVisible(false);
    // Must stay last, because the rebuild replaces this very button.
    rebuildMenuBar();
}

} // namespace wuxia
