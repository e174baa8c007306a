#pragma once

#include "data/contests/ActivityEntranceInfo.h"
#include "features/rewards/activities/EntranceRules.h"
#include "shell/window/Panel.h"

namespace wuxia {

class MenuItemScale;
class ScrollView;

/// One card of the entrance window: its picture, which enters the activity, and while the activity is open an
/// animated look instead of its times.
class ActivityEntranceNode : public Node {
public:
    static constexpr Size kSize{266, 528};
    enum Tag { kTimes = 1, kInProgress, kEffects };

    ActivityEntranceNode(ActivityType type, int touchPriority);

    ActivityType type() const { return m_type; }
    MenuItemScale* picture() const { return m_picture; }
    bool isActive() const { return m_active; }
    void update(float dt) override;

private:
    void _menu_click();

    ActivityType m_type;
    MenuItemScale* m_picture = nullptr;
    bool m_active = false;
};

/// The day's timed activities, each on a card: the world boss, the melee contest and those still to come.
class CEntracePanel : public Panel<CEntracePanel>, private IEntranceInfoListener {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Entrances, RecordId::Entrances, priority::kEntrances};

    CEntracePanel();

    /// Mode 1 also opens the melee panel over the window.
    void ShowEntracePanel(int mode = 0);
    void HideEntracePanel();
    static void quickBackToEntrance(int mode);

    void onFinishRequestInfo() { updateEntanceState(); }
    ActivityEntranceNode* card(ActivityType type) const;

private:
    void onModifyEntranceInfo() override { updateEntanceState(); }
    void onUpdateReplaceBaby() override { updateEntanceState(); }
    /// The cards refresh themselves every frame.
    void updateEntanceState() {}
    void menu_CloseItem();

    ScrollView* m_view = nullptr;
    std::vector<ActivityEntranceNode*> m_cards;
    Subscription m_listening;
};

} // namespace wuxia
