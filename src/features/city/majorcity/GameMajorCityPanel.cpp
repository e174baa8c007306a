/*
 * Builds the main hall's window once, in the constructor, and from then on only refreshes the
 * parts that change. Opening it writes the resource amounts and runs one update at once. The
 * scheduled update then keeps the hall's level, the clock and the scroll knob current, and does
 * nothing while the panel is hidden. The build steps store the nodes which that refresh needs in
 * members.
 */
#include "features/city/majorcity/GameMajorCityPanel.h"

#include "base/Configuration.h"
#include "config/CityTables.h"
#include "data/GameData.h"
#include "features/city/majorcity/BuildingTableView.h"
#include "features/city/map/BuildingPanels.h"
#include "shell/debug/GainMoneyDialog.h"
#include "toolkit/Layout.h"
#include "toolkit/text/CNumberTools.h"
#include "toolkit/text/ScrollLabel.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

// Derived from the panel's own priority, so the description, the list and the close button keep
// their distance from it when that value changes.
constexpr int kControlPriority = GameMajorCityPanel::kTraits.touchPriority - 1;
constexpr int kDebugPriority = priority::kMajorCityDebug;

} // namespace

GameMajorCityPanel::GameMajorCityPanel()
{
    addFramedBoard(this, areaFromTopLeft(0, 0, kDesignSize));
    buildTitleRow();
    buildDescription();
    buildList();
    buildButtons();
    scheduleUpdate();
}

void GameMajorCityPanel::buildTitleRow()
{
    add(sprite("t_zhubiaoti_001.png"), {.at = fromTopLeft(10, 10), .anchor = kTopLeft});
    add(sprite("t_wenzi_zhucheng.png"), {.at = fromTopLeft(28, 25), .anchor = kTopLeft, .z = 1});
    // The 0 is only a start value; update() puts in the hall's real level.
    m_level = add(create<CNumberTools>(0, "t_shuzi_001.png"), {.at = fromTopLeft(187, 33), .z = 1});
    m_resources = addResourceStrip(this);
}

void GameMajorCityPanel::buildDescription()
{
    add(sprite("under_jianzhudi_03.jpg"), {.at = fromTopLeft(29, 74), .anchor = kTopLeft});
    if (const BuildInfo* hall = gameData().GetBuildInfo(building::kMainHall))
        add(sprite(buildingPicture(hall->buildId, hall->level)), {.at = fromTopLeft(132, 160), .scale = 0.49f});

    add(nineSlice("t_zhutikuang_003.png", {691, 167}), {.at = fromTopLeft(592, 156)});
    const BuildConfigData* row = BuildConfig::instance()->GetBuildConfigData(building::kMainHall);
    // A missing table row gives an empty text rather than no label, so m_description is never null
    // once the constructor is done.
    m_description = add(create<ScrollLabelEx>(row ? row->DetailComment : "", 18, kPlainText, 32, Size{620, 118}),
                        {.at = fromTopLeft(255, 215)});
    m_description->setTouchPriority(kControlPriority);
    // Track and knob are made together or not at all, which is why update() tests only the knob.
    // The knob gets no position here, because update() derives it from the track.
    if (m_description->getIsNeedToShowScrollBar()) {
        m_track = add(sprite("under_huaxian_01.png"), {.at = fromTopLeft(904, 167)});
        m_knob = add(sprite("ico_yuandian_01.png"));
    }
}

void GameMajorCityPanel::buildList()
{
    add(nineSlice("t_zhutikuang_003.png", {910, 320}), {.at = fromTopLeft(482, 398)});
    add(create<BuildingTableView>(kControlPriority), {.at = fromTopLeft(29, 559)});
    addCornerOrnaments(this, areaFromTopLeft(27, 239, {911, 319}));
    add(mirroredSprite("t_jiantou_003.png"), {.at = fromTopLeft(25, 395)});
    add(sprite("t_jiantou_003.png"), {.at = fromTopLeft(932, 395)});
}

void GameMajorCityPanel::buildButtons()
{
    addCloseButton(add(menu(kControlPriority), {.z = 2}), [this] { HideMajorCityPanel(); });
    // Decided once, at construction: switching the cheat on later adds no button to a panel that
    // exists already.
    if (Cheat::instance()->isOn())
        add(menu(kDebugPriority), {.z = 3})
            ->add(button("t_anniu_001.png", [this] { add(create<GainMoneyDialog>(), {.z = 9}); }),
                  {.at = fromTopLeft(69, 81)});
}

void GameMajorCityPanel::ShowMajorCityPanel()
{
    open([this] {
        // The direct update(0) saves waiting for the next scheduled tick. The elapsed time is not
        // used, so 0 does no harm.
        m_resources.showAmounts();
        update(0);
    });
}

void GameMajorCityPanel::update(float)
{
    if (!isVisible())
        return;
    if (const BuildInfo* hall = gameData().GetBuildInfo(building::kMainHall))
        m_level->SetValue(hall->level);
    m_resources.showClock();
    // The knob travels 100 points around the track's position: a scroll value of 0 puts it 50
    // above, 0.5 right on it, and 1 puts it 50 below.
    if (m_knob)
        m_knob->setPosition(m_track->getPosition() + Point{0, 50 - 100 * m_description->getScrollPercentage()});
}

} // namespace wuxia
