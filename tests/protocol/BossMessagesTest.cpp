/*
 * Pins the byte layout of the boss fight's requests, replies and notices. A table pairs a name
 * with a check that has yet to run; the first test runs them all and prints the name of a row that
 * fails. The second test is a compile-time property of the attack reply, which the byte comparison
 * does not show.
 */
#include "protocol/messages/Boss.h"
#include "tests/support/Wire.h"

#include <functional>

namespace wuxia::msg {
namespace {

using Check = std::function<testing::AssertionResult()>;

// Wraps the comparison in a closure that copies the record and the facts, because the temporaries
// in the table are gone by the time the test runs. The bytes are copied as a view, which is enough
// for string literals. The facts are extra knowledge handed on to isOnWire for records that cannot
// be laid out from their own fields.
template <class T, class... Fact>
Check pinned(const T& record, std::string_view bytes, const Fact&... fact)
{
    return [=] { return test::isOnWire(record, bytes, fact...); };
}

// Has to stand above kBodies, whose initialisers copy it. It answers false whatever it is asked.
const HeroHasQuality kNoHeroHasQuality = [](int) { return std::optional<bool>(false); };

// Refusals carry the result alone: 1801 is 0x0709, so 0907. The same kind of number can differ in
// width between messages: 90000 takes four bytes in the enter reply, 905f0100, while 88500 takes
// eight in the hit. The attack reply ends in raw bytes without a count.
const std::pair<std::string_view, Check> kBodies[] = {
    {"enter", pinned(EnterBoss{}, "")},
    {"enter reply", pinned(EnterBossReply{kSuccess, 2, 90000, 3, 1000, 900, {{500, "ab"}, {0, "c"}}},
                           "e803 00000000 02 00000000 905f0100 0300 e8030000 84030000"
                           "| 02 00000000 f4010000 0200 'ab' | 00000000 00000000 0100 'c'")},
    {"enter refused", pinned(EnterBossReply{1801}, "0907")},

    {"attack", pinned(AttackBoss{}, "")},
    {"attack reply",
     pinned(AttackBossReply{kSuccess, 30, 1200, 1000, {.firstAttack = 5}, {0xaa, 0xbb}},
            "e803 1e000000 b0040000 e8030000 00000000"
            "| 0000 | 00000000 00000000 00000000 00000000 00000000 | 00000000 00000000 00000000 00000000 00000000"
            "| 05000000 0000 0000 00 00 | aabb",
            kNoHeroHasQuality)},
    {"attack refused", pinned(AttackBossReply{1801}, "0907", kNoHeroHasQuality)},

    {"hit",
     pinned(BossHit{kSuccess, "ab", 300, 1500, 88500}, "e803 0200 'ab' 2c010000 dc05000000000000 b459010000000000")},

    {"announced", pinned(BossAnnounced{}, "e803")},
    {"attackable", pinned(BossAttackable{}, "e803")},
    {"ended", pinned(BossEnded{kSuccess, "ab"}, "e803 0200 'ab'")},
    {"ended, nobody named", pinned(BossEnded{}, "e803 0000")},
    {"state notice", pinned(BossStatus{kSuccess, 2, 3}, "e803 02 03")},

    {"inspire", pinned(InspireBoss{}, "")},
    {"inspire reply", pinned(InspireBossReply{kSuccess, 4, 980}, "e803 04 d403000000000000")},

    {"leave", pinned(LeaveBoss{}, "")},
    {"leave reply", pinned(LeaveBossReply{}, "e803")},

    {"clear cool-down", pinned(ClearBossCoolDown{}, "")},
    {"clear cool-down reply", pinned(ClearBossCoolDownReply{kSuccess, 970}, "e803 ca03000000000000")},

    {"join", pinned(JoinBoss{}, "")},
    {"join reply", pinned(JoinBossReply{kSuccess, true}, "e803 01")},
    {"join refused for today", pinned(JoinBossReply{kSuccess, false}, "e803 00")},
    {"join refused", pinned(JoinBossReply{1801}, "0907")},
};

TEST(BossMessages, EveryBodyHasItsLayout)
{
    // EXPECT rather than ASSERT, so that one wrong layout does not hide the rows after it.
    for (const auto& [name, check] : kBodies)
        EXPECT_TRUE(check()) << name;
}

TEST(BossMessages, TheAttacksAnswerIsAlwaysFramedInParts)
{
    EXPECT_TRUE(SentInParts<AttackBossReply>);
}

} // namespace
} // namespace wuxia::msg
