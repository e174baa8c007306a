/*
 * Checks which cells of a picture strip a number is built from, and how far apart they stand.
 */
#include "tests/toolkit/ViewFixture.h"
#include "toolkit/text/CNumberTools.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using testing::ElementsAre;

class NumberTools : public ViewFixture {
protected:
    // The left edge of a sprite's cut divided by its width gives its place in the strip: digits at
    // their own value, plus at 10, minus at 11.
    static std::vector<int> cellsOf(const Node* number)
    {
        std::vector<int> cells;
        for (Node* child : number->getChildren())
            cells.push_back(static_cast<int>(static_cast<Sprite*>(child)->getTextureRect().x / child->getWidth()));
        return cells;
    }
};

TEST_F(NumberTools, CutsSignsAndDigitsFromTheStrip)
{
    auto* number = stage->add(create<CNumberTools>(0, "t_shuzi_001.png", NUMBER_ALIGNMENT::Left, 2));
    EXPECT_THAT(cellsOf(number), ElementsAre());
    number->SetValue(-57);
    EXPECT_THAT(cellsOf(number), ElementsAre(11, 5, 7));
    // The strip has 13 equal cells, and the gap of 2 follows the last digit too.
    const float advance = Picture("t_shuzi_001.png").size().width / 13 + 2;
    EXPECT_EQ(number->getWidth(), 3 * advance);
    EXPECT_EQ(number->getChildren()[2]->getPosition().x, 2 * advance);
    number->SetValue(5, true);
    EXPECT_THAT(cellsOf(number), ElementsAre(10, 5));
    // Zero gets no sign, even when one is asked for.
    number->SetValue(0, true);
    EXPECT_THAT(cellsOf(number), ElementsAre(0));
}

} // namespace
} // namespace wuxia::test
