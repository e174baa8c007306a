#pragma once

#include "engine/Notification.h"
#include "features/heroes/HeroMessages.h"

#include <vector>

namespace wuxia {

/// None stands for a result of a kind that the client does not know, which is presented as nothing.
enum class GetNewHeroKind { None = 0, NewHero = 1, Goods = 2, OwnedHero = 3, Heart = 4 };

/// One thing that the inn or a hero's fragments gave, as the result layers present it.
struct GetNewHeroParams {
    GetNewHeroKind kind = GetNewHeroKind::Goods;
    /// For a hero, new or owned, else 0; the quality is the hero's starting one.
    int heroId = 0;
    int quality = 0;
    /// A goods id, or for a heart the heart id; else 0.
    int itemId = 0;
    int count = 0;

    bool operator==(const GetNewHeroParams&) const = default;
};

/// The inn's places have a new state: the inn panel re-reads them.
inline constexpr Notification<> kInnPlacesChanged{"GameInnPanel::updatePanel"};
/// One result to present over everything, on the running scene's system layer.
inline constexpr Notification<GetNewHeroParams> kShowNewHero{"GetNewHeroLayer::create"};
/// A draw of any other number of results, even none, presented as a grid on the system layer.
inline constexpr Notification<std::vector<GetNewHeroParams>> kShowTenHeroes{"GetTenHeroLayer::create"};

/// The draws at the inn, its daily reset, and recruiting or raising heroes with their fragments. The replies also
/// tell the hero screen by kHeroInfoDirty (features/heroes/HeroMessages.h).
void registerInnMessages();

} // namespace wuxia
