/*
 * Builds the scene nodes that picture and name goods, and keeps no state between calls. Icons
 * branch on the goods' kind into one function per kind, while the label functions go the other
 * way: they wrap their arguments in an SGoods and share one body. Bag items take their picture
 * from the GoodConfig table, where the row's type selects a bare scroll, a hero fragment or a
 * framed picture.
 */
#include "widgets/goods/GoodsIcons.h"

#include "base/Check.h"
#include "base/Strings.h"
#include "config/CharacterManager.h"
#include "config/ConfigTables.h"
#include "config/GoodsTables.h"
#include "data/goods/Currency.h"
#include "toolkit/Layout.h"
#include "toolkit/controls/ClippingWindow.h"
#include "widgets/hearts/HeartIcon.h"

namespace wuxia {
namespace {

constexpr std::string_view kIconFrame = "t_tubiaodi_001.png";

Node* centredGroup(Size size)
{
    Node* node = group(size);
    node->setAnchor(kCenter);
    node->setCascadeOpacityEnabled(true);
    return node;
}

Node* framedIcon(const std::string& file)
{
    Sprite* icon = sprite("itemIcon/" + file);
    icon->setCascadeOpacityEnabled(true);
    // The frame is a child of the icon, so it moves and fades with it; the negative z draws it
    // behind the picture.
    icon->add(sprite(kIconFrame), {.at = centerOf(icon), .z = -1});
    return icon;
}

Node* fragmentIcon(int heroId, bool hideMark)
{
    Sprite* frame = sprite(kIconFrame);
    Node* icon = centredGroup(frame->getContentSize());
    icon->add(frame, {.at = centerOf(icon), .z = -1});

    // The head is cut to a 67 by 67 window in the middle of the frame. If the hero has no
    // character data the window stays empty, and the frame is still returned.
    auto* window = icon->add(clippingWindow({67, 67}), {.at = centerOf(icon)});
    window->setCascadeOpacityEnabled(true);
    if (const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(heroId))
        window->add(sprite(Strprintf("head/%d.png", model->id)), {.at = model->iconOffset});

    if (!hideMark)
        icon->add(sprite("kezhan_suipian_icon.png"), {.at = {9, 75}, .z = 2});
    return icon;
}

} // namespace

Node* ResourceData::GetGoodItemSprite(int itemId, bool hideFragmentMark)
{
    const GoodConfigData* row = GoodConfig::instance()->GetGoodConfigData(itemId);
    if (!check(row, "GetGoodConfigData failed"))
        return centredGroup({});
    if (row->type == GoodsType::Scroll)
        return sprite("itemIcon/" + row->icon);
    // In a fragment's row the icon column holds a hero id as text, not a file name, so it is
    // converted before the head is looked up.
    if (row->type == GoodsType::HeroFragment)
        return fragmentIcon(utilString::ToInt(row->icon), hideFragmentMark);
    return framedIcon(row->icon);
}

namespace GoodsInfo {

Node* createGoodsIconSprite(const SGoods& goods)
{
    switch (goods.kind) {
    case GoodsKind::Value: return createValueGoodsIcon(goods.valueType());
    case GoodsKind::Item: return createItemGoodsIcon(goods.id);
    case GoodsKind::Xinfa: return createXinfaGoodsBigIcon(goods.id);
    default: return nullptr;
    }
}

Node* createValueGoodsIcon(PureNumType type)
{
    return framedIcon(iconWithPureNumType(type));
}

Node* createItemGoodsIcon(int itemId)
{
    return ResourceData::GetGoodItemSprite(itemId);
}

Node* createXinfaGoodsIcon(int xinfaId)
{
    auto* icon = create<HeartIcon>(xinfaId);
    icon->add(sprite("icon_heart/xinfa_dikuang_002.png"), {.z = -1});
    return icon;
}

Node* createXinfaGoodsBigIcon(int xinfaId)
{
    // The heart icon has no size of its own. This group gives layouts 81 by 81 to measure and puts
    // the heart at its middle, (40.5, 40.5).
    Node* icon = centredGroup({81, 81});
    icon->add(createXinfaGoodsIcon(xinfaId), {.at = centerOf(icon)});
    return icon;
}

Label* createGoodsNameColorLabel(const SGoods& goods)
{
    // Other kinds leave here, before a name or colour is asked for.
    if (goods.kind != GoodsKind::Value && goods.kind != GoodsKind::Item && goods.kind != GoodsKind::Xinfa)
        return nullptr;
    return label(getGoodsShowName(goods, true), 18, goods.kind == GoodsKind::Value ? kBlack : getGoodsNameColor(goods));
}

Label* createValueGoodsNameColorLabel(PureNumType type, std::int64_t amount)
{
    return createGoodsNameColorLabel(SGoods::value(type, amount));
}

Label* createItemGoodsNameColorLabel(int itemId, int count)
{
    return createGoodsNameColorLabel(SGoods::item(itemId, count));
}

Label* createXinfaGoodsNameColorLabel(int xinfaId, int count)
{
    return createGoodsNameColorLabel(SGoods::xinfa(xinfaId, count));
}

} // namespace GoodsInfo
} // namespace wuxia
