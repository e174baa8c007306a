/*
 * Assembles the wall's panel from a title with the level, a protection bar and two tabs. Both
 * pages are built in the constructor and stay children for the panel's whole life; a tap on a tab
 * goes through _menuPanel to _selectPanel, which shows one page and hides the other. The entries
 * of m_tabs tie each number to its button and page. Game data is read afresh every frame, so the
 * title follows the wall's level without a message.
 */
#include "features/city/wall/GameWallPanel.h"

#include "data/GameData.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/city/build/BuildingWindowParts.h"
#include "features/city/wall/WallBuildPanel.h"
#include "features/city/wall/WallDefencePanel.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CNumberTools.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

int wallLevel()
{
    // A city without a wall record counts as level 0.
    const BuildInfo* wall = gameData().GetBuildInfo(building::kWall);
    return wall ? wall->level : 0;
}

} // namespace

GameWallPanel::GameWallPanel()
{
    loadAtlas("wall_panel.plist");
    addFramedBoard(this, areaFromTopLeft(0, 0, kDesignSize));
    m_level = addBuildingTitle(this, building::kWall, wallLevel());
    buildProtection();

    auto* buttons = add(menu(wallPriority::kTab), {.z = 3, .tag = 3});
    addCloseButton(buttons, [this] { _exit(); });
    // The table has to be filled before _selectPanel runs, because its pointers are null until
    // then.
    m_tabs = {{
        {kDefenceTab,
         buttons->add(tabButton("bufang", kDefenceTab),
                      {.at = fromTopLeft(496, 10), .anchor = kTopLeft, .tag = kDefenceTab}),
         add(create<WallDefencePanel>(), {.z = 2, .tag = 4})},
        {kBuildTab,
         buttons->add(tabButton("jianzao", kBuildTab),
                      {.at = fromTopLeft(657, 10), .anchor = kTopLeft, .tag = kBuildTab}),
         add(create<WallBuildPanel>(wallLevel()), {.z = 2, .tag = 5})},
    }};
    _selectPanel(kDefenceTab);
    scheduleUpdate();
}

void GameWallPanel::buildProtection()
{
    add(sprite("ico_baohu_001.png"), {.at = fromTopLeft(270, 16), .anchor = kTopLeft, .z = 1});
    add(sprite("t_shuaxinshijiandi_001.png"), {.at = fromTopLeft(320, 27), .anchor = kTopLeft, .z = 1});
    add(create<ProgressTimer>("t_shuaxinshijiantiao_001.png"),
        {.at = fromTopLeft(320, 27), .anchor = kTopLeft, .z = 2, .tag = 1});
    add(label("00:00:00", 15, kPlainText), {.at = fromTopLeft(395, 39), .z = 3, .tag = 2});
}

MenuItem* GameWallPanel::tabButton(std::string_view textKey, int tab)
{
    // The chosen tab is the disabled one.
    auto* item = button("t_cibiaoti_003.png", [this, tab] { _menuPanel(tab); });
    item->setDisabledImage(sprite("t_cibiaoti_004.png"));
    item->add(label(text(textKey), 25, kPlainText), {.at = centerOf(item) + Point{0, 2}, .z = 1});
    return item;
}

void GameWallPanel::_selectPanel(int tab)
{
    // No entry would match another number, so without this return both pages would vanish and both
    // buttons would be enabled.
    if (tab != kDefenceTab && tab != kBuildTab)
        return;
    for (const auto& [number, button, page] : m_tabs) {
        // For tab 2 the first button is enabled and its page hidden, while the second button is
        // disabled and its page shown.
        button->setEnabled(number != tab);
        page->setVisible(number == tab);
    }
}

void GameWallPanel::update(float)
{
    if (m_level)
        m_level->SetValue(wallLevel());
}

} // namespace wuxia
