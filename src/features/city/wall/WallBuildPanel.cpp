/*
 * Builds the wall's building tab as two halves of the same design, one for the wall and one for
 * the siege technique. buildHalf holds the shared heights, pictures and depths, while a Half
 * supplies the texts and horizontal places and gets back the label for its level. The constructor
 * builds both halves first and calls updateContent last, because that call writes to both labels
 * and to the wall's picture. The wall level passed in decides the picture alone.
 */
#include "features/city/wall/WallBuildPanel.h"

#include "base/Format.h"
#include "data/city/CityRecords.h"
#include "features/city/map/BuildingPanels.h"
#include "features/city/wall/WallParts.h"
#include "toolkit/Layout.h"

namespace wuxia {
namespace {

constexpr int kShownWallLevel = 10, kShownSiegeLevel = 12;

} // namespace

/// The numbers are distances from the left edge.
struct WallBuildPanel::Half {
    std::string_view titleKey;
    std::string_view noteKey;
    float frame;
    float inner;
    float title;
    // This is where the level's text starts, as its label is anchored at the left, so longer
    // numbers grow to the right, away from the title.
    float level;
    float noteBack;
    float note;
    float separator;
    int levelTag;
};

// The initialisers already add children, which works because the Layer base is complete by then.
WallBuildPanel::WallBuildPanel(int wallLevel)
    : m_wallLevel(buildHalf({"chengqiangshuxing", "shoucheng_add_prompt", 24, 36, 227, 276, 84, 241, 243, 1})),
      m_siegeLevel(buildHalf({"gongchengkeji", "gongcheng_add_prompt", 483, 496, 687, 735, 554, 725, 725, 2})),
      m_wallPicture(add(sprite(), {.at = fromTopLeft(222, 202), .z = 3, .tag = 3, .scale = 0.34f}))
{
    add(sprite("img/gongchengjixie.png"), {.at = fromTopLeft(719, 202), .z = 3});
    auto* buttons = add(menu(wallPriority::kTab), {.z = 3});
    buttons->add(wallButton("shengji", [this] { _upgrade_wall(); }), {.at = fromTopLeft(366, 517)});
    buttons->add(wallButton("shengji", [this] { _upgrade_attack(); }), {.at = fromTopLeft(822, 517)});
    updateContent(wallLevel);
}

Label* WallBuildPanel::buildHalf(const Half& half)
{
    add(nineSlice("t_zhutikuang_002.png", {452, 484}), {.at = fromTopLeft(half.frame, 73), .anchor = kTopLeft});
    // The inner board and its heading strip share one placement, so the strip covers the board's
    // upper edge.
    const Placement inner{.at = fromTopLeft(half.inner, 84), .anchor = kTopLeft, .z = 1};
    add(nineSlice("t_zhutikuang_003.png", {426, 462}), inner);
    add(nineSlice("hecheng_cailiaobiaoti_001.png", {427, 51}), inner);
    add(label(text(half.titleKey), 22, kPlainText), {.at = fromTopLeft(half.title, 110), .z = 2});

    add(sprite("kezhan_zilanbeijing_001.png"), {.at = fromTopLeft(half.noteBack, 266), .anchor = kTopLeft, .z = 3});
    add(label(text(half.noteKey), 20, kPlainText), {.at = fromTopLeft(half.note, 288), .z = 4});
    // The quarter turn makes the picture's length run down the half.
    add(sprite("t_fengexian_002.png"), {.at = fromTopLeft(half.separator, 410), .z = 3, .rotation = 90});
    return add(label("", 22, kValueText),
               {.at = fromTopLeft(half.level, 110), .anchor = kLeft, .z = 2, .tag = half.levelTag});
}

void WallBuildPanel::updateContent(int wallLevel)
{
    m_wallLevel->setText(Strprintf("lv%d", kShownWallLevel));
    m_siegeLevel->setText(Strprintf("lv%d", kShownSiegeLevel));
    m_wallPicture->setPicture(buildingPicture(building::kWall, wallLevel));
}

} // namespace wuxia
