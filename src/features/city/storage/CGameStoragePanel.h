#pragma once

#include "features/city/storage/StorageRules.h"
#include "shell/window/Panel.h"

namespace wuxia {

class CNumberTools;
class CStatusSlider;
class Label;
class Sprite;

/// The stock of stone and wood, and the farmers, who are dragged between the yard and the two hills.
/// The figures follow the player's drags at once; the numbers follow the server.
class CGameStoragePanel : public Panel<CGameStoragePanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Storage, RecordId::Storage, priority::kStorage};
    /// The argument that opens the hill techniques on top.
    static constexpr int kWithTechniques = 1;

    CGameStoragePanel();

    void ShowStoragePanel(int argument);
    void HideStoragePanel();
    /// Redraws the yard.
    void UpdateWaitFramer();

    void update(float dt) override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& /*touch*/) override { dropNothing(); }

private:
    struct SiteLayout;
    /// One hill and all that is shown of it.
    struct Site {
        const Hill* hill = nullptr;
        CStatusSlider* stock = nullptr;
        Label* speed = nullptr;
        Label* technique = nullptr;
        Sprite* picture = nullptr;
        Sprite* head = nullptr;
        Label* headCount = nullptr;
        Sprite* workSpot = nullptr;
        /// Where a worker is picked up.
        Rect grip;
    };

    /// What the figures show during one opening; opening starts it afresh as a whole.
    struct Visit {
        /// By site.
        std::array<int, kHills.size()> workersShown{};
        int idleShown = 0;
    };

    void buildSite(Site& site, const SiteLayout& layout);
    void buildYard();
    void buildButtons();
    void updateSite(Site& site);

    Site* siteAt(Point point);
    void dropNothing();
    void putToWork(Site& site);
    void sendHome(Site& site);
    void changeHill(Site& from, Site& to);
    void changeIdleShown(int change);
    Sprite* walk(const Hill& gait, Point from, Point to, std::function<void()> onArrival);
    int& workersShown(const Site& site);

    std::array<Site, kHills.size()> m_sites;
    CNumberTools* m_level = nullptr;
    Label* m_idleCount = nullptr;
    Node* m_yard = nullptr;
    Node* m_walkers = nullptr;
    Sprite* m_dragImage = nullptr;
    Visit m_visit;

    bool m_dragsIdleFarmer = false;
    Site* m_draggedFrom = nullptr;
    Site* m_siteUnderFinger = nullptr;
};

} // namespace wuxia
