#pragma once

#include "base/Goods.h"
#include "engine/scene/Layer.h"

namespace wuxia {

struct GetCoinEffectParam {
    PureNumType kind = PureNumType::None;
    int amount = 0;
    /// Where the icons set out, in world space.
    Point start;
};

/// Makes gains visible in the city: icons fly to the top bar, which then rolls its number, or a message names the gain.
/// Add it to the guide layer; it removes itself.
class GetCoinEffectLayer : public Layer {
public:
    explicit GetCoinEffectLayer(std::vector<GetCoinEffectParam> gains);

private:
    void rollLater(PureNumType kind);
    void finish();

    std::vector<GetCoinEffectParam> m_gains;
};

} // namespace wuxia
