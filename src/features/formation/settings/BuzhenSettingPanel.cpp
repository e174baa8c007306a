/*
 * Lays out three rows of five places and lets the player drag hero tiles between them. Opening
 * reads the formation screen's setting and puts a tile on the place of each hero id found there;
 * closing reads the tiles back into a new setting. In between, m_places is the one record of which
 * tile sits where: a drop swaps tile pointers in it, and checkShow then moves and marks the tiles
 * to match.
 */
#include "features/formation/settings/BuzhenSettingPanel.h"

#include "base/Check.h"
#include "data/heroes/HeroManager.h"
#include "features/formation/CFBBuZhen.h"
#include "features/formation/ScreenParts.h"
#include "features/formation/settings/HeroItem.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

// Ties a row of the setting to its title picture and height. The member pointer lets the same
// loops read and write all three rows.
struct RowLayout {
    SBuzhenSetting::Row SBuzhenSetting::*row;
    std::string_view title;
    float y;
};

// The order matters: m_places is filled in it, and checkShow numbers the priority row in the order
// of m_places.
constexpr RowLayout kRows[] = {
    {&SBuzhenSetting::priority, "buzhen_wenzi_juezhaoyouxian.png", 429},
    {&SBuzhenSetting::normal, "buzhen_wenzi_zhengchangpaixu.png", 267},
    {&SBuzhenSetting::forbidden, "buzhen_wenzi_juezhaojinzhi.png", 106},
};
// One x for each index of a row, so a Place's index is also its column from the left.
constexpr float kColumns[] = {286, 423, 555, 689, 822};

} // namespace

BuzhenSettingPanel::BuzhenSettingPanel()
{
    // The tiles take this priority minus 1 and the close button's menu minus 2, so changing one
    // means checking the others.
    setTouchPriority(formationTouchPriority() - 4);
    loadAtlas("buzhen_panel.plist");
    add(nineSlice("wupin_zuiditoumingkuang_01.png", {885, 538}), {.at = fromCenter(0, -8)});
    add(label(text("zhenfashezhishuoming"), 18), {.at = fromBottomLeft(480, 519), .z = 1});
    buildHerosPlace();
    m_tiles = add(group(), {.z = 1});
    add(menu(getTouchPriority() - 2))
        ->add(button("t_anniu_055.png", [this] { HideMethodSettingPanel(); }), {.at = fromBottomLeft(920, 536)});
}

void BuzhenSettingPanel::buildHerosPlace()
{
    for (const auto& [row, title, y] : kRows) {
        add(nineSlice("renwu_shuomingkuang_001.png", {860, 164}), {.at = fromBottomLeft(480, y - 1)});
        add(sprite(title), {.at = fromBottomLeft(148, y)});
        for (int index = 0; const float x : kColumns)
            m_places.push_back(
                {row, index++, add(sprite("head/zhandou_touxiangkuang_001.png"), {.at = fromBottomLeft(x, y)})});
    }
}

void BuzhenSettingPanel::ShowMethodSettingPanel()
{
    open([this] { buildHeroShow(); });
}

void BuzhenSettingPanel::HideMethodSettingPanel()
{
    // Must come before removeHeroShow, which clears the tile pointers that the setting is read
    // from.
    updateDataToSetting();
    removeHeroShow();
    close();
}

void BuzhenSettingPanel::buildHeroShow()
{
    // Clears what an earlier opening left, so that no place keeps a second tile.
    removeHeroShow();
    const CFBBuZhen* formation = CFBBuZhen::getSingletonPtr();
    const SBuzhenSetting setting = formation ? formation->getBuzhenSetting() : SBuzhenSetting{};
    for (Place& place : m_places) {
        const int heroId = (setting.*place.row)[place.index];
        // An id of 0 marks an empty place, which keeps its null tile.
        if (heroId == 0)
            continue;
        place.tile = buildHeroItemByID(heroId);
        if (check(place.tile, "BuzhenSettingPanel::buildHeroItemByID err"))
            m_tiles->add(place.tile, {.at = place.frame->getPosition()});
    }
    checkShow();
}

void BuzhenSettingPanel::removeHeroShow()
{
    // The places hold plain pointers to children of m_tiles, so they are cleared together with
    // those children.
    for (Place& place : m_places)
        place.tile = nullptr;
    m_tiles->removeAllChildren();
}

HeroItem* BuzhenSettingPanel::buildHeroItemByID(int heroId)
{
    const HeroInfo* hero = heroes().GetHeroByID(heroId);
    if (!check(hero, "getHeroInfo fail"))
        return nullptr;
    return create<HeroItem>(*hero, getTouchPriority() - 1, [this](HeroItem& tile) { onItemDragEnded(tile); });
}

void BuzhenSettingPanel::onItemDragEnded(HeroItem& tile)
{
    // Finds the place the tile came from by its pointer. The result is used unchecked, which holds
    // because buildHeroShow records a tile in its place before adding it to m_tiles.
    const auto source = std::ranges::find(m_places, &tile, &Place::tile);
    const auto target = std::ranges::find_if(
        m_places, [&](const Place& place) { return place.frame->containsWorldPoint(tile.getWorldPosition()); });
    // Swapping covers each outcome. Onto an occupied place, the two heroes trade; onto an empty
    // one, the null goes back to the source; onto its own, nothing changes. Outside all frames
    // there is no swap, and checkShow slides the tile home.
    if (target != m_places.end())
        std::swap(source->tile, target->tile);
    checkShow();
}

void BuzhenSettingPanel::checkShow()
{
    // Counts occupied places only: heroes in columns 0, 2 and 4 of the priority row are numbered
    // 1, 2 and 3, though their indices in the setting keep the gaps.
    for (int turn = 0; const Place& place : m_places) {
        if (!place.tile)
            continue;
        // Ends a slide still running from an earlier call, which would compete with the new one.
        place.tile->stopAllActions();
        place.tile->run(act::moveTo(0.1f, place.frame->getPosition()));
        place.tile->setSkillPriority(place.row == &SBuzhenSetting::priority ? ++turn : 0);
        place.tile->setForbidenState(place.row == &SBuzhenSetting::forbidden);
    }
}

void BuzhenSettingPanel::updateDataToSetting() const
{
    // Starts from a default setting, so a place without a tile leaves its entry at the default.
    SBuzhenSetting setting;
    for (const Place& place : m_places)
        if (place.tile)
            (setting.*place.row)[place.index] = place.tile->heroId();
    if (CFBBuZhen* formation = CFBBuZhen::getSingletonPtr())
        formation->setBuzhenSetting(setting);
}

} // namespace wuxia
