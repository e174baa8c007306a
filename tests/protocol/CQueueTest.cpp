#include "protocol/CQueue.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

namespace wuxia {
namespace {

/// A ring that records of one size pass through.
class Ring : public testing::Test {
protected:
    /// Adds `count` records of `bytes` bytes.
    void add(int count, std::size_t bytes)
    {
        record.resize(bytes);
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(ring.AddData(1, record));
    }

    /// Adds a record and takes the oldest, `count` times.
    void passThrough(int count)
    {
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(ring.AddData(1, record) && ring.GetData(head, record));
    }

    CDataStorage ring;
    tagDataHead head;
    Body record;
};

TEST_F(Ring, WrapsInsteadOfGrowingWhileThereIsRoomAtTheFront)
{
    add(9, 6);
    passThrough(100);
    EXPECT_EQ(ring.capacity(), 100u);
}

TEST(CDataStorage, KeepsTheOrderThroughWrappingAndGrowth)
{
    std::minstd_rand random(5);
    for (int round = 0; round < 50; ++round) {
        CDataStorage ring;
        std::deque<std::pair<std::uint16_t, Body>> model;
        for (std::uint16_t step = 0; step < 400; ++step) {
            if (random() % 100 < 55) {
                model.emplace_back(step, Body(random() % 30, static_cast<std::uint8_t>(step)));
                ASSERT_TRUE(ring.AddData(step, model.back().second));
                continue;
            }
            tagDataHead head;
            Body out(30);
            ASSERT_EQ(ring.GetData(head, out), !model.empty());
            if (model.empty())
                continue;
            out.resize(head.size);
            ASSERT_EQ(std::pair(head.type, out), model.front());
            model.pop_front();
        }
    }
}

TEST_F(Ring, KeepsWhatABurstTookOnceReadEmpty)
{
    add(100, 4094);
    const std::size_t grown = ring.capacity();
    while (ring.GetData(head, record))
        ASSERT_EQ(head.size, record.size());
    EXPECT_EQ(ring.capacity(), grown);

    add(100, 4094);
    EXPECT_EQ(ring.capacity(), grown) << "a second burst of the same size fits without a new allocation";
}

TEST(CDataStorage, ARecordTooLongForTheReaderIsConsumedAsEmpty)
{
    CDataStorage ring;
    ring.AddData(1, Body(9));
    ring.AddData(2, Body{7});
    tagDataHead head;
    Body out(8);
    EXPECT_TRUE(ring.GetData(head, out) && head.size == 0);
    EXPECT_TRUE(ring.GetData(head, out) && head.type == 2 && out[0] == 7);
}

} // namespace
} // namespace wuxia
