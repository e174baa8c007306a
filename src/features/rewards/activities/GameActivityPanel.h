#pragma once

#include "data/Outlets.h"
#include "protocol/messages/Rewards.h"
#include "shell/window/Panel.h"

namespace wuxia {

class ScrollView;
class Sprite;

/// The operators' notice board: each activity as a block of its title and its time, content, description and reward.
class GameActivityPanel : public Panel<GameActivityPanel>, private StateObserver {
public:
    static constexpr PanelTraits kTraits{EWindowShowId::Activities, RecordId::Activities,
                                         priority::kOperationActivities};

    GameActivityPanel();

    /// Asks for the list on the first opening after a connect, and shows what has come on the others.
    void ShowActivityPanel();
    void HideActivityPanel();
    void buildShow() { updateShow(); }

    /// The blocks on the board, the first at the top.
    const std::vector<Node*>& blocks() const { return m_blocks; }
    void update(float dt) override;

private:
    void onActivitiesReady() override;
    void updateShow();
    Node* buildBlock(const msg::SActivity& activity, float width) const;
    void _exit();

    Node* m_board = nullptr;
    ScrollView* m_view = nullptr;
    Sprite* m_up = nullptr;
    Sprite* m_down = nullptr;
    std::vector<Node*> m_blocks;
    Subscription m_observing;
};

} // namespace wuxia
