/*
 * Runs a fight of one or more waves on a single GroupFightManager and records what happens. Logic
 * picks the step from the state: a decided winner gives End, a wave still to come is brought in by
 * CreateCharacter, and otherwise FightNext fights on. FightNext closes the loop by clearing
 * m_waveHasAppeared when the left side beats a wave, or by setting the winner.
 */
#include "fight/Fight.h"

#include "base/Check.h"
#include "fight/FightLog.h"
#include "fight/rounds/RecordToGroupFightManager.h"

namespace wuxia {

namespace {

void logFighter(FightLog* log, const FighterInfo& fighter)
{
    // A boss is logged by its level, other fighters by their character id.
    const CharacterKind kind = fighter.skills.kind;
    const bool boss = kind == CharacterKind::Boss;
    const HeroAttributeData& values = fighter.base.values;
    logLine(
        log,
        "%s%d profess%d fullBlood:%d phyAttack:%d uniAttack:%d phyDF:%d uniDF:%d crit:%d tenacity:%d dodge:%d hit:%d",
        boss ? "bossLevel:" : (kind == CharacterKind::Hero ? "heroId:" : "monsterId:"),
        boss ? fighter.base.level : fighter.skills.characterId, fighter.base.career, values.blood, values.phyAttack,
        values.uniAttack, values.phyDF, values.uniDF, values.crit, values.tenacity, values.dodge, values.hit);

    const CarriedMeta& meta = fighter.meta.carried();
    logLine(log, meta.id != 0 ? "heroMetaID:%d level:%d metaTecLevel:%d heroMetaNum:%d meta_Num:%d" : "no meta",
            meta.id, meta.level, meta.tecLevel, meta.count, meta.maxCount);
    logLine(log, "blood:%d", fighter.blood);
}

void logSide(FightLog* log, const FightSideInfo& side, const char* opening, const char* closing)
{
    logLine(log, opening);
    logLine(log, "methodID:%d methodLevel:%d methodTecLevel:%d", side.method().id, side.method().level,
            side.method().tecLevel);
    for (const FighterInfo& fighter : side.fighters) {
        if (fighter.valid)
            logFighter(log, fighter);
    }
    logLine(log, closing);
}

} // namespace

// Without a wave the right side wins at once, yet the group is still built, so left() and right()
// stay usable and Logic gives End. The moved-out first wave keeps its place in m_waves, so
// waveCount() still includes it.
Fight::Fight(const ConfigTables& tables, FightSetup setup, Random random, FightObservers observers)
    : m_waves(std::move(setup.waves)), m_log(observers.log)
{
    PerSide<FightSideInfo> sides{.left = std::move(setup.left)};
    if (check(!m_waves.empty(), "a fight has no wave"))
        sides.right = std::move(m_waves.front());
    else
        m_winner = FightSide::Right;

    // The replay manager sits behind the same pointer, so the steps below run alike for both; it
    // takes the record in place of the random source.
    if (setup.replay) {
        m_group = std::make_unique<RecordToGroupFightManager>(tables, std::move(sides), setup.rules,
                                                              std::move(*setup.replay), observers);
    } else {
        m_group = std::make_unique<GroupFightManager>(tables, std::move(sides), setup.rules, random, observers);
    }
    m_group->SetFirstAtkSide(setup.firstAttack);
}

FightStep Fight::Logic()
{
    // Tested first, so the step that decides the fight still returns Fight and the next call
    // returns End.
    if (m_winner != FightSide::None) {
        m_step = FightStep::End;
    } else if (m_waveHasAppeared) {
        m_step = FightStep::Fight;
        FightNext();
    } else {
        m_step = FightStep::Appear;
        CreateCharacter();
    }
    return m_step;
}

void Fight::playToEnd()
{
    while (Logic() != FightStep::End) {
    }
}

void Fight::CreateCharacter()
{
    m_record.NextGroup();
    // The constructor already put the first wave into the group, so only later ones are moved in:
    // wave 2 is m_waves[1]. The left side is logged just this once.
    if (m_wave == 1)
        logSide(m_log, left(), "create leftSide start", "create leftSide end");
    else
        m_group->ResetForNextFight(std::move(m_waves[m_wave - 1]));
    logSide(m_log, right(), "create rightSide start", "create rightSide end");
    m_waveHasAppeared = true;
}

void Fight::FightNext()
{
    // Read before the group acts, as acting may raise it. A new round is then opened in the record
    // before the set that belongs to it.
    const int round = m_group->round();
    m_group->FightNext();
    if (m_group->round() > round)
        m_record.NextRound();
    m_record.NextSet(m_group->GetAtkSide());
    for (const FightDescribed& action : m_group->actions())
        m_record.AddFightTime(m_group->GetAtkFighterInfo(action.attacker).skills.characterId, action);

    // Checked after the actions are recorded, so the deciding blows are in the record too.
    if (m_group->winner() == FightSide::Right) {
        m_winner = FightSide::Right;
    } else if (m_group->winner() == FightSide::Left) {
        m_waveHasAppeared = false;
        // With 3 waves, beating the first makes m_wave 2 and the next step is Appear; beating the
        // third makes it 4, and the left side has won.
        if (++m_wave > waveCount())
            m_winner = FightSide::Left;
    }
}

} // namespace wuxia
