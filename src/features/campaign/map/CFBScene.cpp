/*
 * Holds the map on show and swaps it for another on a swipe, a guide step or a request from
 * outside. Each swap goes through CreateFBMap, which refuses while a slide, an effect or a trace
 * runs. The new map is in place as m_map before the slide starts, and the old one lives on until
 * callbackRunLayer releases it. m_busy is shared by slides and effects and also blocks taps on
 * copies.
 */
#include "features/campaign/map/CFBScene.h"

#include "data/TraceEventData.h"
#include "features/campaign/CampaignMessages.h"
#include "features/campaign/map/CFBMap.h"
#include "features/campaign/map/CFBUi.h"
#include "shell/guide/NewbieGuideHelper.h"
#include "toolkit/Layout.h"
#include "toolkit/MusicPlayer.h"

namespace wuxia {
namespace {

constexpr Size kMapSize{1024, 640};
constexpr float kSlideSeconds = 0.5f;
constexpr float kSwipeStep = 20;

/// Also uses up a jump to the hard maps.
MapId takeOpeningMap()
{
    if (const TraceEvent* trace = traceEvents().getEvent(eTraceEventType::Gate)) {
        const CopyConfigData* copy = copyRow(trace->id);
        // A trace that can be followed stays registered. One whose copy is unknown or whose map is
        // closed is removed here, and the default map opens.
        if (copy && CheckOpenMap({copy->LocatedMap, copy->CopyType}))
            return {copy->LocatedMap, copy->CopyType};
        traceEvents().unregisterEvent(eTraceEventType::Gate);
    } else if (traceEvents().isEventRunning(eTraceEventType::OpenMode)) {
        traceEvents().unregisterEvent(eTraceEventType::OpenMode);
        const int index = GetMaxFightMapHard();
        return {index, index > 0 ? kEliteCopy : kNormalCopy};
    }
    return {GetMaxFightMap(), kNormalCopy};
}

Point exitOf(EM_FBMAP_SCROLLTYPE scroll)
{
    const auto [width, height] = visibleSize();
    // Indexed by the enum's value, so the order must match it. CreateFBMap replaces Auto, and
    // replaceMap returns on None, before either could get here.
    const std::array<Point, 4> exits{{{-width, 0}, {width, 0}, {0, height}, {0, -height}}};
    return exits[static_cast<std::size_t>(scroll)];
}

} // namespace

Size shownMapSize()
{
    return {std::min(visibleSize().width, kMapSize.width), std::min(visibleSize().height, kMapSize.height)};
}

Point mapMargin()
{
    // On a screen of 1136 x 640 the map is 1024 wide, which leaves 56 on the left and 0 below.
    return screenCenter() - shownMapSize().center();
}

Point fromMapCorner(Point pixel)
{
    // Pixels count down from the top left corner, offsets up from the middle: pixel (100, 50)
    // becomes (-412, 270).
    return fromCenter(pixel.x - kMapSize.width / 2, kMapSize.height / 2 - pixel.y);
}

CFBScene::CFBScene()
{
    loadAtlases({"fbScene_scene.plist", "commonResource.plist"});
    m_current = takeOpeningMap();
    m_map = add(create<CFBMap>(m_current));
    setTouchPriority(kSwipePriority);
    setTouchEnabled(true);
    musicPlayer().playMusic(sound::kMapMusic);
    observe(kCampaignMapChanged, [this] { UpdateFBMap(); });
    scheduleUpdate();
}

bool CFBScene::CreateFBMap(MapId map, EM_FBMAP_SCROLLTYPE scroll)
{
    CFBUi& hud = *CFBUi::getSingletonPtr();
    if (map == m_current || m_busy || hud.isTracing() || !CheckOpenMap(map))
        return false;
    // Has to be settled before the exchange below, since it compares the new map with m_current.
    if (scroll == EM_FBMAP_SCROLLTYPE::Auto)
        scroll = GetAutoScrollType(map);

    const MapId previous = std::exchange(m_current, map);
    // The new map is created and stored first; the exchange hands the old one over for removal.
    replaceMap(std::exchange(m_map, add(create<CFBMap>(map))), scroll);
    hud.dropTrace();
    if (map.index == previous.index && map.type == kEliteCopy)
        hud.ShowFireEffect();
    hud.showMap();
    return true;
}

EM_FBMAP_SCROLLTYPE CFBScene::GetAutoScrollType(MapId next) const
{
    using enum EM_FBMAP_SCROLLTYPE;
    // The direction is the one the old map leaves in: a later chapter pushes it out to the left.
    // Within a chapter only the difficulty differs.
    if (next.index != m_current.index)
        return next.index < m_current.index ? Right : Left;
    return next.type == kEliteCopy ? Down : Up;
}

void CFBScene::replaceMap(CFBMap* old, EM_FBMAP_SCROLLTYPE scroll)
{
    if (scroll == EM_FBMAP_SCROLLTYPE::None)
        return old->Release(m_current.index);

    const Point exit = exitOf(scroll);
    // Stays set for the 0.5 s slide and 0.1 s more, so no other swap can begin while two maps are
    // on screen.
    m_busy = true;
    old->run(act::sequence(act::moveTo(kSlideSeconds, exit), act::after(0.1f, [this, old] { callbackRunLayer(old); })));
    m_map->setPosition(-exit);
    m_map->run(act::moveTo(kSlideSeconds, {}));
}

void CFBScene::callbackRunLayer(CFBMap* old)
{
    old->Release(m_current.index);
    m_busy = false;
}

void CFBScene::UpdateFBMap()
{
    m_map->Update();
}

void CFBScene::setEffectRunning(bool running)
{
    m_busy = running;
    m_map->showTint(!running);
}

void CFBScene::update(float)
{
    turnToGuidedCopy();
}

void CFBScene::turnToGuidedCopy()
{
    // Runs each frame, but acts once per step: m_turnedFor remembers the step, so the player can
    // swipe away again without being pulled back.
    const GuideStep at{guide().getCurrentId(), guide().getCurrentStep()};
    if (at == m_turnedFor || m_busy || !isShown())
        return;
    const int copyId = CFBMap::copyRingedAt(at);
    const CopyConfigData* copy = copyId > 0 ? copyRow(copyId) : nullptr;
    const MapId map = copy ? MapId{copy->LocatedMap, copy->CopyType} : m_current;
    // A slide or a trace that is running first ends; a chapter that is closed is left alone.
    if (map != m_current && CheckOpenMap(map) && !CreateFBMap(map, EM_FBMAP_SCROLLTYPE::Auto))
        return;
    // Not reached when the swap was refused, so the next frame tries again.
    m_turnedFor = at;
}

void CFBScene::onTouchMoved(const Touch& touch)
{
    // The distance is that of a single move event, and exactly 20 is not enough. A step of -25
    // asks for the next chapter, 25 for the one before; further moves of the same finger are
    // refused while the slide runs.
    if (const float step = touch.delta().x; std::abs(step) > kSwipeStep)
        CreateFBMap(m_current.neighbour(step < 0 ? 1 : -1), EM_FBMAP_SCROLLTYPE::Auto);
}

} // namespace wuxia
