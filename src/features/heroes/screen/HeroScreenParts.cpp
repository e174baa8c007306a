/*
 * Helpers shared by the hero screen's panels: access to the screen and its view type, small
 * animations, attribute rows and the reading of an equipment slot. The view type kept in
 * HeroViewing decides how slotPiece understands the value it is given.
 */
#include "features/heroes/screen/HeroScreenParts.h"

#include "base/Check.h"
#include "base/Format.h"
#include "data/contests/PvpHeroManager.h"
#include "data/heroes/PackManager.h"
#include "engine/director/Director.h"
#include "features/heroes/screen/GameHeroPanel.h"
#include "toolkit/Layout.h"
#include "widgets/goods/GoodsIcons.h"

namespace wuxia::heroParts {

using namespace act;

GameHeroPanel* screen()
{
    return GameHeroPanel::getSingletonPtr();
}

HeroViewing::Type viewType()
{
    return HeroViewing::instance()->m_heroPanelType;
}

bool ownView()
{
    return viewType() == HeroViewing::Type::Own;
}

void bob(Node* node, float height)
{
    // Equal moves up and down bring the node back to its start each second, so it does not drift.
    node->run(forever(sequence(moveBy(0.5f, {0, height}), moveBy(0.5f, {0, -height}))));
}

void flyIcon(int goodsId, Point from)
{
    Node* scene = runningScene();
    if (!scene)
        return;
    // The icon belongs to the scene, so it finishes its flight even if the panel that started it
    // closes.
    Node* icon = scene->add(ResourceData::GetGoodItemSprite(goodsId), {.at = from, .z = 8});
    icon->run(sequence(moveTo(0.5f, fromTopLeft(514, 160)), scaleTo(0.5f, 0.5f), removeSelf()));
}

void addAttributeRows(Node* parent, const std::vector<AttributeRow>& rows, Point first, float columnWidth,
                      float rowHeight)
{
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const Point at = attributeCell(static_cast<int>(k), first, columnWidth, rowHeight);
        // Key and value share one point, anchored right and left, so they meet at the colon.
        parent->add(label(Strprintf("%s:", text(rows[k].key)), 18, kGoldText), {.at = at, .anchor = kRight});
        parent->add(label(rows[k].value, 18), {.at = at, .anchor = kLeft});
    }
}

SlotPiece slotPiece(int value, int slot, int heroId)
{
    if (value <= 0)
        return {};
    switch (viewType()) {
    case HeroViewing::Type::Own:
        // Here the value is a bag uid to look up; in another player's view it is already the goods
        // id.
        if (const PackItemInfo* item = pack().GetPackItemInfo(value); check(item, "GetPackItemInfo failed"))
            return {item->itemId, item->count};
        return {};
    case HeroViewing::Type::OtherPlayer:
        if (const pvpHeroInfo* hero = pvpHeroes().GetHeroInfo(HeroViewing::instance()->m_pvpUserId, heroId);
            hero && slot >= 1 && slot <= 4)
            return {value, hero->equips[static_cast<std::size_t>(slot - 1)].level};
        return {value, 0};
    case HeroViewing::Type::NotRecruited: return {};
    }
    return {};
}

} // namespace wuxia::heroParts
