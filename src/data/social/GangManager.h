#pragma once

#include "protocol/messages/Guild.h"

#include <array>
#include <span>
#include <utility>

namespace wuxia {

using msg::DrugCount;
using msg::DrugInfo;
using msg::GangInfo;
using msg::GangJoinRequest;
using msg::GangOccupation;
using msg::GangPersonInfo;
using msg::StoveNoticeStruct;

/// One row of the guild list.
struct GangBriefInfo {
    int gangId = 0;
    std::string name;
    int level = 0;
    int memberCount = 0;
    int rank = 0;
};

/// Who works the bellows at one position of the stove.
struct BlastInfo {
    /// 0 for a free position.
    int playerId = 0;
    int head = 0;
    int sex = 0;
    std::string nickname;
    std::int64_t time = 0;
};

/// The player's guild with its alchemy stove, and the other guilds. Members stand by contribution, then by name.
class GangManager {
public:
    static constexpr int kBlastPositions = 10;

    /// Clears the flags and the lists; the guilds' own numbers and the stove's positions and experience stay.
    void reset();

    void setMyGangInfo(bool hasGang, GangInfo info);
    const GangInfo& getMyGangInfo() const { return m_myGang; }
    bool getHasGang() const { return m_hasGang; }
    void setMyGangBaseInfo(int level, int exp, int rank);
    void setGangMemberInfo(int playerId, GangOccupation occupation, int level, int banggong);
    void setPlayerOccupation(int playerId, GangOccupation occupation);
    void setBanggong(int playerId, int banggong);
    void addNewMember(int playerId, std::string_view nickname, int level);
    void deleteMember(int playerId);
    /// An empty record, after a failed check, for a player who is no member.
    GangPersonInfo getGangPersonInfo(int playerId) const;
    static int getOccupationMemberNum(const GangInfo& gang, GangOccupation occupation);
    /// The leader, the vice leaders and the elite, in that order.
    static std::vector<std::pair<GangOccupation, std::string>> getGangCoreMemberName(const GangInfo& gang);

    void setLookGangInfo(GangInfo info);
    const GangInfo& getLookGangInfo() const { return m_lookGang; }
    /// Kept by ascending rank.
    void setGangList(std::vector<GangBriefInfo> gangs);
    const std::vector<GangBriefInfo>& getVecGangBriefInfo() const { return m_gangList; }
    /// The guilds that the player has asked to join.
    void setVecRequestedGangId(std::vector<int> gangIds) { m_requestedGangIds = std::move(gangIds); }
    void addRequestedGangId(int gangId) { m_requestedGangIds.push_back(gangId); }
    const std::vector<int>& getVecRequestedGangId() const { return m_requestedGangIds; }
    bool getIsGangIdRequested(int gangId) const;

    /// Kept newest first.
    void addJoinRequest(const GangJoinRequest& request) { addJoinRequest(std::span(&request, 1)); }
    void addJoinRequest(std::span<const GangJoinRequest> requests);
    void deleteJoinRequest(int playerId);
    const std::vector<GangJoinRequest>& getJoinRequest() const { return m_joinRequests; }

    /// Positions run from 0 to 9; any other fails a check, and reads as free.
    void setBlastInfo(int position, const BlastInfo& info);
    BlastInfo getBlasterInfo(int position) const;
    void resetAllBlastPosition() { m_blasters = {}; }
    bool getIsBlastPositionFull() const { return !isBlasting(0); }
    bool getIsMeWinding() const;
    /// True when the stove has gained a level.
    bool setStoveExp(int exp);
    void setDrugInfo(DrugInfo stock) { m_stock = std::move(stock); }
    const DrugInfo& getDrugInfo() const { return m_stock; }
    void setDrugNum(int drugId, int count);
    void setRestPickDrugCount(int count) { m_stock.restPickCount = count; }
    void addStoveNotice(const StoveNoticeStruct& notice) { m_stoveNotices.push_back(notice); }
    const std::vector<StoveNoticeStruct>& getVecStoveNotice() const { return m_stoveNotices; }

    /// What the screens need not ask the server for again: the guild, the stove's log, the join requests, the stove.
    void setIsAskedMyGangInfo(bool asked) { m_received.myGang = asked; }
    bool getIsAskedMyGangInfo() const { return m_received.myGang; }
    void setIsAskedGangPlayerInfo(bool asked) { m_received.stoveNotices = asked; }
    bool getIsAskedGangPlayerInfo() const { return m_received.stoveNotices; }
    void setIsAskedJoinRequest(bool asked) { m_received.joinRequests = asked; }
    bool getIsAskedJoinRequest() const { return m_received.joinRequests; }
    void setIsReceivedGangPlayInfo(bool received) { m_received.stove = received; }
    bool getIsReceivedGangPlayInfo() const { return m_received.stove; }

private:
    struct Received {
        bool myGang = false;
        bool stoveNotices = false;
        bool joinRequests = false;
        bool stove = false;
    };

    bool isBlasting(int playerId) const;

    Received m_received;
    bool m_hasGang = false;
    GangInfo m_myGang;
    GangInfo m_lookGang;
    std::vector<GangBriefInfo> m_gangList;
    std::vector<int> m_requestedGangIds;
    std::vector<GangJoinRequest> m_joinRequests;
    std::array<BlastInfo, kBlastPositions> m_blasters;
    DrugInfo m_stock;
    std::vector<StoveNoticeStruct> m_stoveNotices;
};

GangManager& gang();

} // namespace wuxia
