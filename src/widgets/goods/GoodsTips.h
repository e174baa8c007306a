#pragma once

#include "base/Goods.h"
#include "engine/scene/Layer.h"

namespace wuxia {

/// A panel's tooltip with an item's name and description. Any touch closes it; one on the tip itself is swallowed.
class GoodsTips : public Layer {
public:
    GoodsTips();

    /// Shows nothing for goods that are no item or have no description.
    void showTips(const SGoods& goods, Point point, Point anchor);
    /// To the right of the rectangle, or to its left when there is no room.
    void showTips(const SGoods& goods, const Rect& beside);
    void hideTips();

    bool onTouchBegan(const Touch& touch) override;

private:
    Node* m_background;
    Node* m_content;
};

} // namespace wuxia
