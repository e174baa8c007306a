/*
 * Turns the server's boss messages into state on the user and notices to the screens. The pushes
 * for arrival, attack and end move the event's state through storeState(), while the replies to
 * the player's own requests fill in the level, ranking, inspiration and cool-down. An attack is
 * already decided when its reply comes: the record in it becomes a replay that the battle scene
 * plays. Each handler stops where settle() rejects the message, before anything is stored.
 */
#include "features/boss/BossMessages.h"

#include "base/Check.h"
#include "config/ContestTables.h"
#include "data/UserInfo.h"
#include "data/social/RollingNoticeManager.h"
#include "features/battle/FightManager.h"
#include "features/battle/PerFightLoading.h"
#include "fight/FightLog.h"
#include "protocol/messages/Boss.h"
#include "shell/loading/SceneBase.h"
#include "shell/net/Messages.h"
#include "shell/scene/Scenes.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

/// The notices of the boss's arrival, attack and end.
constexpr int kAnnouncedNotice = 1901, kAttackableNotice = 1902, kEndedNotice = 1903;

WorldBossState& boss()
{
    return user().boss;
}

/// Where a failure shows the error table's text for its code and keeps the connection.
ReplyRule showingErrorText(int result)
{
    return {.soft = {{result}}, .unlock = Unlock::Always};
}

/// Base_Blood of the boss of that level; 0, and a failed check, without its row.
int fullBlood(int level)
{
    const BossConfigData* row = BossConfig::instance()->GetBossConfig(level);
    return check(row, "GetBossConfig failed") ? row->attributes.blood : 0;
}

// The share is a percentage: 50000 damage to a boss of 2000000 gives 2.5. The damage is made a
// float before it is multiplied, as the product could overflow an int, and a full blood of 0 gives
// 0 instead of a division by zero.
BossHurt hurtOf(std::string name, int totalDamage, int full)
{
    const float share = full > 0 ? static_cast<float>(totalDamage) * 100 / static_cast<float>(full) : 0;
    return {std::move(name), totalDamage, share};
}

void postNotice(int templateId, std::vector<SystemMsgItem> items = {})
{
    rollingNotices().receiveRollingNoticeInfo({{templateId, 0, std::move(items)}, 1});
}

// The state is stored first, so that whatever reads it in answer to the two calls below finds the
// new one.
void storeState(BossState state)
{
    boss().state = state;
    bossFight().onNetworkSetState(static_cast<int>(state));
    notify(kBossActivityTip);
}

void OnSUB_S_REQ_ENTER_BOSS(const msg::EnterBossReply& reply)
{
    if (!settle(reply, __func__, showingErrorText(reply.result)))
        return;
    // Stored ahead of the rest because the ranking's shares below are worked out from this level's
    // full blood.
    boss().level = reply.level;
    // The details of the running event count only once it has been announced. The ranking is sent
    // in any case, without players who did no damage.
    if (boss().state >= BossState::Announced) {
        boss().inspireCount = reply.inspireCount;
        boss().lastAttackTime = reply.lastAttackTime;
        boss().attackStartTime = reply.attackStartTime;
        notify(kBossInit, reply.level);
        notify(kBossInspireChanged);
        notify(kBossBlood, {reply.bloodLeft, fullBlood(reply.level)});
    }
    std::vector<BossHurt> ranking;
    const int full = fullBlood(boss().level);
    for (const msg::BossRankRecord& record : reply.ranking)
        if (record.damage > 0)
            ranking.push_back(hurtOf(record.name, record.damage, full));
    notify(kBossRanking, ranking);
    notify(kBossRankRedraw);
}

void OnSUB_S_REQ_ATTACK_BOSS(const msg::AttackBossReply& reply)
{
    if (!settle(reply, __func__, showingErrorText(reply.result)))
        return;
    BossFightManager& manager = *BossFightManager::instance();
    manager.coins = reply.coins;
    manager.damage = reply.damage;
    // Kept even if the fight data below proves unusable, since the server has already counted the
    // attack.
    boss().lastAttackTime = reply.lastAttackTime;
    // Fight data that names an unknown hero has misread the record behind it too.
    if (!check(user().ownSide.FillInfo(reply.player), "the boss attack names a hero that the tables do not have"))
        return;
    utilNet::MessageIn record(reply.record);
    std::optional<FightReplay> replay = SetBossFightRecord(record, FightLog::instance());
    // Without a replay there is nothing to play, so the player stays where they are.
    if (!replay)
        return;
    manager.replay = std::move(*replay);
    // The replay and the fight type have to be in place before the loading starts the battle.
    user().fightType = FightType::Boss;
    PerFightLoading::start();
}

void OnSUB_S_REQ_BOSS_ATK_BLOOD(const msg::BossHit& hit)
{
    if (!settle(hit, __func__, {.unlock = Unlock::Never}))
        return;
    notify(kBossRankEntry, hurtOf(hit.attacker, hit.totalDamage, fullBlood(boss().level)));
    // The second value is the full blood when the player enters; a hit passes 0 there.
    notify(kBossBlood, {hit.bloodLeft, 0});
    notify(kBossRankRedraw);
    notify(kBossHurtListed, {hit.attacker, hit.damage});
    // The player's own hits are seen in the replay of the fight.
    if (hit.attacker != user().name)
        notify(kBossHurtNumber, hit.damage);
}

void OnSUB_S_REQ_BOSS_ATK_ENTER(const msg::BossAnnounced& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    storeState(BossState::Announced);
    postNotice(kAnnouncedNotice);
}

void OnSUB_S_REQ_BOSS_ATK_ATTACK(const msg::BossAttackable& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    storeState(BossState::Attackable);
    postNotice(kAttackableNotice);
}

void OnSUB_S_REQ_BOSS_ATK_END(const msg::BossEnded& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    storeState(BossState::NotRunning);
    // The event ends in any case, but the notice names the last striker and is left out when there
    // is none.
    if (!push.lastStriker.empty())
        postNotice(kEndedNotice, {{.type = SystemMsgItem::Type::Player, .name = push.lastStriker}});
}

void OnSUB_S_REQ_GET_BOSS_INFO(const msg::BossStatus& push)
{
    if (!settle(push, __func__, {.unlock = Unlock::Never}))
        return;
    boss().infoValue = push.infoValue;
    storeState(BossState{push.state});
    // A status push posts the same notices as the separate pushes, so a player who missed those
    // still hears of an event under way. Other states are stored without a notice.
    if (push.state == static_cast<int>(BossState::Announced))
        postNotice(kAnnouncedNotice);
    else if (push.state == static_cast<int>(BossState::Attackable))
        postNotice(kAttackableNotice);
}

void OnSUB_S_REP_BOSS_INSPIRE(const msg::InspireBossReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // The server's total replaces the old count, so nothing is added up here.
    boss().inspireCount = reply.inspireCount;
    user().setCoin1(reply.ingots, __func__);
    notify(kBossInspireChanged);
}

/// The leave takes no hold on the locker.
void OnSUB_S_REQ_EXIT_BOSS(const msg::LeaveBossReply& reply)
{
    settle(reply, __func__, {.unlock = Unlock::Never});
}

void OnSUB_S_REQ_BOSS_CLEAR_CD(const msg::ClearBossCoolDownReply& reply)
{
    if (!settle(reply, __func__))
        return;
    user().setCoin1(reply.ingots, __func__);
    // Only a flag is set; the time of the last attack stays as it was.
    boss().coolDownCleared = true;
}

void OnSUB_S_REQ_BOSS_JOIN(const msg::JoinBossReply& reply)
{
    if (!settle(reply, __func__))
        return;
    // A refusal arrives as a successful reply with allowed unset, so settle() lets it through and
    // it is answered here.
    if (reply.allowed)
        TempSceneTo(sceneState::Boss);
    else
        showMessage("gaihuodongmeitiancanjianyici");
}

} // namespace

// The type of a handler's parameter is all that ties it to its message here. The attack reply also
// gets heroHasQuality, as it carries the heroes' fight data.
void registerBossMessages()
{
    onMessage(OnSUB_S_REQ_ENTER_BOSS);
    onMessage(OnSUB_S_REQ_ATTACK_BOSS, msg::HeroHasQuality{UserFightInfo::heroHasQuality});
    onMessage(OnSUB_S_REQ_BOSS_ATK_BLOOD);
    onMessage(OnSUB_S_REQ_BOSS_ATK_ENTER);
    onMessage(OnSUB_S_REQ_BOSS_ATK_ATTACK);
    onMessage(OnSUB_S_REQ_BOSS_ATK_END);
    onMessage(OnSUB_S_REQ_GET_BOSS_INFO);
    onMessage(OnSUB_S_REP_BOSS_INSPIRE);
    onMessage(OnSUB_S_REQ_EXIT_BOSS);
    onMessage(OnSUB_S_REQ_BOSS_CLEAR_CD);
    onMessage(OnSUB_S_REQ_BOSS_JOIN);
}

} // namespace wuxia
