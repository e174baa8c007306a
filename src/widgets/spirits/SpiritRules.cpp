/*
 * Answers how many spirits a store, a hero or a bottle picture can hold, and what a formation
 * lacks. The bottles and the formation tip share these rules, so they agree on when a hero is
 * full.
 */
#include "widgets/spirits/SpiritRules.h"

#include "base/Check.h"
#include "config/HeroTables.h"
#include "config/SpiritTables.h"
#include "data/GameData.h"
#include "data/UserInfo.h"
#include "data/heroes/HeroManager.h"

namespace wuxia {

int storeCapacity(const MetaInfo& store)
{
    const auto* row = MetaMaxNumConfig::instance()->GetMetaMaxNumData(store.metaId, user().level);
    return check(row, "GetMetaMaxNumData failed") ? row->MaxNum : 0;
}

int spiritCapacity(int xuanRank)
{
    const auto* rank = XuanRankConfig::instance()->GetXuanRankConfigData(xuanRank);
    return check(rank, "GetXuanRankConfigData failed") ? rank->Meta_Num : 0;
}

int fillPercent(int count, int capacity)
{
    // Widened to 64 bits, because count * 100 overflows an int from 21,474,837 on. 2 of 3 gives
    // 66.
    return capacity > 0 ? static_cast<int>(std::min<std::int64_t>(100, std::int64_t{count} * 100 / capacity)) : 0;
}

int liquidBucket(float percent)
{
    if (percent <= 0 || percent > 100)
        return 0;
    // 45 gives (2 + 1) * 20 = 60, and exactly 20 already gives 40. 100 would give 120, hence the
    // cap.
    return std::min(100, (static_cast<int>(percent) / 20 + 1) * 20);
}

SpiritShortage spiritShortageOf(std::span<const int> heroIds)
{
    SpiritShortage shortage;
    std::map<int, int> missingByKind;
    for (const int heroId : heroIds) {
        const HeroInfo* hero = heroes().GetHeroByID(heroId);
        // The id is tested first, so that an empty position is skipped without a failed check.
        if (heroId <= 0 || !check(hero, "GetHeroByID failed"))
            continue;
        if (hero->metaId <= 0) {
            shortage.someoneCarriesNone = true;
        } else if (const int missing = spiritCapacity(hero->xuanRank) - hero->metaCount; missing > 0) {
            shortage.heroIds.push_back(heroId);
            // Heroes of one kind draw on the same store, so their needs are added up: 30 and 40
            // missing against a stock of 60 is too little, though it covers either alone.
            missingByKind[hero->metaId] += missing;
        }
    }
    for (const auto& [kind, missing] : missingByKind)
        if (const MetaInfo* store = gameData().GetMetaInfo(kind);
            check(store, "GetMetaInfo failed") && store->stock < missing)
            shortage.stockSuffices = false;
    return shortage;
}

} // namespace wuxia
