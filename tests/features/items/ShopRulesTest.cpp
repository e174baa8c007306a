/*
 * Checks prices, touch priorities and card places of the shops, the price rows of the market, and
 * the size and scroll state of a line of goods. Apart from the last test, which builds a real
 * GoodsLineView, these are calculations on plain values, so the layout can be checked without
 * drawing anything.
 */
#include "features/items/shops/ShopRules.h"

#include "config/GoodsTables.h"
#include "features/items/market/MarketRules.h"
#include "features/items/shops/GoodsLineView.h"
#include "toolkit/TouchPriorities.h"
#include "toolkit/views/ScrollView.h"

#include <gtest/gtest.h>

namespace wuxia::test {
namespace {

using shopRules::Price;

TEST(ShopRules, TheMysteryShopAndTheStorePriceByTheirOwnColumns)
{
    // Currency 1 is copper and 2 is ingots. A slot of 3 costs 3 * 10 = 30, whereas the store
    // bundle of 5 costs 3000, not 15000. The two columns use different currencies, so reading the
    // wrong one shows up in the result.
    const GoodConfigData goods{.ID = 3001,
                               .storeCurrency = 1,
                               .storePrice = 3000,
                               .storeCount = 5,
                               .mysticalCurrency = 2,
                               .mysticalPrice = 10};
    // A card of the mystery shop costs each piece; a store good costs its bundle once.
    EXPECT_EQ(shopRules::priceOf(ShopType::Mystical, ShopGoodsItemType::ShopSlot, goods, 3),
              (Price{PureNumType::Ingots, 30}));
    EXPECT_EQ(shopRules::priceOf(ShopType::Mystical, ShopGoodsItemType::StoreGood, goods, 5),
              (Price{PureNumType::Copper, 3000}));
    GoodConfigData copper = goods;
    copper.mysticalCurrency = 1;
    copper.storeCurrency = 2;
    EXPECT_EQ(shopRules::priceOf(ShopType::Mystical, ShopGoodsItemType::ShopSlot, copper, 1).currency,
              PureNumType::Copper);
    EXPECT_EQ(shopRules::priceOf(ShopType::Mystical, ShopGoodsItemType::StoreGood, copper, 1).currency,
              PureNumType::Ingots);
}

TEST(ShopRules, EachShopTakesTouchesAtItsOwnHeight)
{
    struct Case {
        int type, panel, menus, list;
    };
    // In these rows the list is one below the menus and the menus are below the panel, so that the
    // inner parts are asked for a touch before the panel behind them.
    for (const Case c : {Case{0, 161, 158, 157}, Case{1, 19, 16, 15}, Case{2, 15, 12, 11}, Case{3, 193, 192, 191},
                         Case{4, 164, 163, 162}}) {
        const shopRules::Priorities got = shopRules::prioritiesOf(c.type);
        EXPECT_EQ(std::tuple(got.panel, got.menus, got.list), std::tuple(c.panel, c.menus, c.list)) << c.type;
    }
}

TEST(ShopRules, CardsFillThreeColumnsFromTheTopRow)
{
    // The second argument is the number of rows. Columns are 244 apart and rows 206: index 5 is
    // column 2 of row 1, giving 115 + 488 = 603 and 309 - 206 = 103. With three rows the second
    // one sits at 309, where the first of two would be.
    EXPECT_EQ(shopRules::cardPosition(0, 2), (Point{115, 309}));
    EXPECT_EQ(shopRules::cardPosition(5, 2), (Point{603, 103}));
    EXPECT_EQ(shopRules::cardPosition(3, 3), (Point{115, 309}));
}

TEST(MarketRules, PurchasesBeyondThePricedRowsCostTheLastRow)
{
    // The next purchase uses the row one after those made, held at 200: 198 gives 199, and both
    // 199 and 5000 give 200.
    EXPECT_EQ(marketRules::priceRow(0), 1);
    EXPECT_EQ(marketRules::priceRow(198), 199);
    EXPECT_EQ(marketRules::priceRow(199), 200);
    EXPECT_EQ(marketRules::priceRow(5'000), 200);
    const marketRules::ResInfo last{.used = 10, .maximum = 10};
    EXPECT_TRUE(last.usedUp());
    EXPECT_EQ(last.remaining(), 0);
}

TEST(GoodsLine, ColumnsHoldTheRowsAndTheContentFollows)
{
    const Size cell{80, 80};
    // Five goods in two rows make three columns.
    EXPECT_EQ(goodsLine::contentSize(5, 2, cell), (Size{3 * 80 + 2 * 40 + 30, 2 * 80 + 2 * 40}));
    // The height counts the rows asked for, not those filled: one item in three rows still takes 3
    // * 120 = 360.
    EXPECT_EQ(goodsLine::contentSize(1, 3, cell), (Size{80 + 30, 3 * 120}));
    EXPECT_EQ(goodsLine::contentSize(0, 2, cell), (Size{}));
}

TEST(GoodsLine, TheStateSaysWhichWayItCanScroll)
{
    // The arguments are content length, view length and offset. Content of 500 in a view of 300
    // can move 200, so the end is reached at -200. Content that fits stays so whatever the offset.
    EXPECT_EQ(goodsLine::viewState(300, 300, -50), GoodsLineView::kFits);
    EXPECT_EQ(goodsLine::viewState(500, 300, 0), GoodsLineView::kAtStart);
    EXPECT_EQ(goodsLine::viewState(500, 300, -100), GoodsLineView::kBetween);
    EXPECT_EQ(goodsLine::viewState(500, 300, -200), GoodsLineView::kAtEnd);
}

} // namespace
} // namespace wuxia::test

namespace wuxia::test {
namespace {

TEST(GoodsLine, AnEmptyListShowsAnEmptyViewThatFits)
{
    // No goods must not lead to a null view or a leftover size, because a caller still places and
    // asks the view.
    const Ref<GoodsLineView> view = create<GoodsLineView>(std::vector<SGoods>{}, 2, Size{400, 300});
    EXPECT_EQ(view->getViewState(), GoodsLineView::kFits);
    EXPECT_EQ(view->scrollView()->getContentSize(), (Size{}));
}

} // namespace
} // namespace wuxia::test
