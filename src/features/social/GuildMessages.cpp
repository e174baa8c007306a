/*
 * Applies the server's guild messages to the GangManager and the user record, then tells the guild
 * screens through notifications. Replies to the player's requests pass through settle, and one
 * that it turns down ends the handler before any data changes; two results, having no guild and a
 * taken stove position, are handled ahead of that. The stove's log and the join requests each
 * arrive as a start, pieces and a finish, and the finish handler redraws and releases the locker.
 * News about other members, pills and stove experience is applied directly, without touching the
 * locker.
 */
#include "features/social/GuildMessages.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "base/Text.h"
#include "config/GoodsTables.h"
#include "config/SocialTables.h"
#include "data/UserInfo.h"
#include "data/social/GangManager.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

using msg::kGuildDissolved;

// Shared by the two replies about a guild picked by the player, the look and the request to join,
// since that guild can be gone by the time the server answers.
const SoftCode kDissolved{kGuildDissolved, "gaibangpaiyijiesan"};
/// A guild screen's request holds the locker until its answer, whatever that says.
const ReplyRule kAnswer{.unlock = Unlock::Always};

int ownId()
{
    return user().userId;
}

// The values are matched by place, not by name: id, head, sex, nickname, time. OnSUB_S_BLAST
// builds the player's own entry in the same order, so a change to BlastInfo has to reach both.
BlastInfo blasterOf(const msg::BlastPosition& position)
{
    return {position.playerId, position.head, position.sex, position.nickname, position.time};
}

// Used both when the guild is fetched and when it is founded, so that the guild and the day's
// sign-in flag are stored together. It sends no notification; the callers do that once their other
// values are stored.
void joinedGuild(const GangInfo& info, bool signedIn)
{
    gang().setMyGangInfo(true, info);
    user().gangSignedIn = signedIn;
}

/// A stove that gained a level says so, with the name of its new level.
void announceStoveLevel(int stoveExp)
{
    // The level is worked out from the experience passed in, so callers hand over the new total
    // from the reply, not the gain.
    const int level = PartyBurner::instance()->getLevelWithExp(stoveExp);
    const PartyBurnerData* row = PartyBurner::instance()->GetPartyBurnerDataById(level);
    check(row, "PartyBurner has no level %d", level);
    showText(
        Strprintf("%s%s%s", text("stove_next_level_1"), row ? row->Name : std::string(), text("stove_next_level_2")));
}

/// The player's contribution after a sign-in, a fanning or firewood. The member list shows it as well as the header,
/// so its rows are built again: otherwise the player's own row would keep the figure of the last list.
void payOwnContribution(int banggong)
{
    gang().setBanggong(ownId(), banggong);
    notify(kUpdateMyGang);
}

void OnSUB_S_GET_MY_PARTY_INFO(const msg::MyGuild& reply)
{
    if (reply.result == msg::kNoGuild) {
        // settle still runs here for the sake of the locker. Its result is not needed, because
        // having no guild is a regular answer whose outcome the branch has already chosen.
        settle(reply, __func__, tolerating({msg::kNoGuild}, Unlock::Always));
        gang().setMyGangInfo(false, {});
        return notify(kUpdateGangPanel);
    }
    if (!settle(reply, __func__, kAnswer))
        return;
    joinedGuild(reply.info, reply.signedIn);
    gang().setIsAskedMyGangInfo(true);
    notify(kUpdateMyGang);
    notify(kUpdateGangPanel);
}

// The stove's hold on the locker lasts until the end of its log.
void OnSUB_S_GET_MY_PARTY_DRUG(const msg::Stove& reply)
{
    if (!settle(reply, __func__, {.unlock = Unlock::Never}))
        return;
    for (int position = 0; position < msg::kStovePositions; ++position)
        gang().setBlastInfo(position, blasterOf(reply.positions[position]));
    gang().setDrugInfo(reply.stock);
    gang().setIsReceivedGangPlayInfo(true);
    notify(kUpdateAllBlastInfo);
    notify(kUpdateDrugScroll);
    // A plain send takes no hold of its own. The one taken for the stove is still in place, and
    // OnSUB_S_GET_MY_PARTY_NOTICE_FINISH gives it back.
    send(msg::AskStoveLog{});
}

void OnSUB_S_GET_MY_PARTY_NOTICE_START(const msg::StoveLogStart& start)
{
    settle(start, __func__, {.unlock = Unlock::Never});
}

// Entries are stored without a notification: the log can come in several pieces, and the finish
// handler redraws the scroll once for them together.
void OnSUB_S_GET_MY_PARTY_NOTICE_INFO(const msg::StoveLog& log)
{
    for (const StoveNoticeStruct& notice : log.notices)
        gang().addStoveNotice(notice);
}

void OnSUB_S_GET_MY_PARTY_NOTICE_FINISH(const msg::StoveLogFinish&)
{
    gang().setIsAskedGangPlayerInfo(true);
    notify(kUpdateNoticeScroll);
    unlockInput();
}

void OnSUB_S_GET_PARTY_LIST(const msg::GuildList& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    std::vector<GangBriefInfo> guilds;
    // The message's record is unpacked by position and put together again as a GangBriefInfo, so
    // the order of the five values matters on both sides.
    for (const auto& [gangId, name, level, memberCount, rank] : reply.guilds)
        guilds.push_back({gangId, name, level, memberCount, rank});
    gang().setGangList(std::move(guilds));
    // The ids of the guilds already asked are stored before the notification, so one redraw sees
    // them and the list together.
    gang().setVecRequestedGangId(reply.requested);
    notify(kUpdateGangList);
}

void OnSUB_S_GET_PARTY_INFO(const msg::GuildLook& reply)
{
    if (!settle(reply, __func__, {.soft = {kDissolved}, .unlock = Unlock::Always}))
        return;
    gang().setLookGangInfo(reply.info);
    notify(kShowGangLook);
}

void OnSUB_S_CREATE_PARTY(const msg::FoundGuildReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    joinedGuild(reply.info, reply.signedIn);
    user().setCoin2(reply.copper, "OnSUB_S_CREATE_PARTY");
    notify(kUpdateMyGang);
    notify(kUpdateGangPanel);
}

// The player's own request to leave. When the server reports departures instead,
// OnSUB_S_OTHER_QUIT_PARTY handles them, the player's own included.
void OnSUB_S_QUIT_PARTY(const msg::LeaveGuildReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    gang().setMyGangInfo(false, {});
    gang().reset();
    notify(kUpdateGangPanel);
    notify(kUpdateGangManage);
}

// Success means that the request was lodged, not that the player was let in: the guild's id is
// remembered as asked, and the player's own guild data stays as it is.
void OnSUB_S_REQUEST_PARTY(const msg::AskToJoinReply& reply)
{
    if (!settle(reply, __func__, {.soft = {kDissolved}, .unlock = Unlock::Always}))
        return;
    gang().addRequestedGangId(reply.gangId);
    showMessage("join_gang_1");
}

// Letting a player in moves them from the join requests to the members. Both lists change, so both
// pages are told.
void OnSUB_S_NEW_MEMBER(const msg::NewMember& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    gang().addNewMember(reply.playerId, reply.nickname, reply.level);
    gang().deleteJoinRequest(reply.playerId);
    notify(kUpdateMyGang);
    notify(kUpdateGangManage);
}

void OnSUB_S_DELETE_REQUEST(const msg::RefuseMemberReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    gang().deleteJoinRequest(reply.playerId);
    notify(kUpdateGangManage);
}

// Like the stove's log, the join requests hold the locker until their end.
void OnSUB_S_GET_MY_PARTY_REQUEST_START(const msg::JoinRequestsStart& start)
{
    settle(start, __func__, {.unlock = Unlock::Never});
}

void OnSUB_S_GET_MY_PARTY_REQUEST_INFO(const msg::JoinRequests& list)
{
    gang().addJoinRequest(list.requests);
}

void OnSUB_S_GET_MY_PARTY_REQUEST_FINISH(const msg::JoinRequestsFinish&)
{
    gang().setIsAskedJoinRequest(true);
    notify(kUpdateGangManage);
    unlockInput();
}

// Requests that come in outside the start and finish sequence. They are added one at a time, and
// no hold is released, as this message closes no sequence.
void OnSUB_S_GET_MY_PARTY_NEW_REQUEST_INFO(const msg::NewJoinRequests& list)
{
    for (const GangJoinRequest& request : list.requests)
        gang().addJoinRequest(request);
    notify(kUpdateGangManage);
}

// Promotion and demotion differ only in their message type; both carry the player and the
// resulting office. The handler's name is passed in because __func__ in here would give the name
// of this template.
template <class Reply>
void changeOffice(const Reply& reply, const char* handler)
{
    if (!settle(reply, handler, kAnswer))
        return;
    gang().setPlayerOccupation(reply.playerId, reply.occupation);
    notify(kUpdateMyGang);
}

void OnSUB_S_ADD_JOB(const msg::PromoteReply& reply)
{
    changeOffice(reply, __func__);
}

void OnSUB_S_DEL_JOB(const msg::DemoteReply& reply)
{
    changeOffice(reply, __func__);
}

void OnSUB_S_KICKOUT_MEMBER(const msg::ExpelReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    gang().deleteMember(reply.playerId);
    notify(kUpdateMyGang);
}

// The list can include the player. With own id 7 and the list 5, 7, member 5 is just deleted,
// while 7 is deleted and then the whole guild state is reset and the guild window told.
void OnSUB_S_OTHER_QUIT_PARTY(const msg::MembersLeft& left)
{
    for (const int playerId : left.playerIds) {
        gang().deleteMember(playerId);
        if (playerId == ownId()) {
            gang().reset();
            notify(kUpdateGangPanel);
        }
    }
    notify(kUpdateMyGang);
}

void OnSUB_S_GET_PARTY_CHANGE_INFO(const msg::GuildChanged& change)
{
    gang().setMyGangBaseInfo(change.level, change.exp, change.rank);
    for (const auto& [playerId, occupation, level, banggong] : change.members) {
        gang().setGangMemberInfo(playerId, occupation, level, banggong);
        // The manage page is told only when the player's own row is among the changes, since that
        // row carries the player's office.
        if (playerId == ownId())
            notify(kUpdateGangManage);
    }
    notify(kUpdateMyGang);
}

void OnSUB_S_SIGN_IN(const msg::GuildSignInReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    // The reply holds the new copper total, so it is set, not added. The amounts in the text below
    // come from the tables: with a SignInValue of 500 and a SignInGetPartyValue of 10 it reads
    // +500 and +10.
    user().setCoin2(reply.copper, "OnSUB_S_SIGN_IN");
    payOwnContribution(reply.banggong);
    user().gangSignedIn = true;
    const int level = gang().getMyGangInfo().level;
    const PartyLevelData* row = PartyLevel::instance()->GetPartyLevelDataById(level);
    check(row, "PartyLevel has no level %d", level);
    showText(Strprintf("%s%s+%d, %s+%d", text("gang_sign_success"), text("icon2"), row ? row->SignInValue : 0,
                       text("banggong"), PartyValueSet::instance()->GetPartyValueSetData().SignInGetPartyValue));
}

// Stores just the number of picks left. The stove's stock is not reduced here; its counts are set
// by OnSUB_S_DRUG_CHANGE_BY_USER.
void OnSUB_S_TAKE_DRUG(const msg::TakePillReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    const GoodConfigData* pill = GoodConfig::instance()->find(reply.drugId);
    check(pill, "GoodConfig has no pill %d", reply.drugId);
    showText(Strprintf("%s%s", text("huodeledanyao"), pill ? pill->name : std::string()));
    gang().setRestPickDrugCount(reply.restPickCount);
}

void OnSUB_S_DRUG_CHANGE_BY_USER(const msg::PillsChanged& change)
{
    for (const auto& [drugId, count] : change.drugs)
        gang().setDrugNum(drugId, count);
    notify(kUpdateDrugScroll);
}

// A refresh replaces the stock and empties the fanning positions as well, which is why both parts
// of the stove page are redrawn.
void OnSUB_S_REFRESH_DRUG(const msg::StoveRefreshed& refresh)
{
    gang().setDrugInfo(refresh.stock);
    gang().resetAllBlastPosition();
    notify(kUpdateDrugScroll);
    notify(kUpdateAllBlastInfo);
}

void OnSUB_S_BLAST(const msg::BlastReply& reply)
{
    // Someone else was quicker. The refusal names who holds the position, so the page can show
    // that player at once without asking for the stove again.
    if (reply.result == msg::kPositionTaken) {
        settle(reply, __func__, tolerating({msg::kPositionTaken}, Unlock::Always));
        gang().setBlastInfo(reply.position, blasterOf(reply.taker));
        return notify(kUpdateBlastInfo, reply.position);
    }
    if (!settle(reply, __func__, kAnswer))
        return;
    // The reply gives only the position and the time for a success, so the rest of the entry is
    // filled in from the player's own record.
    gang().setBlastInfo(reply.position, {ownId(), user().face, user().sex, user().name, reply.time});
    // setStoveExp tells whether the level rose. The answer is kept until the end, so the line
    // about the player's reward is shown before the one about the stove's new level.
    const bool rose = gang().setStoveExp(reply.stoveExp);
    payOwnContribution(reply.banggong);
    notify(kUpdateBlastInfo, reply.position);
    const int value = PartyValueSet::instance()->GetPartyValueSetData().BlasterGetPartyValue;
    showText(Strprintf("%s%s%s%d%s%d%s", text("wanjia"), user().name, text("blast_prompt_1"), value,
                       text("blast_prompt_2"), value, text("blast_prompt_3")));
    if (rose)
        announceStoveLevel(reply.stoveExp);
}

// Another player's fanning updates the position and the experience, but whether the level rose is
// ignored: the announcement is left to the player's own actions.
void OnSUB_S_OTHER_BLAST(const msg::OtherBlast& blast)
{
    gang().setBlastInfo(blast.position, blasterOf(blast.taker));
    gang().setStoveExp(blast.stoveExp);
    notify(kUpdateBlastInfo, blast.position);
}

void OnSUB_S_ADD_FIRE(const msg::AddFirewoodReply& reply)
{
    if (!settle(reply, __func__, kAnswer))
        return;
    if (gang().setStoveExp(reply.stoveExp))
        announceStoveLevel(reply.stoveExp);
    payOwnContribution(reply.banggong);
    user().setCoin1(reply.ingots, "OnSUB_S_ADD_FIRE");
    const int value = PartyValueSet::instance()->GetPartyValueSetData().AddFireGetPartyValue;
    const PartyBurner& levels = *PartyBurner::instance();
    // The test uses the experience after the firewood. With a highest level of 10, reaching level
    // 9 shows the value twice, for two gains, while the firewood that brings the stove to 10
    // already gets the shorter line with one figure.
    if (levels.getLevelWithExp(reply.stoveExp) < levels.getHighestLevel())
        showText(Strprintf("%s%d%s%d%s", text("huode"), value, text("blast_prompt_2"), value, text("blast_prompt_3")));
    else
        showText(Strprintf("%s%d%s", text("huode"), value, text("blast_prompt_4")));
}

void OnSUB_S_ALCHEMY_EXP_CHANGE(const msg::StoveExp& change)
{
    gang().setStoveExp(change.stoveExp);
}

// Each new entry is handed to the page with its notification, so it can be appended singly; the
// full redraw of the scroll belongs to the end of the requested log.
void OnSUB_S_NOTICE(const msg::StoveNotices& notices)
{
    for (const StoveNoticeStruct& notice : notices.notices) {
        gang().addStoveNotice(notice);
        notify(kAddStoveNotice, notice);
    }
}

} // namespace

// Handlers are passed without a message id, so the parameter type is what ties each one to its
// message. A new handler has no effect until it is listed here.
void registerGuildMessages()
{
    onMessage(OnSUB_S_GET_MY_PARTY_INFO);
    onMessage(OnSUB_S_GET_MY_PARTY_DRUG);
    onMessage(OnSUB_S_GET_MY_PARTY_NOTICE_START);
    onMessage(OnSUB_S_GET_MY_PARTY_NOTICE_INFO);
    onMessage(OnSUB_S_GET_MY_PARTY_NOTICE_FINISH);
    onMessage(OnSUB_S_GET_PARTY_LIST);
    onMessage(OnSUB_S_GET_PARTY_INFO);
    onMessage(OnSUB_S_CREATE_PARTY);
    onMessage(OnSUB_S_QUIT_PARTY);
    onMessage(OnSUB_S_REQUEST_PARTY);
    onMessage(OnSUB_S_NEW_MEMBER);
    onMessage(OnSUB_S_DELETE_REQUEST);
    onMessage(OnSUB_S_GET_MY_PARTY_REQUEST_START);
    onMessage(OnSUB_S_GET_MY_PARTY_REQUEST_INFO);
    onMessage(OnSUB_S_GET_MY_PARTY_REQUEST_FINISH);
    onMessage(OnSUB_S_GET_MY_PARTY_NEW_REQUEST_INFO);
    onMessage(OnSUB_S_ADD_JOB);
    onMessage(OnSUB_S_DEL_JOB);
    onMessage(OnSUB_S_KICKOUT_MEMBER);
    onMessage(OnSUB_S_OTHER_QUIT_PARTY);
    onMessage(OnSUB_S_GET_PARTY_CHANGE_INFO);
    onMessage(OnSUB_S_SIGN_IN);
    onMessage(OnSUB_S_TAKE_DRUG);
    onMessage(OnSUB_S_DRUG_CHANGE_BY_USER);
    onMessage(OnSUB_S_REFRESH_DRUG);
    onMessage(OnSUB_S_BLAST);
    onMessage(OnSUB_S_OTHER_BLAST);
    onMessage(OnSUB_S_ADD_FIRE);
    onMessage(OnSUB_S_ALCHEMY_EXP_CHANGE);
    onMessage(OnSUB_S_NOTICE);
}

} // namespace wuxia
