/*
 * Assembles the window that the building panels share and keeps it current. setBuildId() clears
 * the panel and rebuilds it from the building's record, after which update() refreshes the clock,
 * the countdown and the scroll arrows each frame. If the panel counts down, the frame in which the
 * time left drops to zero closes and removes it. Leaving through exit() also ends the trace that
 * led the player to the building.
 */
#include "features/city/build/GameBuildBasePanel.h"

#include "base/Strings.h"
#include "config/CityTables.h"
#include "data/TraceEventData.h"
#include "engine/nodes/ProgressTimer.h"
#include "features/city/build/BuildRules.h"
#include "features/city/map/BuildingPanels.h"
#include "shell/guide/CGameGuide.h"
#include "toolkit/Layout.h"
#include "toolkit/views/ScrollView.h"
#include "widgets/WindowParts.h"

namespace wuxia {
namespace {

bool isTracingBuilding()
{
    return traceEvents().isEventRunning(eTraceEventType::MoveToBuilding);
}

} // namespace

void endBuildingTrace()
{
    if (!isTracingBuilding())
        return;
    traceEvents().unregisterEvent(eTraceEventType::MoveToBuilding);
    // The guide's pointers may not exist, and the trace event is ended regardless.
    if (auto* pointers = CGameGuide::getSingletonPtr())
        pointers->hideTraceArrow();
}

GameBuildBasePanel::GameBuildBasePanel(const PanelTraits& traits, bool showOpenItems)
    : PanelBase(traits), m_showOpenItems(showOpenItems)
{
    scheduleUpdate();
}

void GameBuildBasePanel::setBuildId(int buildingId)
{
    // Destroys the nodes of the building shown before. m_list is cleared with them, because
    // updateArrows() takes a non-null list to be alive. The other node pointers are assigned again
    // below.
    removeAllChildren();
    m_list = nullptr;
    m_buildId = buildingId;
    // This building has not been seen counting down here: one whose upgrade has already ended must not close the
    // panel on the first frame because the building shown before was still busy.
    m_lastTimeLeft = 0;

    loadAtlas("build_panel.plist");
    const BuildInfo building = buildingRecord(buildingId);
    addFramedBoard(this, areaFromTopLeft(0, 0, kDesignSize));
    addBuildingTitle(this, m_buildId, building.level);
    m_resources = addResourceStrip(this);
    m_resources.showAmounts();
    addCloseButton(add(menu(kControlPriority)), [this] { exit(); });
    buildPicture(building);
    buildFrames();
    _showNextLevelInfo(building);
    buildCountdown();
}

void GameBuildBasePanel::buildFrames()
{
    add(nineSlice("t_zhutikuang_003.png", {590, 214}), {.at = fromTopLeft(344, 73), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_002.png", {915, 267}), {.at = fromTopLeft(22, 291), .anchor = kTopLeft});
    add(nineSlice("t_zhutikuang_003.png", {893, 248}), {.at = fromTopLeft(34, 300), .anchor = kTopLeft, .z = 1});
}

void GameBuildBasePanel::buildPicture(const BuildInfo& building)
{
    Node* ground = add(sprite("under_jianzhudi_04.png"), {.at = fromTopLeft(26, 73), .anchor = kTopLeft});
    // Takes 30 units off the height: a ground 240 high is scaled by 1 - 30 / 240 = 0.875, to 210.
    ground->setScaleY(1 - 30 / ground->getHeight());

    // A building with levels that is not built yet is shown as it will look at level 1.
    const int shownLevel = building.level == 0 && building.hasLevels ? 1 : building.level;
    // A level without a picture leaves the bare ground.
    if (buildingLevelRow(m_buildId, shownLevel).Pic.empty())
        return;
    Node* picture = add(sprite(buildingPicture(m_buildId, shownLevel)), {.at = fromTopLeft(187, 175)});
    // Shrinks the picture to fit 305 by 190 and never enlarges it: one of 610 by 190 is scaled by
    // 0.5.
    picture->setScale(std::min({1.f, 305 / picture->getWidth(), 190 / picture->getHeight()}));
}

void GameBuildBasePanel::buildCountdown()
{
    const Point place = fromTopLeft(190, 267);
    m_barBack = add(sprite("t_yuanshencunliangdi_001.png"), {.at = place, .z = 1, .tag = 10001});
    m_bar = add(create<ProgressTimer>("t_yuanshencunliang_001.png"), {.at = place, .z = 2, .tag = 10002});
    m_timeLeft = add(label("", 15, kPlainText), {.at = place, .z = 3, .tag = 10003});
}

void GameBuildBasePanel::_hideProgressTimer()
{
    for (Node* part : std::initializer_list<Node*>{m_barBack, m_bar, m_timeLeft})
        part->setVisible(false);
}

void GameBuildBasePanel::addActionButton(MenuItem* button)
{
    add(menu(kControlPriority), {.z = 2})->add(button, {.at = fromTopLeft(736, 479)});
    // The arrow takes the button's position, so this follows the placing of the button.
    if (auto* pointers = CGameGuide::getSingletonPtr(); pointers && isTracingBuilding())
        pointers->showTraceArrow(button->getPosition());
}

void GameBuildBasePanel::exit()
{
    endBuildingTrace();
    close();
}

void GameBuildBasePanel::_setProgressTimerPercentage(float percent)
{
    m_bar->setPercentage(percent);
}

void GameBuildBasePanel::_setProgressTimerTime(std::int64_t seconds)
{
    m_timeLeft->setText(utilString::timeTostring4(seconds));
}

void GameBuildBasePanel::update(float)
{
    // Updates are scheduled from the constructor on, but the clock is null until setBuildId() has
    // built the strip.
    if (!isVisible() || !m_resources.clock)
        return;
    m_resources.showClock();
    // The upgrade has ended while the panel was open: it closes and destroys itself, and its container stays, empty.
    if (m_countsDown && !updateCountdown()) {
        // The order matters: removal destroys the panel, so exit() comes first and nothing of the
        // panel is used afterwards.
        exit();
        return removeFromParent();
    }
    updateArrows();
}

// Compares this frame's time left with the last one's. Seconds of 1 and then 0 give true and then
// false, while a panel opened at 0 keeps getting true and stays open.
bool GameBuildBasePanel::updateCountdown()
{
    const BuildInfo building = buildingRecord(m_buildId);
    const std::int64_t left = upgradeTimeLeft(building);
    // An upgrade is timed by the row of the level it leads to. At the level limit there is no such
    // row, so the bar and the time are left alone.
    if (building.level < buildingRow(m_buildId).levelLimit) {
        const int duration = buildingLevelRow(m_buildId, building.level + 1).Time;
        _setProgressTimerTime(left);
        // The bar shows the share that is left: 30 of 120 seconds give 25. A duration of 0 gives
        // an empty bar instead of a division by zero.
        _setProgressTimerPercentage(duration > 0 ? 100.f * static_cast<float>(left) / static_cast<float>(duration) : 0);
    }
    const bool wasRunning = std::exchange(m_lastTimeLeft, left) > 0;
    return left > 0 || !wasRunning;
}

void GameBuildBasePanel::updateArrows()
{
    if (!m_list)
        return;
    // The offset is at its minimum when the top of the list is in view and near 0 at the bottom.
    // The margin of 5 keeps an arrow from showing when the list is all but at its end.
    const float offset = m_list->getContentOffset().y;
    m_upArrow->setVisible(offset > m_list->minContainerOffset().y + 5);
    m_downArrow->setVisible(offset < -5);
}

} // namespace wuxia
