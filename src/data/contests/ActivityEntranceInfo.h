#pragma once

#include "data/contests/BossFightInfo.h"
#include "data/contests/MeleeFightInfo.h"
#include "data/contests/TimeControl.h"

#include <array>
#include <optional>

namespace wuxia {

enum class EntranceKind { Boss = 1, Melee };
enum class EntranceState { NotOpen, Ready, Registered, Running, Over };
/// The substitute-doll button.
enum class AutoState { Off, On, Unavailable };
/// The three fights to which the player can send a substitute doll.
enum class eReplaceBabyType { EarlyBoss, LateBoss, Melee };

/// One timed event of the day.
struct SActivityEntrace {
    EntranceKind kind = EntranceKind::Boss;
    int hour = 0;
    int minute = 0;
    /// Minutes before the start, from start to finish, and after the finish.
    int readyMinutes = 0;
    int durationMinutes = 0;
    int afterMinutes = 0;
    EntranceState state = EntranceState::NotOpen;
    AutoState autoState = AutoState::Unavailable;
    /// In ingots.
    int dollPrice = 0;

    bool isOpen() const { return state == EntranceState::Ready || state == EntranceState::Running; }
    eReplaceBabyType dollType() const;
};

class IEntranceInfoListener {
public:
    virtual ~IEntranceInfoListener() = default;

    virtual void onModifyEntranceInfo() {}
    virtual void onUpdateReplaceBaby() {}
};

/// The day's world-boss fights and melee contests in order of their start, with states that follow the server's.
class ActivityEntranceInfo : public Service<ActivityEntranceInfo>,
                             public Observable<IEntranceInfoListener>,
                             public IMeleeFightInfoListener,
                             public IBossFightInfoListener {
public:
    /// Also begins to follow the boss and the melee.
    void Reset();
    void initEntrances();
    /// Goes after the entrances that start at the same time.
    void addEntrance(const SActivityEntrace& entrance);

    int getEntranceNum() const { return static_cast<int>(m_entrances.size()); }
    SActivityEntrace* getEntranceByIndex(int index);
    bool isAnyEntranceReadyOrStart() const;

    static TimeHourMin getEntranceStartTime(const SActivityEntrace& entrance);
    static TimeHourMin getEntranceReadyTime(const SActivityEntrace& entrance);
    static TimeHourMin getEntranceFinishTime(const SActivityEntrace& entrance);
    static TimeHourMin getEntranceAfterTime(const SActivityEntrace& entrance);
    static bool isEntranceOnTime(const SActivityEntrace& entrance);
    /// -1 before, 0 within and 1 after the time in which the server's state decides the entrance's.
    static int cmpBossBatleEntranceInTime(const SActivityEntrace& entrance);
    static int cmpMeleeFightEntranceInTime(const SActivityEntrace& entrance);
    /// Of the day's first melee contest, if there is one.
    std::optional<TimeHourMin> getMeleeFightStartTime() const;
    std::optional<TimeHourMin> getMeleeFightAfterTime() const;

    void setBossBatleState(BossState bossState);
    void setMeleeFightState(MeleeState meleeState);
    void onUpdateBossFightState() override;
    void onUpdateMeleeState() override;
    void onUpdateMeleeFightInfo() override;

    /// The server's word on all three, unasked: the input locker is left to whatever request holds it.
    void onNetworkGetReplaceBaby(bool earlyBoss, bool lateBoss, bool melee);
    /// The answer to a substitute request: unlocks the input.
    void onNetworkUpdateReplaceBabay(int type, bool on);
    void updateReplaceBabyStateToAutoBtn();
    bool getReplaceBabyState(eReplaceBabyType type) const { return m_dolls[static_cast<std::size_t>(type)]; }

private:
    /// The entrance whose times the melee's countdown and replays go by: the second of the day.
    static constexpr int kMeleeIndex = 1;
    const SActivityEntrace* meleeEntrance() const;
    void switchDollOff(const SActivityEntrace& entrance);
    void reportDolls();

    std::vector<SActivityEntrace> m_entrances;
    std::array<bool, 3> m_dolls{};
    Subscription m_followsBoss;
    Subscription m_followsMelee;
};

inline ActivityEntranceInfo& entrances()
{
    return *ActivityEntranceInfo::instance();
}

} // namespace wuxia
