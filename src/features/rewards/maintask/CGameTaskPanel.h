#pragma once

#include "shell/window/Panel.h"

namespace wuxia {

class CScrollViewControl;
class ScrollBar;
class TaskPanelNode;

/// The active main tasks, claimable ones first, each with its targets and the way to them.
class CGameTaskPanel : public Panel<CGameTaskPanel> {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Tasks, RecordId::Tasks, priority::kTaskPanel};

    CGameTaskPanel();

    void showTaskPanel();
    void hideTaskPanel();
    /// Rebuilds the list from the task records.
    void initTaskPanel();
    /// The message of a claimed task and what it gave.
    void showAwardDlg(int taskId);
    /// In the world; (0, 0) when no task of that id is listed.
    Point getTraceButtonPos(int taskId) const;

    const std::vector<TaskPanelNode*>& nodes() const { return m_nodes; }

private:
    void menu_CloseItem();

    CScrollViewControl* m_view = nullptr;
    ScrollBar* m_bar = nullptr;
    std::vector<TaskPanelNode*> m_nodes;
};

} // namespace wuxia
