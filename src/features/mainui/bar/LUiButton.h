#pragma once

#include "toolkit/buttons/MenuItemScale.h"

namespace wuxia {

/// A button of the left fan. It has an angle in place of a position: degrees clockwise from the horizontal, on a
/// circle whose centre lies beyond the left edge of the screen.
class LUiButtonBase {
public:
    static Point GetButtonPosWithAngle(float degrees);

    float GetButtonAngle() const { return m_angle; }
    void setButtonAngle(float degrees);
    /// An action that moves this button along the arc.
    Action swing(float seconds, float from, float to);

protected:
    ~LUiButtonBase() = default;
    virtual void setButtonPosition(Point position) = 0;

private:
    void updateTweenAction(float value) { setButtonAngle(value); }

    float m_angle = 0;
};

class LUiButton : public MenuItemScale, public LUiButtonBase {
public:
    using MenuItemScale::MenuItemScale;

private:
    void setButtonPosition(Point position) override { setPosition(position); }
};

/// Darker when pressed.
LUiButton* GetLUiButton(const Picture& image, MenuItem::Callback callback);

/// Wears its red point while there is unread mail.
class GameMailButton : public LUiButton {
public:
    explicit GameMailButton(Callback callback);

    void update(float dt) override;
    /// Hides the button and has the bar rebuilt.
    void _openAniFinished();

private:
    int m_unread = 0;
};

} // namespace wuxia
