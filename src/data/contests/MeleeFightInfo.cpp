/*
 * Keeps the melee contest as the player sees it: phase, registration, ranks, own results and the
 * fight records fetched for replay. Requests leave through outlet with the input locked, and the
 * network handlers store what arrives and tell the listeners. Results are added one at a time
 * without a notice; onNetworkMeleeResultMsg() then announces them together, so it has to come
 * after them. The fight records also serve the arena, and m_detailType remembers between request
 * and answer which kind of replay is being waited for.
 */
#include "data/contests/MeleeFightInfo.h"

#include "base/Check.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/contests/ActivityEntranceInfo.h"
#include "protocol/messages/Arena.h"
#include "protocol/messages/Contests.h"

namespace wuxia {
namespace {

constexpr int kLossReward = 1000;
constexpr int kBaseWinReward = 3500;
constexpr int kRewardPerWin = 1500;

} // namespace

void MeleeFightInfo::Reset()
{
    // Nothing here tells the listeners, so an open panel keeps showing its old data until it reads
    // again.
    clearResultAndRank();
    clearFightDetail();
    m_infoRequested = false;
    m_registered = false;
    m_state = MeleeState::Unset;
    m_detailType = eDetailType::None;
    m_view = {};
}

void MeleeFightInfo::requestMeleeInfo()
{
    m_infoRequested = true;
    outlet::sendAndLock(msg::GetMeleeInfo{});
}

void MeleeFightInfo::registerMeleeFight()
{
    // Set ahead of the server's answer. onNetworkSetRegState() can still take it back, and tells
    // the listeners when it does.
    m_registered = true;
    outlet::sendAndLock(msg::RegisterForMelee{});
}

void MeleeFightInfo::requestDetail(eDetailType type, std::int64_t detailId)
{
    // addFightDetail() reads this to know who is waiting, so a second request before the answer
    // replaces the first one's type. Types other than the two below send nothing and take no lock.
    m_detailType = type;
    if (type == eDetailType::Melee)
        outlet::sendAndLock(msg::GetMeleeFightDetail{detailId});
    else if (type == eDetailType::ArenaReport)
        outlet::sendAndLock(msg::GetArenaFightDetail{detailId});
}

void MeleeFightInfo::onNetworkSetMeleeState(int state)
{
    // A state that the contest does not have is kept, and the entrances leave theirs as they stand.
    check(state >= static_cast<int>(MeleeState::Ended) && state <= static_cast<int>(MeleeState::Running), "");
    m_state = MeleeState{state};
    tell(&IMeleeFightInfoListener::onUpdateMeleeState);
}

void MeleeFightInfo::onNetworkSetRegState(bool registered)
{
    // The phase must be stored before this arrives: a true that comes while the state is still
    // Unset counts as false.
    const bool counts = registered && m_state == MeleeState::Registration;
    if (std::exchange(m_registered, counts) != counts)
        tell(&IMeleeFightInfoListener::onModifyMeleeRegisterState);
}

void MeleeFightInfo::onNetworkSetRegister()
{
    m_state = MeleeState::Registration;
    m_registered = false;
    // The streak starts over with the results, since getLastWinCount() gives 0 for an empty list.
    // The ranks stay until clearResultAndRank().
    m_results.clear();
    clearFightDetail();
    // Two rounds, since a listener may go away during the first.
    tell(&IMeleeFightInfoListener::onUpdateMeleeState);
    tell(&IMeleeFightInfoListener::onUpdateMeleeResultData);
}

void MeleeFightInfo::onNetworkSetStart()
{
    m_state = MeleeState::Running;
    m_registered = false;
    tell(&IMeleeFightInfoListener::onUpdateMeleeState);
}

void MeleeFightInfo::onNetworkSetEnd()
{
    m_state = MeleeState::Ended;
    tell(&IMeleeFightInfoListener::onUpdateMeleeState);
}

void MeleeFightInfo::NetWorkAddMeleeResult(SMeleeResultData result)
{
    // The fight can arrive with the player on either side. Swapping the sides must also flip
    // leftWon, or a win would be stored as a loss.
    if (result.left.name != user().name) {
        std::swap(result.left, result.right);
        result.leftWon = !result.leftWon;
    }
    // Reads the streak of the last stored fight, so it must run before the push_back, and the
    // fights must be added oldest first. Win, win, loss, win gives 1, 2, 0, 1. A winCount that
    // came with the result is overwritten.
    result.winCount = result.leftWon ? getLastWinCount() + 1 : 0;
    m_results.push_back(std::move(result));
}

void MeleeFightInfo::onNetworkMeleeInfoMsg()
{
    outlet::unlockInput();
    tell(&IMeleeFightInfoListener::onUpdateMeleeFightInfo);
}

void MeleeFightInfo::onNetworkMeleeResultMsg()
{
    tell(&IMeleeFightInfoListener::onUpdateMeleeResultData);
}

void MeleeFightInfo::addFightDetail(std::int64_t detailId, SFightDetailData detail)
{
    m_details.try_emplace(detailId, std::move(detail));
    // Cleared before the observers are told, so that a new request made from within the callback
    // is not wiped. A record that nobody waits for is stored without touching the input lock.
    const eDetailType waiting = std::exchange(m_detailType, eDetailType::None);
    if (waiting == eDetailType::None)
        return;
    outlet::unlockInput();
    outlet::report([=](StateObserver& observer) { observer.onFightDetailReady(waiting, detailId); });
}

void MeleeFightInfo::clearResultAndRank()
{
    m_results.clear();
    m_ranks.clear();
}

bool MeleeFightInfo::isFightDetailAble() const
{
    using namespace TimeControl;
    const auto start = entrances().getMeleeFightStartTime();
    const auto after = entrances().getMeleeFightAfterTime();
    // Both ends move one minute earlier and both are included. With a start of 12:00 and an after
    // time of 13:00, replays are open from 11:59 to 12:59. Without either time they are closed.
    return start && after && cmpTimeSpace(timeSub(*start, 1), timeSub(*after, 1), getCurTime()) == 0;
}

const SMeleeRankData* MeleeFightInfo::getMeleeRankByIdx(int index) const
{
    return findElement(m_ranks, index);
}

const SMeleeResultData* MeleeFightInfo::getMeleeResultByIdx(int index) const
{
    return findElement(m_results, index);
}

const SFightDetailData* MeleeFightInfo::getFightDetailById(std::int64_t detailId) const
{
    return findValue(m_details, detailId);
}

int MeleeFightInfo::getWinCountByDetailId(std::int64_t detailId) const
{
    const SMeleeResultData* result = findElementBy(m_results, &SMeleeResultData::detailId, detailId);
    // -1 keeps an unknown fight apart from a lost one, whose count is 0; getRewardByWinCount()
    // passes it on as -1.
    return result ? result->winCount : -1;
}

int MeleeFightInfo::getRewardByWinCount(int winCount)
{
    if (winCount < 0)
        return -1;
    // A loss gives 1000, a first win 3500 + 1500 = 5000, and a third in a row 3500 + 4500 = 8000.
    return winCount == 0 ? kLossReward : kBaseWinReward + kRewardPerWin * winCount;
}

} // namespace wuxia
