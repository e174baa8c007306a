/*
 * Decodes a recorded fight from a message, refuses it if it is damaged, and flattens its waves and
 * steps into one queue of actions. Both public functions read the whole body first and pass the
 * record to RecordReader::accept, which runs damageOf before replayOf. That order matters, because
 * the conversion turns side and position codes into array indexes without checking them again.
 */
#include "fight/record/FightReplay.h"

#include "base/Check.h"
#include "fight/FightLog.h"

namespace wuxia {

namespace {

constexpr bool isSideCode(int code)
{
    return code == 1 || code == 2;
}

constexpr bool isPositionCode(int code)
{
    return code >= 1 && code <= kSlotCount;
}

const char* damageOf(const msg::RecordedAction& action, int sideCode)
{
    if (!isPositionCode(action.position) || !std::ranges::all_of(action.assistors, isPositionCode))
        return "an actor stands outside the formation";

    bool enemyTouched = false;
    for (const msg::RecordedTarget& target : action.touched) {
        if (!isSideCode(target.side) || !isPositionCode(target.position))
            return "a target stands outside the formations";
        // Both codes are compared as sent, before any swap; swapping turns both sides, so the
        // answer would be the same.
        enemyTouched = enemyTouched || target.side != sideCode;
    }

    using enum msg::AttackCode;
    // Codes below None or above Combination count as plain too, so they also need an enemy. None
    // itself does not.
    const bool plain = action.attack < None || action.attack == Plain || action.attack > Combination;
    return plain && !enemyTouched ? "a plain attack has no enemy" : nullptr;
}

/// Null for a sound record.
const char* damageOf(const msg::RecordedFight& record)
{
    // The search ends at the first damage found, so the message names that one even if there are
    // more.
    for (const msg::RecordedWave& wave : record.waves) {
        for (const msg::RecordedStep& step : wave.steps) {
            if (!isSideCode(step.side))
                return "a step belongs to no side";
            for (const msg::RecordedAction& action : step.actions) {
                if (const char* damage = damageOf(action, step.side))
                    return damage;
            }
        }
    }
    return nullptr;
}

/// Turns a sound record into one queue of actions.
struct RecordReader {
    bool swapped = false;
    FightLog* log = nullptr;
    /// Takes the lines that name characters.
    FightLog* characterLog = nullptr;

    // Code 1 is the left side and 2 the right; with swapped set, 1 becomes the right. The code
    // must have passed isSideCode.
    FightSide sideOf(int code) const { return ChangeByMySide(static_cast<FightSide>(code - 1), swapped); }

    FightAiRecordData entryOf(const msg::RecordedAction& action, FightSide side) const
    {
        FightAiRecordData entry{.side = side, .position = action.position - 1, .attack = action.attack};
        logLine(characterLog, "GetRecord Atk Character CharacterId:%d,Blood:%d,Pos:%d,AtkType:%d", action.characterId,
                action.blood, entry.position, action.attack);
        // Slots that the action does not touch stay empty rather than zero. If the actor is also
        // among the touched, the blood recorded there replaces this value.
        entry.blood[side][entry.position] = action.blood;
        for (int assistor : action.assistors)
            entry.assistors.add(assistor - 1);

        for (const msg::RecordedTarget& target : action.touched) {
            const FightSide targetSide = sideOf(target.side);
            const int slot = target.position - 1;
            logLine(characterLog, "GetRecord beEffect Character Size:%d,CharacterId:%d,Blood:%d,Pos:%d", targetSide,
                    target.characterId, target.blood, slot);
            entry.blood[targetSide][slot] = target.blood;
            // For the actor's own side just the slot is kept; dodge, crit and stun are read for
            // enemies alone.
            if (targetSide == side)
                entry.ownTouched.add(slot);
            else
                entry.enemies.push_back({slot, target.dodged == 1, target.crit == 1, target.stunned == 1});
        }
        logLine(log, "heroPos:%d assistantCount:%d dstCount:%d", entry.position, action.assistors.size(),
                action.touched.size());
        return entry;
    }

    // Wave and step borders are not kept: afterwards just the order of the actions and the side in
    // each entry tell who acts when.
    FightReplay replayOf(const msg::RecordedFight& record) const
    {
        FightReplay replay{.swapped = swapped};
        for (const msg::RecordedWave& wave : record.waves) {
            logLine(log, "fightSet:%d", wave.steps.size());
            for (const msg::RecordedStep& step : wave.steps) {
                logLine(characterLog, "GetRecord Atk Character Size: %d", sideOf(step.side));
                logLine(log, "fightTime:%d", step.actions.size());
                for (const msg::RecordedAction& action : step.actions)
                    replay.steps.push_back(entryOf(action, sideOf(step.side)));
            }
            logLine(log, "totalFightTime:%d", replay.steps.size());
        }
        return replay;
    }

    std::optional<FightReplay> accept(const msg::RecordedFight& record, bool cutShort) const
    {
        // A message that ended too early is refused before its contents are looked at.
        const char* damage = cutShort ? "it is cut short" : damageOf(record);
        if (!damage) {
            FightReplay replay = replayOf(record);
            // A record without waves, or with steps that hold no actions, passes damageOf because
            // its loops find nothing to object to, so emptiness needs this test of its own.
            if (!replay.steps.empty())
                return replay;
            damage = "it holds no action";
        }
        failCheck("fight record refused: %s", damage);
        return std::nullopt;
    }
};

} // namespace

std::optional<FightReplay> SetQunYingFightRecord(utilNet::MessageIn& in, bool swapped, FightLog* log)
{
    const auto body = msg::read<msg::ReplayBody>(in);
    // The overrun can be asked for only now, after the body has been read.
    return RecordReader{.swapped = swapped, .log = log, .characterLog = log}.accept(body.record, in.overrun());
}

std::optional<FightReplay> SetBossFightRecord(utilNet::MessageIn& in, FightLog* log)
{
    const auto body = msg::read<msg::BossReplayBody>(in);
    // No characterLog is set, so the lines that name characters are left out for boss fights, and
    // the sides stay as recorded.
    auto replay = RecordReader{.log = log}.accept(body.replay.record, in.overrun());
    if (replay) {
        replay->bossBlood = body.bossBlood;
        replay->secondBossValue = body.secondValue;
        replay->bossFlag = body.flag == 1;
    }
    return replay;
}

} // namespace wuxia
