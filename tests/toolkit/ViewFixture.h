#pragma once

#include "tests/driver/Driver.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/Sandbox.h"
#include "toolkit/Layout.h"

namespace wuxia::test {

/// An empty stage with the demo pack's common pictures. A failed check fails the test.
class ViewFixture : public testing::Test {
protected:
    ViewFixture()
    {
        useDemoPack();
        loadAtlases({"gameSystem.plist", "scale9sprite.plist"});
    }
    ~ViewFixture() override { EXPECT_EQ(log.failedChecks(), std::vector<std::string>{}); }

    /// Drags the content of a view by exactly `by`, and lets go with no speed.
    void dragSlowly(Point from, Point by)
    {
        const Point start = from + by / by.length() * 8;
        driver.touchDown(from);
        driver.touchMove(start);
        driver.touchMove(start + by * 0.999f);
        driver.touchMove(start + by);
        driver.touchUp(start + by);
    }

    static Node* swatch(Size size, Color color = kWhite)
    {
        auto* node = create<ColorLayer>(color, std::uint8_t{255}, size);
        node->setIgnoresAnchorForPosition(false);
        return node;
    }

    Sandbox sandbox;
    LogCapture log;
    Driver driver;
    Node* stage = driver.show(group());
};

} // namespace wuxia::test
