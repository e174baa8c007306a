/*
 * Fills one World by running ten writers over it in a fixed order, then wraps three of its config
 * files as enciphered, compressed, or both.
 */
#include "demo/pack/world/Subjects.h"

namespace wuxia::demo {

void writeWorld(World& world)
{
    for (const auto write : {writeHeroes, writeTraining, writeGoods, writeCampaign, writeStory, writeGuides, writeCity,
                             writeRules, writeContests, writeRewards})
        write(world);

    world.wrap("config/HeroConfig.xml", Wrapping::Enciphered);
    world.wrap("config/GateConfig.xml", Wrapping::Compressed);
    world.wrap("config/SensitiveWords.xml", Wrapping::CompressedAndEnciphered);
}

} // namespace wuxia::demo
