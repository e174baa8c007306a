/*
 * Assembles a hero's node once, in the constructor, from its HeroInfo and the config rows for its
 * id. Nothing here refreshes the name, level or colour afterwards, so a changed hero needs a new
 * node. The bottle gets the filler and is the only part that can be missing from the accessors.
 */
#include "features/formation/board/CFBHeroItem.h"

#include "base/Check.h"
#include "config/CharacterManager.h"
#include "config/HeroTables.h"
#include "data/ResourceData.h"
#include "data/heroes/HeroInfo.h"
#include "engine/action/Animate.h"
#include "toolkit/Layout.h"
#include "toolkit/StockEffects.h"
#include "toolkit/resources/utilZelo.h"
#include "toolkit/text/StrokeLabel.h"

namespace wuxia {
namespace {

constexpr float kNameSize = 18;
// The heroes of the neighbouring rows stand 27 beside this column: the level stays as narrow as the name's column, so
// that it never runs into theirs.
constexpr float kLevelSize = 14;

} // namespace

CFBHeroItem::CFBHeroItem(const HeroInfo& hero, CMetaBottle::Filler filler) : Node({122, 76}), m_heroId(hero.heroId)
{
    setAnchor(kCenter);
    buildFigure();
    buildName(hero);
    if (hero.metaId != 0) {
        m_bottle = add(create<CMetaBottle>(hero, std::move(filler)), {.at = {137, 15}});
        m_bottle->run(act::bob(1, {0, 8}));
    }
}

void CFBHeroItem::buildFigure()
{
    // The sprite exists even when no model is found, so figure() is never null and the board can
    // fade it without a test.
    m_figure = add(sprite(), {.at = centerOf(this)});
    if (const CharacterData* model = CharacterManager::instance()->GetCharacterDataByHeroId(m_heroId)) {
        m_figure->setPicture(utilZelo::getAnimationSpriteFrameByIndex(model->standFile, 0));
        // The anchor's height is the share of the picture that hangs below the node's centre: with
        // a standRatio of 0.1, a tenth of it.
        m_figure->setAnchor({0.5f, model->standRatio});
        m_figure->run(act::forever(act::animate(model->standFile)));
    }
}

void CFBHeroItem::buildName(const HeroInfo& hero)
{
    const auto* row = HeroConfig::instance()->GetHeroConfig(m_heroId);
    if (!check(row, "GetHeroConfig failed"))
        return;
    const Color color = ResourceData::GetColorByQua(hero.quality);
    auto* name = add(strokeLabel(row->Hero_Name, kNameSize, color), {.at = {0, 135}});
    // One character wide, so that it reads downwards.
    name->setDimensions({25, 0});
    name->setHorizontalAlignment(HAlign::Center);
    // Measured only after the width is set, since the wrapping decides the height. A name 80 high
    // around 135 reaches from 95 to 175, which puts the level at 80 and the career sign at 195.
    const Rect bounds = name->getBounds();
    add(strokeLabel(Strprintf("lv%d", hero.level), kLevelSize, color), {.at = {0, bounds.y - 15}});
    add(sprite(ResourceData::GetHeroTypeFlagSmall(row->Hero_Type)), {.at = {0, bounds.maxY() + 20}});
}

} // namespace wuxia
