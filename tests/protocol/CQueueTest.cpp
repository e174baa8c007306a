/*
 * Tests CDataStorage, a growing ring buffer of records, each made of a type and a body. Fixed
 * cases check when it wraps, when it grows and what it keeps once drained; a random run compares
 * it with a plain deque. Capacities are compared exactly, so a change to the growth steps or to
 * the size of the record head shows up here.
 */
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
        // Adding comes before taking, so for a moment the ring holds one record more than it did.
        for (int i = 0; i < count; ++i)
            ASSERT_TRUE(ring.AddData(1, record) && ring.GetData(head, record));
    }

    CDataStorage ring;
    tagDataHead head;
    Body record;
};

TEST_F(Ring, WrapsInsteadOfGrowingWhileThereIsRoomAtTheFront)
{
    // With a four-byte head, nine records of six bytes fill 90 of the 100 bytes. One more just
    // fits, and later ones have to reuse the space of records already read.
    add(9, 6);
    passThrough(100);
    EXPECT_EQ(ring.capacity(), 100u);
}

TEST(CDataStorage, KeepsTheOrderThroughWrappingAndGrowth)
{
    // The fixed seed makes a failure repeatable. Slightly more adds than reads, 55 in 100, let the
    // ring fill and grow, yet it still runs empty at times.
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
            // Reading must fail exactly when the model is empty. Bodies have at most 29 bytes, so
            // the buffer of 30 is long enough for each.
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
    // Reading to the end must not give the memory back.
    while (ring.GetData(head, record))
        ASSERT_EQ(head.size, record.size());
    EXPECT_EQ(ring.capacity(), grown);

    add(100, 4094);
    EXPECT_EQ(ring.capacity(), grown) << "a second burst of the same size fits without a new allocation";
}

/// A drained ring keeps its offsets: the next record goes after the last one read, to the front only when the end has
/// no room for it and the front has, and else the ring grows.
TEST(CDataStorage, ADrainedRingWritesOnWhereItStood)
{
    struct Case {
        int drained;
        std::size_t next;
        std::size_t capacity;
    };
    // Counting four bytes of head: after 5 records 50 bytes are left and 46 + 4 fits exactly.
    // After 9 only 10 are left, so 16 + 4 goes to the front. After 5 again, 56 + 4 fits neither
    // the 50 at the end nor the 50 in front, so the ring grows.
    for (const auto [drained, next, capacity] : {Case{5, 46, 100}, Case{9, 16, 100}, Case{5, 56, 700}}) {
        SCOPED_TRACE(testing::Message() << drained << " drained, then " << next);
        CDataStorage ring;
        tagDataHead head;
        Body out(100);
        for (int i = 0; i < drained; ++i)
            ASSERT_TRUE(ring.AddData(1, Body(6)));
        ASSERT_EQ(ring.capacity(), 100u);
        while (ring.GetData(head, out)) {
        }
        ASSERT_TRUE(ring.AddData(2, Body(next, 7)));
        // A small record behind the first shows that writing goes on correctly from the new
        // position.
        ASSERT_TRUE(ring.AddData(3, Body{9}));
        EXPECT_EQ(ring.capacity(), capacity);
        EXPECT_TRUE(ring.GetData(head, out) && head.type == 2 && head.size == next && out[next - 1] == 7);
        EXPECT_TRUE(ring.GetData(head, out) && head.type == 3 && out[0] == 9);
        EXPECT_FALSE(ring.GetData(head, out));
    }
}

TEST(CDataStorage, ARecordTooLongForTheReaderIsConsumedAsEmpty)
{
    CDataStorage ring;
    ring.AddData(1, Body(9));
    ring.AddData(2, Body{7});
    tagDataHead head;
    Body out(8);
    // Nine bytes do not fit into eight: the call still succeeds but reports size 0, and the record
    // is gone, so the next read finds type 2.
    EXPECT_TRUE(ring.GetData(head, out) && head.size == 0);
    EXPECT_TRUE(ring.GetData(head, out) && head.type == 2 && out[0] == 7);
}

} // namespace
} // namespace wuxia
