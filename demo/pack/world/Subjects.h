#pragma once

#include "config/GoodsTables.h"
#include "demo/pack/world/Numbers.h"
#include "demo/pack/world/Rows.h"

/// Each subject of the world writes its own tables, from the source file of its name.
namespace wuxia::demo {

void writeHeroes(World& world);
void writeTraining(World& world);
void writeGoods(World& world);
void writeCampaign(World& world);
void writeStory(World& world);
void writeGuides(World& world);
void writeCity(World& world);
void writeRules(World& world);
void writeContests(World& world);
void writeRewards(World& world);

/// Where a hero's pieces are found.
std::vector<int> eliteCopiesThatDrop(int hero);

/// A row of the goods table, priced by its quality and not in the store.
Row goodsRow(int id, std::string_view name, std::string_view icon, GoodsType type, int quality,
             std::string_view description);

} // namespace wuxia::demo
