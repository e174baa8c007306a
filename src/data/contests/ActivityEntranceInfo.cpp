/*
 * Builds the day's timetable of boss and melee entrances from the config tables, then derives each
 * entrance's state from the clock and the server's last word. Outside an entrance's time span the
 * clock alone decides; inside it the boss or melee state does. The substitute-doll flags are held
 * once per doll type in m_dolls, and updateReplaceBabyStateToAutoBtn() copies them into the
 * entrances. Reset() has to come before initEntrances(), which appends to the list without
 * clearing it.
 */
#include "data/contests/ActivityEntranceInfo.h"

#include "base/Check.h"
#include "config/ContestTables.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"

namespace wuxia {
namespace {

using namespace TimeControl;

// Compared with the hour alone, so a boss at 14:59 is still an early one and one at 15:00 a late
// one.
constexpr int kLastEarlyBossHour = 14;
constexpr int kBossReadyMinutes = 10;
constexpr int kBossDurationMinutes = 60;
constexpr int kBossAfterMinutes = 90;

// The table counts its activities from 1 and the enum from 0, so EarlyBoss asks for row 1 and
// Melee for row 3. The price follows the player's level at this moment and is not refreshed by a
// later level-up. Without a row it stays 0.
SActivityEntrace withDollPrice(SActivityEntrace entrance)
{
    const int activityId = static_cast<int>(entrance.dollType()) + 1;
    const auto* doll = ReplaceBaby::instance()->getReplaceBabyData(activityId, user().level);
    if (check(doll, "ActivityEntranceInfo::initEntrances"))
        entrance.dollPrice = doll->UseYuanBao;
    return entrance;
}

/// Where the present lies against a span that is widened by a minute at each end.
int cmpNowWithSlack(TimeHourMin from, TimeHourMin to)
{
    // A span from 11:50 to 14:30 is thus compared as 11:49 to 14:31.
    return cmpTimeSpace(timeSub(from, 1), timeAdd(to, 1), getCurTime());
}

// Callers deal with 0, the time within the span, beforehand; here it would count as over.
EntranceState stateOutside(int side)
{
    return side < 0 ? EntranceState::NotOpen : EntranceState::Over;
}

/// For an entrance within its time, when the server says that nothing runs.
EntranceState idleState(const SActivityEntrace& entrance)
{
    // During the ready minutes the event is still to come, so it is not open yet; once the start
    // has passed, the same server state means that it has ended.
    const bool started = cmpTime(getCurTime(), ActivityEntranceInfo::getEntranceStartTime(entrance)) > 0;
    return started ? EntranceState::Over : EntranceState::NotOpen;
}

} // namespace

eReplaceBabyType SActivityEntrace::dollType() const
{
    // The melee is settled first because the hour only tells the two boss fights apart.
    if (kind == EntranceKind::Melee)
        return eReplaceBabyType::Melee;
    return hour <= kLastEarlyBossHour ? eReplaceBabyType::EarlyBoss : eReplaceBabyType::LateBoss;
}

void ActivityEntranceInfo::Reset()
{
    m_entrances.clear();
    m_dolls = {};
    // Both subscriptions are made together, so testing one is enough. They outlive a reset, and
    // later calls do not subscribe a second time.
    if (!m_followsMelee) {
        m_followsMelee = meleeFight().addListener(*this);
        m_followsBoss = bossFight().addListener(*this);
    }
}

// Needs the player's level, from which the doll prices are taken. Boss entrances get fixed
// lengths, while a melee's come from its table row: registration at 17:50, start at 18:00 and end
// at 18:30 give 10 ready minutes and a duration of 30.
void ActivityEntranceInfo::initEntrances()
{
    for (const std::string& time : BossStartConfig::instance()->GetBossStartTimeString()) {
        const TimeHourMin start = getTimeByStringMinute(time);
        addEntrance(withDollPrice({.kind = EntranceKind::Boss,
                                   .hour = start.hour,
                                   .minute = start.minute,
                                   .readyMinutes = kBossReadyMinutes,
                                   .durationMinutes = kBossDurationMinutes,
                                   .afterMinutes = kBossAfterMinutes}));
    }
    for (const auto& [id, contest] : PlayerFightConf::instance()->GetPlayerFightConfData()) {
        const TimeHourMin start = getTimeByStringMinute(contest.Start_Time);
        addEntrance(withDollPrice({.kind = EntranceKind::Melee,
                                   .hour = start.hour,
                                   .minute = start.minute,
                                   .readyMinutes = timeDura(getTimeByStringMinute(contest.Regist_Time), start),
                                   .durationMinutes = timeDura(start, getTimeByStringMinute(contest.End_Time)),
                                   .afterMinutes = contest.Replay_Time}));
    }
}

void ActivityEntranceInfo::addEntrance(const SActivityEntrace& entrance)
{
    const auto start = [](const SActivityEntrace& each) { return std::pair(each.hour, each.minute); };
    // Pairs compare by hour, then by minute. With entrances at 12:00 and 21:00, one at 18:00 lands
    // at index 1. The insertion can move the elements, so pointers from getEntranceByIndex() must
    // not be kept across it.
    m_entrances.insert(std::ranges::upper_bound(m_entrances, start(entrance), {}, start), entrance);
}

// The pointer leads into m_entrances, so changes through it alter the stored entrance, and Reset()
// ends its life. It is null for an index that is not in the list.
SActivityEntrace* ActivityEntranceInfo::getEntranceByIndex(int index)
{
    SActivityEntrace* entrance = findElement(m_entrances, index);
    check(entrance, "no entrance %d", index);
    return entrance;
}

bool ActivityEntranceInfo::isAnyEntranceReadyOrStart() const
{
    return std::ranges::any_of(m_entrances, &SActivityEntrace::isOpen);
}

TimeHourMin ActivityEntranceInfo::getEntranceStartTime(const SActivityEntrace& entrance)
{
    return {entrance.hour, entrance.minute};
}

TimeHourMin ActivityEntranceInfo::getEntranceReadyTime(const SActivityEntrace& entrance)
{
    return timeSub(getEntranceStartTime(entrance), entrance.readyMinutes);
}

TimeHourMin ActivityEntranceInfo::getEntranceFinishTime(const SActivityEntrace& entrance)
{
    return timeAdd(getEntranceStartTime(entrance), entrance.durationMinutes);
}

TimeHourMin ActivityEntranceInfo::getEntranceAfterTime(const SActivityEntrace& entrance)
{
    // The after-time counts from the finish, not from the start. A boss at 12:00 is ready at
    // 11:50, finishes at 13:00 and has its after-time end at 14:30.
    return timeAdd(getEntranceFinishTime(entrance), entrance.afterMinutes);
}

bool ActivityEntranceInfo::isEntranceOnTime(const SActivityEntrace& entrance)
{
    // Unlike the two comparisons below, this uses neither the extra minute at each end nor the
    // after-time.
    return cmpTimeSpace(getEntranceReadyTime(entrance), getEntranceFinishTime(entrance), getCurTime()) == 0;
}

int ActivityEntranceInfo::cmpBossBatleEntranceInTime(const SActivityEntrace& entrance)
{
    // The boss span runs on through the after-time, so the server's state still counts once the
    // planned duration has passed; the melee's stops at its finish.
    return cmpNowWithSlack(getEntranceReadyTime(entrance), getEntranceAfterTime(entrance));
}

int ActivityEntranceInfo::cmpMeleeFightEntranceInTime(const SActivityEntrace& entrance)
{
    return cmpNowWithSlack(getEntranceReadyTime(entrance), getEntranceFinishTime(entrance));
}

const SActivityEntrace* ActivityEntranceInfo::meleeEntrance() const
{
    // The day's schedule puts the melee second, between the two boss times.
    const SActivityEntrace* melee = findElement(m_entrances, kMeleeIndex);
    check(melee, "no entrance %d", kMeleeIndex);
    return melee;
}

std::optional<TimeHourMin> ActivityEntranceInfo::getMeleeFightStartTime() const
{
    const SActivityEntrace* melee = meleeEntrance();
    // A day with fewer than two entrances has no melee entry to read, and the caller gets an empty
    // optional.
    return melee ? std::optional(getEntranceStartTime(*melee)) : std::nullopt;
}

std::optional<TimeHourMin> ActivityEntranceInfo::getMeleeFightAfterTime() const
{
    const SActivityEntrace* melee = meleeEntrance();
    return melee ? std::optional(getEntranceAfterTime(*melee)) : std::nullopt;
}

// One server state serves all boss entrances, and the time span picks the one it applies to. With
// bosses at 12:00 and 21:00, Attackable at 12:05 sets the first running and leaves the second not
// open. A state that matches no branch is reported and changes nothing.
void ActivityEntranceInfo::setBossBatleState(BossState bossState)
{
    for (SActivityEntrace& entrance : m_entrances) {
        if (entrance.kind != EntranceKind::Boss)
            continue;
        if (const int side = cmpBossBatleEntranceInTime(entrance); side != 0) {
            entrance.state = stateOutside(side);
        } else if (bossState == BossState::Announced) {
            entrance.state = EntranceState::Ready;
        } else if (bossState == BossState::Attackable) {
            entrance.state = EntranceState::Running;
        } else if (check(bossState == BossState::NotRunning, "ActivityEntranceInfo::setBossBatleState err")) {
            entrance.state = idleState(entrance);
            // Before the start the flag is kept, since the doll is still wanted for the coming
            // fight.
            if (entrance.state == EntranceState::Over)
                switchDollOff(entrance);
        }
    }
}

void ActivityEntranceInfo::setMeleeFightState(MeleeState meleeState)
{
    bool dollSwitchedOff = false;
    for (SActivityEntrace& entrance : m_entrances) {
        if (entrance.kind != EntranceKind::Melee)
            continue;
        if (const int side = cmpMeleeFightEntranceInTime(entrance); side != 0) {
            entrance.state = stateOutside(side);
        } else if (meleeState == MeleeState::Unset) {
            // Since the last reset the server has not said how the contest stands: the entrance waits for its word.
        } else if (meleeState == MeleeState::Registration) {
            // The registration state can arrive again after the player has registered, and must
            // not set the entrance back to Ready.
            if (entrance.state != EntranceState::Registered)
                entrance.state = EntranceState::Ready;
        } else if (meleeState == MeleeState::Running) {
            entrance.state = EntranceState::Running;
        } else if (check(meleeState == MeleeState::Ended, "ActivityEntranceInfo::setMeleeFightState err")) {
            entrance.state = idleState(entrance);
            // Here the flag is cleared whichever state idleState() gave, unlike the boss's.
            switchDollOff(entrance);
            dollSwitchedOff = true;
        }
    }
    // Told after the loop, so listeners hear of it once however many contests there are, and find
    // every entrance's state already set.
    if (dollSwitchedOff)
        tell(&IEntranceInfoListener::onUpdateReplaceBaby);
}

void ActivityEntranceInfo::onUpdateBossFightState()
{
    // The states come first because the button's state depends on them; onModifyEntranceInfo goes
    // out last, when both are up to date.
    setBossBatleState(bossFight().getState());
    updateReplaceBabyStateToAutoBtn();
    tell(&IEntranceInfoListener::onModifyEntranceInfo);
}

void ActivityEntranceInfo::onUpdateMeleeState()
{
    setMeleeFightState(meleeFight().getMeleeState());
    updateReplaceBabyStateToAutoBtn();
    tell(&IEntranceInfoListener::onModifyEntranceInfo);
}

void ActivityEntranceInfo::onUpdateMeleeFightInfo()
{
    setMeleeFightState(meleeFight().getMeleeState());
    tell(&IEntranceInfoListener::onModifyEntranceInfo);
}

// The flags are stored in the order of eReplaceBabyType, whose values index m_dolls; a change to
// one needs the same change to the other.
void ActivityEntranceInfo::onNetworkGetReplaceBaby(bool earlyBoss, bool lateBoss, bool melee)
{
    // The server pushes these flags unasked, so the locker that is up belongs to some request still waiting for its
    // reply: it stays.
    m_dolls = {earlyBoss, lateBoss, melee};
    reportDolls();
}

void ActivityEntranceInfo::onNetworkUpdateReplaceBabay(int type, bool on)
{
    // The type comes from the server and serves as an index from 0 to 2. Any other is reported and
    // sets nothing, yet the input is still unlocked below; otherwise the request's locker would
    // stay up.
    if (bool* doll = findElement(m_dolls, type); check(doll, "no substitute doll %d", type))
        *doll = on;
    outlet::unlockInput();
    reportDolls();
}

void ActivityEntranceInfo::reportDolls()
{
    updateReplaceBabyStateToAutoBtn();
    tell(&IEntranceInfoListener::onUpdateReplaceBaby);
}

void ActivityEntranceInfo::switchDollOff(const SActivityEntrace& entrance)
{
    // Clears only the flag held here and sends nothing. The entrance's button keeps its old state
    // until updateReplaceBabyStateToAutoBtn() runs.
    m_dolls[static_cast<std::size_t>(entrance.dollType())] = false;
}

void ActivityEntranceInfo::updateReplaceBabyStateToAutoBtn()
{
    // Entrances of one doll type share a flag: bosses at 12:00 and 14:00 would both show the early
    // one's. An open entrance offers no button, whatever its flag says.
    for (SActivityEntrace& entrance : m_entrances) {
        const bool known = entrance.kind == EntranceKind::Boss || entrance.kind == EntranceKind::Melee;
        if (entrance.isOpen())
            entrance.autoState = AutoState::Unavailable;
        else if (check(known, "ActivityEntranceInfo::updateReplaceBabyStateToAutoBtn err"))
            entrance.autoState = getReplaceBabyState(entrance.dollType()) ? AutoState::On : AutoState::Off;
    }
}

} // namespace wuxia
