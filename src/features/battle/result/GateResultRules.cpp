/*
 * Holds the decisions behind the result panel of a won gate, apart from its drawing: what the
 * panel shows, which gate comes next, what prevents another attack and which guides move on. They
 * read the config tables and the user's progress; only continueGuidesAfterWin() changes anything,
 * namely the state of the guide.
 */
#include "features/battle/result/GateResultRules.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "config/GoodsTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/contests/CampaignProgress.h"
#include "features/battle/BattleGuideSteps.h"
#include "shell/dialogs/GameBuyThew.h"
#include "shell/guide/GuideSteps.h"
#include "shell/guide/NewbieGuideHelper.h"

namespace wuxia {
namespace {

constexpr GateChoice kFirstGate{1, 10011};

bool isHeroFragment(int itemId)
{
    const auto* goods = GoodConfig::instance()->GetGoodConfigData(itemId);
    return check(goods, "GetGoodConfigData failed") && goods->type == GoodsType::HeroFragment;
}

// Returns a default CopyInfo for a copy without progress, so that callers need no null test.
CopyInfo progressIn(int copyId)
{
    const CopyInfo* copy = gameData().GetCopyInfo(copyId);
    return copy ? *copy : CopyInfo{};
}

} // namespace

// Stars are held to 1 to 3, so 0 shows as 1 and 5 as 3. Of several hero fragments among the items,
// the last one is shown.
tagFightResData resultOf(const msg::GateWin& win)
{
    tagFightResData result{.gate = {win.copyId, win.gateId},
                           .stars = std::clamp(win.stars, 1, 3),
                           .rewardItem = win.shownItem,
                           .boxItem = win.box,
                           .lordExp = win.prestigeGained,
                           .exp = win.expGained,
                           .copper = win.copperGained};
    std::ranges::copy_if(win.heroes, std::back_inserter(result.levelledHeroes), &msg::HeroGrowth::levelledUp);
    for (const msg::ItemGoods& item : win.items)
        if (item.count > 0 && isHeroFragment(item.itemId))
            result.heroItem = item.itemId;
    return result;
}

// The gates of a copy are a list in which 0 marks an unused slot. With gates 11, 12, 0, gate 11
// leads to 12, while 12 leads to nothing, and neither does a gate that is last or not in the list.
std::optional<GateChoice> getNextGateID(GateChoice gate)
{
    const auto* copy = CopyConfig::instance()->GetCopyConfigData(gate.copyId);
    if (!check(copy, "GetCopyConfigData failed"))
        return {};
    for (std::size_t next = 1; next < copy->gates.size(); ++next)
        if (copy->gates[next - 1] == gate.gateId && copy->gates[next] != 0)
            return GateChoice{gate.copyId, copy->gates[next]};
    return {};
}

bool IsNewGuide(GateChoice gate)
{
    return gate == kFirstGate;
}

// Stamina is looked at first, so a player short of it hears of that even when an elite gate is
// also used up. Only elite copies have the second test.
AgainObstacle obstacleToFightingAgain(int copyType, int staminaCost)
{
    if (!user().checkThewEnough(false, staminaCost))
        return staminaPurchasesLeft() > 0 ? AgainObstacle::NeedsStamina : AgainObstacle::NoPurchasesLeft;
    const CampaignPosition& at = user().campaign;
    if (copyType == kEliteCopy && isGateExhausted(at.copyId, at.gateNumber))
        return resetsLeft(at.copyId) > 0 ? AgainObstacle::NeedsReset : AgainObstacle::NoResetsLeft;
    return AgainObstacle::None;
}

void continueGuidesAfterWin()
{
    using enum GuideId;
    const auto passed = [](GuideId id) { return guide().getIsIdPassed(id); };
    // The condition is an argument and thus evaluated before the call: a finishAt() passed in
    // always runs, and its answer decides whether a guide starts.
    const auto startDueGuideIf = [](bool condition) {
        if (condition)
            guide().showGuidePanelWithLevel();
    };

    startDueGuideIf(passed(SecondSkill) && !passed(Equip));
    guide().finishAt(kAfterMailThirdCopy);
    guide().advance(kFirstTaskResultButton);
    guide().advance(kAfterCombineFifthCopy);
    startDueGuideIf(progressIn(3).isCleared() && !passed(Promote));
    startDueGuideIf(progressIn(6).isCleared());
    startDueGuideIf(progressIn(4).isCleared() && !passed(AfterFourthCopy));
    startDueGuideIf(guide().finishAt(kSecondGateResultButton));

    // In this order one tap takes the guide one step only.
    guide().advance(kNextGateFirstResult);
    startDueGuideIf(guide().finishAt(kNextGateLastFight));
    guide().advance(kNextGateSecondFight);
    guide().advance(kNextGateSecondResult);
    startDueGuideIf(passed(NextGate) && !passed(AfterSecondCopy));

    // Exactly five gates: the message is not sent at four, nor again once a sixth is cleared.
    if (progressIn(3).gatesCleared == 5 && !passed(Promote))
        guide().sendFinishMessage(Promote);
}

} // namespace wuxia
