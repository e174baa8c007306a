/*
 * Builds up a fight's record while it runs, then turns it into the messages that report it. A wave
 * keeps its steps, actions and touched fighters in three flat lists; a step stores just how many
 * actions it has, an action just how many fighters it touched, so GetRecord must walk the lists in
 * the order they were filled. NextGroup has to come before NextRound, NextSet or AddFightTime, and
 * each wave needs a NextSet before its first action. The victory messages take the round and wave
 * counts from here and the heroes' state from the side passed in.
 */
#include "fight/record/FightRecord.h"

#include "fight/FightLog.h"
#include "fight/sides/FightSideInfo.h"

#include <span>

namespace wuxia {

namespace {

// Sides, slots and wave indexes count from zero in the fight and from one in the messages:
// FightSide::Right is 1 and goes out as 2. The value may be at most 126, or the result no longer
// fits eight bits.
template <class ZeroBased>
std::int8_t wireCode(ZeroBased value)
{
    return static_cast<std::int8_t>(static_cast<int>(value) + 1);
}

msg::AttackCode attackCode(AttackKind kind)
{
    // By AttackKind. The server expects a combination under the code of a special skill.
    using enum msg::AttackCode;
    // The index is not checked, so a kind added to AttackKind needs its entry here at the same
    // place.
    constexpr std::array kCodes{Plain, Unique, Special, Special, None};
    return kCodes[static_cast<std::size_t>(kind)];
}

msg::RecordedAction recordedAction(const FightRecordTimeData& entry, std::span<const FightRecordCharacterData> touched,
                                   FightLog* log)
{
    // AtkType is the fight's own kind, so the log still tells a combination from a special skill
    // although both are sent under one code.
    logLine(log, "SendRecord Atk Character CharacterId:%d,Blood:%d,Pos:%d,AtkType:%d", entry.characterId, entry.blood,
            wireCode(entry.attacker), entry.kind);
    msg::RecordedAction action{entry.characterId, entry.blood, attackCode(entry.kind), wireCode(entry.attacker)};
    for (int assistor : entry.assistors)
        action.assistors.push_back(wireCode(assistor));
    for (const FightRecordCharacterData& target : touched) {
        logLine(log, "SendRecord beEffect Character Size:%d,CharacterId:%d,Blood:%d,Pos:%d", wireCode(target.side),
                target.characterId, target.blood, wireCode(target.position));
        action.touched.push_back({wireCode(target.side), target.characterId, wireCode(target.position), target.blood,
                                  target.metaRemain, target.dodged, target.crit, target.stunned});
    }
    return action;
}

} // namespace

void FightRecord::NextGroup()
{
    // Room for a wave of a few rounds: nine fighters a side, each touching a few others.
    constexpr std::size_t kSets = 16;
    constexpr std::size_t kEntries = 64;
    constexpr std::size_t kTouched = 4 * kEntries;
    Wave& wave = m_waves.emplace_back();
    wave.sets.reserve(kSets);
    wave.entries.reserve(kEntries);
    wave.touched.reserve(kTouched);
}

void FightRecord::NextRound()
{
    // A wave starts with one round already counted, so this is for the second round onwards.
    ++m_waves.back().rounds;
}

void FightRecord::NextSet(FightSide side)
{
    m_waves.back().sets.push_back({side});
}

void FightRecord::AddFightTime(int characterId, const FightDescribed& action)
{
    Wave& wave = m_waves.back();
    // The counts must grow together with the lists: GetRecord advances by them, and one miscount
    // would shift every later action of the wave.
    ++wave.sets.back().entryCount;
    wave.entries.push_back({characterId, action.kind, action.attacker, action.after.blood, action.assistors,
                            static_cast<int>(action.touched.size())});
    wave.touched.insert(wave.touched.end(), action.touched.begin(), action.touched.end());
}

std::int8_t FightRecord::GetTotalRound() const
{
    int rounds = 0;
    for (const Wave& wave : m_waves)
        rounds += wave.rounds;
    return static_cast<std::int8_t>(rounds);
}

msg::RecordedFight FightRecord::GetRecord(FightLog* log) const
{
    msg::RecordedFight record;
    for (const Wave& wave : m_waves) {
        msg::RecordedWave recorded{wireCode(record.waves.size()), static_cast<std::int8_t>(wave.rounds)};
        // These run through the whole wave and are not reset per step: after a step of two
        // actions, the next step starts at the third.
        auto entry = wave.entries.begin();
        auto touched = wave.touched.begin();
        for (const FightRecordSetData& set : wave.sets) {
            msg::RecordedStep step{wireCode(set.side)};
            logLine(log, "SendRecord Atk Character Size: %d", step.side);
            for (int i = 0; i < set.entryCount; ++i, ++entry) {
                step.actions.push_back(recordedAction(*entry, {touched, touched + entry->touchedCount}, log));
                touched += entry->touchedCount;
            }
            recorded.steps.push_back(std::move(step));
        }
        record.waves.push_back(std::move(recorded));
    }
    return record;
}

template <class Hero, class Describe>
msg::Victory<Hero> FightRecord::victory(const FightSideInfo& heroes, Describe describe) const
{
    msg::Victory<Hero> result{GetTotalRound(), static_cast<std::int8_t>(m_waves.size())};
    for (const FighterInfo& hero : heroes.fighters) {
        // Living heroes are described in full, fallen ones are sent with their id and the dead
        // mark, and slots without a valid fighter are left out.
        if (hero.alive())
            result.heroes.push_back(describe(hero.skills.characterId, hero.meta));
        else if (hero.valid)
            result.heroes.push_back({.heroId = hero.skills.characterId, .dead = true});
    }
    return result;
}

msg::GateVictory FightRecord::GetGateRes(const FightSideInfo& heroes) const
{
    return victory<msg::GateHeroOutcome>(heroes, [](int heroId, const FightMetaManager& meta) {
        return msg::GateHeroOutcome{.heroId = heroId, .spirits = meta.GetMetaRemain()};
    });
}

msg::TowerVictory FightRecord::GetTowerRes(const FightSideInfo& heroes) const
{
    return victory<msg::TowerHeroOutcome>(heroes, [](int heroId, const FightMetaManager& meta) {
        return msg::TowerHeroOutcome{
            .heroId = heroId, .maxSpirits = meta.GetMetaMax(), .spirits = meta.GetMetaRemain()};
    });
}

} // namespace wuxia
