#include "features/inn/InnFeature.h"

#include "base/Service.h"
#include "features/inn/GameInnPanel.h"
#include "features/inn/GetNewHeroLayer.h"
#include "features/inn/InnMessages.h"

namespace wuxia {
namespace {

/// Presents what the inn's replies gave, in whichever scene is running.
struct InnResults : Service<InnResults> {
    Subscription single =
        observe(kShowNewHero, [](const GetNewHeroParams& result) { GetNewHeroLayer::create(result); });
    Subscription grid =
        observe(kShowTenHeroes, [](const std::vector<GetNewHeroParams>& results) { GetTenHeroLayer::create(results); });
};

} // namespace

void registerInn()
{
    registerInnMessages();
    InnResults::instance();
    registerPanel(&GameInnPanel::ShowInnPanel);
}

} // namespace wuxia
