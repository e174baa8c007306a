/*
 * Drives a complete server through a test client and checks each reply against the player's record
 * on the server. Requests go through client.ask, while withMaster reaches into the same session to
 * arrange the state beforehand and to read it afterwards. The tests keep their own copy of what a
 * client would know, such as open places or bag positions, and compare it with the server's. The
 * clock and the seed are fixed, and a complaint from the server or a failed check in the log fails
 * the test.
 */
#include "protocol/messages/Hearts.h"

#include "config/XinfaTables.h"
#include "demo/server/Rules.h"
#include "tests/server/BareClient.h"
#include "tests/support/DemoPack.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

#include <gmock/gmock.h>

namespace wuxia::test {
namespace {

using namespace testing;

/// The shipped server with a veteran, who has hearts, logged in.
class HeartServer : public Test {
protected:
    // Runs once server and client are built. An ASSERT cannot stand in a constructor, so a failed
    // login is reported but the test body still runs.
    HeartServer() { EXPECT_TRUE(client.logIn("master")); }
    // The body runs before the members are destroyed, so m_log can still be read; what the server
    // logs while it shuts down comes after this check.
    ~HeartServer() override { EXPECT_THAT(m_log.failedChecks(), IsEmpty()); }

    void withMaster(const std::function<void(demo::Session&)>& use) { server.withPlayer("master", use); }

    // Returns a copy, so a test can go on reading the hearts after the callback has ended.
    std::map<int, msg::HeartRecord> heartsOnServer()
    {
        std::map<int, msg::HeartRecord> hearts;
        withMaster([&](demo::Session& session) { hearts = session.player.hearts; });
        return hearts;
    }

    // The order of these members matters: the server needs the folder's path when it is built and
    // the client needs the server. Destruction runs the other way, so the client goes first and
    // the folder outlives the server.
    LogCapture m_log;
    TempDir m_state;
    demo::DemoServer server{{.packFolder = demoPackFolder(),
                             .stateFolder = m_state.path(),
                             .clock = [] { return 1'700'020'800; },
                             .seed = 1,
                             .log = [](std::string_view complaint) { ADD_FAILURE() << complaint; }}};
    BareClient client{server};
};

// Place 1 has no flag, and flags[0] belongs to place 2. The search goes down from 5: with {0, 1,
// 0, 0} places 5 and 4 are closed and flags[1] stops it at 3. With all flags at 0 it ends at 1,
// and testing place > 1 first keeps the index from going below 0.
int highestOpen(const std::array<std::int8_t, 4>& flags)
{
    int place = 5;
    while (place > 1 && flags[place - 2] == 0)
        --place;
    return place;
}

/// The places as the client keeps them after a hunt's reply.
void applyHunt(std::array<std::int8_t, 4>& flags, int used, int opened)
{
    // The used place closes before the new one opens, so a hunt that uses place 3 and opens it
    // again leaves it open. Place 1 has no flag and changes nothing in either step.
    if (used > 1)
        flags[used - 2] = 0;
    if (opened > 1)
        flags[opened - 2] = 1;
}

TEST_F(HeartServer, HuntsKeepTheClientsPlacesTotalsAndBagTrue)
{
    // The local copy and the server start from the same closed places; from here on the copy
    // changes only through replies.
    std::array<std::int8_t, 4> flags{};
    withMaster([&](demo::Session& session) {
        session.player.user.copper = 200'000;
        session.player.heartHunt.placeFlags = flags;
    });
    EXPECT_EQ(client.ask<msg::FindHeartReply>(msg::FindHeart{3})->result, demo::kNotAllowed);

    // Each request depends on the flags left by the reply before it, so a copy that wrongly showed
    // a place as open would soon run into a refusal like the one above.
    for (int hunt = 0; hunt < 12; ++hunt) {
        const auto reply = client.ask<msg::FindHeartReply>(msg::FindHeart{highestOpen(flags)});
        ASSERT_EQ(reply->result, msg::kSuccess);
        applyHunt(flags, reply->usedPlace, reply->openedPlace);
        if (reply->found.isHeart()) {
            EXPECT_EQ(heartsOnServer().at(reply->found.uid).position, reply->found.position);
        }
    }
    // This hunt may bring several finds, yet its reply names one used and one opened place, so a
    // single applyHunt has to bring the copy up to date.
    const auto reply = client.ask<msg::AutoFindHeartsReply>(msg::AutoFindHearts{});
    ASSERT_EQ(reply->result, msg::kSuccess);
    EXPECT_THAT(reply->finds, Not(IsEmpty()));
    applyHunt(flags, reply->usedPlace, reply->openedPlace);

    withMaster([&](demo::Session& session) {
        // The flags built from thirteen replies, twelve single hunts and the automatic one, must
        // equal the server's own.
        EXPECT_EQ(session.player.heartHunt.placeFlags, flags);
        EXPECT_EQ(session.player.user.copper, reply->copper);
        EXPECT_EQ(session.player.heartHunt.fragments, reply->fragments);
    });
}

TEST_F(HeartServer, APlayersFirstHuntFindsAHeartWhateverTheRoll)
{
    // Sets the copper and restarts the generator before each hunt, so that the result depends on
    // the seed and on the hearts the player holds. It uses EXPECT because an ASSERT cannot leave a
    // function that returns a value.
    const auto huntWith = [&](int seed) {
        withMaster([&](demo::Session& session) {
            session.player.user.copper = 200'000;
            session.random() = Random(seed);
        });
        const auto reply = client.ask<msg::FindHeartReply>(msg::FindHeart{1});
        EXPECT_EQ(reply->result, msg::kSuccess) << seed;
        return reply->found;
    };
    // Each of these sequences begins with a worthless find.
    for (const int seed : {2, 5, 8}) {
        // An empty heart list is what makes the next hunt count as the first one.
        withMaster([](demo::Session& session) { session.player.hearts.clear(); });
        const msg::HeartFind found = huntWith(seed);
        ASSERT_TRUE(found.isHeart()) << seed;
        EXPECT_EQ(heartsOnServer().at(found.uid).position, found.position) << seed;
    }
    // The heart found with seed 8 is still held, so seed 2, which gave a heart in the loop, now
    // gives its ordinary first find.
    EXPECT_EQ(huntWith(2).kind, msg::kFoundCopper);
}

TEST_F(HeartServer, AHeartDroppedOnAnotherEatsItUnlessItIsLockedAndTheTidyClosesTheGaps)
{
    // The two lowest hearts of the bag, the second eating the first.
    std::vector<msg::HeartRecord> bag;
    // Position 0 marks a heart outside the bag, for instance a worn one. The sort happens inside
    // the callback because it needs the session's table.
    withMaster([&](demo::Session& session) {
        for (const auto& [uid, heart] : session.player.hearts)
            if (heart.position != 0)
                bag.push_back(heart);
        std::ranges::sort(bag, {}, [&](const msg::HeartRecord& heart) {
            return session.table<XinFaConfig>().find(heart.heartId)->XinfaQua;
        });
    });
    ASSERT_GE(bag.size(), 3u);
    const msg::HeartRecord food = bag[0], eater = bag[1];

    EXPECT_EQ(client.ask<msg::LockHeartReply>(msg::LockHeart{food.uid, true})->locked, true);
    // The refusal must leave both hearts where they are, since the same drag is sent again after
    // the unlocking.
    EXPECT_EQ(client.ask<msg::DragToBagPosReply>(msg::DragToBagPos{eater.uid, food.position})->result,
              demo::kNotAllowed);
    client.ask<msg::LockHeartReply>(msg::LockHeart{food.uid, false});

    const auto merged = client.ask<msg::DragToBagPosReply>(msg::DragToBagPos{eater.uid, food.position});
    ASSERT_EQ(merged->result, msg::kSuccess);
    // targetUid names the heart that was eaten, which here is also the one that was dropped on.
    EXPECT_EQ(merged->targetUid, food.uid);
    EXPECT_EQ(merged->position, food.position);
    const auto hearts = heartsOnServer();
    EXPECT_FALSE(hearts.contains(food.uid));
    // Level and experience are joined into one number so that a gain shows in either. While the
    // experience stays below 100,000 a level outweighs it: level 2 with 0 gives 200,000, more than
    // level 1 with 99,999.
    EXPECT_GT(hearts.at(eater.uid).level * 100'000 + hearts.at(eater.uid).exp, eater.level * 100'000 + eater.exp);

    const auto tidy = client.ask<msg::CleanUpHeartsReply>(msg::CleanUpHearts{});
    ASSERT_EQ(tidy->result, msg::kSuccess);
    std::vector<int> positions;
    for (const msg::HeartPosition& heart : tidy->positions)
        positions.push_back(heart.position);
    EXPECT_EQ(positions.size(), bag.size() - 1);
    EXPECT_TRUE(std::ranges::is_sorted(positions));
    // With rising positions that start at 1, the last must equal their number. A gap, as in 1, 2,
    // 4, would give 4 against 3.
    EXPECT_EQ(positions.back(), std::ssize(positions));
}

TEST_F(HeartServer, TheStrongerOfTwoDroppedHeartsEatsAndKeepsItsExperienceCumulative)
{
    std::vector<msg::HeartRecord> bag;
    withMaster([&](demo::Session& session) {
        for (const auto& [uid, heart] : session.player.hearts)
            if (heart.position != 0)
                bag.push_back(heart);
        std::ranges::sort(bag, {}, [&](const msg::HeartRecord& heart) {
            return session.table<XinFaConfig>().find(heart.heartId)->XinfaQua;
        });
    });
    // Two hearts are the least for which front and back are different ones.
    ASSERT_GE(bag.size(), 2u);
    const msg::HeartRecord weak = bag.front(), strong = bag.back();
    // The weaker one is dragged onto the stronger, which eats it and stays where it stood.
    const auto merged = client.ask<msg::DragToBagPosReply>(msg::DragToBagPos{weak.uid, strong.position});
    ASSERT_EQ(merged->result, msg::kSuccess);
    // Here the eaten heart is the dragged one, so targetUid follows the loser and not the place of
    // the drop; movedUid names the survivor.
    EXPECT_EQ(merged->targetUid, weak.uid);
    EXPECT_EQ(merged->movedUid, strong.uid);
    EXPECT_EQ(merged->position, strong.position);
    withMaster([&](demo::Session& session) {
        const msg::HeartRecord& kept = session.player.hearts.at(strong.uid);
        const int quality = session.table<XinFaConfig>().find(kept.heartId)->XinfaQua;
        // Adds the cost of each level up to and including the heart's own: for level 3 the rows 1,
        // 2 and 3. Experience that was reduced at each new level would fall short of this sum.
        int cost = 0;
        for (int level = 1; level <= kept.level; ++level)
            cost += session.table<XinFaExp>().GetXinFaExpData(quality, level)->LevelUpExp;
        EXPECT_GE(kept.exp, cost) << "the experience counts from level 1";
        EXPECT_FALSE(session.player.hearts.contains(weak.uid));
    });
}

TEST_F(HeartServer, AHeroWearsOneHeartOfATypeAndSwapsWithTheBag)
{
    constexpr int kHero = 140009;
    withMaster([&](demo::Session& session) {
        session.player.heroes.at(kHero).level = 30;
        // Replaces the veteran's hearts with three known ones in bag positions 1 to 3, so the
        // swaps below can be followed by number.
        session.player.hearts = {{901, {.uid = 901, .heartId = 2001, .level = 1, .position = 1}},
                                 {902, {.uid = 902, .heartId = 2002, .level = 1, .position = 2}},
                                 {903, {.uid = 903, .heartId = 3001, .level = 1, .position = 3}}};
    });
    // Gives the uid and new bag position of the heart that had to make way, (0, 0) if there was
    // none, and (-1, -1) for a refusal.
    const auto wear = [&](int uid, int slot) {
        const auto reply = client.ask<msg::DragToEquipPosReply>(msg::DragToEquipPos{uid, kHero, slot});
        return reply->result == msg::kSuccess ? std::pair(reply->otherUid, reply->otherPosition) : std::pair(-1, -1);
    };
    EXPECT_EQ(wear(901, 1), std::pair(0, 0));
    // From the bag onto a worn slot: the worn heart takes the bag position.
    EXPECT_EQ(wear(902, 1), std::pair(901, 2));
    // Now 902 is in slot 1, 901 in bag position 2 and 903 in slot 2.
    EXPECT_EQ(wear(903, 2), std::pair(0, 0));
    // 903 is of the same type.
    EXPECT_EQ(wear(901, 3), std::pair(-1, -1));
    // The same type is accepted here because 903 leaves the hero in the exchange; it takes bag
    // position 2, from which 901 came.
    EXPECT_EQ(wear(901, 2), std::pair(903, 2));
    EXPECT_EQ(wear(902, 9), std::pair(-1, -1));
    // From one slot to another.
    EXPECT_EQ(wear(902, 3), std::pair(0, 0));

    const auto hearts = heartsOnServer();
    const auto placeOf = [&](int uid) {
        const msg::HeartRecord& heart = hearts.at(uid);
        return std::tuple(heart.position, heart.heroId, heart.slot);
    };
    // A worn heart has position 0 with a hero and a slot, a heart in the bag has a position and
    // zeros for the other two.
    EXPECT_EQ(placeOf(901), std::tuple(0, kHero, 2));
    EXPECT_EQ(placeOf(902), std::tuple(0, kHero, 3));
    EXPECT_EQ(placeOf(903), std::tuple(2, 0, 0));
}

} // namespace
} // namespace wuxia::test
