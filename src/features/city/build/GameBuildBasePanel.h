#pragma once

#include "data/city/CityRecords.h"
#include "features/city/build/BuildingWindowParts.h"
#include "shell/window/Panel.h"

namespace wuxia {

class Label;
class MenuItem;
class ProgressTimer;
class ScrollView;

/// What the four full-screen panels of a building share: its title and picture, the player's resources, the clock, what
/// its next level brings, and the countdown of its upgrade. An opener calls setBuildId() and then shows the panel.
class GameBuildBasePanel : public PanelBase {
public:
    static constexpr int kTouchPriority = priority::kBuildingWindow;

    /// Builds everything anew. After that only the clock, the countdown and the list's arrows change.
    virtual void setBuildId(int buildingId);

    /// Destroys the panel when the upgrade that it counts down comes to its end.
    void update(float dt) override;

protected:
    static constexpr int kControlPriority = kTouchPriority - 1;

    /// With `showOpenItems` the panel also shows the methods, spirits or ranks that open next.
    GameBuildBasePanel(const PanelTraits& traits, bool showOpenItems);

    int buildId() const { return m_buildId; }
    /// Closes the panel, and ends the trace that led to it.
    void exit();
    /// The panel's one action, with the arrow of a running trace on it.
    void addActionButton(MenuItem* button);

    void _hideProgressTimer();
    void _setProgressTimerPercentage(float percent);
    void _setProgressTimerTime(std::int64_t seconds);
    void _setIsUpdateTime(bool countsDown) { m_countsDown = countsDown; }

private:
    void buildFrames();
    void buildPicture(const BuildInfo& building);
    void buildCountdown();
    /// False once the upgrade has ended.
    bool updateCountdown();
    void updateArrows();

    void _showNextLevelInfo(const BuildInfo& building);
    void _showNextLevelInfoFont();
    void _showNextLevelInfo_wall(bool hasNextLevel);
    void _showNextLevelInfo_storage(int level, bool hasNextLevel);
    void _showNextLevelInfo_investiture(int level);
    void addInfoLine(int line, std::string_view words);
    /// The two columns of the method hall, the forge and the spirit hall.
    void showTechniqueList(int level, bool hasNextLevel);
    void _showArrow();
    void showOpenItems(int level);

    const bool m_showOpenItems;
    int m_buildId = 0;
    bool m_countsDown = false;
    std::int64_t m_lastTimeLeft = 0;

    ResourceStrip m_resources;
    Node* m_barBack = nullptr;
    ProgressTimer* m_bar = nullptr;
    Label* m_timeLeft = nullptr;
    /// Null unless there is a list that scrolls.
    ScrollView* m_list = nullptr;
    Node* m_upArrow = nullptr;
    Node* m_downArrow = nullptr;
};

/// Ends a running trace to a building, and takes its arrow away.
void endBuildingTrace();

} // namespace wuxia
