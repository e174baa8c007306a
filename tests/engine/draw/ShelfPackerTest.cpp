#include "engine/draw/ShelfPacker.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace wuxia::test {
namespace {

/// A page filled by pictures of 190 pixels: with their borders, it holds five shelves of ten. As in a store, a frame
/// may keep what the last one drew too once it has begun.
struct FullPage {
    ShelfPacker packer;
    std::vector<std::shared_ptr<PagePlace>> places;
    bool drawing = false;

    FullPage()
    {
        while (places.size() < 50)
            placeNew();
    }

    const PagePlace& placeNew(Size size = {190, 190})
    {
        const int width = static_cast<int>(size.width) + 2, height = static_cast<int>(size.height) + 2;
        const std::optional<ShelfPacker::Room> room = packer.reserve(width, height, drawing ? 2 : 1, true);
        return *places.emplace_back(
            packer.add({.origin = room->corner + Point{1, 1}}, room->corner, {width * 1.f, height * 1.f}));
    }

    /// A frame that draws the pictures from `first` on, every `step`th.
    void drawFrom(std::size_t first, std::size_t step = 1)
    {
        packer.beginFrame();
        packer.freeGone();
        drawing = true;
        for (std::size_t i = first; i < places.size(); i += step)
            places[i]->frame = packer.frame();
    }

    void drop(std::size_t count) { places.resize(places.size() - count); }
};

TEST(Packing, AFullPageClearsTheShelfDrawnLongestAgoBeforeItIsPackedAfresh)
{
    // Twenty go, and those that come take their rooms.
    FullPage page;
    const Point firstOrigin = page.places[0]->origin;
    page.drop(20);
    page.drawFrom(10);
    while (page.places.size() < 50)
        page.placeNew();
    EXPECT_TRUE(page.places[0]->placed);

    // The first shelf was drawn two frames ago, the second one frame ago. Packing the page afresh would drop both.
    page.drawFrom(20);
    const PagePlace& newest = page.placeNew();
    EXPECT_FALSE(page.places[0]->placed);
    EXPECT_FALSE(page.places[9]->placed);
    EXPECT_TRUE(page.places[10]->placed);
    EXPECT_TRUE(newest.placed);
    EXPECT_EQ(newest.origin, firstOrigin);
}

TEST(Packing, WhenTheLastFrameDrewOnEveryShelfOneThatThisFrameHasNotDrawnOnIsCleared)
{
    FullPage page;
    page.drawFrom(10);
    const Point kept = page.places[10]->origin;

    // Packed afresh, what this frame drew would move to the top.
    const PagePlace& newest = page.placeNew();
    EXPECT_FALSE(page.places[0]->placed);
    EXPECT_EQ(newest.origin, (Point{1, 1}));
    EXPECT_TRUE(page.places[10]->placed);
    EXPECT_EQ(page.places[10]->origin, kept);
}

TEST(Packing, SmallerPicturesShareTheRoomOfAGoneOne)
{
    FullPage page;
    page.drop(1);
    page.packer.freeGone();
    // With their borders, two fill the room of one, and take nobody's place: too wide for what the shelves leave.
    const std::vector<std::shared_ptr<PagePlace>> before = page.places;
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(page.placeNew({190, 94}).placed);
    EXPECT_TRUE(std::ranges::all_of(before, &PagePlace::placed));
}

TEST(Packing, AFullPageKeepsWhatTheFrameDrewAndMovesItToTheTop)
{
    // One picture drawn on each of the five shelves leaves none to clear: they move into the top rows.
    FullPage page;
    page.drawFrom(0, 10);
    const int width = 192, height = 192;
    const std::optional<ShelfPacker::Room> room = page.packer.reserve(width, height, 2, true);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->change, ShelfPacker::Room::Change::Packed);
    ASSERT_EQ(room->moves.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const TexelCopy& move = room->moves[i];
        EXPECT_EQ((Point(move.fromX, move.fromY)), (Point(0, i * 192)));
        EXPECT_EQ((Point(move.toX, move.toY)), (Point(i * 192, 0)));
        EXPECT_TRUE(page.places[i * 10]->placed);
        EXPECT_EQ(page.places[i * 10]->origin, (Point(i * 192 + 1, 1)));
    }
    EXPECT_FALSE(page.places[1]->placed);
    EXPECT_EQ(room->corner, (Point(5 * 192, 0)));
}

TEST(Packing, APageThatTheFrameFillsIsEmptied)
{
    FullPage page;
    page.drawFrom(0);
    const std::optional<ShelfPacker::Room> room = page.packer.reserve(192, 192, 2, true);
    ASSERT_TRUE(room);
    EXPECT_EQ(room->change, ShelfPacker::Room::Change::Emptied);
    EXPECT_EQ(room->corner, (Point{0, 0}));
    EXPECT_TRUE(std::ranges::none_of(page.places, &PagePlace::placed));
}

} // namespace
} // namespace wuxia::test
