#include "base/EventSet.h"
#include "base/SharedSignal.h"
#include "base/Subscription.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

TEST(Signal, ListenersMayComeAndGoDuringACall)
{
    Signal<> signal;
    std::string calls;
    Subscription a, b, c, late;
    a = signal.add([&] {
        a.reset();
        b.reset();
        late = signal.add([&] { calls += 'L'; });
        calls += 'a';
    });
    b = signal.add([&] { calls += 'b'; });
    c = signal.add([&] { calls += 'c'; });
    signal();
    signal();
    EXPECT_EQ(calls, "accL");
}

TEST(Signal, MayDieDuringACallAndBeforeItsSubscriptions)
{
    auto signal = std::make_unique<Signal<int>>();
    const Subscription first = signal->add([&](int) { signal.reset(); });
    const Subscription second = signal->add([](int) { ADD_FAILURE() << "called by a dead signal"; });
    (*signal)(1);
}

TEST(SharedSignal, ARaiseFromItsOwnListenerReachesNobodyInsteadOfWaitingForItself)
{
    SharedSignal<int> signal, other;
    std::vector<int> heard;
    const Subscription inner = other.add([&](int value) { heard.push_back(value); });
    const Subscription outer = signal.add([&](int value) {
        heard.push_back(value);
        if (value == 1) {
            EXPECT_FALSE(signal(2));
            EXPECT_TRUE(other(3));
        }
    });
    EXPECT_TRUE(signal(1));
    EXPECT_TRUE(signal(4));
    EXPECT_EQ(heard, (std::vector{1, 3, 4}));
}

TEST(Subscription, EndsWithItsLastOwner)
{
    struct Counter {
        void add(int amount) { total += amount; }
        int total = 0;
    } overwritten, moved, scoped;
    ListenerList<Counter*> counters;
    Subscription kept = counters.add(&overwritten);
    {
        Subscription inner = counters.add(&moved);
        kept = std::move(inner);
        const Subscription brief = counters.add(&scoped);
    }
    counters.notify(&Counter::add, 5);
    EXPECT_EQ(std::tuple(overwritten.total, moved.total, scoped.total), std::tuple(0, 5, 0));
}

TEST(EventSet, FiresNewestFirstAndAMutualEventStopsAtARefusal)
{
    EventSet events;
    std::string calls;
    const auto subscribe = [&](char name, bool agrees, int handles) {
        return events.SubscribeEvent("win", [=, &calls](const EventArgs& args) {
            calls += name;
            args.handled += handles;
            return agrees;
        });
    };
    EXPECT_FALSE(events.FireEvent("win"));
    EXPECT_TRUE(events.FireMutualEvent("win"));

    const Subscription first = subscribe('1', true, 0);
    Subscription second = subscribe('2', false, 1);
    const Subscription third = subscribe('3', true, 0);
    EXPECT_TRUE(events.FireEvent("win"));
    EXPECT_FALSE(events.FireMutualEvent("win"));
    EXPECT_EQ(std::exchange(calls, ""), "32132");

    EXPECT_TRUE(events.UnSubscribeEvent("win", second));
    EXPECT_FALSE(events.FireEvent("win"));
    EXPECT_TRUE(events.FireMutualEvent("win"));
    events.ClearEvent();
    events.FireEvent("win");
    EXPECT_EQ(calls, "3131");
}

} // namespace
} // namespace wuxia::test
