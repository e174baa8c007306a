/*
 * Carries the results of a visit to the server when the gourd is tapped, the screen closes or an
 * attack starts. Closing and attacking both send fills and changed lineups, and an attack also
 * sends its fight request between the two. HideBuZhen comes last in both, because the senders need
 * the method id that it clears.
 */
#include "base/Check.h"
#include "base/Text.h"
#include "config/CampaignTables.h"
#include "config/MethodTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/Lineup.h"
#include "data/heroes/MethodManager.h"
#include "data/heroes/PackManager.h"
#include "features/formation/CFBBuZhen.h"
#include "features/formation/FormationGuideSteps.h"
#include "protocol/messages/Spirits.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"

namespace wuxia {
namespace {

constexpr int kMostHeroes = 5;

// Has to match the cases of SendAttackMsg, whose default sends nothing.
bool isAttackable(FightType type)
{
    return type == FightType::Gate || type == FightType::Tower || type == FightType::Arena;
}

} // namespace

// Returns whether a request went out. With no hero filled, nothing is sent or locked, and no reply
// may be awaited.
bool CFBBuZhen::SendFillMetaInfo()
{
    const msg::FillSpirits request{m_visit.reserve.filledHeroIds()};
    if (request.heroIds.empty())
        return false;
    sendAndLock(request);
    return true;
}

void CFBBuZhen::onClickMetaBigBottle()
{
    // While fills are on their way the spirit panel waits for the reply; with none it opens at
    // once.
    m_visit.awaitsFill = SendFillMetaInfo();
    if (!m_visit.awaitsFill)
        showPanel(RecordId::Spirits);
}

void CFBBuZhen::ReceiveFillMetaFinish()
{
    // Fills sent by closing or attacking do not set the flag, so their reply opens no panel here.
    // The exchange makes one tap answer to one reply.
    if (!std::exchange(m_visit.awaitsFill, false))
        return;
    m_visit.reserve.ResetFillMetaInfo();
    showPanel(RecordId::Spirits);
}

void CFBBuZhen::menu_CloseItem()
{
    if (guide().finishAt(kFormationCloseButton))
        guide().showGuidePanelWithLevel();
    if (m_visit.methodId != 0) {
        SendFillMetaInfo();
        SendChangeMethod(false);
    }
    HideBuZhen(false);
}

void CFBBuZhen::menu_FightItem()
{
    if (m_visit.methodId == 0)
        return;
    const auto* gate = GateConfig::instance()->GetGateConfigData(user().campaign.gateId);
    if (!check(gate, "GetGateConfigData failed") || !user().checkThewEnough(true, gate->staminaCost))
        return;
    if (draft().heroCount() == 0)
        return showMessage("zhishaoyaoyiren");
    check(draft().heroCount() <= kMostHeroes, "GetMethodHeroNum failed");
    // The gate is looked up for gate fights alone; other types pass without it.
    if (!pack().IsPackFull(true) && (user().fightType != FightType::Gate || gateToAttack(draft())))
        Attack();
}

void CFBBuZhen::Attack()
{
    // No fight would come to take the screen away.
    if (!isAttackable(user().fightType))
        return menu_CloseItem();
    SendFillMetaInfo();
    SendAttackMsg();
    SendChangeMethod(true);
    HideBuZhen(true);
}

void CFBBuZhen::SendAttackMsg()
{
    user().gateAttackFlag = false;
    methods().SetMethod(draft(), true);
    const int target = user().arena.targetUserId;
    switch (user().fightType) {
    case FightType::Gate: return sendAndLock(gateAttack(fightValueOf(draft(), m_visit.reserve)));
    case FightType::Tower:
        return sendAndLock(msg::AttackTower{user().tower.fightFloor, user().tower.fightId, gameData().getFightNum()});
    // A target of 0 asks for any opponent; another number names the one to fight.
    case FightType::Arena: return sendAndLock(msg::AttackArena{.anyOpponent = target == 0, .opponentId = target});
    default: return;
    }
}

void CFBBuZhen::SendChangeMethod(bool attacking)
{
    // Only closing announces a new current method, as an attack has handed its own to SetMethod
    // already.
    if (!attacking && m_visit.methodId != methods().GetCurMethodID()) {
        methods().SetMethod(m_visit.methodId);
        send(msg::ChooseMethod{m_visit.methodId});
        if (const MethodConfigData* row = draft().GetMethodConfigData(); check(row, "GetMethodConfigData failed"))
            showText(text("dangqianzhenfawei") + row->Name);
    }

    // An attack has stored and carried the shown method, so that is not among these.
    msg::SaveMethods request;
    // Changed drafts are stored locally at once and travel in a single request; an unchanged visit
    // sends none.
    for (const HoldMethodInfo& method : changedMethods(m_visit.drafts)) {
        methods().SetMethod(method, false);
        request.lineups.push_back(lineupOf(method));
    }
    if (!request.lineups.empty())
        send(request);
}

} // namespace wuxia
