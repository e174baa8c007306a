#pragma once

#include "engine/scene/Layer.h"
#include "features/campaign/CampaignRules.h"
#include "shell/Singleton.h"
#include "shell/guide/GuideIds.h"
#include "shell/window/WindowsShowManager.h"
#include "toolkit/TouchPriorities.h"

namespace wuxia {

class CFBMap;

/// The part of a chapter map that the window shows, and the empty border around it in a larger window.
Size shownMapSize();
Point mapMargin();
/// The place on screen of a map's pixel, which is counted from its top-left corner.
Point fromMapCorner(Point pixel);

/// The way in which a map leaves.
enum class EM_FBMAP_SCROLLTYPE { Left, Right, Up, Down, Auto, None };

/// Shows one chapter map at a time, and slides to its neighbours when swiped.
class CFBScene : public Layer, public Singleton<CFBScene> {
public:
    static constexpr int kHudPriority = priority::kCampaignHud, kCopyMenuPriority = priority::kCampaignCopies,
                         kSwipePriority = priority::kCampaignSwipe;

    CFBScene();

    /// False, with nothing done, for the current or a closed map, and while a slide, an effect or a trace runs.
    bool CreateFBMap(MapId map, EM_FBMAP_SCROLLTYPE scroll);
    void UpdateFBMap();

    MapId currentMap() const { return m_current; }
    bool isBusy() const { return m_busy; }
    /// For the effect of turning hard, which has a red of its own.
    void setEffectRunning(bool running);

    bool onTouchBegan(const Touch&) override { return isShown(); }
    void onTouchMoved(const Touch& touch) override;
    void update(float dt) override;

private:
    EM_FBMAP_SCROLLTYPE GetAutoScrollType(MapId next) const;
    void replaceMap(CFBMap* old, EM_FBMAP_SCROLLTYPE scroll);
    void callbackRunLayer(CFBMap* old);
    /// A guide step that rings a copy of another chapter turns the map there, once: the player may turn away again.
    void turnToGuidedCopy();

    WindowBinding m_window{EWindowShowId::CampaignMap, this};
    MapId m_current;
    CFBMap* m_map = nullptr;
    bool m_busy = false;
    GuideStep m_turnedFor;
};

} // namespace wuxia
