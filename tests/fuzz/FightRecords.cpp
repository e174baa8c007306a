/*
 * Plays fights from records made of arbitrary bytes and expects each one that is accepted to reach
 * an end with a winner. Both the samples and the replays get their sides from duel, so a sample is
 * played between the very sides that it was recorded with.
 */
#include "fight/FightLog.h"
#include "fight/timeline/Timeline.h"
#include "tests/fight/FightTables.h"
#include "tests/fuzz/FuzzTarget.h"
#include "tests/support/Wire.h"

namespace wuxia::test {
namespace {

// These bits pick the reader, yet stay in the byte that seeds duel. With kBoss set, kSwapped has
// no effect on the reading.
constexpr std::uint8_t kSwapped = 0x40;
constexpr std::uint8_t kBoss = 0x80;

struct TablesWithSkills : FightTables {
    TablesWithSkills()
    {
        // A fixed seed gives the same skills in every run; otherwise a stored input would mean a
        // different fight each time.
        Random random(1);
        addRandomSkills(random, 30);
    }
};

Fight duel(std::uint8_t seed, std::optional<FightReplay> replay = {})
{
    static const TablesWithSkills tables;
    Random random(seed);
    // Initialisers run in order, so the left side draws first, and the fight goes on with the
    // generator as the sides left it. Seed 0x13 is 19, which passes 1 + 19 % 5 = 5 for the left
    // and 1 + 19 % 4 = 4 for the right.
    FightSetup setup{.left = tables.randomSide(random, 1 + seed % 5),
                     .waves = {tables.randomSide(random, 1 + seed % 4)},
                     .rules = FightRules::duel(),
                     .replay = std::move(replay)};
    return {tables, std::move(setup), random};
}

/// The first byte chooses the sides and the kind of record; the others are the record, which is read and played.
void run(BodyView input)
{
    utilNet::MessageIn in(input);
    const std::uint8_t choice = in.readUint8();
    FightLog log;
    auto replay = choice & kBoss ? SetBossFightRecord(in, &log) : SetQunYingFightRecord(in, choice & kSwapped, &log);
    if (!replay)
        return;
    Fight fight = duel(choice, std::move(replay));
    while (fight.Logic() != FightStep::End)
        describeStep(fight);
    EXPECT_NE(fight.GetWinerSide(), FightSide::None);
}

std::vector<Body> samples()
{
    std::vector<Body> records;
    for (const std::uint8_t choice : hex("00 03 13 47 82")) {
        Fight fight = duel(choice);
        fight.playToEnd();
        const msg::ReplayBody body{{}, fight.record().GetRecord()};
        Body record = choice & kBoss ? msg::encode(msg::BossReplayBody{1000, 0, 0, body}) : msg::encode(body);
        // Added after encoding, because run takes this byte off before it hands the rest to a
        // reader.
        record.insert(record.begin(), choice);
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace

const FuzzTarget kFightRecords{run, samples};

} // namespace wuxia::test
