#pragma once

#include "features/city/build/GameBuildBasePanel.h"

namespace wuxia {

/// The cost and the conditions of building or upgrading. What is lacking is judged as they are laid out.
class BuildWorkPanel : public GameBuildBasePanel {
protected:
    explicit BuildWorkPanel(const PanelTraits& traits) : GameBuildBasePanel(traits, true) {}

    /// Starts the judging anew. Unless `judged`, the player is taken to have enough.
    void showCost(std::string_view verbKey, const BuildDetailConfigData& level, bool judged = true);
    /// `slot` is 1 or 2. The kind is the leader's, or a building's id.
    void _createCondition(int slot, int kind, int level);
    /// Tells the player of the first thing that is lacking.
    bool checkRequirements();

private:
    struct Lacks {
        bool stone = false;
        bool lumber = false;
        bool leaderLevel = false;
        bool building = false;
    };

    Lacks m_lacks;
};

class BuildBuildPanel : public Panel<BuildBuildPanel, BuildWorkPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Build, RecordId::None, kTouchPriority};

    void setBuildId(int buildingId) override;
    void showBuildBuildPanel() { open(); }
    void hideBuildBuildPanel() { close(); }

private:
    void _build();
};

class BuildUpgradePanel : public Panel<BuildUpgradePanel, BuildWorkPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::BuildUpgrade, RecordId::None, kTouchPriority};

    void setBuildId(int buildingId) override;
    void showBuildUpgradePanel() { open(); }
    void hideBuildUpgradePanel() { close(); }

private:
    void _upgrade();
};

/// Ends a running upgrade for ingots.
class BuildQuickUpgradePanel : public Panel<BuildQuickUpgradePanel, GameBuildBasePanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::BuildQuickUpgrade, RecordId::None, kTouchPriority};

    BuildQuickUpgradePanel();

    void setBuildId(int buildingId) override;
    void showBuildQuickUpgradePanel() { open(); }
    void hideBuildQuickUpgradePanel() { exit(); }
    /// The server has refused the price: asks again, if the upgrade still runs.
    void wrongYuanbaoNum();

private:
    void _quickUpgrade() { _showConfirmDialog(); }
    void _showConfirmDialog();
};

class BuildInfoPanel : public Panel<BuildInfoPanel, GameBuildBasePanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::BuildInfo, RecordId::None, kTouchPriority};

    BuildInfoPanel() : Panel(false) {}

    void setBuildId(int buildingId) override;
    void showBuildInfoPanel() { open(); }
    void hideBuildInfoPanel() { close(); }
};

/// The argument of these four windows is the building's id.
void registerBuildPanels();

} // namespace wuxia
