#pragma once

#include "base/Service.h"
#include "data/Observable.h"
#include "data/Outlets.h"

#include <map>
#include <string>
#include <vector>

namespace wuxia {

enum class MeleeState { Unset = -1, Ended, Registration, Running };

struct MeleePlayer {
    int userId = 0;
    std::string name;
    bool sex = false;
    int face = 0;
};

struct SMeleeRankData {
    /// 1 to 3.
    int place = 0;
    MeleePlayer player;
    int winCount = 0;
};

/// One fight of the player, who stands on the left once the result is stored.
struct SMeleeResultData {
    std::int64_t detailId = 0;
    MeleePlayer left;
    MeleePlayer right;
    bool leftWon = false;
    /// The winning streak after this fight.
    int winCount = 0;
};

/// The whole answer that carried a fight record.
using SFightDetailData = Body;

/// Where the melee panel's list stood when the player left it for a replay.
struct SMeleeViewBakData {
    int resultCount = 0;
    float offset = 0;
    bool valid = false;
};

class IMeleeFightInfoListener {
public:
    virtual ~IMeleeFightInfoListener() = default;

    virtual void onUpdateMeleeFightInfo() {}
    virtual void onUpdateMeleeResultData() {}
    virtual void onUpdateMeleeState() {}
    virtual void onUpdateReplaceBaby() {}
    virtual void onModifyMeleeRegisterState() {}
};

/// The melee contest, and the fight records fetched for replay in it and in the arena.
class MeleeFightInfo : public Service<MeleeFightInfo>, public Observable<IMeleeFightInfoListener> {
public:
    void Reset();

    /// Each request locks the input.
    void requestMeleeInfo();
    void registerMeleeFight();
    void requestDetail(eDetailType type, std::int64_t detailId);

    /// A value outside the three states is a failed check and changes nothing.
    void onNetworkSetMeleeState(int state);
    /// Nobody counts as registered outside the registration phase.
    void onNetworkSetRegState(bool registered);
    /// A new contest opens: the results and records of the last one go.
    void onNetworkSetRegister();
    void onNetworkSetStart();
    void onNetworkSetEnd();
    void NetWorkAddMeleeRankData(const SMeleeRankData& rank) { m_ranks.push_back(rank); }
    /// Puts the player on the left and counts the streak.
    void NetWorkAddMeleeResult(SMeleeResultData result);
    /// Unlocks the input.
    void onNetworkMeleeInfoMsg();
    void onNetworkMeleeResultMsg();
    /// Keeps the first record of an id, unlocks the input and hands over to the screen that asked.
    void addFightDetail(std::int64_t detailId, SFightDetailData detail);
    void clearResultAndRank();
    void clearFightDetail() { m_details.clear(); }

    MeleeState getMeleeState() const { return m_state; }
    bool isRegisterFight() const { return m_registered; }
    bool isGetMeleeInfo() const { return m_infoRequested; }
    /// The time of day allows replays.
    bool isFightDetailAble() const;

    const std::vector<SMeleeRankData>& getMeleeRank() const { return m_ranks; }
    int getRankCount() const { return static_cast<int>(m_ranks.size()); }
    const SMeleeRankData* getMeleeRankByIdx(int index) const;
    const std::vector<SMeleeResultData>& getMeleeResult() const { return m_results; }
    int getMeleeResultCount() const { return static_cast<int>(m_results.size()); }
    const SMeleeResultData* getMeleeResultByIdx(int index) const;
    const std::map<std::int64_t, SFightDetailData>& getMeleeFightDetail() const { return m_details; }
    const SFightDetailData* getFightDetailById(std::int64_t detailId) const;

    int getLastWinCount() const { return m_results.empty() ? 0 : m_results.back().winCount; }
    /// These three give -1 for a fight that is not known.
    int getWinCountByDetailId(std::int64_t detailId) const;
    static int getRewardByWinCount(int winCount);
    int getRewardByDetailId(std::int64_t id) const { return getRewardByWinCount(getWinCountByDetailId(id)); }

    void setViewBakData(const SMeleeViewBakData& view) { m_view = view; }
    const SMeleeViewBakData& getViewBakData() const { return m_view; }

private:
    std::vector<SMeleeRankData> m_ranks;
    std::vector<SMeleeResultData> m_results;
    std::map<std::int64_t, SFightDetailData> m_details;
    bool m_infoRequested = false;
    bool m_registered = false;
    MeleeState m_state = MeleeState::Unset;
    eDetailType m_detailType = eDetailType::None;
    SMeleeViewBakData m_view;
};

inline MeleeFightInfo& meleeFight()
{
    return *MeleeFightInfo::instance();
}

} // namespace wuxia
