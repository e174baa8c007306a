/*
 * Builds the city map from three painted layers, fills it with open and closed buildings, and
 * turns taps and trace events into opened panels. The constructor sets up the layers first, since
 * the buildings are then handed to them by layer number. A tap is remembered when the finger goes
 * down, dropped if it becomes a drag, and acted on when the finger lifts. A trace scrolls a
 * building to the middle, refuses touches meanwhile, and serves the running trace event at the
 * end.
 */
#include "features/city/map/BulidScene.h"

#include "base/Check.h"
#include "base/Log.h"
#include "data/GameData.h"
#include "data/OpenUiButtonManager.h"
#include "data/TraceEventData.h"
#include "data/UserInfo.h"
#include "engine/scene/ParallaxNode.h"
#include "features/city/CityMessages.h"
#include "features/city/map/BuildSceneLayer.h"
#include "features/city/map/BuildSceneObject.h"
#include "features/city/map/BuildingPanels.h"
#include "features/city/map/CanOperateShow.h"
#include "features/city/map/MapRules.h"
#include "features/city/map/Scenery.h"
#include "features/mainui/bar/CGameUiButton.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "shell/system/Prompts.h"
#include "toolkit/Layout.h"

#include <ranges>

namespace wuxia {
namespace {

constexpr float kArtHeight = 640;
constexpr float kFanWidth = 228;
// Scroll offsets are 0 at the left end of the map and fall below 0 as it moves on to the right.
constexpr Point kFirstOffset{-530, 0};

/// What a tall screen leaves free above the painting, and below it.
float margin()
{
    // A view 768 high leaves 128 over, thus 64 on either side; at 640 or less the margin is 0.
    return std::max(0.f, visibleSize().height - kArtHeight) / 2;
}

int merchantLevel()
{
    return OpenUiButtonManager::getLevelWithType(OpenNewButtonType::Shop);
}

const BuildConfigData* rowOf(int buildingId)
{
    return BuildConfig::instance()->GetBuildConfigData(buildingId);
}

// A MoveToBuilding event opens its building only if the record has levels and a level of at least
// 0; the other types need just a record. Afterwards MoveToBuilding is unregistered only when
// nothing opened, OpenBuilding in either case, and OpenMode not at all.
void openTracedBuilding(eTraceEventType type, int buildingId)
{
    const BuildInfo* record = gameData().GetBuildInfo(buildingId);
    const bool opens = check(record, "GetBuildInfo failed") &&
                       (type != eTraceEventType::MoveToBuilding || (record->hasLevels && record->level >= 0));
    if (opens)
        ShowBuildUILayer(buildingId);
    // A task's trace stays while its building opens, and the task panel's stays for the screen that has opened.
    if (type == eTraceEventType::MoveToBuilding ? !opens : type == eTraceEventType::OpenBuilding)
        traceEvents().unregisterEvent(type);
}

void callbackTraceBuilding()
{
    using enum eTraceEventType;
    // A gate event goes first and leads to the campaign whatever building the map has scrolled to.
    if (traceEvents().isEventRunning(Gate))
        return ShowBuildUILayer(building::kCampaign);
    // The order of this list is the order of precedence: the first type that is running is served,
    // and the others wait.
    for (const eTraceEventType type : {MoveToBuilding, OpenBuilding, OpenMode})
        if (traceEvents().isEventRunning(type))
            return openTracedBuilding(type, traceEvents().getEvent(type)->id);
}

} // namespace

BulidScene::BulidScene() : ScrollCore(visibleSize(), create<ParallaxNode>())
{
    setDirection(ScrollDirection::Horizontal);
    setBounceable(false);
    setClipping(false);
    setTouchPriority(kTouchPriority);
    setSwallowsTouches(true);

    // Everything below leans on this call: the mounts are laid over the finished painting, and
    // CreateBuildObject reaches through layer pointers that are null until now.
    buildLayers();
    buildMounts();
    setContentOffset(kFirstOffset);

    for (const BuildInfo& record : std::views::values(gameData().GetBuildInfos()))
        CreateBuildObject(record);
    CreateNearestLevelBuild();
    CheckBuildBusinessman();

    addFixedChild(create<CanOperateShow>());
    // The map starts hidden, and onTouchBegan turns touches down for as long as it stays so.
    setVisible(false);

    observe(kBuildingChanged, [this](int buildingId) { UpdateBuildImage(buildingId); });
    observe(kBuildingGranted, [this](const BuildInfo& info) {
        CreateBuildObject(info);
        debugLog("CreateBuildObject %d", info.buildId);
    });
}

// The content is as wide as the view plus the middle layer's spare width divided by its ratio.
// With a picture 2000 wide in a view 1000 wide that is 1000 / 0.8 + 1000 = 2250: the map scrolls
// by 1250 and the middle layer by 0.8 of that, just its spare 1000.
void BulidScene::buildLayers()
{
    auto* back = create<BuildSceneLayer>("gradation03.jpg", true, scenery::kBack);
    auto* middle = create<BuildSceneLayer>("gradation02.png", true, scenery::kMiddle);
    auto* front = create<BuildSceneLayer>("gradation01.png", false, scenery::kFront);

    const Size view = getViewSize();
    const float frontX = (middle->getWidth() - front->getWidth()) / 1.6f;
    const float backX = (view.width - back->getWidth()) * 0.2083333f;
    // The order matters, as BuildInfo::layer indexes this array: 0 is the front, 1 the middle, 2
    // the back. The offsets here serve traces only and differ from the drawn ones below: the
    // front's x is 50 greater, and the back's y lacks the shift by its height.
    m_layers = {{{front, 1, {frontX + 100, margin()}}, {middle, 0.8f, {0, margin()}}, {back, 0.6f, {backX, margin()}}}};
    const Point offsets[] = {
        {frontX + 50, margin()}, {0, margin()}, {backX, margin() + kArtHeight - back->getHeight()}};

    auto* parallax = static_cast<ParallaxNode*>(getContainer());
    for (int index = 0; const Depth& depth : m_layers) {
        // The order of drawing runs against the index: the front gets 2 and the back 0.
        parallax->addLayer(depth.layer, 2 - index, {depth.ratio, depth.ratio}, offsets[index]);
        ++index;
    }
    // The middle layer scrolls exactly across its picture.
    setContentSize({(middle->getWidth() - view.width) / m_layers[1].ratio + view.width, view.height - 2});
}

/// Fills the margins with silk, as on a hand scroll.
void BulidScene::buildMounts()
{
    if (margin() == 0)
        return;
    // The silk is a fixed child, so it stays put while the painting scrolls beneath it.
    for (const bool upper : {false, true}) {
        Node* mount = nineSlice("city_mount.png", {getViewSize().width, margin()});
        mount->setAnchor(kBottomLeft);
        mount->setY(upper ? margin() + kArtHeight : 0);
        addFixedChild(mount, 1);
    }
}

void BulidScene::_CreateBuildObject(const BuildInfo& info, bool active)
{
    // A record with a layer outside the array is reported and skipped, and the rest of the map
    // still gets built.
    if (!check(info.layer >= 0 && info.layer < std::ssize(m_layers), "building %d has no layer", info.buildId))
        return;
    m_layers[info.layer].layer->CreateBuildObject(info, active);
    debugLog("_CreateBuildObject %d %d", info.buildId, active);
}

void BulidScene::CreateNearestLevelBuild()
{
    // The merchant's layer is set here by hand, so rowOf is asked only for ids that came out of
    // the config table, and its result can be used without a test for null.
    for (const int id : comingBuildings(BuildConfig::instance()->rows(), user().level, merchantLevel()))
        _CreateBuildObject({.buildId = id, .layer = id == building::kMerchant ? 0 : rowOf(id)->buildLayer}, false);
}

void BulidScene::CheckBuildBusinessman()
{
    if (user().level >= merchantLevel())
        CreateBuildObject({.buildId = building::kMerchant});
}

void BulidScene::ActivateBuildObject(int buildingId)
{
    for (const Depth& depth : m_layers)
        if (depth.layer->HasBuild(buildingId))
            depth.layer->ActivateBuildObject(buildingId);
}

void BulidScene::SetBuildTip(int buildingId, bool on)
{
    if (BuildSceneLayer* layer = layerOf(buildingId))
        layer->SetBuildTip(buildingId, on);
}

int BulidScene::GetBuildCount() const
{
    int count = 0;
    for (const Depth& depth : m_layers)
        count += depth.layer->GetBuildCount();
    return count;
}

int BulidScene::GetActivateBuildCount() const
{
    int count = 0;
    for (const Depth& depth : m_layers)
        count += depth.layer->GetActivateBuildCount();
    return count;
}

const BulidScene::Depth* BulidScene::depthOf(int buildingId) const
{
    for (const Depth& depth : m_layers)
        if (depth.layer->HasBuild(buildingId))
            return &depth;
    return nullptr;
}

BuildSceneLayer* BulidScene::layerOf(int buildingId) const
{
    const Depth* depth = depthOf(buildingId);
    return depth ? depth->layer : nullptr;
}

BuildSceneObject* BulidScene::findBuilding(int buildingId) const
{
    const BuildSceneLayer* layer = layerOf(buildingId);
    return layer ? layer->findBuilding(buildingId) : nullptr;
}

// Gives the scroll offset that puts the building at the middle of the view. In a view 960 wide, a
// building at x 1000 on the layer with ratio 0.8 needs (480 - 1000) / 0.8 = -650, which moves that
// layer by -520 and the building to 480. Near the ends of the map the clamp wins, and the building
// stops off centre.
float BulidScene::GetDstX(int buildingId, const Depth& depth) const
{
    const float x = depth.traceOffset.x + depth.layer->GetBuildingPos(buildingId).x;
    return clampedOffset({(getViewSize().width / 2 - x) / depth.ratio, 0}).x;
}

// A building that is not on the map also gives 0; then nothing scrolls and no trace event is
// served.
float BulidScene::StartMoveToBuilding(int buildingId)
{
    const Depth* depth = depthOf(buildingId);
    if (m_isTraceBuild || !depth)
        return 0;
    const Point target{GetDstX(buildingId, *depth), 0};
    const float seconds = traceSeconds(distance(getContentOffset(), target));
    // A finger that is down loses the map.
    onTouchesLost();
    m_touchedBuilding = nullptr;
    // Raised before the scroll starts, because the callback at its end is what lowers it again.
    m_isTraceBuild = true;
    setContentOffsetInDuration(target, seconds, [this] { MoveToBuildingFinishCallBack(); });
    return seconds;
}

void BulidScene::MoveToBuildingFinishCallBack()
{
    // Lowered first, so that whatever the event opens finds the map ready for touches and for a
    // new trace.
    m_isTraceBuild = false;
    callbackTraceBuilding();
}

Point BulidScene::GetBuildingPosInScreenAfterMove(int buildingId) const
{
    const Depth* depth = depthOf(buildingId);
    if (!depth)
        return {};
    // The x is the offset a trace would end at and the y the present one. Scaling it by the
    // layer's ratio and adding the layer's trace offset mirrors the way GetDstX solves for x, so
    // the two must change together.
    const Point offset{GetDstX(buildingId, *depth), getContentOffset().y};
    return toWorld(offset * depth->ratio + depth->traceOffset + depth->layer->GetBuildingPos(buildingId));
}

Point BulidScene::GetBuildingPosInScreen(int) const
{
    failCheck("GetBuildingPosInScreen");
    return {};
}

BuildSceneObject* BulidScene::buildingAt(Point world) const
{
    // Layers are asked from front to back and the first hit ends the search. If that hit is the
    // hidden merchant the answer is null, and the layers behind him are not asked.
    for (const Depth& depth : m_layers)
        if (BuildSceneObject* hit = depth.layer->GetBuildByPos(world))
            return hit->buildingId() != building::kMerchant || hit->isVisible() ? hit : nullptr;
    return nullptr;
}

bool BulidScene::onTouchBegan(const Touch& touch)
{
    if (!isVisible() || m_isTraceBuild)
        return false;
    // While the fan is unfolded the scroll code does not see the touch. One on the fan is claimed
    // but remembers no building, so lifting the finger opens nothing.
    if (auto* bar = CGameUiButton::getSingletonPtr(); bar && bar->isLeftUnfolded()) {
        const bool onFan = touch.location.x < kFanWidth;
        if (!onFan)
            bar->SetUILButtonShrink(true);
        // A tap beside the fan only folds it.
        m_touchedBuilding = nullptr;
        return onFan;
    }
    const bool claimed = ScrollCore::onTouchBegan(touch);
    // Only a lone finger can pick a building; a second one coming down clears the choice.
    m_touchedBuilding = claimed && getTouchCount() == 1 ? buildingAt(touch.location) : nullptr;
    return claimed;
}

void BulidScene::onTouchMoved(const Touch& touch)
{
    // With the lock on, the finger neither scrolls the map nor spoils the tap, so the building
    // under it still opens when it lifts.
    if (m_isLockTouchMove)
        return;
    ScrollCore::onTouchMoved(touch);
    if (isTouchMoved())
        m_touchedBuilding = nullptr;
}

void BulidScene::onTouchEnded(const Touch& touch)
{
    ScrollCore::onTouchEnded(touch);
    // The member is emptied before anything opens, so a building is opened at most once for a
    // touch.
    const BuildSceneObject* touched = std::exchange(m_touchedBuilding, nullptr);
    if (touched && isVisible() && getViewRect().contains(touch.location))
        tableCellTouched(*touched);
}

void BulidScene::onTouchCancelled(const Touch& touch)
{
    ScrollCore::onTouchCancelled(touch);
    m_touchedBuilding = nullptr;
}

// An open building leads to its panel or scene, a closed one to a text with the level that opens
// it. The merchant's level comes from the button table; any other closed building must have a
// config row, since it is read without a test.
void BulidScene::tableCellTouched(const BuildSceneObject& building)
{
    const int id = building.buildingId();
    if (building.GetActivate())
        return ShowBuildUILayer(id);
    const int level = id == building::kMerchant ? merchantLevel() : rowOf(id)->AppearCondition;
    showText(Strprintf("%s%d%s", text("zhangmendengjidadao"), level, text("kaifang")));
}

} // namespace wuxia
