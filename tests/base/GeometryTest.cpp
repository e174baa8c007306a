#include "base/Geometry.h"

#include <gtest/gtest.h>

namespace wuxia {
namespace {

TEST(Affine, ComposesInnerFirstAndInverts)
{
    const Affine transform = Affine::translation({10, 20}) * Affine::scaling(2, 4);
    EXPECT_EQ(transform * Point(3, 1), Point(16, 24));
    EXPECT_EQ(transform.inverse() * Point(16, 24), Point(3, 1));
}

TEST(Affine, BoundsAQuarterTurn)
{
    const Affine clockwise{0, -1, 1, 0, 0, 0};
    EXPECT_EQ(clockwise.bounds({0, 0, 30, 10}), Rect(0, -30, 10, 30));
}

TEST(Affine, NothingHitsWhatIsScaledToZero)
{
    EXPECT_FALSE(Rect(0, 0, 50, 50).contains(Affine::scaling(0, 0).inverse() * Point(0, 0)));
}

} // namespace
} // namespace wuxia
