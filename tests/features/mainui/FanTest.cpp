/*
 * Checks where an angle puts a button of the fan, how a swing moves it, and when the mail button
 * shows its red point. The tests add a button to the fixture's city, advance the driver and read
 * its position or visibility back.
 */
#include "data/UserInfo.h"
#include "data/social/MailManager.h"
#include "features/mainui/bar/LUiButton.h"
#include "tests/shell/ShellFixture.h"
#include "toolkit/Layout.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

using Fan = ShellFixture;

void expectNear(Point actual, Point expected)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f);
    EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

TEST_F(Fan, AButtonStandsOnItsCircleAndSwingsAlongTheArc)
{
    const float middle = visibleSize().height / 2;
    // The circle has its centre at (-80, middle) and a radius of 261, so angle 0 gives x = -80 +
    // 261 = 181, and positive angles lead to a smaller y.
    expectNear(LUiButtonBase::GetButtonPosWithAngle(0), {181, middle});
    expectNear(LUiButtonBase::GetButtonPosWithAngle(90), {-80, middle - 261});
    expectNear(LUiButtonBase::GetButtonPosWithAngle(-90), {-80, middle + 261});

    auto* button = city->add(GetLUiButton("zhujiemian_ico_005.png", {}));
    button->setButtonAngle(30);
    button->run(button->swing(1, 30, -10));
    driver.runFor(0.5f);
    EXPECT_GT(button->GetButtonAngle(), -10);
    EXPECT_LT(button->GetButtonAngle(), 30);
    // A straight line from 30 to -10 degrees would pass the centre at 261 * cos 20°, about 245, at
    // its midpoint.
    EXPECT_NEAR(distance(button->getPosition(), {-80, middle}), 261, 0.01f) << "on the arc, not on the chord";
    // With the 0.5 seconds before, this goes past the swing's one second, so the button has
    // reached its end angle.
    driver.runFor(0.6f);
    expectNear(button->getPosition(), LUiButtonBase::GetButtonPosWithAngle(-10));
}

TEST_F(Fan, TheMailButtonWearsItsRedPointWhileMailIsUnreadAndLetsGoOnceTheLastIsRead)
{
    user().level = 10;
    mailbox().reset();
    auto* button = city->add(create<GameMailButton>([] {}));
    mailbox().receiveMail({.mailId = 1});
    driver.step();
    EXPECT_TRUE(button->GetRedPointSpr()->isVisible());

    mailbox().readMail(1);
    driver.step();
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(button->GetRedPointSpr()->isVisible());
    button->setVisible(false);
    driver.step();
    EXPECT_FALSE(button->isVisible()) << "while the count stays 0 the bar's choice stands";
}

} // namespace
} // namespace wuxia::test
