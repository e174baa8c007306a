/*
 * Pins down what a finished fight leaves behind: the result messages byte by byte, and the text
 * log with its division into chunks. Each test sets up a tiny fight with known numbers, plays it
 * to the end and hands the fight's record to a message, or lets a log observe the fight. The
 * fights are built so that the outcome is fixed by blood and attack.
 */
#include "fight/FightLog.h"
#include "tests/fight/FightFixture.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

using FightRecordTest = FightFixture;

TEST_F(FightRecordTest, GateAndTowerResultsListTheHeroes)
{
    FightHeroSetup carrier = hero(900, 100, 3);
    carrier.meta = {1, 1, 0, 10, 12};
    FightHeroSetup victim = carrier;
    victim.heroId = 4;
    // With this attack the victim cannot fell the first enemy, whose 5000 then outweighs its 900
    // blood. The carrier's 100 is enough for the 100 blood of each wave, so the fight is won with
    // one hero lost, and the result has to list both.
    victim.attributes.phyAttack = -20;
    start({side({{0, victim}, {8, carrier}}), {side({{0, hero(100, 5000)}}), side({{0, hero(100)}})}});
    fight->playToEnd();

    const FightRecord& record = fight->record();
    EXPECT_TRUE(isOnWire(msg::GateFightResult{7, 2, true, 0x1234, record.GetGateRes(fight->left())},
                         "07000000 02 01 34120000 | 02 02 02 | 04000000 01 0000 | 03000000 00 0a00"));
    // A lost gate fight sends its head without a hero list.
    EXPECT_TRUE(isOnWire(msg::GateFightResult{7, 2, false, 0x1234}, "07000000 02 00 34120000"));
    EXPECT_TRUE(isOnWire(msg::TowerFightResult{3, 9, 0x1234, true, record.GetTowerRes(fight->left())},
                         "03 09000000 34120000 01 | 02 02 02 | 04000000 01 0000 0000 | 03000000 00 0c00 0a00"));
    // A lost tower fight has an empty hero list and sends the blood of nine slots instead. Slot 1
    // holds 256, so the second number is the one that is not zero.
    EXPECT_TRUE(isOnWire(msg::TowerFightResult{3, 9, 0x1234, false, {}, side({{1, hero(256)}}).bloodBySlot()},
                         "03 09000000 34120000 00 | 00000000 00010000 00000000 00000000 00000000 00000000 00000000 "
                         "00000000 00000000"));
}

TEST_F(FightRecordTest, AnArenaResultCarriesEveryAction)
{
    FightHeroSetup stunner = caster({10, 1, 32, 0, 0, 0, 10000, 1});
    stunner.attributes = {.blood = 256, .phyAttack = 100, .crit = kCertain};
    // The defender's 48 blood outlasts the first blow, so its stunned turn, which touches nobody,
    // is recorded between two blows. Slots count from 0 here and from 1 on the wire: 2 and 4 are
    // written as 03 and 05.
    start({side({{2, stunner}}, 10), {side({{4, hero(48, 0, 3)}})}, FightRules::duel()});
    fight->playToEnd();

    const FightRecord& record = fight->record();
    EXPECT_TRUE(isOnWire(msg::ArenaFightResult{fight->won(), {record.GetPvpRes(0x55), record.GetRecord()}},
                         "01 | 02 55000000 | 01 | 01 02 0300"
                         "| 01 01 | 01000000 00010000 03 03 00 01 | 02 03000000 05 10000000 00000000 00 01 01"
                         "| 02 01 | 03000000 10000000 01 05 00 00"
                         "| 01 01 | 01000000 00010000 02 03 00 01 | 02 03000000 05 00000000 00000000 00 01 00"));
}

TEST_F(FightRecordTest, TheLogTellsTheFightInChunks)
{
    FightLog text;
    Fight(tables, {side({{0, hero()}}), {side({{4, hero(350)}})}}, Random(1), {.log = &text}).playToEnd();
    ASSERT_GT(text.chunks().size(), 2U);
    EXPECT_THAT(text.chunks()[0],
                testing::StartsWith("create leftSide start\r\nmethodID:1 methodLevel:1 methodTecLevel:0\r\n"
                                    "heroId:1 profess1 fullBlood:1000 phyAttack:100 "));
    // One blow of 100 takes 350 down to 250. The log writes the slot as it is counted here, from
    // 0, unlike the messages.
    EXPECT_THAT(text.chunks(), testing::Contains(testing::HasSubstr("影响方:1 位置:4 总血量:350 当前血量:250 ")));

    text.Clear();
    // A chunk is closed once it has grown past 1024. The first entry just fits, so the next joins
    // it after a line break of two characters: 1024 + 2 + 1 = 1027. The 1025 then fills a chunk
    // alone, and the last entry opens a new one.
    for (std::size_t length : {1024, 1, 1025, 1})
        text.Log(std::string(length, 'x'));
    EXPECT_THAT(text.chunks(), ElementsAre(testing::SizeIs(1027), testing::SizeIs(1025), "x"));
}

} // namespace
} // namespace wuxia::test
