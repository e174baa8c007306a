#include "data/contests/CampaignProgress.h"

#include "base/Check.h"
#include "config/CampaignTables.h"
#include "data/GameData.h"
#include "data/Lookup.h"
#include "data/goods/GoodsManager.h"

namespace wuxia {
namespace {

void recordProgress(const msg::GateWin& win)
{
    const int slot = win.gateNumber - 1;
    if (!check(slot >= 0 && slot < std::ssize(PerGate{}), "copy %d has no gate %d", win.copyId, win.gateNumber))
        return;
    CopyInfo& copy = gameData().CreateCopyInfo(win.copyId);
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

} // namespace wuxia
