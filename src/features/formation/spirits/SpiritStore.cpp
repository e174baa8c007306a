/*
 * Works out what a spirit store can produce, what that and a level cost, and what a hero can do
 * with a selected kind, then sends the requests. Each Send function looks its records up again and
 * tests the conditions in turn, so a call at a bad moment ends without a request. The panel's
 * buttons and the assign request share actionFor, so both go by the same rules.
 */
#include "features/formation/spirits/SpiritStore.h"

#include "base/Check.h"
#include "base/Text.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"
#include "protocol/messages/Spirits.h"
#include "shell/dialogs/CBuyCoolTime.h"
#include "shell/net/Messages.h"
#include "shell/system/Prompts.h"
#include "widgets/spirits/SpiritRules.h"

namespace wuxia {
namespace {

constexpr std::size_t kAttributeLines = 2;

struct NamedAttribute {
    std::string_view key;
    int HeroAttributeData::*value;
    /// In hundredths of a per cent.
    bool isRate = false;
};

// The order matters: attributeLines stops after two lines, so the earlier entries win when a
// spirit adds more.
constexpr NamedAttribute kAttributes[] = {
    {"qixue", &HeroAttributeData::blood},
    {"wugong", &HeroAttributeData::phyAttack},
    {"wufang", &HeroAttributeData::phyDF},
    {"juegong", &HeroAttributeData::uniAttack},
    {"juefang", &HeroAttributeData::uniDF},
    {"baoji", &HeroAttributeData::crit, true},
    {"shanbi", &HeroAttributeData::dodge, true},
    {"mingzhong", &HeroAttributeData::hit, true},
    {"renxing", &HeroAttributeData::tenacity, true},
};

std::int64_t priceAt(int kind, int level, int MetaProConfigData::*column)
{
    const auto* row = MetaProConfig::instance()->GetMetaProData(kind, level);
    return check(row, "GetMetaProData failed") ? row->*column : 0;
}

bool canPay(std::int64_t copper)
{
    return user().checkResouceEnough(true, 0, copper);
}

} // namespace

const MetaInfo* requireStore(int kind)
{
    const MetaInfo* store = gameData().GetMetaInfo(kind);
    check(store, "GetMetaInfo failed");
    return store;
}

int missingFromStore(const MetaInfo& store)
{
    // A stock above the capacity counts as nothing missing, which keeps the price from going
    // negative.
    return std::max(0, storeCapacity(store) - store.stock);
}

std::int64_t productionPrice(const MetaInfo& store)
{
    // With room for 50, a stock of 30 and a unit price of 200, this is 20 * 200 = 4000. The price
    // is 64 bits wide, so the product is too.
    return missingFromStore(store) * priceAt(store.metaId, store.level, &MetaProConfigData::Produce_CopperCoin);
}

std::int64_t levelUpPrice(const MetaInfo& store)
{
    // The cost stands in the row of the level to be reached: going from 7 to 8 reads row 8.
    return priceAt(store.metaId, store.level + 1, &MetaProConfigData::Upgrade_CopperCoin);
}

std::vector<std::string> attributeLines(const HeroAttributeData& perSpirit)
{
    std::vector<std::string> lines;
    for (const auto& [key, member, isRate] : kAttributes) {
        const int value = perSpirit.*member;
        // A rate of 250 is shown as 2.5 per cent.
        if (value != 0 && lines.size() < kAttributeLines)
            lines.push_back(isRate ? Strprintf("%s+%g%s/%s", text(key), value / 100.0, "%", text("ge"))
                                   : Strprintf("%s+%d/%s", text(key), value, text("ge")));
    }
    return lines;
}

HeroAction actionFor(const HeroInfo& hero, int selectedKind, bool heroSelected)
{
    // A selected hero that has a spirit offers to take it off, whatever kind is selected, so this
    // test must come first.
    if (heroSelected && hero.metaId != 0)
        return HeroAction::TakeOff;
    if (selectedKind == 0)
        return HeroAction::None;
    if (hero.metaId != selectedKind)
        return hero.metaId == 0 ? HeroAction::PutOn : HeroAction::Replace;
    // With a capacity of 10, a hero holding 6 of the selected kind gets Fill, and one holding 10
    // gets None.
    return hero.metaCount < spiritCapacity(hero.xuanRank) ? HeroAction::Fill : HeroAction::None;
}

void SendProduceMeta(int kind)
{
    const MetaInfo* store = requireStore(kind);
    // Copper is tested last, so a full store asks for none.
    if (store && missingFromStore(*store) > 0 && canPay(productionPrice(*store)))
        sendAndLock(msg::ProduceSpirits{kind, missingFromStore(*store)});
}

void SendLevelupMeta(int kind)
{
    const MetaInfo* store = requireStore(kind);
    if (!check(store, "SendLevelupMeta failed"))
        return;
    if (store->level >= kTopSpiritLevel)
        return showMessage("yijingmanji");
    // A store cannot rise above the player's own level: at player level 30, a store of level 29
    // may still go up, one of level 30 may not.
    if (store->level >= user().level)
        return showMessage("yuanshendayu");
    if (check(gameData().GetBuildInfo(building::kSpiritHall), "GetBuildInfo failed") && canPay(levelUpPrice(*store)))
        sendAndLock(msg::LevelUpSpirit{kind});
}

void SendCoolTimeMeta(int kind)
{
    if (const MetaInfo* store = requireStore(kind); store && store->coolEndTime > 0)
        CBuyCoolTime::show(BuyCoolType::Spirit, kind);
}

void SendAssignMeta(int kind, int heroId)
{
    const MetaInfo* store = requireStore(kind);
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    // Passing false for the selection rules out TakeOff, so None is left to mean that the hero is
    // already full of this kind.
    if (!store || !check(hero, "GetHeroByID failed") || actionFor(*hero, kind, false) == HeroAction::None)
        return;
    if (store->stock <= 0)
        return showMessage("yuanshenkucunbuzu");
    sendAndLock(msg::AssignSpirit{kind, heroId});
}

void SendUnAssignMeta(int heroId)
{
    if (const HeroInfo* hero = heroes().GetHeroByID(heroId); check(hero, "GetHeroByID failed") && hero->metaId != 0)
        sendAndLock(msg::UnassignSpirit{heroId});
}

} // namespace wuxia
