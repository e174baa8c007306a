#include "widgets/goods/GoodsColView.h"

#include "toolkit/Layout.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia {

GoodsColView::GoodsColView(std::span<const SGoods> goods, int columns, Size viewSize, float columnGap, float rowGap)
    : IconGridView(columns, viewSize, columnGap, rowGap)
{
    setGoods(goods);
}

void GoodsColView::setGoods(std::span<const SGoods> goods)
{
    std::vector<SGoodsIConShow> icons;
    for (const SGoods& entry : goods) {
        // Goods of no kind keep their place, so that a tap's index stays that of the list.
        Node* icon = GoodsInfo::createGoodsIconSprite(entry);
        icons.push_back(
            {icon ? icon : group(), GoodsInfo::createGoodsNameColorLabel(entry), entry.kind == GoodsKind::Xinfa});
    }
    setIcons(std::move(icons));
}

} // namespace wuxia
