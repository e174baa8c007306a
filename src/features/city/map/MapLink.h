#pragma once

#include "base/Service.h"
#include "data/Outlets.h"

#include <vector>

namespace wuxia {

/// Ties the map and the harvest to the layers below them: the city scene, the guide and the player's state.
class MapLink : public Service<MapLink>, private StateObserver {
public:
    MapLink();

private:
    void onLevelChanged(int level) override;
    void onStoneOrLumberSet() override;

    std::vector<Subscription> m_subscriptions;
};

} // namespace wuxia
