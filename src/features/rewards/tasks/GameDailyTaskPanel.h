#pragma once

#include "base/Goods.h"
#include "shell/window/Panel.h"
#include "toolkit/buttons/MenuItemScale.h"

#include <vector>

namespace wuxia {

class ScrollView;
class Sprite;

/// One task of the day: what it asks, how far it has come, the liveness it gives and where to do it.
class DailyTaskItem : public Node {
public:
    explicit DailyTaskItem(int taskId);

    int taskId() const { return m_taskId; }
    bool finished() const { return m_finished; }
    MenuItemScale* followButton() const { return m_follow; }
    void _follow();

private:
    int m_taskId;
    bool m_finished;
    MenuItemScale* m_follow;
};

/// A treasure box of the liveness bar: it opens once the day's liveness reaches its threshold.
class DailyTreasureBox : public Layer {
public:
    explicit DailyTreasureBox(int id);

    int id() const { return m_id; }
    int state() const { return m_state; }
    void showRewardDetail();
    void runOpenEffect(const std::vector<Rewards>& rewards);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;

private:
    void showAwardIcons();

    int m_id;
    int m_state;
    float m_touchY = 0;
    Sprite* m_box;
    std::vector<Rewards> m_rewards;
};

/// The rewards of an opened box, flying from it to the menu bar.
class GetDailyRewardLayer : public Layer {
public:
    GetDailyRewardLayer(int boxId, Point from, const std::vector<Rewards>& rewards);
};

/// The daily tasks beside the liveness bar with its twelve treasure boxes.
class GameDailyTaskPanel : public Panel<GameDailyTaskPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::DailyTasks, RecordId::DailyTasks, priority::kDailyTasks};
    static constexpr int kPopupTag = 3;

    GameDailyTaskPanel();

    void ShowDailyTaskPanel();
    void HideDailyTaskPanel() { close(); }
    void updateContents();
    void getRewards(int boxId, const std::vector<Rewards>& rewards);
    const std::vector<DailyTreasureBox*>& boxes() const { return m_boxes; }
    /// Removes the reward bubble; false when there was none.
    bool removePopup();

    bool onTouchBegan(const Touch& touch) override;

private:
    void updateTaskScroll();
    void updateTreasureScroll();
    void _exit();

    ScrollView* m_tasks;
    ScrollView* m_column;
    std::vector<DailyTreasureBox*> m_boxes;
};

} // namespace wuxia
