/*
 * Writes a won gate into the player's resources, copy records, heroes and goods, and answers how
 * far elite copies are used up today. The attempts that recordProgress() counts are what
 * isGateExhausted() compares with the daily limit, and the reset cost and IsBeResetCopy() build on
 * that.
 */
#include "data/contests/CampaignProgress.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/PlayerTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/UserInfo.h"
#include "data/goods/GoodsManager.h"
#include "data/heroes/HeroManager.h"

namespace wuxia {
namespace {

void recordProgress(const msg::GateWin& win)
{
    // Gates count from 1 and slots from 0. The check precedes the record's creation, so a bad
    // number leaves no trace.
    const int slot = win.gateNumber - 1;
    if (!check(slot >= 0 && slot < std::ssize(PerGate{}), "copy %d has no gate %d", win.copyId, win.gateNumber))
        return;
    CopyInfo& copy = gameData().CreateCopyInfo(win.copyId);
    // Replaying gate 3 after clearing gate 5 leaves 5, and a one-star win does not lower three
    // stars.
    copy.gatesCleared = std::max(copy.gatesCleared, win.gateNumber);
    copy.stars[slot] = std::max(copy.stars[slot], win.stars);
    copy.state = win.copyState;

    const auto* row = CopyConfig::instance()->GetCopyConfigData(win.copyId);
    if (check(row, "GetCopyConfigData failed") && row->CopyType == kEliteCopy)
        ++gameData().CreateCreamCopyInfo(win.copyId).attempts[slot];
}

} // namespace

void applyGateWin(const msg::GateWin& win)
{
    constexpr std::string_view kTag = "REP_COPY_GATE_FINISH";
    // The setters take new totals, not gains.
    user().setCoin2(win.copper, kTag);
    user().setStone(win.stone, kTag);
    user().setLumber(win.lumber, kTag);
    user().setThew(win.stamina, "OnSUB_S_REP_COPY_GATE_FINISH");
    recordProgress(win);

    for (const msg::HeroGrowth& growth : win.heroes) {
        if (HeroInfo* hero = heroes().GetHeroByID(growth.heroId); check(hero, "heroInfo invalide")) {
            hero->level = growth.level;
            hero->exp = growth.exp;
        }
    }
    GoodsManager::handleItemGoods(win.items);
}

int attemptsToday(int copyId, int gateNumber)
{
    const CreamCopyInfo* today = gameData().GetCreamCopyInfo(copyId);
    const int* attempts = today ? findElement(today->attempts, gateNumber - 1) : nullptr;
    return attempts ? *attempts : 0;
}

bool isGateExhausted(int copyId, int gateNumber)
{
    // A copy without a record for today is never exhausted, even if the limit were 0.
    return gameData().GetCreamCopyInfo(copyId) && attemptsToday(copyId, gateNumber) >= gameLimits().CreamNum;
}

int resetsLeft(int copyId)
{
    const CreamCopyInfo* today = gameData().GetCreamCopyInfo(copyId);
    return VipConfig::instance()->GetResetCopyNum(user().vipLevel) - (today ? today->resets : 0);
}

int GetResetCopyCostIngot(int copyId)
{
    int cost = 0;
    // Only exhausted gates are charged: three of them at a price of 20 cost 60.
    for (int number = 1; number <= std::ssize(PerGate{}); ++number)
        if (isGateExhausted(copyId, number))
            cost += gameLimits().ResetYuanBao;
    return cost;
}

ResetNeed IsBeResetCopy(int copyId, int gateNumber)
{
    const auto* copy = CopyConfig::instance()->GetCopyConfigData(copyId);
    // The row is tested before its type is read; ordinary copies need no reset.
    if (!check(copy, "IsBeResetCopy") || copy->CopyType != kEliteCopy || !isGateExhausted(copyId, gateNumber))
        return ResetNeed::None;
    return resetsLeft(copyId) > 0 ? ResetNeed::Possible : ResetNeed::NoneLeft;
}

} // namespace wuxia
