#pragma once

#include "base/Goods.h"
#include "toolkit/views/IconGridView.h"

#include <span>

namespace wuxia {

/// A scrolling grid of goods with their names.
class GoodsColView : public IconGridView {
public:
    GoodsColView(std::span<const SGoods> goods, int columns, Size viewSize, float columnGap = 0, float rowGap = 0);

    void setGoods(std::span<const SGoods> goods);
};

} // namespace wuxia
